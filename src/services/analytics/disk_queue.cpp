/*
 * Keeps a queue of JSON reports, one per line, in memory and in a file. Load fills the memory from
 * disk, Append adds to both, and a sender reads with Front, then calls Drop for what it has dealt
 * with. Methods that return a string give a problem to report, or an empty string for none.
 */
#include "services/analytics/disk_queue.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/atomic_file.h"

namespace cd {
namespace {

bool IsReport(const std::string& line) {
    // With exceptions off, broken JSON parses to a discarded value, which is no object, so a
    // half-written or empty line fails here too.
    const nlohmann::json item = nlohmann::json::parse(line, nullptr, false);
    return item.is_object();
}

}  // namespace

std::string DiskQueue::Load() {
    lines_.clear();
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file_, ec);
    // The status above follows links and this one does not, so a dangling link is caught here
    // instead of passing for a missing file.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file_, ec)) &&
        !std::filesystem::is_regular_file(status))
        return KeepAside("is a link to something other than a file");
    if (!std::filesystem::exists(status)) return {};
    if (!std::filesystem::is_regular_file(status)) return KeepAside("is not a file");
    std::ifstream in(file_, std::ios::binary);
    if (!in) return {};
    bool corrupt = false;
    for (std::string line; std::getline(in, line);) {
        if (IsReport(line))
            lines_.push_back(std::move(line));
        else
            corrupt = true;
    }
    in.close();
    if (!corrupt) return {};
    // The damaged file is renamed first, since Rewrite then puts a new one with only the good
    // lines under the same name.
    const std::string warning = KeepAside("had unreadable lines") + "; its " +
                                std::to_string(lines_.size()) + " good reports stay queued";
    const std::string failed = Rewrite();
    return failed.empty() ? warning : warning + "; " + failed;
}

std::string DiskQueue::KeepAside(const std::string& why) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    const std::filesystem::path aside = file_.string() + ".corrupt-" + std::to_string(seconds);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    std::string warning = "queue " + file_.string() + " " + why;
    return warning + (ec ? " (could not keep it aside: " + ec.message() + ")"
                         : "; kept as " + aside.string());
}

std::string DiskQueue::Append(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        // The newline is the only separator, so a report must not contain a raw one.
        text += '\n';
        // Queued in memory before the file is touched: after a failed write Front still returns
        // the line, and the next Rewrite includes it.
        lines_.push_back(line);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (!out) return "cannot open " + file_.string();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) return "cannot write " + file_.string() + " (is the disk full?)";
    return {};
}

std::vector<std::string> DiskQueue::Front(std::size_t count) const {
    count = std::min(count, lines_.size());
    return {lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(count)};
}

// Drops from the front, the end Front reads; a count of 5 with 3 queued removes all 3.
std::string DiskQueue::Drop(std::size_t count) {
    lines_.erase(lines_.begin(),
                 lines_.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines_.size())));
    return Rewrite();
}

void DiskQueue::Clear() {
    lines_.clear();
    std::error_code ec;
    std::filesystem::remove(file_, ec);
}

std::string DiskQueue::Rewrite() {
    // An empty queue is kept as no file; removing one that is already missing is not an error.
    if (lines_.empty()) {
        std::error_code ec;
        std::filesystem::remove(file_, ec);
        return ec ? "cannot remove " + file_.string() + ": " + ec.message() : std::string();
    }
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += '\n';
    }
    return eng::WriteFileAtomically(file_, text);
}

}  // namespace cd

/*
 * Appends lines to a file and moves it aside when the next line would pass the limit. Append
 * decides line by line, so no line is split between two files, and it reads the size from the disk
 * on each call.
 */
#include "services/analytics/rotating_file.h"

#include <fstream>
#include <system_error>

namespace cd {

std::filesystem::path RotatingFile::Rotated(int n) const {
    return file_.string() + "." + std::to_string(n);
}

void RotatingFile::Rotate() {
    std::error_code ec;
    std::filesystem::remove(Rotated(keep_ - 1), ec);
    // Runs from the highest number down so that no file is overwritten before it has moved: with
    // keep_ 5, .3 becomes .4, then .2 becomes .3, then .1 becomes .2.
    for (int n = keep_ - 1; n >= 2; --n) std::filesystem::rename(Rotated(n - 1), Rotated(n), ec);
    std::filesystem::rename(file_, Rotated(1), ec);
}

std::string RotatingFile::Append(std::string_view lines) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(file_, ec);
    if (ec) size = 0;
    std::ofstream out;
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end == lines.npos ? lines.size() : end + 1);
        lines.remove_prefix(line.size());
        // An empty file takes even a line longer than the limit, as rotating would not make it
        // fit.
        if (size > 0 && size + line.size() > maxBytes_) {
            out.close();
            Rotate();
            size = 0;
        }
        if (!out.is_open()) out.open(file_, std::ios::app | std::ios::binary);
        if (!out) return "cannot open " + file_.string();
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        size += line.size();
    }
    out.flush();
    if (!out) return "cannot write " + file_.string() + " (is the disk full?)";
    return {};
}

}  // namespace cd

/*
 * Picks the tool's data folder, opens the settings there and deletes the folder afterwards if it
 * was made here.
 */
#include "testing/tool_home.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/settings.h"

namespace cd {

ToolHome::ToolHome(const std::string& tool) {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("CRATE_DUEL_HOME"); env && *env) {
        path_ = env;
        return;
    }
    std::error_code ec;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    std::string pattern = ((ec ? "/tmp" : tmp) / (tool + "-XXXXXX")).string();
    // mkdtemp fills in the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) {
        error_ = "temporary directory: " + std::string(std::strerror(errno));
        return;
    }
    path_ = temporary_ = pattern;
}

bool ToolHome::OpenSettings() {
    if (eng::Settings::Instance().Open(path_)) return true;
    error_ = "another program (the game, or a tool) is using the home " + path_.string() +
             "; wait for it to end, or set CRATE_DUEL_HOME to another folder";
    return false;
}

ToolHome::~ToolHome() {
    // A folder named by the caller is kept, since `temporary_` is set only for one made here.
    if (temporary_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(temporary_, ec);
}

}  // namespace cd

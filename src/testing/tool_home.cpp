#include "testing/tool_home.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace cd {

ToolHome::ToolHome(const std::string& tool) {
    if (const char* env = std::getenv("CRATE_DUEL_HOME"); env && *env) {
        path_ = env;
        return;
    }
    std::error_code ec;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    std::string pattern = ((ec ? "/tmp" : tmp) / (tool + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        error_ = "temporary directory: " + std::string(std::strerror(errno));
        return;
    }
    path_ = temporary_ = pattern;
}

ToolHome::~ToolHome() {
    if (temporary_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(temporary_, ec);
}

}  // namespace cd

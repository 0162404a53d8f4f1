#pragma once
// Where a developer tool keeps its data: $CRATE_DUEL_HOME when set, else a fresh temporary
// directory removed when the tool ends, so playing matches never touches a player's own coins
// or progress. One program at a time holds a home's settings open.
#include <filesystem>
#include <string>

namespace cd {

class ToolHome {
  public:
    // `tool` names the temporary directory. On failure Path() is empty and Error() says why.
    explicit ToolHome(const std::string& tool);
    ~ToolHome();
    ToolHome(const ToolHome&) = delete;
    ToolHome& operator=(const ToolHome&) = delete;

    // Opens the settings store in the home; false, with Error() saying so, while another
    // program (the game, or a tool on the same $CRATE_DUEL_HOME) holds it.
    bool OpenSettings();

    const std::filesystem::path& Path() const { return path_; }
    const std::string& Error() const { return error_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path temporary_;  // empty when the caller chose the directory
    std::string error_;
};

}  // namespace cd

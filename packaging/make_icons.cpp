// Writes the game's icon into a hicolor theme tree, one PNG for each size asked:
//   crate-duel-icons DIR NAME SIZE...   ->   DIR/SIZExSIZE/apps/NAME.png
// The build runs it, so the installed icons are always the game's own art.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/art/game_icon.h"
#include "platform/sdl/sdl_display.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: crate-duel-icons DIR NAME SIZE...\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        int size = 0;
        auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
        if (ec != std::errc() || end != arg.data() + arg.size() || size <= 0 ||
            size % cd::Art::kIconGrid) {
            std::fprintf(stderr, "crate-duel-icons: %s is not a multiple of %d\n", arg.c_str(),
                         cd::Art::kIconGrid);
            return 2;
        }
        const std::filesystem::path file = dir / (arg + "x" + arg) / "apps" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        if (std::string error = eng::sdl::SavePng(cd::Art::GameIcon(size), file.string());
            !error.empty()) {
            std::fprintf(stderr, "crate-duel-icons: cannot write %s: %s\n", file.c_str(),
                         error.c_str());
            return 1;
        }
    }
    return 0;
}

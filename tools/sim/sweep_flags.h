#pragma once
// The balance tool's switches, which take no value (--roster, --json) or every argument after
// them (--merge FILE...); taken out of argv so the value flags read as before.
#include <string>
#include <string_view>
#include <vector>

namespace cd::sim {

struct SweepFlags {
    bool roster = false, json = false, merge = false;
    std::vector<std::string> mergeFiles;
};

inline SweepFlags TakeSweepFlags(int& argc, char** argv) {
    SweepFlags f;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (f.merge && !a.starts_with("--"))
            f.mergeFiles.emplace_back(a);
        else if (a == "--roster")
            f.roster = true;
        else if (a == "--json")
            f.json = true;
        else if (a == "--merge")
            f.merge = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return f;
}

}  // namespace cd::sim

/*
 * Reads the layout text one line at a time: the first word names the kind of item, and ReadItem
 * fills the matching part of the layout from the rest. Blank lines and lines starting with # are
 * skipped. The first line that cannot be read ends the reading, and the caller gets no partial
 * layout. Order matters for movers, which attach to a platform read earlier.
 */
#include "content/arenas/arena_layout.h"

#include <algorithm>
#include <sstream>

namespace cd::content {
namespace {

// Reads the rest of a line as exactly these numbers.
bool Numbers(std::istringstream& in, std::initializer_list<float*> out) {
    for (float* v : out)
        if (!(in >> *v)) return false;
    std::string extra;
    // A further word on the line makes it wrong, even a trailing remark.
    return !(in >> extra);
}

// "mover NAME SPEED X Y [X Y]...": the loop of a platform named on an earlier line.
bool ReadMover(std::istringstream& in, ArenaLayout& layout) {
    std::string name;
    float speed = 0;
    if (!(in >> name >> speed) || speed <= 0) return false;
    // If two platforms share a name, the first one gets the mover.
    auto platform = std::find_if(layout.platforms.begin(), layout.platforms.end(),
                                 [&](const ArenaLayout::Platform& p) { return p.name == name; });
    // Refuses an unknown name, and a second mover for a platform that already has its loop.
    if (platform == layout.platforms.end() || !platform->waypoints.empty()) return false;
    eng::Vec2 point;
    while (in >> point.x) {
        if (!(in >> point.y)) return false;
        platform->waypoints.push_back(point);
    }
    // Reading x fails both at the end of the line and at a stray word; only the end sets eof. A
    // mover without a single point is refused too.
    if (!in.eof() || platform->waypoints.empty()) return false;
    platform->moveSpeed = speed;
    return true;
}

bool ReadItem(std::istringstream& in, const std::string& kind, ArenaLayout& layout,
              bool spawned[2]) {
    if (kind == "platform") {
        ArenaLayout::Platform p;
        if (!(in >> p.name) || !Numbers(in, {&p.at.x, &p.at.y, &p.size.x, &p.size.y})) return false;
        layout.platforms.push_back(std::move(p));
        return true;
    }
    if (kind == "mover") return ReadMover(in, layout);
    if (kind == "spawn") {
        std::string side;
        in >> side;
        if (side != "left" && side != "right") return false;
        const int i = side == "left" ? 0 : 1;
        eng::Vec2& at = i == 0 ? layout.leftSpawn : layout.rightSpawn;
        // The assignment is intended: it records whether this side has been read and returns the
        // same answer. A second line for the same side replaces the first.
        return spawned[i] = Numbers(in, {&at.x, &at.y});
    }
    if (kind == "backdrop") {
        ArenaLayout::Backdrop b;
        if (!(in >> b.sprite) || !Numbers(in, {&b.at.x, &b.at.y, &b.scale, &b.tiledWidth}))
            return false;
        layout.backdrop.push_back(std::move(b));
        return true;
    }
    return false;
}

}  // namespace

std::optional<ArenaLayout> ReadArenaLayout(std::string_view text, std::string& error) {
    ArenaLayout layout;
    bool spawned[2] = {false, false};
    std::istringstream lines{std::string(text)};
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the line in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream in(line);
        std::string kind;
        if (!(in >> kind) || kind.front() == '#') continue;
        if (!ReadItem(in, kind, layout, spawned)) {
            error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return std::nullopt;
        }
    }
    if (!spawned[0] || !spawned[1]) {
        // When both spawns are missing, the message names the left one.
        error = std::string("no spawn for the ") + (spawned[0] ? "right" : "left") + " side";
        return std::nullopt;
    }
    return layout;
}

}  // namespace cd::content

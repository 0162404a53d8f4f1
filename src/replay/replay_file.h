#pragma once
// A replay file: what decides a match, so it plays back exactly. The online game sends the
// same input stream, so the layout is written down here and nowhere else.
//
// Integers are little-endian; a "str" is a u8 length and that many bytes (UTF-8).
//   magic     4 bytes  "CDRP"
//   format    u8       kFormat
//   build     str      the game's version; another version's replay is refused
//   random    4 x u32  the game's random generator state as the match starts
//   match     the match description:
//               mode u8 (0 story, 1 vs, 2 coop), killsToWin u8,
//               left fighter str, right fighter str (in story, the boss),
//               place str (the vs arena, or the story level's boss),
//               per side: perk count u8, then each equipped perk's key str
//   body size u32      bytes of the records below
//   records   tag u8 and its operand:
//               0x00-0x3f  a command: kind in bits 0-2 (Command::Kind), bit 3 for a side's
//                          earlier fighter (one still dying as the next one spawned) rather
//                          than its newest, bit 4 the right side, bit 5 raised in the
//                          frame's update (the autopilot) rather than with the devices'
//                          input before it (a person)
//               0x40 u32   the frame step from here on: a float's bits, the real seconds of
//                          a frame as the runtime takes them (capped), before the time scale
//               0x41 var   that many frames played at the current step; the commands just
//                          before it are delivered in the first of them
//               0x42 u32   the match check value after the frames so far (about every game
//                          second): the fighters' positions and health, the scores, the
//                          coins and the random state (see match_check.h)
//               0x43       the end; nothing follows but the CRC
//               0x44 u8    story's save me (SaveMe): whether the advert was ready as the
//                          person's fighter fell, which decides whether the offer appears,
//                          or how the offer ended, each in the frame it happened
//             "var" is an unsigned LEB128 number.
//   crc       u32      CRC-32 of every byte before it
// Paused frames are not recorded: the pause and resume commands mark where the person paused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"

namespace cd::replay {

inline constexpr std::uint8_t kFormat = 2;

struct MatchDescription {
    std::uint8_t mode = 0;  // GameMode's value
    std::uint8_t killsToWin = 5;
    std::string leftFighter, rightFighter;
    std::string place;
    std::vector<std::string> perks[2];  // by Side

    bool operator==(const MatchDescription&) const = default;
};

struct Command {
    enum Kind : std::uint8_t {
        spawn,
        jumpPress,
        jumpRelease,
        shoot,
        useSupershot,
        switchSupershot,
        pause,
        resume,
        kindCount
    };
    Kind kind = spawn;
    bool right = false;    // the right side's; else the left's
    bool inUpdate = true;  // raised by the frame's update; else with the devices' input
    bool earlier = false;  // to the side's fighter before its newest

    bool operator==(const Command&) const = default;
};

// What the real time and the person decided of a story match's save-me offer.
enum class SaveMe : std::uint8_t {
    advertNotReady,
    advertReady,
    // Its outcomes, in SaveMeOutcome's order.
    savedByAdvert,
    savedByCoins,
    declined,
    timedOut,
    advertNotWatched,
    count
};

struct Record {
    enum Type : std::uint8_t { command, step, frames, check, saveMe };
    Type type = frames;
    Command cmd;              // command
    float seconds = 0;        // step
    std::uint32_t value = 0;  // frames: how many; check: the check value; saveMe: SaveMe

    static Record Of(Command c) { return {command, c, 0, 0}; }
    static Record Step(float s) { return {step, {}, s, 0}; }
    static Record Frames(std::uint32_t n) { return {frames, {}, 0, n}; }
    static Record Check(std::uint32_t v) { return {check, {}, 0, v}; }
    static Record Of(SaveMe s) { return {saveMe, {}, 0, static_cast<std::uint32_t>(s)}; }

    bool operator==(const Record&) const = default;
};

struct Replay {
    std::string build;
    eng::Random::State random{};
    MatchDescription match;
    std::vector<Record> records;

    bool operator==(const Replay&) const = default;
};

std::string Encode(const Replay& replay);
// Reads a whole file; nothing, with a reason fit for the player in `error`, when it is not a
// whole, intact replay. It checks the format and the CRC, not the build.
std::optional<Replay> Decode(std::string_view bytes, std::string& error);

// The file's check sum (the IEEE CRC-32).
std::uint32_t Crc32(std::string_view bytes);

// The running game's version, which every new replay carries.
std::string_view BuildVersion();

}  // namespace cd::replay

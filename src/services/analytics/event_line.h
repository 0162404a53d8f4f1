#pragma once
// One analytics report as it leaves the game: a JSON object on one line, with the moment, the
// session and the game's version, so the lines of many sessions can be mixed and still read.
//   {"time":"2026-12-25T16:33:02.123Z","session":"3f..","seq":7,"version":"0.1",
//    "event":"game_start","params":{"mode":"vs",..}}
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/analytics.h"

namespace cd {

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;
    std::chrono::system_clock::time_point time;
};

// `seq` counts the session's events from 1, so a collector can drop a batch posted twice.
std::string EventLine(const AnalyticsEvent& event, std::string_view session, std::uint64_t seq);

// A fresh random session id (32 hex digits), drawn from the device, never from the game's
// seeded random source, so reporting never changes a seeded run.
std::string NewSessionId();

}  // namespace cd

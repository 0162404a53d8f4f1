/*
 * Turns one event into a single line of JSON and draws the random id that marks a session's lines.
 * EventLine keeps no state of its own: the session and the sequence number come from the caller.
 */
#include "services/analytics/event_line.h"

#include <ctime>
#include <nlohmann/json.hpp>
#include <random>

namespace cd {
namespace {

std::string Iso8601(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Seconds and fraction come from the same count, so they cannot disagree: 1500 ms gives second
    // 1 and ".500".
    const auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(ms % 1000));
    return text;
}

}  // namespace

std::string EventLine(const AnalyticsEvent& event, std::string_view session, std::uint64_t seq) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : event.params)
        std::visit([&params, &key](const auto& v) { params[key] = v; }, value);
    const nlohmann::json line = {
        {"time", Iso8601(event.time)},   {"session", session},  {"seq", seq},
        {"version", CRATE_DUEL_VERSION}, {"event", event.name}, {"params", std::move(params)}};
    // Names and texts come from the game, but a bad byte must never stop the report.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string NewSessionId() {
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        // Each draw is padded to eight digits, so 255 becomes "000000ff" and four draws always
        // make 32; the ninth byte holds the terminator.
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        id += part;
    }
    return id;
}

}  // namespace cd

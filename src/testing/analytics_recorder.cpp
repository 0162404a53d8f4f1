/*
 * Keeps custom and standard reports in one list in arrival order, a standard one under its
 * ToString text, so Named finds either kind by name and returns copies.
 */
#include "testing/analytics_recorder.h"

namespace cd {

void AnalyticsRecorder::CustomEvent(std::string_view name, const AnalyticsParams& params) {
    reports_.push_back({std::string(name), params});
}

void AnalyticsRecorder::Standard(StandardEvent event, const AnalyticsParams& params) {
    reports_.push_back({std::string(ToString(event)), params});
}

std::vector<AnalyticsRecorder::Report> AnalyticsRecorder::Named(std::string_view name) const {
    std::vector<Report> out;
    for (const Report& r : reports_)
        if (r.name == name) out.push_back(r);
    return out;
}

}  // namespace cd

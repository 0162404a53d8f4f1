#pragma once
// Records every analytics report while it lives, for tests to read; the service installed
// before comes back when it goes.
//   AnalyticsRecorder analytics;  ...  EXPECT_EQ(analytics.Named("match_coins_gained").size(), 1u);
#include <string>
#include <vector>

#include "core/analytics.h"

namespace cd {

class AnalyticsRecorder : public IAnalytics {
  public:
    struct Report {
        std::string name;  // a custom event's name, or ToString of a standard event
        AnalyticsParams params;
    };

    AnalyticsRecorder() : before_(Analytics::Install(this)) {}
    ~AnalyticsRecorder() override { Analytics::Install(before_); }
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    void CustomEvent(std::string_view name, const AnalyticsParams& params) override;
    void Standard(StandardEvent event, const AnalyticsParams& params) override;

    const std::vector<Report>& reports() const { return reports_; }
    void Clear() { reports_.clear(); }
    std::vector<Report> Named(std::string_view name) const;

  private:
    IAnalytics* before_;
    std::vector<Report> reports_;
};

}  // namespace cd

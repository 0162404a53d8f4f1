#pragma once
// What every report about a match says of it: the mode and both sides' fighters.
#include "core/analytics.h"

namespace cd {

struct MatchSetup;

AnalyticsParams MatchReportParams(const MatchSetup& setup);

}  // namespace cd

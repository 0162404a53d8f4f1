/*
 * Builds the report parameters from the match setup; a side whose fighter reference or value is
 * null gets an empty name, so the three keys are always present.
 */
#include "core/match_report.h"

#include <string>

#include "core/match_setup.h"

namespace cd {
namespace {
std::string NameOf(const FighterVariable* fighter) {
    return fighter && fighter->value ? fighter->value->name : std::string();
}
}  // namespace

AnalyticsParams MatchReportParams(const MatchSetup& setup) {
    return {{"mode", std::string(ToString(setup.mode))},
            {"left_char", NameOf(setup.leftFighterRef)},
            {"right_char", NameOf(setup.rightFighterRef)}};
}

}  // namespace cd

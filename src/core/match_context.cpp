/*
 * Looks the context up in the running scene on every call.
 */
#include "core/match_context.h"

#include "platform/runtime.h"

namespace cd {

MatchContext& MatchContext::Current() {
    return eng::SceneService<MatchContext>();
}

}  // namespace cd

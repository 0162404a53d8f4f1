#pragma once
// Checks of programmer errors (a bad index, a call out of order), as Box2D checks its own: on
// in the developer and asan builds, compiled out of a player's build. A failed check logs the
// condition and where it is, then aborts, so the fault stops at its cause. Never for data
// that can come from outside (files, settings, devices): that is logged and survived.
#if defined(CRATE_DUEL_ASSERTS)
#define ENG_ASSERT(cond) ((cond) ? (void)0 : ::eng::AssertFailed(#cond, __FILE__, __LINE__))
#else
// Unevaluated, so a variable read only by a check still counts as used.
#define ENG_ASSERT(cond) ((void)sizeof(!(cond)))
#endif

namespace eng {

[[noreturn]] void AssertFailed(const char* condition, const char* file, int line);

}  // namespace eng

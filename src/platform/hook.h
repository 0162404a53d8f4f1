#pragma once
// The hooks called on components every frame or physics step. For each, the runtime visits
// only the components whose class overrides it (see HooksOverriddenBy in component.h).

namespace eng {

enum class Hook { physicsStep, frame, lateFrame, gui };
inline constexpr int kHookCount = 4;
constexpr unsigned HookBit(Hook h) {
    return 1u << static_cast<int>(h);
}

}  // namespace eng

#pragma once
// The wizard's keep, the last story arena. Its stage set (the lightning, the circle the
// wizard flies out of, the wind) is furnished with the arena; the wizard takes it up here.
namespace cd {
class BossWizzard;
}

namespace cd::content {

// Hands the wizard the stage set of the keep it fights in; nothing outside the keep.
void TakeUpStormKeepStage(BossWizzard& wizzard);

}  // namespace cd::content

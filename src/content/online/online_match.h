#pragma once
// The online side of a "VsGame" played with another machine (the online link's): both sides
// are played from the lockstep, this machine's person read with player 1's controls for its
// side; the frames step only when both sides' inputs are in; each side's perks are its own
// player's, and only this machine's side earns its coins. The round trip and the input delay
// show small in a corner. When the session ends early the scene returns to the menu, where the
// online window says why; a finished match lets the other machine catch up, then hangs up.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/perk_slots.h"
#include "online/input_frame.h"
#include "platform/component.h"
#include "platform/graphics/ui/ui_label.h"

namespace eng {
class Runtime;
class Scene;
}  // namespace eng

namespace cd {

class PlayedPlayerControls;
struct PerkBase;

namespace content {

// The other machine's perks on its side: applied to its fighters, and forgotten when its side
// loses, since they were never in this machine's stock.
struct RemotePerkSlots : IPerkSlots {
    std::vector<const PerkBase*> perks;
    void ModifyStats(FighterStats& stats) const override;
    void CacheEquipped() override {}
    void ExpireOnLoss() override { perks.clear(); }
};

class OnlineMatch : public eng::Component {
  public:
    static constexpr float kStep = 1.0f / 60;
    static constexpr float kCatchUpSeconds = 2;  // after the end, for the other's last inputs

    eng::UILabel* linkInfo = nullptr;  // the round trip and delay

    std::uint32_t Frame() const { return frame_; }

  protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

  private:
    std::optional<float> Step(float realDelta);
    void TakeOverSides();
    void EndEarly();
    void ShowLink();

    std::array<online::InputFrame, 2> played_{};
    PlayedPlayerControls* local_ = nullptr;
    RemotePerkSlots remotePerks_;
    std::uint32_t frame_ = 0;
    float owed_ = 0;  // real seconds not yet stepped
    bool finished_ = false;
    float finishedAt_ = 0;
    eng::Subscription finishedSub_;
};

// What keeps an online match's replay for finding out why it went out of step (the replays'
// recorder, installed by the game). None installed: nothing is kept.
struct OnlineReplayHooks {
    std::function<void()> building;              // seeded, about to be built
    std::function<void(eng::Runtime&)> playing;  // both sides played from the lockstep
    std::function<void()> outOfStep;             // keep what was recorded
};
void InstallOnlineReplayHooks(OnlineReplayHooks hooks);

// Seeds the match and adds its OnlineMatch when the online link has agreed one; nothing
// otherwise. First in the scene's build, so everything built after draws from the host's seed.
void AddOnlineMatch(eng::Scene& scene);

}  // namespace content
}  // namespace cd

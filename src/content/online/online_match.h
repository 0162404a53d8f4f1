#pragma once
// The online side of a "VsGame" played with another machine (the online link's): both sides
// are played from the lockstep, this machine's person read with player 1's controls for its
// side; the frames step only when both sides' inputs are in; each side's perks are its own
// player's, and only this machine's side earns its coins. The round trip and the input delay
// show small in a corner. When the session ends early the scene returns to the menu, where the
// online window says why; a finished match lets the other machine catch up, then hangs up.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/perk_slots.h"
#include "online/input_frame.h"
#include "platform/component.h"
#include "platform/graphics/ui/ui_label.h"

namespace eng {
class Scene;
}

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
    void OnStart() override;
    void OnLateFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

  private:
    std::optional<float> Step(float realDelta);
    friend void AddOnlineMatch(eng::Scene& scene);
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

// Adds the match's OnlineMatch, with both sides taken over, when the online link has agreed
// one; nothing otherwise. Last in the scene's build, so the game's recorder, which joins the
// match once it is built, records the sides as the lockstep plays them.
void AddOnlineMatch(eng::Scene& scene);

}  // namespace content
}  // namespace cd

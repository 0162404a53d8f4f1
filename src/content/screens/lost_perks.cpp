/*
 * Lays out a side's three perk icons with a cross over each, and the advert button that doubles
 * the match's coins. The row carries a LostPerksHolder, which is handed the side's shared perk
 * slots, the match set-up and the result's opened event, and an animator that drops the crosses.
 * The animation finds the crosses by path, so the entity names in the clips and in the layout must
 * stay in step.
 */
#include "content/screens/lost_perks.h"

#include <memory>
#include <string>

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/match_assets.h"
#include "content/screens/advert_button.h"
#include "content/screens/kit/widgets.h"
#include "perks/lost_perks_holder.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "services/coins_rewarded_ad.h"

namespace cd::content {
namespace {

// Also the time of the landing event, so the sound stays with the crosses when this changes.
constexpr float kCrossDrop = 0.25f;  // the crosses fall onto the icons this fast
constexpr float kIconGap = 84;

// "loose": the three crosses drop from large onto the icons; the sound comes as they land.
std::shared_ptr<const eng::AnimatorController> LooseController() {
    static auto controller = [] {
        auto idle = std::make_shared<eng::AnimationClip>("Idle");
        auto loose = std::make_shared<eng::AnimationClip>("Loose");
        for (int i = 1; i <= 3; ++i) {
            // The path is relative to the row that carries the animator, for example
            // "Shown/Icon1/Cross". Icons are numbered from 1 here and in AddLostPerks; renaming
            // any step of the path there leaves the clip without its target.
            const std::string cross = "Shown/Icon" + std::to_string(i) + "/Cross";
            idle->Add<bool>(cross, eng::anim::Active(), {{0, false}});
            loose->Add<bool>(cross, eng::anim::Active(), {{0, true}});
            loose->Add<eng::Vec2>(cross, eng::anim::Scale(),
                                  {{0, {3, 3}, eng::Ease::InQuad}, {kCrossDrop, {1, 1}}});
        }
        // One event for the whole clip, not one per cross, as the three land together.
        loose->Event(kCrossDrop, "ON_CROSS_GET_DOWN");
        auto c = std::make_shared<eng::AnimatorController>();
        c->Layer().State("Idle", idle).State("Loose", loose).OnTrigger("Idle", "loose", "Loose");
        return c;
    }();
    return controller;
}

}  // namespace

void AddLostPerks(eng::Entity& parent, Side side, eng::Vec2 at, eng::Event<>& resultOpenedEvent) {
    eng::Entity& row = Kit::Rect(parent, side == Side::left ? "LeftPerks" : "RightPerks",
                                 {.at = at, .size = {3 * kIconGap, 110}});
    // The holder stays enabled on the row; what it shows is under "Shown".
    eng::Entity& shown = Kit::Fill(row, "Shown");
    Kit::LocalisedLabel(Kit::Rect(shown, "Title", {.at = {0, 42}, .size = {3 * kIconGap + 40, 28}}),
                        {.size = 20, .color = Palette::kLightGrey}, "game_over_perks_lost",
                        "Upgrades lost");
    auto& holder = row.AddComponent<LostPerksHolder>();
    holder.matchSetup = &TheMatchSetup();
    holder.side = side;
    holder.gameOverOpenedEvent = &resultOpenedEvent;
    holder.contentTr = &shown;
    const SidePerkSlots& slots = Values(side).perks;
    for (int i = 0; i < 3; ++i) {
        // Centred on the row: i = 0, 1, 2 gives x = -84, 0, 84, which leaves 12 units between the
        // 72-unit icons.
        eng::Entity& icon =
            Kit::Rect(shown, "Icon" + std::to_string(i + 1),
                      {.at = {(static_cast<float>(i) - 1) * kIconGap, -12}, .size = {72, 72}});
        holder.icons[static_cast<std::size_t>(i)] =
            &Kit::Image(icon, Art::Sprite("perk_slot_empty"));
        // A pointer into the side's shared slots, not a copy, so the holder can read what the slot
        // contains at the time it looks.
        holder.slots[static_cast<std::size_t>(i)] = &slots.cache[static_cast<std::size_t>(i)];
        // Inactive from the start, in agreement with the Idle clip; the Loose clip switches it on.
        Kit::Image(Kit::Fill(icon, "Cross"), Art::Sprite("perk_cross")).entity().SetActive(false);
    }
    // On the row rather than on "Shown", because the clip paths begin with "Shown/".
    holder.animator = &row.AddComponent<eng::Animator>(LooseController());
}

void AddDoubleCoins(eng::Entity& parent, eng::Vec2 at) {
    AdvertButton ad =
        AddAdvertButton(parent, "DoubleCoins", {.at = at, .size = {300, 60}},
                        "game_over_double_coins", "Double your coins", "double_coins");
    // The reward sits on the advert's holder entity and gets the button and the shared match coin
    // amount by pointer.
    auto& reward = ad.holder->AddComponent<DoubleCoinsRewardedAd>();
    reward.adButton = ad.button;
    reward.matchCoinsAmountRef = &MatchCoinsAmount();
}

}  // namespace cd::content

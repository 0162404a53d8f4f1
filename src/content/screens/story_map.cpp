/*
 * Builds two pieces of the story set-up screen: a road with a dot per level and a pointer, and a
 * card that shows a boss with an arrow on either side. Both read the same Story() chain. The dots
 * and the pointer are tied together by one shared position variable, while the arrows act on the
 * BossGroup that sits on the card, so a click goes from the arrow to the group and on to the
 * images and label it was given.
 */
#include "content/screens/story_map.h"

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/bosses/boss_cast.h"
#include "content/bosses/story_levels.h"
#include "content/match_assets.h"
#include "content/screens/kit/widgets.h"
#include "core/variables.h"
#include "story/level_dot.h"
#include "ui/boss_group.h"
#include "ui/click_action.h"

namespace cd::content {
namespace {

constexpr float kDotSpacing = 60;
constexpr float kDotSize = 36;

// Where the current level's dot sits; shared by the dots and the pointer for the process.
Vector3Variable& CurrentDotPosition() {
    // A function-local static keeps one address for good, so the dots and the pointer can hold on
    // to it even when the screen is built again.
    static Vector3Variable position;
    return position;
}

// The action keeps a reference to the group, so the group has to live as long as the arrow; here
// both belong to the same card.
eng::UIButton& Switch(eng::Entity& card, const char* name, float x, BossGroup& group,
                      int direction) {
    eng::UIButton& arrow =
        Kit::IconButton(card, name, {.at = {x, 30}, .size = {60, 60}}, Art::Sprite("icon_arrow"));
    if (direction < 0) arrow.entity().localScale = {-1, 1};  // the arrow points left
    arrow.entity().AddComponent<ClickAction>().action = [&group, direction] {
        group.SwitchBoss(direction);
    };
    return arrow;
}

}  // namespace

eng::Entity& StoryMap(eng::Entity& content) {
    const StoryChain& story = Story();
    // N dots have N - 1 gaps, so five levels make a road 240 wide. The max gives an empty story a
    // width of 0 rather than -60.
    const float width = kDotSpacing * static_cast<float>(std::max(story.Count() - 1, 0));
    eng::Entity& map = Kit::Rect(content, "StoryMap", {.at = {0, 220}, .size = {width, kDotSize}});
    Kit::Image(Kit::Rect(map, "Road", {.size = {width, 8}}), nullptr, Palette::kOutline);
    for (int i = 0; i < story.Count(); ++i) {
        // Centres the row on the map: five levels run from -120 to 120 in steps of 60.
        const float x = -width / 2 + kDotSpacing * static_cast<float>(i);
        eng::Entity& dot = Kit::Rect(map, "Dot" + std::to_string(i + 1),
                                     {.at = {x, 0}, .size = {kDotSize, kDotSize}});
        auto& level = dot.AddComponent<LevelDot>();
        level.story = &story;
        level.levelIndex = i;
        level.currDotPosRef = &CurrentDotPosition();
        level.fillerImage = &Kit::Image(dot, Art::Sprite("map_dot"));
    }
    // The pointer has no size of its own and its arrow hangs 36 above it. With the pointer on a
    // dot's centre, the arrow starts 23 up and clears the dot, which ends at 18.
    eng::Entity& pointer = Kit::Rect(map, "YoureHere", {.size = {0, 0}});
    Kit::Image(Kit::Rect(pointer, "Arrow", {.at = {0, 36}, .size = {30, 26}}),
               Art::Sprite("map_pointer"));
    pointer.AddComponent<CurrentLevelDotPointer>().currLevelDotPosRef = &CurrentDotPosition();
    return pointer;
}

BossCard StoryBossCard(eng::Entity& content) {
    eng::Entity& card = Kit::Rect(content, "Boss", {.at = {400, 10}, .size = {300, 420}});
    Kit::LocalisedLabel(Kit::Rect(card, "Title", {.at = {0, 180}, .size = {300, 50}}),
                        {.size = 36, .color = Palette::kRight, .outline = Palette::kOutline},
                        "mode_setup_boss", "Boss");
    // As wide as the backdrops are, so the level's picture keeps its shape.
    eng::Entity& frame = Kit::Rect(card, "Frame", {.at = {0, 30}, .size = {280, 186}});
    Kit::Image(frame, nullptr, Palette::kOutline);
    auto& group = card.AddComponent<BossGroup>();
    group.matchSetup = &TheMatchSetup();
    group.spawnInstanceRef = &Values(Side::right).fighter;
    group.bossDatas = &Story();
    group.portraitOf = [](const eng::Template* boss) { return Bosses().PortraitOf(boss); };
    // The inset of 6 leaves the outline colour showing round the picture as a border.
    group.backgroundImage = &Kit::Image(Kit::Fill(frame, "Background", {6, 6}, {6, 6}), nullptr);
    group.fighterPortrait =
        &Kit::Image(Kit::Rect(frame, "Portrait", {.size = {150, 180}}), nullptr);
    group.bossName =
        &Kit::Label(Kit::Rect(card, "Name", {.at = {0, -95}, .size = {300, 56}}),
                    {.size = 40, .color = Palette::kGold, .outline = Palette::kOutline});
    // Centred 180 out, the 60-wide arrows begin at 150, just where the 300-wide card ends.
    return {&Switch(card, "PreviousBoss", -180, group, -1).entity(),
            &Switch(card, "NextBoss", 180, group, +1).entity()};
}

}  // namespace cd::content

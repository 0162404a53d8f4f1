/*
 * Carries the match set-up between the live game and a replay as plain names and numbers, since
 * pointers to templates, levels and perks mean nothing in another run. DescribeMatch reads the
 * shared set-up and the two sides' values; SetUpMatch looks the names up again in this game's
 * lists and writes the results back. SceneOf works from the mode alone, on a set-up of its own, so
 * asking for the scene changes nothing.
 */
#include "replay/match_description.h"

#include "content/arenas/arena_list.h"
#include "content/bosses/story_levels.h"
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "content/perks/perk_list.h"
#include "perks/perk_base.h"

namespace cd::replay {

namespace {

std::string NameOf(const eng::Template* t) {
    return t ? t->name : std::string();
}

// Any perk of the catalogue: a replay plays on a machine that holds none of its perks.
const PerkBase* FindPerk(const std::string& key) {
    for (const PerkBase* perk : content::AllPerks())
        if (perk->key == key) return perk;
    return nullptr;
}

}  // namespace

MatchDescription DescribeMatch() {
    const MatchSetup& setup = content::TheMatchSetup();
    MatchDescription m;
    m.mode = static_cast<std::uint8_t>(setup.mode);
    m.killsToWin = static_cast<std::uint8_t>(setup.killsToWin);
    m.leftFighter = NameOf(content::Values(Side::left).fighter.value);
    m.rightFighter = NameOf(content::Values(Side::right).fighter.value);
    // A story match is placed by its boss's name, a vs match by its arena's template name; a story
    // match with no level chosen gives an empty place.
    m.place = setup.mode == GameMode::story
                  ? (setup.levelData ? setup.levelData->bossName : std::string())
                  : NameOf(setup.vsLevelInst);
    // Empty slots are skipped, so perks move up when put back: slots {none, A, B} are kept as [A,
    // B] and return in slots 0 and 1.
    for (Side side : {Side::left, Side::right})
        for (const PerkSlotData& slot : content::Values(side).perks.slots)
            if (slot.Perk) m.perks[static_cast<int>(side)].push_back(slot.Perk->key);
    return m;
}

// Looks everything up before writing anything: each refusal returns above the first assignment to
// the set-up, so a failed call leaves the current match's set-up as it was.
bool SetUpMatch(const MatchDescription& m, std::string& error) {
    MatchSetup& setup = content::TheMatchSetup();
    const auto mode = static_cast<GameMode>(m.mode);
    if (mode != GameMode::vs && mode != GameMode::story) {
        error = "the replay's game mode " + std::to_string(m.mode) + " is not one it can play";
        return false;
    }
    const BossLevelData* level = nullptr;
    const eng::Template* arena = nullptr;
    if (mode == GameMode::story) {
        const int index = content::Story().Find(m.place);
        level = index >= 0 ? content::Story().Levels()[index] : nullptr;
    } else {
        arena = content::Arenas().TemplateNamed(m.place);
    }
    if (!level && !arena) {
        error = std::string("this game has no ") +
                (mode == GameMode::story ? "story level" : "arena") + " \"" + m.place + "\"";
        return false;
    }
    const eng::Template* left = content::Roster().TemplateNamed(m.leftFighter);
    // In a story match the opponent comes from the level found by its boss's name; the recorded
    // rightFighter then serves only the error text.
    const eng::Template* right =
        level ? level->bossInst : content::Roster().TemplateNamed(m.rightFighter);
    if (!left || !right) {
        error = "this game has no fighter \"" + (left ? m.rightFighter : m.leftFighter) + "\"";
        return false;
    }
    std::array<PerkSlotData, 3> equipped[2];
    for (int side = 0; side < 2; ++side) {
        if (m.perks[side].size() > equipped[side].size()) {
            error = "the replay equips more perks than a side has slots";
            return false;
        }
        for (std::size_t i = 0; i < m.perks[side].size(); ++i)
            if (!(equipped[side][i].Perk = FindPerk(m.perks[side][i]))) {
                error = "the perk \"" + m.perks[side][i] + "\" is not one this game has";
                return false;
            }
    }
    setup.mode = mode;
    setup.killsToWin = m.killsToWin;
    setup.levelData = level;
    // A story replay leaves the chosen arena alone, whereas a vs replay has just cleared
    // levelData, as level is null then.
    if (arena) setup.vsLevelInst = arena;
    content::Values(Side::left).fighter.value = left;
    content::Values(Side::right).fighter.value = right;
    content::Values(Side::left).perks.slots = equipped[0];
    content::Values(Side::right).perks.slots = equipped[1];
    return true;
}

std::string SceneOf(const MatchDescription& m) {
    MatchSetup probe;
    probe.mode = static_cast<GameMode>(m.mode);
    return probe.SceneName();
}

}  // namespace cd::replay

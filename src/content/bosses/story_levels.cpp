/*
 * Turns the text of the story chain into linked level objects, once, and keeps them for the rest
 * of the run. ReadStoryChain splits the text into plain lines, MakeStoryLevels looks their names
 * up among the bosses, arenas, art and roster, and StoryLevels holds the result that
 * FirstStoryLevel and Story build on. One malformed line costs the whole chain, while an unknown
 * boss, arena or reward is only logged and its pointer not filled in.
 */
#include "content/bosses/story_levels.h"

#include <sstream>

#include "content/arenas/arena_list.h"
#include "content/art/art.h"
#include "content/bosses/boss_cast.h"
#include "content/fighters/roster.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace cd::content {

std::optional<std::vector<StoryLevelLine>> ReadStoryChain(std::string_view text,
                                                          std::string& error) {
    std::vector<StoryLevelLine> lines;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string kind;
        // A blank line fails the extraction and is skipped like a "#" line. The count still
        // advances for both, so an error quotes the line's real place in the text.
        if (!(words >> kind) || kind[0] == '#') continue;
        StoryLevelLine level;
        if (kind != "level" ||
            !(words >> level.boss >> level.arena >> level.backdrop >> level.reward)) {
            error = "line " + std::to_string(number) +
                    ": expected \"level BOSS ARENA BACKDROP REWARD NAME\"";
            return std::nullopt;
        }
        // The name is the rest of the line and may hold spaces: "level A B C - The Deep" gives the
        // name "The Deep". A line that stops after its reward leaves the name empty, which is
        // refused next.
        std::getline(words >> std::ws, level.name);
        if (level.name.empty()) {
            error = "line " + std::to_string(number) + ": the level has no name";
            return std::nullopt;
        }
        // Fields are split at spaces, so "no reward" needs a mark of its own; without one the
        // name's first word would be read as the reward.
        if (level.reward == "-") level.reward.clear();
        lines.push_back(std::move(level));
    }
    if (lines.empty()) {
        error = "no levels";
        return std::nullopt;
    }
    return lines;
}

std::vector<std::unique_ptr<BossLevelData>> MakeStoryLevels(
    const std::vector<StoryLevelLine>& lines) {
    auto unknown = [](const StoryLevelLine& l, const char* what, const std::string& name) {
        eng::Log::Error("story level \"" + l.name + "\": no " + what + " named \"" + name + "\"");
    };
    std::vector<std::unique_ptr<BossLevelData>> levels;
    for (const StoryLevelLine& l : lines) {
        auto level = std::make_unique<BossLevelData>();
        level->bossName = l.name;
        level->bossInst = Bosses().TemplateNamed(l.boss);
        if (!level->bossInst) unknown(l, "boss", l.boss);
        level->levelInst = Arenas().TemplateNamed(l.arena);
        if (!level->levelInst) unknown(l, "arena", l.arena);
        level->backgroundSprite = Art::Sprite(l.backdrop);
        if (!l.reward.empty()) {
            const FighterDefinition* reward = Roster().Find(l.reward);
            if (reward)
                level->fighterToUnlock = &reward->stats;
            else
                unknown(l, "fighter", l.reward);
        }
        // Has to come before the push, while back() is still the previous level. The raw pointer
        // stays good when the vector grows, since only the owning pointers move.
        if (!levels.empty()) levels.back()->nextLevelData = level.get();
        levels.push_back(std::move(level));
    }
    return levels;
}

const std::vector<std::unique_ptr<BossLevelData>>& StoryLevels() {
    static const std::vector<std::unique_ptr<BossLevelData>> levels = [] {
        const std::string* text = eng::Resources::Find("story_chain");
        // Stands only if the asset is missing; ReadStoryChain writes its own message whenever it
        // fails.
        std::string error = "no such asset";
        auto lines = text ? ReadStoryChain(*text, error) : std::nullopt;
        if (!lines) {
            eng::Log::Error("story chain \"story_chain\": " + error + "; no story levels");
            return std::vector<std::unique_ptr<BossLevelData>>{};
        }
        return MakeStoryLevels(*lines);
    }();
    return levels;
}

const BossLevelData* FirstStoryLevel() {
    return StoryLevels().empty() ? nullptr : StoryLevels().front().get();
}

const StoryChain& Story() {
    // Asking for the first level finishes StoryLevels before the chain is constructed, so the
    // levels are also destroyed after it. With no levels the chain gets a null start.
    static const StoryChain chain(FirstStoryLevel(), Bosses());
    return chain;
}

}  // namespace cd::content

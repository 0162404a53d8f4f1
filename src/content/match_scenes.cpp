#include "content/match_scenes.h"

#include "arena/color_screen.h"
#include "bosses/boss_father.h"
#include "content/arena_camera.h"
#include "content/bosses/boss_cast.h"
#include "content/bosses/story_levels.h"
#include "content/crate_templates.h"
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "content/match_core_templates.h"
#include "content/match_finale.h"
#include "content/online/online_match.h"
#include "content/perks/perk_list.h"
#include "content/screens/advert_card.h"
#include "content/screens/control_hints.h"
#include "content/screens/game_over.h"
#include "content/screens/hud.h"
#include "content/screens/pause.h"
#include "content/screens/save_me.h"
#include "content/screens/touch_controls.h"
#include "content/sounds/sound_library.h"
#include "content/supershots.h"
#include "core/coins_bank.h"
#include "core/crate_creator.h"
#include "core/damage_flash.h"
#include "core/first_fight_setup.h"
#include "core/level_loader.h"
#include "core/loading_screen.h"
#include "core/pause_handler.h"
#include "core/player.h"
#include "core/privacy_manager.h"
#include "core/scene_names.h"
#include "core/score_man.h"
#include "input/person_controls.h"
#include "localisation/localization_man.h"
#include "platform/audio/background_music.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime.h"
#include "ui/menu_buttons.h"
#include "ui/menu_sounds.h"
#include "ui/pause_screen.h"

namespace cd {

namespace {

// Fields are set inside a build, so the components see them when they wake up.
template <class T, class F>
T& Add(eng::Scene& s, const char* name, F&& setup) {
    T* made = nullptr;
    s.Instantiate(
        [&](eng::Entity& e) {
            made = &e.AddComponent<T>();
            setup(*made);
        },
        name);
    return *made;
}

// A spawner (a person's player, the story's boss director) writes its fighter's health, jumps,
// crates and position into its side's shared values, where the HUD reads them.
template <class Spawner>
void WriteToSide(Spawner& spawner, content::SideValues& side) {
    spawner.spawnVfx = &content::SpawnBurst();
    spawner.health01 = &side.health01;
    spawner.healthAmount = &side.healthAmount;
    spawner.jumpsRemainingRef = &side.jumpsRemaining;
    spawner.cratesDestroyedAmountRef = &side.cratesDestroyedAmount;
    spawner.positionRef = &side.position;
}

void AddPlayer(eng::Scene& s, Side side, const content::SideTouchControls& touch) {
    const char* name = side == Side::left ? "LeftPlayer" : "RightPlayer";
    Add<Player>(s, name, [side, &touch](Player& p) {
        // A person drives the side: its keys, pad and touch buttons.
        auto& controls = p.entity().AddComponent<PersonControls>();
        controls.side = side;
        controls.respawnButton = touch.respawnButton;
        controls.waitForTouchButton = touch.waitForTouchButton;
        content::SideValues& mine = content::Values(side);
        content::SideValues& theirs = content::Values(Opposite(side));
        p.side = side;
        p.fighterInst = &mine.fighter;
        p.matchSetup = &content::TheMatchSetup();
        WriteToSide(p, mine);
        p.enemyHealth01Ref = &theirs.health01;
        p.perkSlots = &mine.perks;
    });
}

// What every match scene has: camera, colour screen, arena loader, crates, coins, pause,
// each side's supershot slots, the HUD and the mode's theme.
void AddMatchBasics(eng::Scene& s, GameMode mode, const char* music) {
    // A match starts on fresh clocks and a fresh physics world, as a headless one does, so
    // its replay plays the same wherever it is watched.
    eng::Runtime::Current().RestartClocks();
    eng::Physics().StartAfresh();
    s.Instantiate(content::ArenaCamera());
    Add<MenuSounds>(s, "MenuSounds", [](MenuSounds&) {});
    // One colour screen for the whole game; it survives scene loads.
    if (!ColorScreen::inst()) Add<ColorScreen>(s, "ColorScreen", [](ColorScreen&) {});
    for (Side side : {Side::left, Side::right})
        s.Instantiate(content::DamageFlashOverlay()).GetComponent<DamageFlash>()->side = side;
    Add<LevelLoader>(s, "LevelLoader",
                     [](LevelLoader& l) { l.matchSetupRef = &content::TheMatchSetup(); });
    Add<CoinsBank>(s, "CoinsBank", [](CoinsBank& b) {
        b.coinsAmountRef = &content::CoinsAmount();
        b.coinsMultiplierRef = &content::CoinsMultiplier();
        b.matchCoinsAmountRef = &content::MatchCoinsAmount();
    });
    Add<CrateCreator>(s, "CrateCreator", [](CrateCreator& c) {
        c.coinsCrateInst = &content::CoinsCrateTemplate();
        c.healthCrateInst = &content::HealthCrateTemplate();
    });
    // Time stops and runs again on the pause window's own pause and resume buttons.
    auto& pause = *s.Instantiate(content::PauseTemplate()).GetComponent<PauseScreen>();
    Add<PauseHandler>(s, "PauseHandler", [&pause](PauseHandler& p) {
        p.pauseEnterClickEvent = &pause.enterButton->clickEvent;
        p.pauseExitClickEvent = &pause.exitButton->clickEvent;
    });
    Add<content::MatchFinale>(s, "MatchFinale", [](content::MatchFinale& f) {
        f.matchSetup = &content::TheMatchSetup();
    });
    s.Instantiate(content::SupershotMen());
    s.Instantiate(content::HudTemplate(mode));
    s.Instantiate(content::ChangeControlsHintTemplate());
    content::AddAdverts(s);
    Add<eng::BackgroundMusic>(s, "Music", [music](eng::BackgroundMusic& m) { m.music = music; });
}

// The first story fight has the story's own theme, the last its wizard's, the rest the boss
// fight's.
const char* StoryMusic(const BossLevelData* level) {
    if (level && level->bossName == "Wizzard") return content::kWizardMusic;
    if (level && level != content::FirstStoryLevel()) return content::kBossMusic;
    return content::kStoryMatchMusic;
}

// The story director spawns the chosen level's boss with the right side's HUD values.
void AddBossFather(eng::Scene& s) {
    Add<BossFather>(s, "BossFather", [](BossFather& b) {
        content::SideValues& boss = content::Values(Side::right);
        b.bossInst = &boss.fighter;
        b.matchSetup = &content::TheMatchSetup();
        b.cast = &content::Bosses();
        WriteToSide(b, boss);
    });
}

// A story match loaded without a level chosen (the developer option, a test) plays the level
// the player is up to.
void PlayTheCurrentLevelIfNoneIsChosen() {
    MatchSetup& setup = content::TheMatchSetup();
    setup.mode = GameMode::story;
    if (setup.levelData) return;
    const StoryChain& story = content::Story();
    if (story.Count() == 0) return;
    setup.levelData = story.Levels()[story.CurrentIndex()];
    content::Values(Side::right).fighter.value = setup.levelData->bossInst;
}

}  // namespace

void RegisterMatchScenes() {
    eng::Runtime::RegisterScene(kStartupScene, [](eng::Scene& s) {
        content::SettleStoredEconomy();
        // The first run picks the device's language before any text is shown.
        Add<LocalizationMan>(s, "LocalizationMan", [](LocalizationMan&) {});
        Add<PrivacyManager>(s, "PrivacyManager", [](PrivacyManager&) {});
        Add<LoadingScreen>(s, "LoadingScreen",
                           [](LoadingScreen& l) { l.matchSetup = &content::TheMatchSetup(); });
    });
    eng::Runtime::RegisterScene(scenes::kVsGame, [](eng::Scene& s) {
        AddMatchBasics(s, GameMode::vs, content::kVsMatchMusic);
        auto touch = content::AddTouchControls(s, true);
        AddPlayer(s, Side::left, touch[0]);
        AddPlayer(s, Side::right, touch[1]);
        s.Instantiate(content::VsGameOverTemplate());
        Add<ScoreMan>(s, "ScoreMan", [](ScoreMan& m) {
            m.leftScoreRef = &content::Values(Side::left).score;
            m.rightScoreRef = &content::Values(Side::right).score;
            m.matchSetup = &content::TheMatchSetup();
        });
        content::AddOnlineMatch(s);
    });
    eng::Runtime::RegisterScene(scenes::kStoryGame, [](eng::Scene& s) {
        PlayTheCurrentLevelIfNoneIsChosen();
        AddMatchBasics(s, GameMode::story, StoryMusic(content::TheMatchSetup().levelData));
        AddPlayer(s, Side::left, content::AddTouchControls(s, false)[0]);
        AddBossFather(s);
        s.Instantiate(content::SaveMeTemplate());
        s.Instantiate(content::StoryGameOverTemplate());
    });
    // After the intro: the first story level, with the first fighter of the roster.
    eng::Runtime::RegisterScene(scenes::kFirstFightSetup, [](eng::Scene& s) {
        Add<FirstFightSetup>(s, "FirstFightSetup", [](FirstFightSetup& f) {
            f.matchSetup = &content::TheMatchSetup();
            f.bossLevelData = content::FirstStoryLevel();
            f.playerFighterRef = &content::Values(Side::left).fighter;
            f.playerFighterInst = content::Roster().Storage().fighters.at(0);
            f.bossFighterRef = &content::Values(Side::right).fighter;
            f.perkSlots = {&content::Values(Side::left).perks, &content::Values(Side::right).perks};
        });
    });
}

}  // namespace cd

#include "content/online/online_match.h"

#include <algorithm>
#include <utility>

#include "content/match_assets.h"
#include "content/online/match_check.h"
#include "content/online/online_link.h"
#include "content/online/played_controls.h"
#include "content/perks/perk_list.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/widgets.h"
#include "core/coins_bank.h"
#include "core/pause_handler.h"
#include "core/player.h"
#include "core/scene_names.h"
#include "input/person_controls.h"
#include "localisation/languages.h"
#include "perks/perk_base.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "ui/game_over_screen.h"
#include "ui/menu_buttons.h"
#include "ui/pause_screen.h"

namespace cd::content {
namespace {}  // namespace

void RemotePerkSlots::ModifyStats(FighterStats& stats) const {
    for (const PerkBase* perk : perks) perk->ModifyStats(stats);
}

void OnlineMatch::OnCreate() {
    // At most one step a display frame: asked again after it, the frame is over.
    eng::Runtime::Current().pace = [this, stepped = false](float realDelta) mutable {
        if (std::exchange(stepped, false)) return -1.0f;
        const std::optional<float> step = Step(realDelta);
        stepped = step.has_value();
        return step.value_or(-1.0f);
    };
}

void OnlineMatch::OnStart() {
    ShowLink();
}

void OnlineMatch::OnDestroy() {
    eng::Runtime::Current().pace = nullptr;
    MatchSetup& setup = TheMatchSetup();
    for (Side side : {Side::left, Side::right})
        setup.perkSlots[static_cast<int>(side)] = &Values(side).perks;
    // Left mid-match (the pause's quit, the window closed): the other side hears a goodbye.
    OnlineLink& link = TheOnlineLink();
    if (link.phase() == OnlineLink::Phase::playing) link.Close();
}

void OnlineMatch::TakeOverSides() {
    OnlineLink& link = TheOnlineLink();
    const Side mine = link.LocalSide();
    eng::Scene& s = scene();
    Player* players[2] = {};
    for (Player* p : s.FindAll<Player>()) players[static_cast<int>(p->side)] = p;
    PersonControls* person = players[0] ? players[0]->GetComponent<PersonControls>() : nullptr;
    // The other side first: taking its Player over switches its old controls off, and on the
    // guest those are the person's, which then read for the right side.
    for (Side side : {Opposite(mine), mine}) {
        Player* p = players[static_cast<int>(side)];
        if (!p) continue;
        auto& c = p->entity().AddComponent<PlayedPlayerControls>();
        c.played = &played_[static_cast<int>(side)];
        if (side == mine) {
            c.reader = person;
            local_ = &c;
        }
        p->UseControls(c);
    }
    // Each side's perks are its own player's: this machine's person equips player 1's slots.
    for (const std::string& key : link.Theirs().perks)
        for (const PerkBase* perk : AllPerks())
            if (perk->key == key) remotePerks_.perks.push_back(perk);
    MatchSetup& setup = TheMatchSetup();
    setup.perkSlots[static_cast<int>(mine)] = &Values(Side::left).perks;
    setup.perkSlots[static_cast<int>(Opposite(mine))] = &remotePerks_;
    for (Side side : {Side::left, Side::right})
        if (Player* p = players[static_cast<int>(side)]) p->perkSlots = setup.PerkSlotsOf(side);
    if (CoinsBank* bank = CoinsBank::Instance()) bank->onlyEarner = mine;
    // Time cannot stop on one machine only: the pause window opens, the match plays on, and
    // the pause's restart would start a match the other machine is not in.
    if (auto* pause = s.FindFirst<PauseHandler>()) pause->SetEnabled(false);
    if (auto* screen = s.FindFirst<PauseScreen>(true))
        if (screen->quickReplayButton) screen->quickReplayButton->entity().SetActive(false);
    // Play again would start a local match; the result leads back to the menu instead.
    if (auto* result = s.FindFirst<GameOverScreen>(true); result && result->replayBtn) {
        result->replayBtn->entity().SetActive(false);
        if (result->mainMenuBtn)
            result->firstFocus = result->mainMenuBtn->GetComponent<eng::UIFocusable>();
    }
    finishedSub_ = setup.matchFinishedEvent.Subscribe([this] {
        finished_ = true;
        finishedAt_ = eng::Time::unscaledTime;
        // From here on the machines need not agree: the result is the same on both.
        eng::Runtime::Current().pace = nullptr;
        if (auto* session = TheOnlineLink().session()) session->Finish(0);
    });
}

std::optional<float> OnlineMatch::Step(float realDelta) {
    OnlineLink& link = TheOnlineLink();
    online::Session* session = link.session();
    if (!session || session->state() != online::Session::State::playing) {
        EndEarly();
        return std::nullopt;
    }
    // A frame steps once a frame's time has passed, so a faster display waits between steps
    // and a late one does not race to catch up.
    owed_ = std::min(owed_ + realDelta, 2 * kStep);
    if (owed_ < kStep * 0.75f) return std::nullopt;
    if (!session->PollFrame(frame_)) return std::nullopt;
    online::Lockstep& lockstep = session->lockstep();
    const int mine = static_cast<int>(link.LocalSide());
    played_[mine] = lockstep.Local(frame_);
    played_[1 - mine] = lockstep.Remote(frame_);
    owed_ = std::max(owed_ - kStep, 0.0f);
    return kStep;
}

void OnlineMatch::OnLateFrame() {
    online::Session* session = TheOnlineLink().session();
    if (finished_ || !session || !local_) return;
    session->lockstep().SubmitLocal(frame_, local_->read);
    local_->read = {};
    session->Checked(frame_, MatchCheckValue());
    ++frame_;
    if (frame_ % 30 == 0) ShowLink();
}

void OnlineMatch::OnFrame() {
    if (!finished_) return;
    OnlineLink& link = TheOnlineLink();
    online::Session* session = link.session();
    if (!session) return;
    session->Pump(0);
    if (session->state() != online::Session::State::playing ||
        session->lockstep().AllAcknowledged() ||
        eng::Time::unscaledTime - finishedAt_ > kCatchUpSeconds)
        link.Close();
}

void OnlineMatch::EndEarly() {
    if (finished_) return;
    finished_ = true;
    TheOnlineLink().CloseWithSessionEnd();
    eng::Runtime::Current().LoadScene(scenes::kMainMenu);
}

void OnlineMatch::ShowLink() {
    online::Session* session = TheOnlineLink().session();
    if (!linkInfo || !session) return;
    const online::Lockstep& ls = session->lockstep();
    linkInfo->text = TextOf(
        {"online_link_info",
         "{0} ms, delay {1}",
         {std::to_string(static_cast<int>(ls.RoundTripMs() + 0.5f)), std::to_string(ls.Delay())}});
    linkInfo->style.script = CurrentScript();
}

void AddOnlineMatch(eng::Scene& s) {
    OnlineLink& link = TheOnlineLink();
    if (link.phase() != OnlineLink::Phase::playing) return;
    eng::Entity& root = s.CreateEntity("OnlineMatch");
    Kit::ScreenCanvas(root, Kit::CanvasOrder::kHud);
    eng::Entity& corner = Kit::Rect(
        root, "LinkInfo", {.anchor = {0, 0}, .pivot = {0, 0}, .at = {12, 6}, .size = {420, 26}});
    eng::UILabel& info = Kit::Label(corner, {.size = 18,
                                             .color = Palette::kWhite.WithAlpha(0.8f),
                                             .align = eng::TextStyle::Align::Left});
    auto& match = root.AddComponent<OnlineMatch>();
    match.linkInfo = &info;
    match.TakeOverSides();
}

}  // namespace cd::content

#include "replay/recorder.h"

#include <cmath>
#include <vector>

#include "content/match_assets.h"
#include "core/fighter_input.h"
#include "core/pause_handler.h"
#include "core/player.h"
#include "core/player_controls.h"
#include "platform/component.h"
#include "platform/entity.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "replay/match_check.h"
#include "replay/match_description.h"
#include "services/save_me_offer.h"

namespace cd::replay {

// What the recorder and the controls it listens to share: the controls are components of the
// match and may outlive the recorder, or die before it.
struct Tape {
    Replay replay;
    std::vector<Record> pending;  // raised in the frame being played
    float step = -1;              // the step of the last frame written
    std::uint32_t run = 0;        // frames at that step not yet written
    bool inInput = false;         // the devices' input is being delivered
    bool paused = false, frameStartedPaused = false;
    // Once the match is decided, what the person does on its result screen (double the coins
    // with an advert) is not the match: it plays on without check values.
    bool decided = false;
    long lastCheckSecond = 0;
    std::vector<eng::Subscription> subscriptions;

    void Add(Command::Kind kind, Side side, bool earlier = false) {
        pending.push_back(Record::Of(Command{kind, side == Side::right, !inInput, earlier}));
    }
    void FlushRun() {
        if (run > 0) replay.records.push_back(Record::Frames(run));
        run = 0;
    }
};

namespace {

// Stands between a Player and its controls, noting each command on its way through.
class RecordingControls : public eng::Component, public IPlayerControls {
  public:
    std::shared_ptr<Tape> tape;
    IPlayerControls* inner = nullptr;
    Side side = Side::left;

    void Wrap() {
        tape->subscriptions.push_back(inner->spawnPressedEvent.Subscribe([this] {
            tape->Add(Command::spawn, side);
            spawnPressedEvent.Raise();
        }));
    }
    void SetSpawnEnabled(bool on) override { inner->SetSpawnEnabled(on); }
    bool SpawnEnabled() const override { return inner->SpawnEnabled(); }
    IFighterInput& AttachFighterInput(eng::Entity& fighter, Side s) override {
        IFighterInput& input = inner->AttachFighterInput(fighter, s);
        newest_ = &input;
        auto note = [this, &input](eng::Event<>& event, Command::Kind kind) {
            tape->subscriptions.push_back(event.Subscribe(
                [this, kind, in = &input] { tape->Add(kind, side, in != newest_); }));
        };
        note(input.jumpButtonDownEvent, Command::jumpPress);
        note(input.jumpButtonUpEvent, Command::jumpRelease);
        note(input.shootButtonDownEvent, Command::shoot);
        note(input.useSupershotEvent, Command::useSupershot);
        note(input.switchSupershotEvent, Command::switchSupershot);
        return input;
    }

  private:
    const IFighterInput* newest_ = nullptr;
};

}  // namespace

Recorder::Recorder() : tape_(std::make_shared<Tape>()) {
    tape_->replay.build = BuildVersion();
    tape_->replay.random = eng::Random::GetState();
}

Recorder::~Recorder() {
    tape_->subscriptions.clear();
    if (attached_) Player::saveMeAdvert.isReady = std::move(advertReady_);
}

void Recorder::Attach(eng::Runtime& runtime) {
    // Described once built: a story scene loaded with no level chosen picks one as it builds.
    tape_->replay.match = DescribeMatch();
    for (Player* p : runtime.scene().FindAll<Player>()) {
        if (!p->Controls()) continue;
        auto& rec = p->entity().AddComponent<RecordingControls>();
        rec.tape = tape_;
        rec.inner = p->Controls();
        rec.side = p->side;
        rec.Wrap();
        p->UseControls(rec);
    }
    if (auto* pause = runtime.scene().FindFirst<PauseHandler>()) {
        auto note = [&](eng::Event<>* event, Command::Kind kind, bool paused) {
            if (!event) return;
            tape_->subscriptions.push_back(event->Subscribe([t = tape_, kind, paused] {
                t->Add(kind, Side::left);
                t->paused = paused;
            }));
        };
        note(pause->pauseEnterClickEvent, Command::pause, true);
        note(pause->pauseExitClickEvent, Command::resume, false);
    }
    // Save me hangs on the advert being ready, which real time decides, and on the person.
    attached_ = true;
    advertReady_ = Player::saveMeAdvert.isReady;
    Player::saveMeAdvert.isReady = [t = tape_, ready = advertReady_] {
        const bool is = ready && ready();
        t->pending.push_back(Record::Of(is ? SaveMe::advertReady : SaveMe::advertNotReady));
        return is;
    };
    tape_->subscriptions.push_back(
        SaveMeOffer::Instance().settledEvent.Subscribe([t = tape_](SaveMeOutcome how) {
            t->pending.push_back(Record::Of(static_cast<SaveMe>(
                static_cast<int>(SaveMe::savedByAdvert) + static_cast<int>(how))));
        }));
    tape_->subscriptions.push_back(
        content::TheMatchSetup().matchFinishedEvent.Subscribe([t = tape_] { t->decided = true; }));
    // A person's commands arrive with the devices' input, before the frame's update.
    if (runtime.pollInput)
        runtime.pollInput = [t = tape_, poll = runtime.pollInput] {
            t->inInput = true;
            poll();
            t->inInput = false;
        };
}

void Recorder::AfterFrame(const eng::Scene& scene) {
    Tape& t = *tape_;
    // A frame that started paused moved no game time: it is left out.
    const bool skip = t.frameStartedPaused;
    t.frameStartedPaused = t.paused;
    if (skip) return;
    const float step = eng::Time::unscaledDeltaTime;
    if (!t.pending.empty() || step != t.step) {
        t.FlushRun();
        if (step != t.step) t.replay.records.push_back(Record::Step(step));
        t.step = step;
        t.replay.records.insert(t.replay.records.end(), t.pending.begin(), t.pending.end());
        t.pending.clear();
    }
    ++t.run;
    const auto second = static_cast<long>(std::floor(eng::Time::time));
    if (second > t.lastCheckSecond && !t.decided) {
        t.lastCheckSecond = second;
        t.FlushRun();
        t.replay.records.push_back(Record::Check(MatchCheck(scene)));
    }
}

Replay Recorder::Finish() const {
    Replay r = tape_->replay;
    if (tape_->run > 0) r.records.push_back(Record::Frames(tape_->run));
    return r;
}

}  // namespace cd::replay

/*
 * Feeds recorded commands, save-me results and step lengths back into a match, one frame at a
 * time. The records are read once, front to back, through next_: NextStep queues what belongs to
 * the coming frame and returns its length, the wrapped input poll hands out the queued commands
 * and outcomes, and AfterFrame drops leftovers and tests the check values that follow. Each frame
 * needs its AfterFrame before the next NextStep, which would otherwise pass over the checks
 * unread.
 */
#include "replay/playback.h"

#include <cstdio>

#include "core/player.h"
#include "platform/entity.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "replay/match_check.h"
#include "replay/match_description.h"
#include "replay/side_tape.h"
#include "services/save_me_offer.h"

namespace cd::replay {

std::string BuildRefusal(const Replay& replay) {
    if (replay.build == BuildVersion()) return {};
    return "the replay was recorded by version " + replay.build + " of the game, not by this " +
           std::string(BuildVersion());
}

Playback::Playback(Replay replay) : replay_(std::move(replay)) {
    for (auto& side : sides_) side = std::make_shared<SideTape>();
}

Playback::~Playback() {
    if (!attached_) return;
    // The function Attach installed captures this, so it must not outlive the playback.
    Player::saveMeAdvert.isReady = std::move(advertReady_);
    SaveMeOffer::Instance().replayed = false;
}

bool Playback::SetUp(std::string& error) {
    error = BuildRefusal(replay_);
    if (!error.empty() || !SetUpMatch(replay_.match, error)) return false;
    // Set last, so a refused replay leaves the random state alone, and before the scene loads, so
    // that numbers drawn while it builds repeat too.
    eng::Random::SetState(replay_.random);
    return true;
}

void Playback::Attach(eng::Runtime& runtime) {
    for (Player* p : runtime.scene().FindAll<Player>()) {
        IPlayerControls* recorded = p->Controls();
        auto& controls = p->entity().AddComponent<ReplayControls>();
        controls.tape = sides_[static_cast<int>(p->side)];
        controls.tape->controls = &controls;
        p->UseControls(controls);
        // The old controls go only after the Player has switched to the replay's; controls that
        // are not components are left as they are.
        if (auto* c = dynamic_cast<eng::Component*>(recorded)) c->Destroy();
    }
    // The offer appears as it did, whatever the advert service says now, and ends as it did.
    attached_ = true;
    advertReady_ = Player::saveMeAdvert.isReady;
    Player::saveMeAdvert.isReady = [this] {
        // A question the recording holds no answer for in this frame counts as not ready.
        if (advertAnswers_.empty()) return false;
        const bool ready = advertAnswers_.front();
        advertAnswers_.pop_front();
        return ready;
    };
    SaveMeOffer::Instance().replayed = true;
    // A person's commands were raised with the devices' input, before the frame's update.
    runtime.pollInput = [this, poll = runtime.pollInput] {
        if (poll) poll();
        for (auto& side : sides_) {
            side->DeliverSpawns(false);
            side->DeliverCommands(false);
        }
        for (SaveMeOutcome how : saveMeOutcomes_) SaveMeOffer::Instance().Decide(how);
        saveMeOutcomes_.clear();
    };
}

float Playback::NextStep() {
    // run_ still counts the frame handed out last: a run of 3 is returned with run_ at 3, 2 and 1,
    // and the fourth call takes it to 0 and reads on.
    if (run_ > 0 && --run_ > 0) return step_;
    for (; next_ < replay_.records.size(); ++next_) {
        const Record& r = replay_.records[next_];
        if (r.type == Record::command) {
            sides_[r.cmd.right]->due.push_back(r.cmd);
        } else if (r.type == Record::saveMe) {
            // Values up to advertReady are answers about the advert; later ones are outcomes, and
            // subtracting savedByAdvert undoes the addition the recorder made.
            const auto said = static_cast<SaveMe>(r.value);
            if (said <= SaveMe::advertReady)
                advertAnswers_.push_back(said == SaveMe::advertReady);
            else
                saveMeOutcomes_.push_back(static_cast<SaveMeOutcome>(
                    static_cast<int>(said) - static_cast<int>(SaveMe::savedByAdvert)));
        } else if (r.type == Record::step) {
            // Holds until another step record: after a step of 1/60 and 120 frames, a command and
            // 30 more frames still run at 1/60.
            step_ = r.seconds;
        } else if (r.type == Record::frames && r.value > 0) {
            run_ = r.value;
            ++next_;
            return step_;
        }
    }
    return -1;
}

float Playback::PeekStep() const {
    if (run_ > 1) return step_;
    float step = step_;
    for (std::size_t i = next_; i < replay_.records.size(); ++i) {
        const Record& r = replay_.records[i];
        if (r.type == Record::step) step = r.seconds;
        if (r.type == Record::frames && r.value > 0) return step;
    }
    return -1;
}

bool Playback::AfterFrame(const eng::Scene& scene) {
    // A command is delivered in its frame or not at all.
    for (auto& side : sides_) side->due.clear();
    advertAnswers_.clear();
    saveMeOutcomes_.clear();
    if (!error_.empty()) return false;
    // The checks follow the last frame of a run.
    if (run_ > 1) return true;
    for (; next_ < replay_.records.size() && replay_.records[next_].type == Record::check;
         ++next_) {
        if (replay_.records[next_].value == MatchCheck(scene)) continue;
        char at[64];
        std::snprintf(at, sizeof at, "replay out of step at %.1f s",
                      static_cast<double>(eng::Time::time));
        error_ = at;
        return false;
    }
    return true;
}

}  // namespace cd::replay

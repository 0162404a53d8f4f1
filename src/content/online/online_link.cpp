/*
 * Carries an online match from opening a connection to its goodbye. Host and Join both go through
 * Open, which builds a session on the new transport and offers this machine's terms. Pump then
 * moves the session on each frame until the two sides agree, and Start turns the agreed names into
 * the match set-up. Every ending goes through Close, which drops the session and leaves a message
 * behind. The phase, the session and that message are the state these steps share.
 */
#include "content/online/online_link.h"

#include <cstdio>
#include <random>

#include "content/arenas/arena_list.h"
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "localisation/label_text.h"
#include "online/connector.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace cd::content {
namespace {

// The set-up's arena when it is one versus offers (a story match may have left its own), else
// versus's first.
const eng::Template* VersusArena() {
    const std::vector<VsLevelData> arenas = Arenas().VsLevels();
    for (const VsLevelData& a : arenas)
        if (a.levelInst == TheMatchSetup().vsLevelInst) return a.levelInst;
    return arenas.empty() ? nullptr : arenas.front().levelInst;
}

// Player 1's picks: online, each machine's person plays with player 1's fighter, perks, keys
// and pad, whichever side of the match that is.
online::Hello MyTerms(bool host) {
    online::Hello h;
    h.version = CRATE_DUEL_VERSION;
    // The host's seed decides the match; a fresh one each time.
    h.seed = host ? (std::uint64_t{std::random_device{}()} << 32 | std::random_device{}()) : 0;
    // Fighters travel by name, since a template pointer means nothing on another machine; Start
    // looks the names up again.
    if (const FighterDefinition* f = Roster().DefinitionOf(Values(Side::left).fighter.value))
        h.fighter = f->stats.name;
    // Only the host names an arena. Start reads the host's terms for it on both machines.
    if (host) h.arena = std::string(Arenas().NameOf(VersusArena()));
    // Empty slots are skipped, so the list holds just the equipped perks and not which slot each
    // was in.
    for (const PerkSlotData& slot : Values(Side::left).perks.slots)
        if (slot.Perk) h.perks.push_back(slot.Perk->key);
    return h;
}

}  // namespace

std::string TextOf(const OnlineMessage& m) {
    std::string text = LocalisedLabelText(m.key).value_or(m.fallback);
    // Argument i replaces the first "{i}" only, and one without a slot in the text is dropped.
    // With the arguments 1.2 and 1.3, "Versions differ: {0} here, {1} there." becomes "Versions
    // differ: 1.2 here, 1.3 there."
    for (std::size_t i = 0; i < m.args.size(); ++i) {
        const std::string slot = "{" + std::to_string(i) + "}";
        if (auto at = text.find(slot); at != std::string::npos)
            text.replace(at, slot.size(), m.args[i]);
    }
    return text;
}

OnlineLink& TheOnlineLink() {
    return eng::Runtime::Current().Service<OnlineLink>();
}

// Milliseconds since this link was made, on a clock that does not jump when the system time is
// changed. The 32 bits wrap after about 49 days, but an unsigned difference such as NowMs() -
// openedMs_ stays right across a wrap.
std::uint32_t OnlineLink::NowMs() const {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now() - start_).count());
}

// Ends the previous session before anything else, so one link holds one session at most. A null
// transport means the attempt failed. The callers set waiting_ first, because the failure message
// is filled from it.
bool OnlineLink::Open(std::unique_ptr<online::Transport> transport, bool host, std::string error) {
    Close();
    if (!transport) {
        message_ = {host ? "online_cannot_host" : "online_cannot_join",
                    host ? "Cannot listen on port {0}." : "Cannot reach {0}.",
                    {waiting_}};
        // The player's message names the port or address; the log keeps the network's reason.
        eng::Log::Info("online: " + error);
        return false;
    }
    message_ = {};
    transport_ = std::move(transport);
    host_ = host;
    // The session is built on *transport_, so the transport has to be in its member by now, and
    // Close has to drop the session before it.
    session_ = std::make_unique<online::Session>(*transport_, host, [this] { return NowMs(); });
    mine_ = MyTerms(host);
    session_->Offer(mine_);
    openedMs_ = NowMs();
    phase_ = Phase::connecting;
    return true;
}

bool OnlineLink::Host(std::uint16_t port) {
    std::string error;
    auto transport = online::Host(port, error);
    waiting_ = std::to_string(port);
    return Open(std::move(transport), true, error);
}

bool OnlineLink::Join(const Address& address) {
    std::string error;
    auto transport = online::Join(address.host, address.port, error);
    waiting_ = address.Text();
    return Open(std::move(transport), false, error);
}

// Does nothing without a session, so it may be called in any phase.
void OnlineLink::Pump() {
    if (!session_) return;
    if (phase_ == Phase::connecting) {
        session_->PumpAgreement(0);
        // A host waits for as long as the player likes; a guest gives up.
        if (session_->state() == online::Session::State::agreeing && !host_ &&
            NowMs() - openedMs_ > kJoinTimeoutMs) {
            // Close destroys the session, so the return is needed: the state check at the end
            // would follow a null pointer.
            Close({"online_no_answer", "No answer from {0}.", {waiting_}});
            return;
        }
        // The session counts as playing once the terms are settled, while the link waits in agreed
        // until Start moves it to playing.
        if (session_->state() == online::Session::State::playing) phase_ = Phase::agreed;
    } else {
        session_->Pump(0);
    }
    // Any state but these two is an end, whichever branch above brought it about.
    if (session_->state() != online::Session::State::agreeing &&
        session_->state() != online::Session::State::playing)
        CloseWithSessionEnd();
}

bool OnlineLink::Start() {
    // Besides refusing an early or repeated Fight, this keeps Theirs() from being called without a
    // session.
    if (phase_ != Phase::agreed) return false;
    const online::Hello& theirs = Theirs();
    // The host plays left on both machines, as in LocalSide. Each machine swaps mine and theirs by
    // its own role, so both build the same pairing.
    const online::Hello& left = host_ ? mine_ : theirs;
    const online::Hello& right = host_ ? theirs : mine_;
    const eng::Template* l = Roster().TemplateNamed(left.fighter);
    const eng::Template* r = Roster().TemplateNamed(right.fighter);
    const eng::Template* a = Arenas().TemplateNamed(host_ ? mine_.arena : theirs.arena);
    // Checked before the set-up is touched, so a refused match leaves the mode, fighters and arena
    // as they were.
    if (!l || !r || !a) {
        session_->Refuse("a fighter or arena the other side does not have");
        CloseWithSessionEnd();
        return false;
    }
    MatchSetup& setup = TheMatchSetup();
    setup.mode = GameMode::vs;
    Values(Side::left).fighter.value = l;
    Values(Side::right).fighter.value = r;
    setup.vsLevelInst = a;
    // The match's build draws from the host's seed on both machines. Seeded here, before the
    // scene load, so the game's recorder, which takes the random state then, records it.
    eng::Random::Seed(MatchSeed());
    // AddOnlineMatch looks for this phase when the scene is built, so it must be set before the
    // scene loads.
    phase_ = Phase::playing;
    return true;
}

// Builds the message while the session still exists, since Close destroys the state, frame and
// versions it is read from.
void OnlineLink::CloseWithSessionEnd() {
    using State = online::Session::State;
    if (!session_) return;
    OnlineMessage m;
    switch (session_->state()) {
        case State::left:
            m = {"online_opponent_left", "Your opponent left.", {}};
            break;
        case State::outOfStep: {
            char at[16];
            // Frames are sixtieths of a second: frame 754 gives 12.566 and shows as "12.6".
            std::snprintf(at, sizeof at, "%.1f", session_->OutOfStepFrame() / 60.0);
            m = {
                "online_out_of_step", "Out of step at {0} s. Both machines keep the replay.", {at}};
            break;
        }
        case State::refused:
            // An empty version means the other side's is not known, so the versions are blamed
            // only when theirs is present and differs.
            m = session_->Theirs().version.empty() || session_->Theirs().version == mine_.version
                    ? OnlineMessage{"online_refused", "The other side refused the match.", {}}
                    : OnlineMessage{"online_versions_differ",
                                    "Versions differ: {0} here, {1} there.",
                                    {mine_.version, session_->Theirs().version}};
            break;
        // Other states leave the message empty, and the link then closes without giving a reason.
        default:
            break;
    }
    Close(m);
}

// The goodbye needs both the session and its transport, so Leave comes first, then the session
// goes, then the transport it was built on. It can be called with nothing open. The message is
// replaced even by an empty one, which clears an older reason.
void OnlineLink::Close(OnlineMessage message) {
    if (session_) session_->Leave();
    session_.reset();
    transport_.reset();
    phase_ = Phase::idle;
    message_ = std::move(message);
}

}  // namespace cd::content

// The game's side of an online match, on the loopback address: the real menu and "VsGame"
// host here, and the other machine is a bare session in the same thread, stepped between the
// game's frames. Through the online window to the match and back; the other side's inputs
// drive its side and its perks are its own; the ways a match ends early come back to the
// window as messages, taking no coins and no perks; the addresses joined are remembered.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "content/fighters/roster.h"
#include "content/online/online_link.h"
#include "content/online/online_window.h"
#include "content/online/played_controls.h"
#include "content/online/recent_addresses.h"
#include "content/perks/perk_list.h"
#include "core/coins_bank.h"
#include "core/fighter.h"
#include "core/player.h"
#include "input/key_caps.h"
#include "menus/menu_fixture.h"
#include "net/online/enet_transport.h"
#include "online/lossy_relay.h"
#include "online/session.h"
#include "replay/game_replays.h"
#include "replay/replay_store.h"

namespace cd {
namespace {

using content::OnlineLink;
using content::TheOnlineLink;

// The other machine: agrees, then plays its frames as soon as the lockstep lets it, pressing
// what `press` says.
struct Peer {
    std::unique_ptr<online::Transport> transport;
    std::unique_ptr<online::Session> session;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::uint32_t frame = 0;
    std::function<online::InputFrame(std::uint32_t)> press = [](std::uint32_t) {
        return online::InputFrame{};
    };
    std::function<void(Peer&)> afterFrame;

    Peer(std::uint16_t port, online::Hello terms) {
        std::string error;
        transport = eng::net::JoinOverEnet("127.0.0.1", port, error);
        session = std::make_unique<online::Session>(*transport, false, [this] {
            using namespace std::chrono;
            return static_cast<std::uint32_t>(
                duration_cast<milliseconds>(steady_clock::now() - start).count());
        });
        session->Offer(terms);
    }
    void Step() {
        using State = online::Session::State;
        if (session->state() == State::agreeing) return session->PumpAgreement(0);
        // A few frames a step at most: it runs ahead only as far as the host's inputs allow.
        for (int i = 0; i < 4 && session->state() == State::playing && session->PollFrame(frame);
             ++i) {
            session->lockstep().SubmitLocal(frame, press(frame));
            if (afterFrame) afterFrame(*this);
            ++frame;
        }
    }
};

class OnlineGame : public MenuTest {
  protected:
    OnlineGame() {
        eng::net::InstallEnet();
        eng::Settings::Instance().Reset();
        LoadVsSetup();
        window = scene().FindFirst<content::OnlineWindow>();
        window->port = testing_online::FreePort();
    }

    // This build's version, once hosting.
    static online::Hello GuestTerms() { return {"", 0, "Brick", "", {}}; }
    // Steps the game and the peer together until `done` holds; false after `seconds`.
    bool Until(Peer& peer, const std::function<bool()>& done, float seconds = 10) {
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            peer.Step();
            Step();
        }
        return true;
    }
    // Opens the window and hosts; the peer joins and both agree.
    std::unique_ptr<Peer> HostAndAgree(online::Hello terms) {
        Click("VsSetup", "Online");
        Click("OnlineWindow", "Host");
        if (terms.version.empty()) terms.version = TheOnlineLink().Mine().version;
        auto peer = std::make_unique<Peer>(window->port, terms);
        EXPECT_TRUE(
            Until(*peer, [&] { return TheOnlineLink().phase() != OnlineLink::Phase::connecting; }));
        return peer;
    }
    std::string Status() {
        return scene()
            .FindEntity("OnlineWindow")
            ->FindChild("Status")
            ->GetComponent<eng::UILabel>()
            ->text;
    }

    content::OnlineWindow* window = nullptr;
};

TEST_F(OnlineGame, TheOtherMachinesInputsAndPerksPlayItsSideUntilItLeaves) {
    const std::vector<const PerkBase*> perks = content::AllPerks();
    content::Values(Side::left).perks.slots[0].Perk = perks[0];  // the host's own perk
    const double coins = CoinsBank::StoredAmount();
    online::Hello terms = GuestTerms();
    terms.perks = {perks[1]->key};
    auto peer = HostAndAgree(terms);
    ASSERT_EQ(TheOnlineLink().phase(), OnlineLink::Phase::agreed) << Status();
    EXPECT_NE(Status().find("Brick"), std::string::npos) << Status();
    // The peer asks for a spawn now and then; the host's person presses nothing.
    peer->press = [](std::uint32_t f) {
        return online::InputFrame{static_cast<std::uint8_t>(f % 30 == 0 ? online::kSpawn : 0)};
    };
    Click("OnlineWindow", "Fight");
    ASSERT_TRUE(Until(*peer, [&] { return scene().name() == "VsGame"; }));

    Fighter* right = nullptr;
    ASSERT_TRUE(Until(*peer, [&] {
        for (Player* p : scene().FindAll<Player>())
            if (p->side == Side::right && p->currentFighter) right = p->currentFighter.Get();
        return right != nullptr;
    }));
    EXPECT_EQ(right->Stats().name, "Brick");
    FighterStats expected = content::Roster().Find("Brick")->stats;
    perks[1]->ModifyStats(expected);
    EXPECT_EQ(right->Stats().accuracyData.Value, expected.accuracyData.Value);
    EXPECT_EQ(right->Stats().bulletSpeedData.Value, expected.bulletSpeedData.Value);
    EXPECT_EQ(right->Stats().maxHealthData.Value, expected.maxHealthData.Value);
    EXPECT_EQ(CoinsBank::Instance()->onlyEarner, Side::left);
    for (Player* p : scene().FindAll<Player>())
        EXPECT_NE(dynamic_cast<PlayedPlayerControls*>(p->Controls()), nullptr);
    // The HUD's key caps are this machine's keys, on its own side only: the right side's keys
    // drive nothing here.
    std::vector<std::string> caps;
    for (eng::UILabel* label : scene().FindAll<eng::UILabel>())
        if (label->entity().name == "Key") caps.push_back(label->text);
    const auto shows = [&](const std::string& cap) {
        return std::find(caps.begin(), caps.end(), cap) != caps.end();
    };
    EXPECT_TRUE(shows(KeyCapsOf(Side::left).useSupershot));
    EXPECT_FALSE(shows(KeyCapsOf(Side::right).useSupershot));

    peer->session->Leave();
    ASSERT_TRUE(Until(*peer, [&] { return scene().name() == "MainMenu"; }));
    Step(30);
    EXPECT_TRUE(Shown("OnlineWindow"));
    EXPECT_EQ(TheOnlineLink().Message().key, "online_opponent_left");
    EXPECT_EQ(Status(), "Your opponent left. Nothing was lost.");
    EXPECT_EQ(content::Values(Side::left).perks.slots[0].Perk, perks[0]);
    EXPECT_GE(CoinsBank::StoredAmount(), coins);
    EXPECT_EQ(content::TheMatchSetup().PerkSlotsOf(Side::right),
              &content::Values(Side::right).perks);
}

TEST_F(OnlineGame, EndsEarlyWithAMessageForThePlayer) {
    const struct {
        const char* what;
        const char* version;  // none: this build's
        std::uint32_t badCheckAt;
        std::string status;  // {0}: this build's version
    } cases[] = {
        {"versions differ", "0.0-other", 0, "Versions differ: {0} here, 0.0-other there."},
        {"out of step", nullptr, 120, "Out of step at 2.0 s. Both machines keep the replay."},
    };
    testing_support::TempDir home;
    replay::GameReplays replays(runtime(), home.path());
    for (const auto& c : cases) {
        LoadVsSetup();
        window = scene().FindFirst<content::OnlineWindow>();
        window->port = testing_online::FreePort();
        online::Hello terms = GuestTerms();
        if (c.version) terms.version = c.version;
        auto peer = HostAndAgree(terms);
        std::string status = c.status;
        if (auto at = status.find("{0}"); at != std::string::npos)
            status.replace(at, 3, TheOnlineLink().Mine().version);
        if (c.badCheckAt) {
            peer->afterFrame = [&c](Peer& p) {
                if (p.frame == c.badCheckAt) p.session->Checked(p.frame, 12345);
            };
            Click("OnlineWindow", "Fight");
            ASSERT_TRUE(Until(*peer, [&] { return scene().name() == "VsGame"; })) << c.what;
            ASSERT_TRUE(Until(*peer, [&] { return scene().name() == "MainMenu"; })) << c.what;
            Step(30);
        }
        EXPECT_TRUE(Shown("OnlineWindow")) << c.what;
        EXPECT_EQ(Status(), status) << c.what;
        EXPECT_EQ(TheOnlineLink().phase(), OnlineLink::Phase::idle) << c.what;
        // The game keeps every match it plays, so the one that went out of step too.
        EXPECT_EQ(replay::KeptReplays(home.path()).size(), c.badCheckAt ? 1u : 0u) << c.what;
    }
}

TEST_F(OnlineGame, ThePadAloneOpensTheWindowAndTypesAnAddress) {
    eng::Devices::PadConnected(1);
    eng::UIFocus::Set(
        scene().FindEntity("VsSetup")->FindChild("Online")->GetComponent<eng::UIFocusable>());
    Pad(eng::GamepadButton::South);
    ASSERT_TRUE(Shown("OnlineWindow"));
    EXPECT_EQ(Focused(), "Host");
    eng::UIFocus::Set(
        scene().FindEntity("OnlineWindow")->FindChild("Key1")->GetComponent<eng::UIFocusable>());
    for (eng::GamepadButton b :
         {eng::GamepadButton::South, eng::GamepadButton::DpadRight, eng::GamepadButton::South,
          eng::GamepadButton::DpadDown, eng::GamepadButton::South})
        Pad(b);
    EXPECT_EQ(window->typed, "125");
    for (eng::GamepadButton b :
         {eng::GamepadButton::DpadRight, eng::GamepadButton::DpadUp, eng::GamepadButton::DpadRight})
        Pad(b);
    EXPECT_EQ(Focused(), "Delete");
    Pad(eng::GamepadButton::South);
    EXPECT_EQ(window->typed, "12");
}

TEST(RecentAddresses, KeepsTheLastFiveJoinedNewestFirst) {
    eng::Settings::Instance().Reset();
    for (const char* a : {"10.0.0.1", "10.0.0.2:8000", "10.0.0.3", "10.0.0.4", "10.0.0.5",
                          "010.0.0.2:8000", "10.0.0.6", "example.org"})
        content::RecentAddresses::Remember(*content::ReadAddress(a, 7777));
    std::vector<std::string> texts;
    for (const content::Address& a : content::RecentAddresses::Read()) texts.push_back(a.Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"10.0.0.6:7777", "10.0.0.2:8000", "10.0.0.5:7777",
                                               "10.0.0.4:7777", "10.0.0.3:7777"}));
    eng::Settings::Instance().Reset();
}

TEST(RecentAddresses, ReadsAHostAndAnOptionalPort) {
    const struct {
        const char* text;
        const char* read;  // none: refused
    } cases[] = {
        {"192.168.1.20", "192.168.1.20:7777"},
        {"host.lan:40000", "host.lan:40000"},
        {"10.0.0.1:0", nullptr},
        {"10.0.0.1:65536", nullptr},
        {":7777", nullptr},
        {"", nullptr},
        {"a b", nullptr},
        {"10.0.0.1:", nullptr},
    };
    for (const auto& c : cases) {
        const auto a = content::ReadAddress(c.text, 7777);
        EXPECT_EQ(a ? a->Text() : std::string("(refused)"), c.read ? c.read : "(refused)")
            << c.text;
    }
}

}  // namespace
}  // namespace cd

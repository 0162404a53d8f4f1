/*
 * Turns the window's buttons into calls on the online link and shows the link's state as text.
 * OnEnable wires the buttons, then opens the window by itself if the link holds a message or the
 * command line left a request. While the window is shown, OnFrame pumps the link, notices the
 * moment of agreement and refreshes the labels. Fight then hands over to the versus scene, and the
 * link, being a service, carries the session across the load.
 */
#include "content/online/online_window.h"

#include "content/arenas/arena_list.h"
#include "content/online/online_link.h"
#include "core/scene_names.h"
#include "localisation/languages.h"
#include "online/connector.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/runtime.h"

namespace cd::content {
namespace {

constexpr std::size_t kLongestAddress = 21;  // 255.255.255.255:65535

// Holds the command line's request until a window is enabled to take it. As a local static it is
// built on first use, whenever that is.
std::optional<OnlineRequest>& StartRequest() {
    static std::optional<OnlineRequest> request;
    return request;
}

}  // namespace

void RequestOnlineAtStart(OnlineRequest request) {
    StartRequest() = std::move(request);
}

void ForgetOnlineRequest() {
    StartRequest().reset();
}

void OnlineWindow::OnCreate() {
    AnimatedWindow::OnCreate();
    HideContent();
}

// The request comes last, after the buttons are wired and any old message is shown, because
// hosting or joining replaces that message.
void OnlineWindow::OnEnable() {
    AnimatedWindow::OnEnable();
    if (openButton) Listen(openButton->clickEvent, [this] { Open(); });
    if (closeButton) Listen(closeButton->clickEvent, [this] { OnCancel(); });
    if (hostButton) Listen(hostButton->clickEvent, [this] { Host(port); });
    if (joinButton) Listen(joinButton->clickEvent, [this] { Join(typed); });
    if (fightButton) Listen(fightButton->clickEvent, [this] { Fight(); });
    if (deleteButton)
        Listen(deleteButton->clickEvent, [this] {
            // Removing a character from an empty string is undefined, hence the test.
            if (!typed.empty()) typed.pop_back();
        });
    // The key is copied into the listener, because the loop's own variable is gone by the time a
    // button is clicked.
    for (auto [button, key] : keys)
        Listen(button->clickEvent, [this, key = key] {
            // The longest address is 15 characters, a colon and 5 digits of port, 21 in all;
            // further keys are ignored.
            if (typed.size() < kLongestAddress) typed += key;
        });
    // Each listener keeps the index and not the address, since ShowRecent reloads the list. The
    // test covers a list shorter than the row of buttons.
    for (std::size_t i = 0; i < recentButtons.size(); ++i)
        Listen(recentButtons[i]->clickEvent, [this, i] {
            if (i < recent_.size()) typed = recent_[i].Text();
        });
    // Back from a match that ended early, or an attempt that failed: say why here.
    if (!TheOnlineLink().Message().Empty()) Open();
    // Taking the request out leaves none behind, so enabling a window again, as after a match,
    // does not host or join a second time.
    if (std::optional<OnlineRequest> request = std::exchange(StartRequest(), std::nullopt)) {
        Open();
        if (request->host)
            Host(request->address.port);
        else
            Join(request->address.Text());
    }
}

// OnEnable can call this twice in a row, for a message and then a request, so the content is shown
// only if it is not already.
void OnlineWindow::Open() {
    if (!IsShown()) ShowContent();
    ShowRecent();
    ShowStatus();
    if (hostButton) eng::UIFocus::Set(hostButton->GetComponent<eng::UIFocusable>());
}

// Closing without a message also clears the last one, which would otherwise open the window again
// the next time it is enabled.
void OnlineWindow::OnCancel() {
    // Leaving the window leaves the match being set up: the other side hears a goodbye.
    TheOnlineLink().Close();
    if (IsShown()) PlayClose();
}

void OnlineWindow::Host(std::uint16_t on) {
    // A host has no address to remember. One left from an earlier join would be stored in OnFrame
    // when a guest agrees.
    joining_.reset();
    TheOnlineLink().Host(on);
    ShowStatus();
}

// Text that is no address also closes the link, so an attempt already under way ends and the
// status shows the bad text.
void OnlineWindow::Join(const std::string& text) {
    OnlineLink& link = TheOnlineLink();
    joining_ = ReadAddress(text, online::kDefaultPort);
    if (!joining_) {
        link.Close({"online_bad_address", "Not an address: {0}", {text}});
    } else {
        link.Join(*joining_);
    }
    ShowStatus();
}

// When Start fails after agreement it has closed the link with a message, and ShowStatus puts that
// on screen at once.
void OnlineWindow::Fight() {
    if (TheOnlineLink().Start()) eng::Runtime::Current().LoadScene(scenes::kVsGame);
    ShowStatus();
}

void OnlineWindow::OnFrame() {
    if (!IsShown()) return;
    OnlineLink& link = TheOnlineLink();
    // Comparing the phase before and after the pump catches the single frame in which agreement
    // arrives, so the address is stored and the focus moved once and not every frame.
    const OnlineLink::Phase was = link.phase();
    link.Pump();
    if (was != OnlineLink::Phase::agreed && link.phase() == OnlineLink::Phase::agreed) {
        if (joining_) RecentAddresses::Remember(*joining_);
        ShowRecent();
        if (fightButton) eng::UIFocus::Set(fightButton->GetComponent<eng::UIFocusable>());
    }
    // Set every frame, so the button goes dead again if the other side leaves after agreeing.
    if (fightButton) fightButton->interactable = link.phase() == OnlineLink::Phase::agreed;
    if (addressLabel) addressLabel->text = typed.empty() ? "_" : typed;
    ShowStatus();
}

void OnlineWindow::ShowRecent() {
    recent_ = RecentAddresses::Read();
    // With two addresses and five buttons, the first two are shown and labelled and the other
    // three hidden.
    for (std::size_t i = 0; i < recentButtons.size(); ++i) {
        eng::Entity& e = recentButtons[i]->entity();
        e.SetActive(i < recent_.size());
        if (i >= recent_.size()) continue;
        if (auto* label = e.GetComponentInChildren<eng::UILabel>(true))
            label->text = recent_[i].Text();
    }
}

void OnlineWindow::ShowStatus() {
    if (!statusLabel) return;
    OnlineLink& link = TheOnlineLink();
    // A message wins over the phase: after a failed join the phase is idle, yet the player sees
    // the reason and not the hint.
    OnlineMessage m = link.Message();
    if (m.Empty()) {
        switch (link.phase()) {
            case OnlineLink::Phase::idle:
                m = {"online_hint", "Host a match, or type the host's address and join.", {}};
                break;
            case OnlineLink::Phase::connecting:
                m = link.IsHost()
                        ? OnlineMessage{"online_waiting",
                                        "Waiting for a player on port {0}...",
                                        {link.Waiting()}}
                        : OnlineMessage{
                              "online_connecting", "Connecting to {0}...", {link.Waiting()}};
                break;
            case OnlineLink::Phase::agreed:
            case OnlineLink::Phase::playing:
                m = {"online_agreed",
                     "You play {0}, they play {1}, in {2}.",
                     {link.Mine().fighter, link.Theirs().fighter,
                      link.IsHost() ? link.Mine().arena : link.Theirs().arena}};
                break;
        }
    }
    statusLabel->text = TextOf(m);
    statusLabel->style.script = CurrentScript();
}

}  // namespace cd::content

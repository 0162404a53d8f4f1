#pragma once
// The online window, opened from the versus set-up's "Online": host a match, or type the
// host's address on its keypad (or pick one of the last five joined) and join, with the
// pointer, the keyboard or the pad alone. Once the two machines have agreed it shows both
// picks and the arena, and Fight starts the match. It opens again by itself with the reason
// when an online match or an attempt ended early, and at start for the command line's
// --host and --join.
#include <optional>
#include <string>
#include <vector>

#include "content/online/recent_addresses.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/links.h"
#include "ui/animated_window.h"

namespace cd::content {

// What the command line asked for: host on a port, or join an address, as the game starts.
struct OnlineRequest {
    bool host = false;
    Address address;  // the port only, when hosting
};
void RequestOnlineAtStart(OnlineRequest request);
void ForgetOnlineRequest();  // between tests

class OnlineWindow : public AnimatedWindow, public eng::ICancelHandler {
  public:
    eng::UIButton* openButton = nullptr;  // the versus set-up's
    eng::UIButton* closeButton = nullptr;
    eng::UIButton* hostButton = nullptr;
    eng::UIButton* joinButton = nullptr;
    eng::UIButton* fightButton = nullptr;
    eng::UIButton* deleteButton = nullptr;
    eng::UILabel* addressLabel = nullptr;
    eng::UILabel* statusLabel = nullptr;
    std::vector<std::pair<eng::UIButton*, char>> keys;  // the keypad's digits, '.' and ':'
    std::vector<eng::UIButton*> recentButtons;          // the last joined, newest first
    void DeclareLinks(eng::Links& links) const override {
        AnimatedWindow::DeclareLinks(links);
        links.Need("openButton", openButton);
        links.Need("closeButton", closeButton);
        links.Need("hostButton", hostButton);
        links.Need("joinButton", joinButton);
        links.Need("fightButton", fightButton);
        links.Need("deleteButton", deleteButton);
        links.Need("addressLabel", addressLabel);
        links.Need("statusLabel", statusLabel);
    }

    std::string typed;          // the address field
    std::uint16_t port = 7777;  // Host listens here (online::kDefaultPort)

    void OnCancel() override;
    bool WantsCancel() const override { return IsShown(); }

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

  private:
    void Open();
    void Host(std::uint16_t on);
    void Join(const std::string& text);
    void Fight();
    void ShowRecent();
    void ShowStatus();

    std::vector<Address> recent_;
    std::optional<Address> joining_;
};

}  // namespace cd::content

/*
 * Builds the bar shown over a replay and keeps what the viewer chose on it. The buttons change
 * just two values, paused_ and speed_, and their captions; nothing here holds or hurries the
 * match, so whoever plays the replay has to ask Paused() and Speed(). The template builds the
 * buttons first and then links them to the component, OnEnable ties their clicks to the methods,
 * and OnStart gives the bar the focus. Stop is the one-way end of playback: it leaves nothing but
 * the way out.
 */
#include "replay/replay_viewer.h"

#include "content/art/palette.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/widgets.h"
#include "core/scene_names.h"
#include "localisation/text_localiser_ui.h"
#include "platform/entity.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/runtime.h"

namespace cd::replay {

namespace {
constexpr float kFastSpeed = 2;

std::string SpeedText(float speed) {
    // An exact comparison of floats is enough, as speed_ is only ever set to 1 or to kFastSpeed.
    return speed == kFastSpeed ? "2×" : "1×";
}
}  // namespace

void ReplayViewer::DeclareLinks(eng::Links& links) const {
    links.Need("pauseButton", pauseButton);
    links.Need("speedButton", speedButton);
    links.Need("leaveButton", leaveButton);
    links.Need("pauseCaption", pauseCaption);
    links.Need("speedCaption", speedCaption);
    links.Need("noticeTr", noticeTr);
    links.Need("noticeText", noticeText);
}

void ReplayViewer::OnEnable() {
    if (pauseButton) Listen(pauseButton->clickEvent, [this] { TogglePause(); });
    if (speedButton) Listen(speedButton->clickEvent, [this] { ToggleSpeed(); });
    // The button takes the same path as the cancel key or pad button, so a change to leaving
    // belongs in OnCancel.
    if (leaveButton) Listen(leaveButton->clickEvent, [this] { OnCancel(); });
}

void ReplayViewer::OnStart() {
    // The keyboard and the pad steer the bar from its first frame.
    if (pauseButton) eng::UIFocus::Set(pauseButton->entity().GetComponent<eng::UIFocusable>());
}

// An empty reason hides the notice, but the pause and speed buttons go all the same. Neither
// paused_ nor speed_ is changed, so Paused() and Speed() go on answering as before.
void ReplayViewer::Stop(const std::string& why) {
    if (noticeText) noticeText->text = why;
    if (noticeTr) noticeTr->SetActive(!why.empty());
    if (pauseButton) pauseButton->entity().SetActive(false);
    if (speedButton) speedButton->entity().SetActive(false);
    // The focus may be on one of the buttons just hidden, Pause having had it from the start.
    // Moving it to Leave keeps the bar usable from the keyboard and the pad.
    if (leaveButton) eng::UIFocus::Set(leaveButton->entity().GetComponent<eng::UIFocusable>());
}

void ReplayViewer::OnCancel() {
    eng::Runtime::Current().LoadScene(scenes::kMainMenu);
}

void ReplayViewer::TogglePause() {
    // The state flips before the caption is tested, so pausing works even without a caption to
    // update.
    paused_ = !paused_;
    if (!pauseCaption) return;
    // The caption names what the next press will do, not the present state.
    pauseCaption->key = paused_ ? "pause_resume" : "replay_pause";
    pauseCaption->UpdateInfo();
}

void ReplayViewer::ToggleSpeed() {
    speed_ = speed_ == kFastSpeed ? 1 : kFastSpeed;
    if (speedCaption) speedCaption->text = SpeedText(speed_);
}

// The template is made at the first call and shared by later ones. Its builder works on the root
// it is handed, so each bar built from it has its own entities and its own pause and speed.
const eng::Template& ReplayViewerTemplate() {
    static eng::Template t{
        "ReplayViewer", [](eng::Entity& root) {
            // One below the result screen's order, so that screen is drawn over the bar.
            Kit::ScreenCanvas(root, Kit::CanvasOrder::kResult - 1);
            const Kit::TextLook caption{.size = 28, .color = Palette::kOutline};
            eng::Entity& bar = Kit::Rect(
                root, "Bar",
                {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .at = {0, -104}, .size = {640, 84}});
            Kit::Face(bar, nullptr, Palette::kOutline.WithAlpha(0.75f));
            Kit::LocalisedLabel(Kit::Rect(bar, "Title", {.at = {-240, 0}, .size = {140, 60}}),
                                {.size = 28, .color = Palette::kGold}, "replay_title", "Replay");
            eng::UIButton& pause = Kit::Button(bar, "Pause", {.at = {-55, 0}, .size = {190, 64}},
                                               Palette::kGold, caption, "replay_pause", "Pause");
            // This caption is set as plain text by ToggleSpeed, so it has no localisation key.
            // SpeedText(1) matches the starting value of speed_; change both together.
            eng::UIButton& speed = Kit::Button(bar, "Speed", {.at = {100, 0}, .size = {100, 64}},
                                               Palette::kLightGrey, caption, "", SpeedText(1));
            eng::UIButton& leave =
                Kit::Button(bar, "Leave", {.at = {240, 0}, .size = {160, 64}}, Palette::kLightGrey,
                            caption, "replay_leave", "Leave");
            eng::Entity& notice = Kit::Rect(
                root, "Notice", {.anchor = {0.5f, 1}, .at = {0, -225}, .size = {1100, 50}});
            Kit::Face(notice, nullptr, Palette::kOutline.WithAlpha(0.75f));
            auto& viewer = root.AddComponent<ReplayViewer>();
            viewer.pauseButton = &pause;
            viewer.speedButton = &speed;
            viewer.leaveButton = &leave;
            // The captions are children of the buttons, so they can be looked up only once the
            // buttons are built.
            viewer.pauseCaption = pause.entity().GetComponentInChildren<TextLocaliserUI>();
            viewer.speedCaption = speed.entity().GetComponentInChildren<eng::UILabel>();
            viewer.noticeTr = &notice;
            viewer.noticeText =
                &Kit::Label(Kit::Fill(notice, "Text"), {.size = 26, .color = Palette::kGold});
            // Hidden until Stop has a reason to show.
            notice.SetActive(false);
        }};
    return t;
}

}  // namespace cd::replay

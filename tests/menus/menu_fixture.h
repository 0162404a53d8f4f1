#pragma once
// The real "MainMenu" scene in the headless harness, played with keys as a person would.
#include <string>

#include "content/match_assets.h"
#include "content/scenes.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/input/devices.h"
#include "platform/time.h"
#include "support/harness.h"
#include "testing/analytics_recorder.h"
#include "testing/tap_widget.h"

class MenuTest : public testing_support::Harness {
  protected:
    MenuTest() { cd::RegisterContent(); }

    void Load(const std::string& name) {
        runtime().LoadSceneNow(name);
        Step(30);  // windows finish opening
    }
    // The menu as it opens after a versus match: on the versus set-up screen.
    void LoadVsSetup() {
        cd::content::TheMatchSetup().mode = cd::GameMode::vs;
        cd::content::TheMatchSetup().hadPreviousGame = true;
        Load("MainMenu");
    }
    // A key tapped, then the frames a window needs to open or close.
    void Tap(eng::Key key) {
        eng::Devices::KeyDown(key);
        Step();
        eng::Devices::KeyUp(key);
        Step(20);
    }
    // A tap on the widget named `name` under the entity `under`, in the frame that delivers it.
    void Click(const char* under, const char* name) {
        eng::Entity* root = scene().FindEntity(under);
        ASSERT_NE(root, nullptr) << under;
        eng::Entity* widget = root->FindChild(name);
        ASSERT_NE(widget, nullptr) << name;
        cd::TapWidget(*widget);
        Step();
    }
    void Pad(eng::GamepadButton button) {
        eng::Devices::PadButton(1, button, true);
        Step();
        eng::Devices::PadButton(1, button, false);
        Step(20);
    }
    // The name of the focused widget's entity ("" when none).
    std::string Focused() const {
        eng::UIFocusable* f = eng::UIFocus::Current();
        return f ? f->entity().name : "";
    }
    bool Shown(const char* screen) const {
        eng::Entity* root = const_cast<MenuTest*>(this)->scene().FindEntity(screen);
        eng::Entity* content = root ? root->FindChild("Content") : nullptr;
        return content && content->activeSelf();
    }

    cd::AnalyticsRecorder analytics;
};

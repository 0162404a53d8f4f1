// Key caps on screen say what the bindings say.
#include "input/key_caps.h"

#include <gtest/gtest.h>

namespace cd {
namespace {

using eng::InputBinding;
using eng::Key;

TEST(KeyCapText, ShortWordsAndSymbolsForTheKeysThatHaveThem) {
    struct Case {
        Key key;
        std::string_view cap;
    };
    for (Case c : {Case{Key::X, "X"}, Case{Key::Digit5, "5"}, Case{Key::LeftShift, "Shift"},
                   Case{Key::RightShift, "Shift"}, Case{Key::Slash, "/"}, Case{Key::Escape, "Esc"},
                   Case{Key::Backquote, "`"}, Case{Key::F11, "F11"}, Case{Key::Space, "Space"}})
        EXPECT_EQ(KeyCapText(c.key), c.cap) << eng::KeyName(c.key);
}

// A French keyboard: the key at Q's place prints A, at M's place a comma; words stay words.
TEST(KeyCapText, LettersAndSymbolsFollowTheLayoutWordsDoNot) {
    eng::InstallKeyLabeller([](Key key) -> std::string {
        switch (key) {
            case Key::Q:
                return "A";
            case Key::M:
                return ",";
            case Key::Slash:
                return "!";
            case Key::LeftShift:
                return "Left Shift";
            default:
                return "";
        }
    });
    EXPECT_EQ(KeyCapText(Key::Q), "A");
    EXPECT_EQ(KeyCapsOf(Side::right).shoot, ",");
    EXPECT_EQ(KeyCapsOf(Side::right).switchSupershot, "!");
    EXPECT_EQ(KeyCapsOf(Side::left).switchSupershot, "Shift");
    EXPECT_EQ(KeyCapText(Key::X), "X") << "a key the layout does not name keeps its own";
    eng::InstallKeyLabeller(nullptr);
}

TEST(KeyCaps, EachSideGetsItsOwnKeysFromThePackagedBindings) {
    SideKeyCaps left = KeyCapsOf(Side::left), right = KeyCapsOf(Side::right);
    EXPECT_EQ(left.spawn, "X");
    EXPECT_EQ(left.jump, "X");
    EXPECT_EQ(left.shoot, "C");
    EXPECT_EQ(left.useSupershot, "D");
    EXPECT_EQ(left.switchSupershot, "Shift");
    EXPECT_EQ(right.spawn, "N");
    EXPECT_EQ(right.shoot, "M");
    EXPECT_EQ(right.useSupershot, "J");
    EXPECT_EQ(right.switchSupershot, "/");
}

// Finds an action of the description by name, so the test does not depend on the file's order.
std::vector<InputBinding>& BindingsOf(eng::InputActionAsset& asset, std::string_view action) {
    for (auto& map : asset.maps)
        for (auto& a : map.actions)
            if (a.name == action) return a.bindings;
    ADD_FAILURE() << action;
    static std::vector<InputBinding> none;
    return none;
}

TEST(KeyCaps, RebindingChangesTheCapAndAPadOnlyActionHasNone) {
    eng::InputActionAsset rebound = PlayerInputActions::Description();
    // A pad button listed first does not hide the key after it.
    BindingsOf(rebound, "Spawn Left") = {InputBinding::OfButton(eng::GamepadButton::South),
                                         InputBinding::OfKey(Key::Q)};
    BindingsOf(rebound,
               "Use Supershot Right") = {InputBinding::OfButton(eng::GamepadButton::North)};
    EXPECT_EQ(KeyCapsOf(Side::left, rebound).spawn, "Q");
    EXPECT_EQ(KeyCapsOf(Side::right, rebound).useSupershot, "");
    EXPECT_EQ(KeyCapsOf(Side::right, rebound).switchSupershot, "/");
}

}  // namespace
}  // namespace cd

/*
 * Tests the Animator with small controllers built in code: which state is active, what the tracks
 * write to entities, and which events arrive and when. Time moves either through Advance, which
 * updates one animator by a number of seconds, or through Step, which runs whole frames of the
 * scene. The fixture gathers events and warnings as they come, so that a case can compare them
 * afterwards.
 */
#include "platform/animation/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/animation/bindings.h"
#include "platform/animation/ui_bindings.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/log.h"
#include "platform/time.h"
#include "support/harness.h"

namespace eng {
namespace {

using testing::ElementsAre;

// The entity moves from x = 0 to length * 10 over the clip, which is 10 units a second for any
// length, so a position can be read as a time: x = 2 means 0.2 s.
std::shared_ptr<AnimationClip> MoveClip(std::string name, float length, bool loop = false) {
    auto c = std::make_shared<AnimationClip>(std::move(name), loop);
    c->Add<float>("", anim::PositionX(), {{0, 0}, {length, length * 10}});
    return c;
}

// An entity with a "view" child and an animator, plus a log of the events it received.
class AnimatorTest : public testing_support::Harness {
  protected:
    AnimatorTest() {
        // Warnings are collected because some cases count them; other log levels are dropped.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    // The sink captures this fixture, so it must be removed before the fixture goes away.
    ~AnimatorTest() override { Log::SetSink({}); }

    Animator& Make(std::shared_ptr<AnimatorController> c) {
        Entity& e = scene().CreateEntity("fighter");
        // The child is added before the animator, because adding the animator enables it and
        // applies the pose at 0, which may already address the child by name.
        view = &e.AddChild("view");
        Animator& a = e.AddComponent<Animator>(std::move(c));
        return a;
    }
    // Binds each name to a logger that records it with the frame it came on.
    void Log(Animator& a, std::initializer_list<const char*> names) {
        // The handler keeps the pointer and not a copy of the text, so the names must outlive the
        // animator, as the string literals passed here do.
        for (const char* n : names)
            a.BindEvent(n, [this, n] {
                events.push_back(std::string(n) + "@" + std::to_string(Time::frameCount));
            });
    }

    Entity* view = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> warnings;
};

TEST_F(AnimatorTest, TracksWriteEveryKindOfValueOnSelfAndNamedChildren) {
    Sprite a{"a"}, b{"b"};
    auto clip = std::make_shared<AnimationClip>("Pop");
    // Vec2, float and Color values are blended between their keys, while a bool or a sprite holds
    // until its next key is reached.
    clip->Add<Vec2>("view", anim::Scale(), {{0, {0, 0}, Ease::Linear}, {1, {2, 4}}})
        .Add<float>("", anim::Rotation(), {{0, 0, Ease::InQuad}, {1, 90}})
        .Add<bool>("view", anim::Active(), {{0, true}, {0.5f, false}})
        .Add<const Sprite*>("", [](Entity& e, const Sprite* s) { e.name = s->name; },
                            {{0, &a}, {0.25f, &b}})
        .Add<Color>("view", [](Entity& e, Color c) { e.tag = c.r > 0.5f ? "red" : "blue"; },
                    {{0, Color(1, 0, 0)}, {1, Color(0, 0, 1)}});
    auto c = std::make_shared<AnimatorController>();
    c->Layer().State("Pop", clip);
    Animator& anim = Make(c);
    Entity& self = anim.entity();

    EXPECT_EQ(view->localScale, (Vec2{0, 0}));  // the pose at 0 is applied on enable
    EXPECT_EQ(self.name, "a");
    // At 0.3 s the scale is 0.3 of the way to (2, 4), the eased rotation is 0.3 * 0.3 = 0.09 of
    // 90, the sprite key at 0.25 has passed and the active key at 0.5 has not.
    anim.Advance(0.3f);
    EXPECT_NEAR(view->localScale.x, 0.6f, 1e-5f);
    EXPECT_NEAR(view->localScale.y, 1.2f, 1e-5f);
    EXPECT_NEAR(self.localRotation, 90 * 0.09f, 1e-3f);  // eased in
    EXPECT_EQ(self.name, "b");
    EXPECT_TRUE(view->activeSelf());
    EXPECT_EQ(view->tag, "red");
    // At 0.7 s the active key at 0.5 has passed, and red has faded to 0.3, below the 0.5 that the
    // tag setter tests.
    anim.Advance(0.4f);
    EXPECT_FALSE(view->activeSelf());  // an inactive child is still animated by name
    EXPECT_EQ(view->tag, "blue");
    anim.Advance(5);
    EXPECT_EQ(view->localScale, (Vec2{2, 4}));  // holds the last key
    EXPECT_FLOAT_EQ(anim.NormalizedTime(), 1);
}

TEST_F(AnimatorTest, EaseCurvesStartAndEndOnTheirKeys) {
    // Constant is not in this list: it does not blend, so it is checked below just before the end,
    // where it must still give the start value.
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack,
                   Ease::OutBounce}) {
        EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-5f);
        EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-5f);
    }
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.0f);  // the overshoot
    EXPECT_EQ(ApplyEase(Ease::Constant, 0.99f), 0);
}

// A window: closed until "open", opens, stays shown, closes on "close" and reports the end.
std::shared_ptr<AnimatorController> Window() {
    // The event sits exactly on the clip's end, so it also checks that the last instant of a clip
    // that does not loop still fires.
    auto close = MoveClip("Close", 0.5f);
    close->Event(0.5f, "ON_DONE_CLOSE_ANIM");
    auto c = std::make_shared<AnimatorController>();
    c->Layer()
        .State("Idle", nullptr)
        .State("Open", MoveClip("Open", 0.5f))
        .State("Shown", nullptr)
        .State("Close", close)
        .OnTrigger("Idle", "open", "Open")
        .AtEnd("Open", "Shown")
        .OnTrigger("Shown", "close", "Close");
    return c;
}

TEST_F(AnimatorTest, TriggersAndClipEndsDriveTheStates) {
    Animator& a = Make(Window());
    Log(a, {"ON_DONE_CLOSE_ANIM"});
    // Without a trigger Idle has no way out, however many frames pass.
    Step(3);
    EXPECT_TRUE(a.IsInState("Idle"));
    a.SetTrigger("open");
    Step();
    EXPECT_TRUE(a.IsInState("Open"));
    EXPECT_FALSE(a.IsTriggerSet("open"));  // consumed by the transition
    a.SetTrigger("close");                 // not in Shown yet: waits
    StepSeconds(0.5f);
    EXPECT_TRUE(a.IsInState("Close"));  // Open ended, Shown took the waiting trigger
    // Close has only just begun, so its event at 0.5 s is still ahead.
    EXPECT_TRUE(events.empty());
    StepSeconds(0.5f);
    ASSERT_EQ(events.size(), 1u);
    StepSeconds(1);
    EXPECT_EQ(events.size(), 1u);  // the end event fires once, not on every frame after
}

TEST_F(AnimatorTest, EventsFireOnTheFrameTheirTimeIsReached) {
    auto clip = MoveClip("Shoot", 1);
    // At 60 frames a second 0.51 s falls between two frames, 30/60 = 0.5 and 31/60 = 0.517, so
    // rounding cannot move the event to a neighbouring frame.
    clip->Event(0, "START").Event(0.51f, "ANIM_ON_SHOOT").Event(1, "END");
    auto c = std::make_shared<AnimatorController>();
    c->Layer().State("Idle", nullptr).State("Shoot", clip);
    Animator& a = Make(c);
    Log(a, {"START", "ANIM_ON_SHOOT", "END"});
    Step(2);  // frames 1-2 in Idle
    a.Play("Shoot");
    Step(70);
    // Played after frame 2: 0 s passes on frame 3, 0.51 s on frame 33, 1 s on frame 62.
    EXPECT_THAT(events, ElementsAre("START@3", "ANIM_ON_SHOOT@33", "END@62"));
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsEveryCycle) {
    auto clip = MoveClip("Spin", 0.25f, true);
    clip->Event(0.1f, "TICK");
    auto c = std::make_shared<AnimatorController>();
    c->Layer().State("Spin", clip);
    Animator& a = Make(c);
    Log(a, {"TICK"});
    // The second covers four cycles of 0.25 s, with the event at 0.1, 0.35, 0.6 and 0.85 s.
    a.Advance(1.0f);  // one long update still fires all four
    EXPECT_EQ(events.size(), 4u);
    // 1.0 s is a whole number of cycles, so both the time and the position are back at the start.
    EXPECT_NEAR(a.StateTime(), 0, 1e-4f);
    EXPECT_NEAR(a.entity().localPosition.x, 0, 1e-3f);
}

// Accepts one event name and refuses the others by returning false, so an event it refuses and
// nothing else handles ends in the animator's warning.
struct Receiver : Component, AnimationEventReceiver {
    std::vector<std::string> got;
    bool OnAnimationEvent(std::string_view name) override {
        if (name != "ON_ANIMATION_DONE") return false;
        got.emplace_back(name);
        return true;
    }
};

TEST_F(AnimatorTest, EventsReachReceiversOnTheEntityAndUnknownOnesWarnOnce) {
    auto clip = MoveClip("Fx", 0.1f, true);
    clip->Event(0.05f, "ON_ANIMATION_DONE").Event(0.06f, "MISSING");
    auto c = std::make_shared<AnimatorController>();
    c->Layer().State("Fx", clip);
    Animator& a = Make(c);
    auto& r = a.entity().AddComponent<Receiver>();
    // In 0.35 s the 0.1 s loop reaches its 0.05 mark four times, at 0.05, 0.15, 0.25 and 0.35. It
    // passes MISSING at 0.06 three times, yet a single warning is expected.
    a.Advance(0.35f);
    EXPECT_EQ(r.got.size(), 4u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("MISSING"));
}

TEST_F(AnimatorTest, HandlersMayPlayAnotherStateOrDestroyTheEntity) {
    auto first = MoveClip("First", 1);
    first->Event(0.2f, "GO").Event(0.4f, "NEVER");
    auto c = std::make_shared<AnimatorController>();
    c->Layer().State("First", first).State("Second", MoveClip("Second", 1));
    Animator& a = Make(c);
    Log(a, {"NEVER"});
    // The state changes in the middle of an update that also covers NEVER at 0.4 s, so the
    // animator has to stop going through First's events once the handler returns.
    a.BindEvent("GO", [&a] { a.Play("Second"); });
    a.Advance(0.5f);
    EXPECT_TRUE(a.IsInState("Second"));
    EXPECT_TRUE(events.empty());  // the rest of First's events do not fire

    auto boom = MoveClip("Boom", 0.2f);
    boom->Event(0.1f, "ANIM_ON_DISAPPEAR").Event(0.15f, "AFTER");
    auto c2 = std::make_shared<AnimatorController>();
    c2->Layer().State("Boom", boom);
    Entity& e = scene().CreateEntity("turret");
    auto& b = e.AddComponent<Animator>(c2);
    int after = 0;
    b.BindEvent("ANIM_ON_DISAPPEAR", [&e] { e.Destroy(); });
    b.BindEvent("AFTER", [&after] { ++after; });
    // 20 frames are about 0.33 s, well past AFTER at 0.15 s, so only the destruction of the entity
    // keeps it from firing.
    Step(20);
    EXPECT_EQ(scene().FindEntity("turret"), nullptr);
    EXPECT_EQ(after, 0);
}

TEST_F(AnimatorTest, ParametersAndAnyStateTransitions) {
    auto c = std::make_shared<AnimatorController>();
    auto& l = c->Layer();
    l.State("Idle", MoveClip("Idle", 1, true)).State("Run", MoveClip("Run", 1, true));
    l.State("Dead", nullptr);
    l.transitions.push_back({"Idle", "Run", {{Condition::Kind::Greater, "speed", 0.1f}}});
    l.transitions.push_back({"Run", "Idle", {{Condition::Kind::Less, "speed", 0.1f}}});
    // The empty source name makes this a transition from any state.
    l.transitions.push_back({"", "Dead", {{Condition::Kind::IsTrue, "dead", 0}}});
    Animator& a = Make(c);
    a.SetFloat("speed", 1);
    Step();
    EXPECT_TRUE(a.IsInState("Run"));
    a.SetFloat("speed", 0);
    Step();
    EXPECT_TRUE(a.IsInState("Idle"));
    a.SetBool("dead", true);
    Step(3);
    EXPECT_TRUE(a.IsInState("Dead"));  // and it does not re-enter itself every frame
}

// Names are resolved once per controller: a swapped controller, and parameters set before it
// came, must still be read by name.
TEST_F(AnimatorTest, ASwappedControllerIsReadByItsOwnNames) {
    // Builds two states in which the trigger leads to a pose of x = 5 on the given target, so two
    // controllers can have the same shape but different state names and targets.
    auto moves = [](const char* from, const char* to, const char* target) {
        auto c = std::make_shared<AnimatorController>();
        auto clip = std::make_shared<AnimationClip>("Pose");
        clip->Add<float>(target, anim::PositionX(), {{0, 5}});
        c->Layer().State(from, nullptr).State(to, clip).OnTrigger(from, "go", to);
        return c;
    };
    Animator& a = Make(moves("Idle", "Moved", ""));
    a.SetTrigger("go");
    a.SetBool("unused", true);  // a name the controller never mentions
    Step();
    EXPECT_TRUE(a.IsInState("Moved"));
    EXPECT_FLOAT_EQ(a.entity().localPosition.x, 5);
    a.controller = moves("Rest", "Posed", "view");  // same layer count: states kept
    // The kept state is the old controller's second one, so the new controller is first put into
    // its own starting state, the one its trigger leaves from.
    a.Play("Rest");
    a.SetTrigger("go");
    Step();
    EXPECT_TRUE(a.IsInState("Posed"));
    EXPECT_FLOAT_EQ(view->localPosition.x, 5);  // the new clip's target, not the old one's
    EXPECT_TRUE(a.GetBool("unused"));
}

TEST_F(AnimatorTest, PlayOnALayerLeavesTheOtherLayersAlone) {
    auto c = std::make_shared<AnimatorController>();
    c->Layer("Body")
        .State("Idle", MoveClip("Idle", 1, true))
        .State("Fighter_Land", MoveClip("Land", 0.2f));
    auto face = std::make_shared<AnimationClip>("Blink");
    face->Add<float>("view", anim::PositionY(), {{0, 0}, {1, 5}});
    c->Layer("Face").State("Still", nullptr).State("Blink", face);
    Animator& a = Make(c);
    a.Play("Fighter_Land", 0);
    // The last argument is a share of the clip and not seconds; halfway from 0 to 5 gives y = 2.5.
    a.Play("Blink", 1, 0.5f);
    EXPECT_TRUE(a.IsInState("Fighter_Land", 0));
    EXPECT_TRUE(a.IsInState("Blink", 1));
    EXPECT_FLOAT_EQ(view->localPosition.y, 2.5f);  // applied at once, at half the clip
    // An unknown state and a layer number beyond the two that exist each give one warning and
    // leave the playing states as they are.
    a.Play("Nope", 0);
    a.Play("Idle", 7);
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(a.IsInState("Fighter_Land", 0));
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesGameTimeAnimatorsButNotUnscaledOnes) {
    auto c = std::make_shared<AnimatorController>();
    c->Layer().State("Move", MoveClip("Move", 10));
    Animator& game = Make(c);
    Entity& ui = scene().CreateEntity("pause window");
    auto& window = ui.AddComponent<Animator>(c);
    // Both animators run the same controller, so this flag alone makes them differ.
    window.unscaledTime = true;
    Step(6);
    const float before = game.entity().localPosition.x;
    // No transition uses this trigger; setting it must not make the animator move while time
    // stands still.
    game.SetTrigger("anything");
    Time::timeScale = 0;
    Step(30);
    EXPECT_FLOAT_EQ(game.entity().localPosition.x, before);
    EXPECT_NEAR(ui.localPosition.x, 6.0f, 0.05f);  // 36 frames of real time at 10 units a second
    Time::timeScale = 1;
    Step(6);
    // Game time ran for 6 + 6 = 12 frames, or 0.2 s, which is x = 2. The tolerance is smaller than
    // one frame's move of 0.17, so a single extra frame would show.
    EXPECT_NEAR(game.entity().localPosition.x, 2.0f, 0.05f);
}

TEST_F(AnimatorTest, ReenablingStartsFromTheDefaultStateUnlessAskedToKeepIt) {
    Animator& a = Make(Window());
    a.SetTrigger("open");
    Step();
    // The animator is in Open by now, so finding it in Idle afterwards shows that the restart took
    // place.
    a.entity().SetActive(false);
    a.entity().SetActive(true);
    EXPECT_TRUE(a.IsInState("Idle"));
    a.keepStateOnDisable = true;
    // Shown is not the default state, so still being in it after the same off and on proves that
    // the state was kept.
    a.Play("Shown");
    a.entity().SetActive(false);
    a.entity().SetActive(true);
    EXPECT_TRUE(a.IsInState("Shown"));
}

TEST_F(AnimatorTest, FieldBindingsReachComponentsAndSkipEntitiesWithout) {
    auto fade = std::make_shared<AnimationClip>("Fade");
    fade->Add<float>("", anim::UIAlpha(), {{0, 1}, {1, 0}})
        .Add<float>("view", anim::UIGroupAlpha(), {{0, 0}, {1, 1}});
    auto c = std::make_shared<AnimatorController>();
    c->Layer().State("Fade", fade);
    Animator& a = Make(c);
    auto& image = a.entity().AddComponent<UIImage>();
    image.color = Color(1, 0, 0, 1);
    a.Advance(0.25f);  // the view has no group: its track does nothing
    EXPECT_NEAR(image.color.a, 0.75f, 1e-5f);
    EXPECT_EQ(image.color.r, 1);  // the tint is kept
    auto& group = view->AddComponent<UIGroup>();
    // At 0.5 s the group, added while the clip was already playing, is written too: a binding has
    // to look for its component as it runs and cannot settle for its absence at the start.
    a.Advance(0.25f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace eng

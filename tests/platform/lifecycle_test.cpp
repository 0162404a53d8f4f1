// Holds the runtime to the call order written down in platform/lifecycle.h.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"
#include "support/expect_errors.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;

// The one log all the types below write to. Its order across components is what the tests compare.
std::vector<std::string> calls;

// Logs each hook as "id.hook". The log line comes before the optional callback, so whatever the
// callback sets off appears after the hook that caused it.
struct Probe : eng::Component {
    std::string id;
    std::function<void(Probe&)> onFrame;
    std::function<void(Probe&)> onCreate;
    explicit Probe(std::string name) : id(std::move(name)) {}
    void Log(const char* hook) { calls.push_back(id + "." + hook); }
    void OnCreate() override {
        Log("create");
        if (onCreate) onCreate(*this);
    }
    void OnEnable() override { Log("enable"); }
    void OnStart() override { Log("start"); }
    void OnFrame() override {
        Log("frame");
        if (onFrame) onFrame(*this);
    }
    void OnPhysicsStep() override { Log("step"); }
    void OnLateFrame() override { Log("late"); }
    void OnDisable() override { Log("disable"); }
    void OnDestroy() override { Log("destroy"); }
};

class Lifecycle : public testing_support::Harness {
  protected:
    // The log outlives a single test, so each one starts by dropping what earlier tests left.
    Lifecycle() { calls.clear(); }
};

TEST_F(Lifecycle, TemplateWakesWholeTreeThenRunsFrameInOrder) {
    eng::Template t{"Thing", [](eng::Entity& root) {
                        root.AddComponent<Probe>("a");
                        root.AddChild("child").AddComponent<Probe>("b");
                        // Not woken while the template builds: nothing logged yet.
                        EXPECT_TRUE(calls.empty());
                    }};
    // The tree wakes in two passes, parent before child in both. Every OnCreate in the tree has
    // run before the first OnEnable, so OnEnable may rely on what other components of the tree
    // created.
    scene().Instantiate(t);
    EXPECT_THAT(calls, ElementsAre("a.create", "b.create", "a.enable", "b.enable"));
    calls.clear();
    Step();
    // Each phase runs over all components before the next phase begins: starts, physics steps,
    // frames, then late frames.
    EXPECT_THAT(calls, ElementsAre("a.start", "b.start", "a.step", "b.step", "a.frame", "b.frame",
                                   "a.late", "b.late"));
}

TEST_F(Lifecycle, ComponentAddedAtRunTimeWakesAtOnceAndStartsNextFrame) {
    eng::Entity& e = scene().CreateEntity("e");
    auto& a = e.AddComponent<Probe>("a");
    a.onFrame = [](Probe& self) {
        // The frame number limits this to the second step. Without it the third step would add
        // another probe.
        if (eng::Time::frameCount == 2) self.entity().AddComponent<Probe>("late");
    };
    Step();
    calls.clear();
    Step();
    // Woken during a's frame; starts before its first frame on the next frame.
    EXPECT_THAT(calls, ElementsAre("a.step", "a.frame", "late.create", "late.enable", "a.late"));
    calls.clear();
    Step();
    EXPECT_THAT(calls, ElementsAre("late.start", "a.step", "late.step", "a.frame", "late.frame",
                                   "a.late", "late.late"));
}

TEST_F(Lifecycle, InactiveEntityDefersCreateUntilFirstActivation) {
    eng::Entity& e = scene().CreateEntity("e");
    // The entity is switched off before the probe is added, because a component added to an active
    // entity is created at once.
    e.SetActive(false);
    e.AddComponent<Probe>("a");
    Step();
    EXPECT_TRUE(calls.empty());
    e.SetActive(true);
    EXPECT_THAT(calls, ElementsAre("a.create", "a.enable"));
    e.SetActive(false);
    e.SetActive(true);
    // Creation happens once. The second activation only enables.
    EXPECT_THAT(calls, ElementsAre("a.create", "a.enable", "a.disable", "a.enable"));
}

TEST_F(Lifecycle, DeactivatingMidFrameSkipsTheRestOfThePass) {
    eng::Entity& first = scene().CreateEntity("first");
    eng::Entity& second = scene().CreateEntity("second");
    auto& a = first.AddComponent<Probe>("a");
    second.AddComponent<Probe>("b");
    Step();
    calls.clear();
    a.onFrame = [&](Probe&) { second.SetActive(false); };
    Step();
    // b had its physics step before a switched it off. Its disable then runs inside a's frame
    // call, and its own frame and late calls are dropped.
    EXPECT_THAT(calls, ElementsAre("a.step", "b.step", "a.frame", "b.disable", "a.late"));
}

TEST_F(Lifecycle, ComponentThatDisablesItsOwnEntityInItsCallback) {
    eng::Entity& e = scene().CreateEntity("e");
    auto& a = e.AddComponent<Probe>("a");
    e.AddComponent<Probe>("b");
    Step();
    calls.clear();
    a.onFrame = [](Probe& self) { self.entity().SetActive(false); };
    Step();
    // Both probes sit on the same entity, so a's callback also ends b's frame before b has had it.
    // The disables run at once, in the order the components were added.
    EXPECT_THAT(calls, ElementsAre("a.step", "b.step", "a.frame", "a.disable", "b.disable"));
    calls.clear();
    Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(Lifecycle, DestroyDuringIterationIsDeferredToTheEndOfTheFrame) {
    eng::Entity& parent = scene().CreateEntity("parent");
    eng::Entity& child = parent.AddChild("child");
    auto& a = parent.AddComponent<Probe>("a");
    child.AddComponent<Probe>("b");
    eng::Entity& other = scene().CreateEntity("other");
    other.AddComponent<Probe>("c");
    Step();
    calls.clear();
    // The handle turns false once the entity is gone, which the plain reference could not show.
    eng::Handle<eng::Entity> childHandle(&child);
    a.onFrame = [&](Probe& self) {
        self.entity().Destroy();
        EXPECT_TRUE(childHandle);  // still there until the frame ends
    };
    Step();
    // The destroyed tree gets no further callbacks; children are destroyed before parents.
    EXPECT_THAT(calls, ElementsAre("a.step", "b.step", "c.step", "a.frame", "c.frame", "c.late",
                                   "b.disable", "b.destroy", "a.disable", "a.destroy"));
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(scene().EntityCount(), 1u);
}

TEST_F(Lifecycle, DisabledComponentGetsNoCallbacksAndRestartsNothing) {
    eng::Entity& e = scene().CreateEntity("e");
    auto& a = e.AddComponent<Probe>("a");
    Step();
    a.SetEnabled(false);
    a.SetEnabled(true);
    // Clearing after the toggle drops its disable and enable lines, leaving only what the next
    // frame does.
    calls.clear();
    Step();
    EXPECT_THAT(calls, ElementsAre("a.step", "a.frame", "a.late"));  // no second start
}

TEST_F(Lifecycle, KeptEntitiesSurviveASceneLoadWithTheirState) {
    eng::Runtime::RegisterScene("Next", [](eng::Scene& s) { s.CreateEntity("fresh"); });
    eng::Entity& kept = scene().CreateEntity("kept");
    auto& a = kept.AddComponent<Probe>("a");
    // The new name exists only on this object, so finding it in the log after the load shows the
    // probe was carried over and not built again.
    a.id = "kept-a";
    kept.KeepAcrossLoads();
    eng::Entity& gone = scene().CreateEntity("gone");
    gone.AddComponent<Probe>("g");
    Step();
    calls.clear();
    // This only asks for the load. The swap happens within the next Step, so code after the call
    // still sees the old scene.
    runtime().LoadScene("Next");
    EXPECT_EQ(scene().name(), "__Empty");  // loads happen between frames
    Step();
    EXPECT_EQ(scene().name(), "Next");
    EXPECT_NE(scene().FindEntity("kept"), nullptr);
    EXPECT_NE(scene().FindEntity("fresh"), nullptr);
    EXPECT_EQ(scene().FindEntity("gone"), nullptr);
    // The same address means that pointers to a kept component stay valid across a load.
    EXPECT_EQ(scene().FindFirst<Probe>(), &a);
    EXPECT_THAT(calls, testing::Contains("g.destroy"));
    EXPECT_THAT(calls, testing::Not(testing::Contains("kept-a.destroy")));
    EXPECT_THAT(calls, testing::Contains("kept-a.frame"));  // still called in the new scene
}

TEST_F(Lifecycle, UnknownSceneIsAnErrorAndTheCurrentSceneStays) {
    // The harness fails a test on an error it was not told to expect, so the expectation has to
    // exist before the load is tried.
    testing_support::ExpectErrors expect("cannot load scene");
    std::vector<std::string> errors;
    // The sink is in place before LoadScene and stays through Step, so the error is caught
    // whichever of the two logs it.
    eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    scene().CreateEntity("still-here");
    runtime().LoadScene("NoSuchScene");
    Step();
    // The sink writes to a local vector, so it must be removed before the test returns.
    eng::Log::SetSink(nullptr);
    EXPECT_NE(scene().FindEntity("still-here"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchScene"), std::string::npos);
}

TEST_F(Lifecycle, TimeScaleZeroStopsPhysicsStepsButNotFrames) {
    scene().CreateEntity("e").AddComponent<Probe>("a");
    // This step takes the create, enable and start calls out of the way while time still runs.
    Step();
    calls.clear();
    eng::Time::timeScale = 0;
    Step(3);
    // Three frozen frames give three pairs of frame and late calls with no step between them.
    EXPECT_THAT(calls, ElementsAre("a.frame", "a.late", "a.frame", "a.late", "a.frame", "a.late"));
    EXPECT_GT(eng::Time::unscaledTime, 0.05f);
}

// Hook overrides at every access level and through a class in between: each must be found,
// or the runtime would silently stop calling it.
struct OnlyGui : eng::Component {
    void OnGui() override { calls.push_back("gui"); }
};
// Private overrides still run, because the runtime calls them through the base class's virtual
// functions. Finding them without naming the member is the hard part.
class PrivateFrame : public eng::Component {
    void OnFrame() override { calls.push_back("private.frame"); }
};
class ProtectedStepAndLate : public eng::Component {
  protected:
    void OnPhysicsStep() override { calls.push_back("protected.step"); }
    void OnLateFrame() override { calls.push_back("protected.late"); }
};
class InheritsStepAndLate : public ProtectedStepAndLate {};
// Overrides a hook that is not called per frame. It must leave the mask at zero, as the test below
// expects.
struct NoHooks : eng::Component {
    void OnCreate() override {}
};

TEST(HookOverrides, FoundAtAnyAccessAndThroughABaseClass) {
    using eng::Hook, eng::HookBit;
    // Each hook has its own bit, so a type overriding two is compared with both bits joined. The
    // derived class declares nothing itself and must give the same mask as its base.
    const unsigned stepAndLate = HookBit(Hook::physicsStep) | HookBit(Hook::lateFrame);
    EXPECT_EQ(eng::HooksOverriddenBy<OnlyGui>(), HookBit(Hook::gui));
    EXPECT_EQ(eng::HooksOverriddenBy<PrivateFrame>(), HookBit(Hook::frame));
    EXPECT_EQ(eng::HooksOverriddenBy<ProtectedStepAndLate>(), stepAndLate);
    EXPECT_EQ(eng::HooksOverriddenBy<InheritsStepAndLate>(), stepAndLate);
    EXPECT_EQ(eng::HooksOverriddenBy<NoHooks>(), 0u);
}

TEST_F(Lifecycle, EachHookCallsItsOverridersInCreationOrder) {
    eng::Entity& e = scene().CreateEntity("e");
    e.AddComponent<InheritsStepAndLate>();
    e.AddComponent<NoHooks>();
    e.AddComponent<PrivateFrame>();
    e.AddComponent<Probe>("p");
    e.AddComponent<OnlyGui>();
    Step();
    // Within each phase the order is that of the AddComponent calls, so the inherited step comes
    // before the probe's. NoHooks leaves no trace, and the GUI call comes after the late frames.
    EXPECT_THAT(calls, ElementsAre("p.create", "p.enable", "p.start", "protected.step", "p.step",
                                   "private.frame", "p.frame", "protected.late", "p.late", "gui"));
}

}  // namespace

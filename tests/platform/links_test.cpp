// A component's declared links are checked once, before its first frame: a missing one logs
// an error naming the entity, the component and the field; a wired one logs nothing.
#include "platform/links.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/log.h"
#include "support/expect_errors.h"
#include "support/harness.h"

namespace {

struct Target : eng::Component {};

// Holds one link of each kind the check must see, a raw pointer and a handle, both empty until a
// test wires them. The counter shows how often the runtime asked for the links.
struct NeedsTarget : eng::Component {
    Target* target = nullptr;
    eng::Handle<Target> handle;
    int checks = 0;
    void DeclareLinks(eng::Links& links) const override {
        // DeclareLinks is const, so counting needs the cast; it is valid because the component
        // itself is not a const object.
        ++const_cast<NeedsTarget*>(this)->checks;
        links.Need("target", target);
        links.Need("handle", handle);
    }
};

class LinksTest : public testing_support::Harness {
  protected:
    LinksTest() {
        // The sink captures this fixture, so the destructor has to remove it before the error list
        // goes away. Only errors are kept, which lets other log lines pass without upsetting the
        // counts.
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
            if (level == eng::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~LinksTest() override { eng::Log::SetSink({}); }
    std::vector<std::string> errors;
};

TEST_F(LinksTest, AMissingLinkIsNamedOnceBeforeTheFirstFrame) {
    testing_support::ExpectErrors expect("missing link");
    auto& e = scene().CreateEntity("LeftPlayer");
    auto& c = e.AddComponent<NeedsTarget>();
    EXPECT_TRUE(errors.empty()) << "wiring may follow AddComponent, so creation is too early";
    // Three frames, so a check repeated per frame would give a count of 3 and six errors.
    Step(3);
    EXPECT_EQ(c.checks, 1);
    // One error per missing link, in the order DeclareLinks names them: target first, then handle.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'LeftPlayer'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("NeedsTarget"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("'target'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("'handle'"), std::string::npos) << errors[1];
}

TEST_F(LinksTest, WiredLinksLogNothing) {
    auto& e = scene().CreateEntity("Wired");
    auto& target = e.AddComponent<Target>();
    auto& c = e.AddComponent<NeedsTarget>();
    c.target = &target;
    c.handle = &target;
    Step(2);
    EXPECT_EQ(c.checks, 1);
    EXPECT_TRUE(errors.empty());
}

struct NeedsTargets : eng::Component {
    std::vector<Target*> targets;
    void DeclareLinks(eng::Links& links) const override { links.Need("targets", targets); }
};

TEST_F(LinksTest, AListIsNamedOnceWhenEmptyOrHoldingANull) {
    testing_support::ExpectErrors expect("missing link");
    auto& e = scene().CreateEntity("Lists");
    Target& target = e.AddComponent<Target>();
    // An empty list is one error, two nulls in a list are still one error, and the same target
    // twice is no error.
    const std::vector<std::pair<std::vector<Target*>, std::size_t>> cases = {
        {{}, 1}, {{&target, nullptr, nullptr}, 1}, {{&target, &target}, 0}};
    for (const auto& [targets, expectedErrors] : cases) {
        errors.clear();
        // Each pass adds another component to the same entity and the earlier ones stay. The last
        // case expects 0 errors although two badly wired lists are still there, so it also fails
        // if those are checked again.
        e.AddComponent<NeedsTargets>().targets = targets;
        Step();
        EXPECT_EQ(errors.size(), expectedErrors) << targets.size() << " targets";
    }
}

}  // namespace

// Services die with their owner: a scene's with the scene, after its entities, so a new scene
// starts from fresh ones; the runtime's outlive scene loads.
#include "platform/services.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

struct Matchish {
    eng::Event<int> scoredEvent;
    int score = 0;
    ~Matchish() { calls.push_back("match gone"); }
};
struct Later {
    ~Later() { calls.push_back("later gone"); }
};

// Writes to its scene's service as it is destroyed, which must still be there.
struct Scorer : eng::Component {
    void OnDestroy() override {
        ++entity().scene().Service<Matchish>().score;
        calls.push_back("scorer gone");
    }
};

class SceneServices : public testing_support::Harness {
  protected:
    SceneServices() {
        calls.clear();
        eng::Runtime::RegisterScene("Other", [](eng::Scene&) {});
    }
};

TEST_F(SceneServices, ASceneServiceIsMadeOnceAndDiesWithItsSceneAfterItsEntities) {
    Matchish& first = scene().Service<Matchish>();
    EXPECT_EQ(&eng::SceneService<Matchish>(), &first);
    scene().Service<Later>();
    scene().CreateEntity("scorer").AddComponent<Scorer>();
    int heard = 0;
    eng::Subscription sub = first.scoredEvent.Subscribe([&](int) { ++heard; });

    runtime().LoadSceneNow("Other");
    // The last made goes first, and only once the entities are gone.
    EXPECT_THAT(calls, ElementsAre("scorer gone", "later gone", "match gone"));
    EXPECT_FALSE(sub.Active()) << "a listener of the old scene's event hears nothing more";
    Matchish& fresh = scene().Service<Matchish>();
    EXPECT_EQ(fresh.score, 0);
    fresh.scoredEvent.Raise(1);
    EXPECT_EQ(heard, 0);
}

TEST_F(SceneServices, ARuntimeServiceOutlivesSceneLoads) {
    runtime().Service<Matchish>().score = 3;
    runtime().LoadSceneNow("Other");
    runtime().LoadSceneNow("Other");
    EXPECT_EQ(runtime().Service<Matchish>().score, 3);
    EXPECT_TRUE(calls.empty());
}

}  // namespace

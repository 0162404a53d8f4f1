#pragma once
// A match arena with one SupershotMan per side and test supershot kinds whose effects record
// who fired them and finish when the test says so.
#include <string>
#include <vector>

#include "core/coins_crate.h"
#include "core/match_fixture.h"
#include "supershots/supershot.h"
#include "supershots/supershot_doneable.h"
#include "supershots/supershot_man.h"

namespace cd::testing {

class RecordingEffect : public eng::Component, public ISupershotDoneable {
  public:
    struct Firing {
        std::string kind;
        Fighter* by;
    };
    static inline std::vector<Firing> fired;

    std::string kind;

  protected:
    void OnCreate() override {
        sub_ = GetComponent<Supershot>()->usedEvent.Subscribe([this](Fighter* f) {
            fired.push_back({kind, f});
        });
    }
    void OnDestroy() override { sub_.Reset(); }

  private:
    eng::Subscription sub_;
};

class SupershotFixture : public MatchFixture {
  protected:
    SupershotFixture() {
        RecordingEffect::fired.clear();
        a = Kind("A");
        b = Kind("B");
        c = Kind("C");
        onlyA.supershots = {&a};
        onlyB.supershots = {&b};
        onlyC.supershots = {&c};
    }

    static SupershotTemplate Kind(const std::string& name) {
        SupershotTemplate t;
        t.name = name;
        t.build = [name](eng::Entity& e) {
            e.AddComponent<Supershot>();
            e.AddComponent<RecordingEffect>().kind = name;
        };
        return t;
    }

    SupershotMan& MakeMan(Side side, SupershotVariable& cur, SupershotVariable& st) {
        SupershotMan* made = nullptr;
        scene().Instantiate(
            [&](eng::Entity& e) {
                made = &e.AddComponent<SupershotMan>();
                made->side = side;
                made->current = &cur;
                made->stashed = &st;
                made->supershotStorage = &onlyA;
            },
            "SupershotMan");
        return *made;
    }

    // A fighter held where it is put, so only what a test does moves it.
    Fighter& Pinned(Side side, eng::Vec2 at) {
        Fighter& f = MakeFighter(side, at);
        BodyOf(f).gravityScale = 0;
        BodyOf(f).freezeX = BodyOf(f).freezeY = true;
        return f;
    }

    // Breaks a full pack of coins crates for the side (the fixture's stats ask for 3).
    static void CompletePack(Side side) {
        for (int i = 0; i < 3; ++i) CoinsCrate::coinsCrateDestroyedEvent().Raise(side);
    }

    // Receives the next supershot from a pool of one kind.
    void Receive(SupershotMan& man, const SupershotStorage& pool) {
        man.supershotStorage = &pool;
        CompletePack(man.side);
    }

    std::vector<Supershot*> LiveCopies() {
        std::vector<Supershot*> out;
        for (Supershot* s : scene().FindAll<Supershot>())
            if (!s->entity().IsDestroying()) out.push_back(s);
        return out;
    }

    SupershotTemplate a, b, c;
    SupershotStorage onlyA, onlyB, onlyC;
};

}  // namespace cd::testing

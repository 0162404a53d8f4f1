// The slot state machine of one side: receiving, using, switching and the fighter's death.
#include <map>

#include "supershot_fixture.h"

namespace cd::testing {
namespace {

// Steps one side's SupershotMan through receiving, using, switching and death, checking its two
// slots after each move. The manager works on variables owned by the test, so Slots reads its
// state directly. Receive points it at a pool and breaks three crates, and with a pool of one kind
// the result is certain. Use and Switch go through the fighter's input, and each fired copy adds
// its kind and firer to the static RecordingEffect::fired, which the fixture clears before each
// test.
class SlotsTest : public SupershotFixture {
  protected:
    SlotsTest() : man(MakeMan(Side::left, current, stashed)) {
        MakeCam();
        fighter = &MakeFighter(Side::left, {-3, 0});
    }

    using Pair = std::pair<const SupershotTemplate*, const SupershotTemplate*>;
    Pair Slots() const { return {current.value, stashed.value}; }
    static Pair P(const SupershotTemplate* cur, const SupershotTemplate* st) { return {cur, st}; }
    void Use() { InputOf(*fighter).UseSupershot(); }
    void Switch() { InputOf(*fighter).SwitchSupershot(); }

    // Both variables must stay declared before man: members are built in this order, and man's
    // initializer hands their addresses to the manager.
    SupershotVariable current, stashed;
    SupershotMan& man;
    Fighter* fighter = nullptr;
};

TEST_F(SlotsTest, TheNewestSupershotFiresNextAndAThirdIsWasted) {
    int received = 0;
    auto sub = SupershotMan::receivedSupershotEvent().Subscribe(
        [&](Side s) { received += s == Side::left; });
    Receive(man, onlyA);
    EXPECT_EQ(Slots(), P(&a, nullptr));
    Receive(man, onlyB);
    EXPECT_EQ(Slots(), P(&b, &a));
    // With both slots full the third is dropped: nothing moves and no event is raised, so the
    // count stays at 2.
    Receive(man, onlyC);
    EXPECT_EQ(Slots(), P(&b, &a));
    EXPECT_EQ(received, 2);
    // The event is static and the callback writes to a local, so the subscription must not outlive
    // this test.
    sub.Reset();
}

TEST_F(SlotsTest, UsingFiresCurrentAndMovesTheReserveUp) {
    Receive(man, onlyA);
    Receive(man, onlyB);
    SoundLog sounds;
    Use();
    ASSERT_EQ(RecordingEffect::fired.size(), 1u);
    EXPECT_EQ(RecordingEffect::fired[0].kind, "B");
    EXPECT_EQ(RecordingEffect::fired[0].by, fighter);
    EXPECT_EQ(Slots(), P(&a, nullptr));
    Use();
    Use();  // empty: nothing, and no sound
    ASSERT_EQ(RecordingEffect::fired.size(), 2u);
    EXPECT_EQ(RecordingEffect::fired[1].kind, "A");
    EXPECT_EQ(Slots(), P(nullptr, nullptr));
    EXPECT_EQ(sounds.Count("use supershot"), 2);
}

TEST_F(SlotsTest, SwitchingNeedsTheReserve) {
    Receive(man, onlyA);
    SoundLog sounds;
    Switch();
    EXPECT_EQ(current.value, &a);
    EXPECT_EQ(stashed.value, nullptr);
    EXPECT_EQ(sounds.Count("switch supershot"), 0);

    Receive(man, onlyB);
    // B was fired next with A behind it; the swap reverses them and loses neither.
    Switch();
    EXPECT_EQ(Slots(), P(&a, &b));
    EXPECT_EQ(sounds.Count("switch supershot"), 1);
}

TEST_F(SlotsTest, DeathEmptiesBothSlotsEvenIfTheNextFighterComesAtOnce) {
    Receive(man, onlyA);
    Receive(man, onlyB);
    HealthOf(*fighter).damage(nullptr, 100, {1, 0, 0});
    // No step comes between the death and the new fighter, so the slots have to be emptied at once
    // and not on a later frame.
    Fighter& next = MakeFighter(Side::left, {-3, 0});
    EXPECT_EQ(current.value, nullptr);
    EXPECT_EQ(stashed.value, nullptr);
    // The new fighter's packs and commands reach the manager.
    Receive(man, onlyC);
    InputOf(next).UseSupershot();
    ASSERT_EQ(RecordingEffect::fired.size(), 1u);
    EXPECT_EQ(RecordingEffect::fired[0].by, &next);
}

TEST_F(SlotsTest, TheOtherSideIsNotServed) {
    Fighter& enemy = MakeFighter(Side::right, {3, 0});
    Receive(man, onlyA);
    // Had this pack been counted for the left, its slot in reserve would now hold a second A.
    CompletePack(Side::right);  // the right fighter's pack
    EXPECT_EQ(stashed.value, nullptr);
    InputOf(enemy).UseSupershot();
    EXPECT_TRUE(RecordingEffect::fired.empty());
    HealthOf(enemy).damage(nullptr, 100, {1, 0, 0});
    EXPECT_EQ(current.value, &a);
}

TEST_F(SupershotFixture, ANewManagerStartsWithEmptySlots) {
    // Both variables start filled, so finding them null proves that the manager cleared them.
    SupershotVariable cur{&a}, st{&b};
    MakeMan(Side::right, cur, st);
    EXPECT_EQ(cur.value, nullptr);
    EXPECT_EQ(st.value, nullptr);
}

TEST_F(SupershotFixture, ReceivedKindsAreDrawnUniformlyFromThePool) {
    MakeCam();
    SupershotVariable cur, st;
    SupershotMan& man = MakeMan(Side::left, cur, st);
    Fighter& f = MakeFighter(Side::left, {0, 0});
    SupershotStorage pool{{&a, &b, &c}};
    std::map<const SupershotTemplate*, int> counts;
    for (int i = 0; i < 300; ++i) {
        // Each round fires what it received, which leaves the slot free for the next draw;
        // otherwise the third and later ones would be wasted.
        Receive(man, pool);
        ++counts[cur.value];
        InputOf(f).UseSupershot();
    }
    ASSERT_EQ(counts.size(), 3u);
    // An even draw gives about 100 of each with a spread near 8, so 70 leaves ample room for
    // chance yet catches a clearly lopsided pool.
    for (auto& [kind, n] : counts) EXPECT_GT(n, 70) << kind->name;
}

TEST_F(SupershotFixture, AFiredCopyLivesUntilItsEffectIsDone) {
    MakeCam();
    SupershotVariable cur, st;
    SupershotMan& man = MakeMan(Side::left, cur, st);
    Fighter& f = MakeFighter(Side::left, {0, 0});
    for (int i = 0; i < 2; ++i) {
        Receive(man, onlyA);
        InputOf(f).UseSupershot();
    }
    Step();
    auto copies = LiveCopies();
    ASSERT_EQ(copies.size(), 2u);  // two copies of the same kind at once
    EXPECT_EQ(copies[0]->fighter.Get(), &f);
    // Finishing one copy must leave its twin alone, though both come from the same template and
    // firer.
    copies[0]->doneable->Done();
    Step();
    EXPECT_EQ(LiveCopies().size(), 1u);
}

}  // namespace
}  // namespace cd::testing

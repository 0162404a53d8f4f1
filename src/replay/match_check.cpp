/*
 * Reduces a running match to one number that two runs can compare. TakeSnapshot reads fighters,
 * scores and coins from the scene and the shared match values; MatchCheck hashes them with the
 * random generator's state. The hash depends on order and on exact bits, so recording and playback
 * must find the fighters in the same order and add the words in the same sequence.
 */
#include "replay/match_check.h"

#include <bit>

#include "content/match_assets.h"
#include "core/coins_bank.h"
#include "core/fighter.h"
#include "core/health.h"
#include "platform/entity.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace cd::replay {

namespace {

// FNV-1a over 32-bit words.
struct Hash {
    std::uint32_t value = 2166136261u;
    // Bytes are taken by shifting, low byte first, so the result does not depend on the machine's
    // byte order: 0x01020304 adds 04, 03, 02, 01.
    void Add(std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            value ^= (word >> (8 * i)) & 0xff;
            value *= 16777619u;
        }
    }
    // With both overloads an int argument would be ambiguous, hence the casts in MatchCheck.
    void Add(float f) { Add(std::bit_cast<std::uint32_t>(f)); }
};

}  // namespace

MatchSnapshot TakeSnapshot(const eng::Scene& scene) {
    MatchSnapshot s;
    for (const Fighter* f : scene.FindAll<Fighter>())
        s.fighters.push_back({static_cast<int>(f->MySide()), f->entity().Position(),
                              f->health ? f->health->health : 0.0f});
    s.score[0] = content::Values(Side::left).score.value;
    s.score[1] = content::Values(Side::right).score.value;
    if (CoinsBank* bank = CoinsBank::Instance()) s.coins = bank->matchCoinsAmount;
    return s;
}

std::uint32_t MatchCheck(const eng::Scene& scene) {
    const MatchSnapshot s = TakeSnapshot(scene);
    Hash h;
    for (const FighterState& f : s.fighters) {
        h.Add(static_cast<std::uint32_t>(f.side));
        h.Add(f.position.x);
        h.Add(f.position.y);
        h.Add(f.health);
    }
    // A story match keeps no score: the values hold whatever the last vs match left.
    if (content::TheMatchSetup().mode == GameMode::vs)
        for (int score : s.score) h.Add(static_cast<std::uint32_t>(score));
    const auto coins = std::bit_cast<std::uint64_t>(s.coins);
    h.Add(static_cast<std::uint32_t>(coins));
    h.Add(static_cast<std::uint32_t>(coins >> 32));
    for (std::uint32_t word : eng::Random::GetState()) h.Add(word);
    return h.value;
}

}  // namespace cd::replay

/*
 * Draws every random value from one shared generator, so the seed and the order of calls decide
 * all results. An extra draw anywhere shifts everything after it.
 */
#include "platform/random.h"

#include <cmath>

namespace eng::Random {
namespace {

// xoshiro128**-style generator, seeded through splitmix64.
struct Generator {
    std::uint32_t s[4];
    void Seed(std::uint64_t seed) {
        for (auto& word : s) {
            // Each state word comes from its own mixed step of the seed, so neighbouring seeds
            // still give unrelated states.
            seed += 0x9e3779b97f4a7c15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            word = static_cast<std::uint32_t>(z ^ (z >> 31));
        }
    }
    static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    std::uint32_t Next() {
        std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
        std::uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
};

// Starts from a fixed seed, so a run that never calls Seed repeats too.
Generator& Gen() {
    static Generator g = [] {
        Generator x{};
        x.Seed(0x5eedc0deull);
        return x;
    }();
    return g;
}

}  // namespace

void Seed(std::uint64_t seed) {
    Gen().Seed(seed);
}

// Reads the state without drawing, so checking it does not alter the run.
std::uint64_t State() {
    const Generator& g = Gen();
    return (static_cast<std::uint64_t>(g.s[0] ^ g.s[2]) << 32) | (g.s[1] ^ g.s[3]);
}

float Value() {
    // A float holds 24 bits exactly; dividing by the largest such value makes 1 reachable.
    return static_cast<float>(Gen().Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales by multiply and shift: for Range(0, 6), a draw of 0x80000000 gives 3. The 64-bit span
    // keeps max - min from overflowing.
    return static_cast<int>(min + static_cast<std::int64_t>((Gen().Next() * span) >> 32));
}

Vec2 InsideUnitCircle() {
    float angle = Range(0.0f, 2 * kPi);
    // The root evens out the area: a value of 0.25 gives radius 0.5, which encloses a quarter of
    // the circle.
    float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace eng::Random

#pragma once
// The authored description of a particle effect (what the content tunes).
#include <cstdint>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/math.h"
#include "platform/particles/gradient.h"

namespace eng {

struct Burst {
    float time = 0;  // seconds into each cycle of the effect
    int count = 10;
    int cycles = 1;  // repeats, `interval` seconds apart
    float interval = 0.1f;
};

enum class SimulationSpace : std::uint8_t {
    World,  // particles stay where they were born when the entity moves
    Local,  // particles move with the entity (gravity then acts in its axes)
};

enum class StopAction : std::uint8_t { None, Disable, Destroy };

struct ParticleSettings {
    float duration = 1;  // seconds of emission in one cycle
    bool loop = false;
    bool playOnEnable = true;
    int maxParticles = 64;  // the pool; emission beyond it is dropped

    float rate = 10;  // particles per second while emitting
    std::vector<Burst> bursts;

    float lifetimeMin = 1, lifetimeMax = 1;
    float speedMin = 1, speedMax = 1;
    // Launch direction in the entity's axes (degrees, 90 = up), spread by up to `coneAngle`
    // degrees to either side; a mirrored entity launches mirrored.
    float direction = 90;
    float coneAngle = 30;
    float emitRadius = 0;  // born anywhere inside this circle around the entity

    // For a sprite, size scales the picture; for a plain square, it is the side in world units.
    float sizeMin = 0.2f, sizeMax = 0.2f;
    FloatCurve sizeOverLife;
    float rotationMin = 0, rotationMax = 0;                // degrees
    float angularVelocityMin = 0, angularVelocityMax = 0;  // degrees per second

    Vec2 gravity{0, 0};  // acceleration, world units per second squared
    float drag = 0;      // fraction of speed lost per second (exponential)

    Color startColor = Color::White();
    ColorGradient colorOverLife;     // multiplies the start colour
    const Sprite* sprite = nullptr;  // null: plain squares

    SimulationSpace space = SimulationSpace::World;
    StopAction stopAction = StopAction::None;
    bool unscaledTime = false;
    int layer = 0, order = 0;
};

}  // namespace eng

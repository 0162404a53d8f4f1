#pragma once
// Full-screen passes through a shader of the game's over the drawn frame: a runtime service
// that a backend able to run them fills in. SDL's 2D renderer runs no shader of ours, so the
// game's display leaves it empty, and a pass asking for one is told it is not supported.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

// A shader as authored data: its name and its source, for the backend to compile.
struct PostShader {
    std::string name;
    std::string source;
};

// A shader with the values it is drawn with.
struct PostMaterial {
    const PostShader* shader = nullptr;
    std::map<std::string, std::array<float, 4>, std::less<>> vectors;

    void SetVector(const std::string& name, std::array<float, 4> value) { vectors[name] = value; }
};

struct PostProcessing {
    // Compiles a shader for this renderer; null when it cannot. Unset: none can run here.
    std::function<std::unique_ptr<PostMaterial>(const PostShader&)> makeMaterial;
    // Copies the frame drawn so far to the output through the material.
    std::function<void(const PostMaterial&)> blit;
};

}  // namespace eng

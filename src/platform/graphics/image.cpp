/*
 * Stores textures in one process-wide list that only grows, so an id stays valid once given. Ids
 * are list positions plus one, which leaves 0 for none.
 */
#include "platform/graphics/image.h"

#include <deque>

namespace eng::Textures {
namespace {
struct Entry {
    std::string name;
    Image image;
    std::uint32_t version = 1;
};
// A deque keeps pointers to images stable as textures are added.
std::deque<Entry>& All() {
    static std::deque<Entry> all;
    return all;
}
}  // namespace

TextureId Register(std::string name, Image image) {
    All().push_back({std::move(name), std::move(image), 1});
    return static_cast<TextureId>(All().size());
}

const Image* Find(TextureId id) {
    if (id == 0 || id > All().size()) return nullptr;
    return &All()[id - 1].image;
}

TextureId FindByName(std::string_view name) {
    // With duplicate names the earliest registered wins.
    for (std::size_t i = 0; i < All().size(); ++i)
        if (All()[i].name == name) return static_cast<TextureId>(i + 1);
    return 0;
}

std::uint32_t Version(TextureId id) {
    if (id == 0 || id > All().size()) return 0;
    return All()[id - 1].version;
}

void Replace(TextureId id, Image image) {
    if (id == 0 || id > All().size()) return;
    // The Image object stays in place, so pointers from Find remain valid and see the new pixels.
    All()[id - 1].image = std::move(image);
    ++All()[id - 1].version;
}

}  // namespace eng::Textures

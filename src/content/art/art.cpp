/*
 * Serves sprites by name from one process-wide map. A request first makes sure the backdrop and
 * text icons are baked, then looks in the map, and only then reads and bakes the sprite's text
 * file. The silhouette and half variants start from a sprite obtained the same way and are stored
 * under a suffixed name, so each is made once. Callers get pointers into the map, whose nodes keep
 * their addresses as it grows.
 */
#include "content/art/art.h"

#include <map>
#include <string>

#include "content/art/backdrop.h"
#include "content/art/sprite_file.h"
#include "platform/graphics/rich_text.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace cd::Art {
namespace {
constexpr float kPixelsPerUnit = 16;  // one art pixel = 1/16 of a world unit

// The text icons in the order the texts' "<sprite=N>" tags count them, each with the file it
// shows: a price reads "10<sprite=1>" (coins), save me "<sprite=2>" (for) "<sprite=0>" (a
// life), an advert gift "<sprite=4> <sprite=2> +20".
struct TextIcon {
    std::string_view name, file;
};
// The position in this table is the number in the tag, so inserting or reordering entries changes
// what existing texts show; new icons belong at the end.
constexpr TextIcon kTextIcons[] = {
    {"icon_heart", "heart"},      {"icon_coin", "coin"},          {"icon_arrow", "icon_arrow"},
    {"icon_gem", "icon_gem"},     {"icon_advert", "icon_advert"}, {"icon_lock", "icon_lock"},
    {"icon_check", "icon_check"}, {"icon_star", "icon_star"},
};
constexpr int kIconCell = 8;

// The transparent comparator lets Known search with a string_view without building a string.
std::map<std::string, eng::Sprite, std::less<>>& Sprites() {
    static std::map<std::string, eng::Sprite, std::less<>> sprites;
    return sprites;
}

// The size is copied before the image is moved into the texture. Adding a name again overwrites
// the sprite in place, so pointers already handed out see the new one.
eng::Sprite& Add(std::string_view name, eng::Image image, float ppu, eng::Vec2 pivot) {
    eng::Sprite s;
    s.name = std::string(name);
    s.width = image.width;
    s.height = image.height;
    s.pixelsPerUnit = ppu;
    s.pivot = pivot;
    s.texture = eng::Textures::Register("art:" + s.name, std::move(image));
    return Sprites()[s.name] = s;
}

std::vector<std::string_view> Rows(const SpriteFile& file) {
    return {file.rows.begin(), file.rows.end()};
}

// The sprite file of this name, read; nothing (with a warning) when it is missing or wrong.
std::optional<SpriteFile> Read(std::string_view name) {
    const std::string* text = eng::Resources::Find(name);
    if (!text) return std::nullopt;
    std::string error;
    auto file = ReadSpriteFile(*text, error);
    if (!file) eng::Log::Warning("sprite \"" + std::string(name) + "\": " + error);
    return file;
}

// A failed load leaves nothing in the map, so the next request for that name tries the file again.
const eng::Sprite* Load(std::string_view name) {
    auto file = Read(name);
    if (!file) return nullptr;
    // Rows gives views into the file's own strings, so the file has to live until FromGrid has
    // returned.
    eng::Sprite& s = Add(name, FromGrid(Rows(*file)), file->pixelsPerUnit, file->pivot);
    s.borderLeft = file->borderLeft, s.borderBottom = file->borderBottom;
    s.borderRight = file->borderRight, s.borderTop = file->borderTop;
    return &s;
}

// One texture, one cell per icon, side by side.
void BakeTextIcons() {
    constexpr int count = static_cast<int>(std::size(kTextIcons));
    eng::Image sheet;
    sheet.width = kIconCell * count;
    sheet.height = kIconCell;
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height, 0);
    for (int i = 0; i < count; ++i) {
        auto file = Read(kTextIcons[i].file);
        // A skipped icon leaves its cell transparent but keeps its place, so the numbers of the
        // icons after it do not shift.
        if (!file) continue;
        eng::Image cell = FromGrid(Rows(*file));
        // A drawing larger than the cell is cropped instead of spilling into its neighbour; a
        // smaller one sits in the cell's top left corner.
        for (int y = 0; y < std::min(cell.height, kIconCell); ++y)
            for (int x = 0; x < std::min(cell.width, kIconCell); ++x)
                sheet.rgba[y * sheet.width + i * kIconCell + x] = cell.rgba[y * cell.width + x];
    }
    eng::TextureId sheetId = eng::Textures::Register("art:icons", std::move(sheet));
    std::vector<const eng::Sprite*> icons;
    for (int i = 0; i < count; ++i) {
        eng::Sprite s;
        s.name = std::string(kTextIcons[i].name);
        s.texture = sheetId;
        // Icon 1, the coin, takes columns 8 to 15 of the 64-pixel sheet.
        s.x = i * kIconCell, s.y = 0, s.width = kIconCell, s.height = kIconCell;
        // As many pixels to the unit as the cell is wide, so an icon measures one unit a side.
        s.pixelsPerUnit = kIconCell;
        icons.push_back(&(Sprites()[s.name] = s));
    }
    eng::TextIcons::Set(std::move(icons));
}

const eng::Sprite* Known(std::string_view name) {
    auto it = Sprites().find(name);
    return it == Sprites().end() ? nullptr : &it->second;
}

}  // namespace

void Bake() {
    static bool baked = false;
    if (baked) return;
    baked = true;
    // 64 pixels at 64/12 to the unit make the sky 12 units square; the hills, at 8 to the unit,
    // come out 20 by 5.
    Add("sky", Backdrop::Sky(64, 64), 64.0f / 12, {0.5f, 0.5f});
    Add("hills", Backdrop::Hills(160, 40), kPixelsPerUnit / 2, {0.5f, 0.0f});
    Add("cloud", Backdrop::Cloud(), kPixelsPerUnit, {0.5f, 0.5f});
    BakeTextIcons();
}

const eng::Sprite* Sprite(std::string_view name) {
    Bake();
    if (const eng::Sprite* s = Known(name)) return s;
    if (const eng::Sprite* s = Load(name)) return s;
    eng::Log::Warning("no sprite named \"" + std::string(name) + "\"");
    return nullptr;
}

const eng::Sprite* WhiteSilhouette(std::string_view name) {
    const std::string white = std::string(name) + "_white";
    if (const eng::Sprite* s = Known(white)) return s;
    const eng::Sprite* source = Sprite(name);
    const eng::Image* pixels = source ? eng::Textures::Find(source->texture) : nullptr;
    // Without pixels to whiten, the plain sprite stands in, or null if the name is unknown.
    // Nothing is stored, so a later call tries again.
    if (!pixels) return source;
    // The whole texture is copied, not just the sprite's rectangle, so the x and y taken over from
    // the source still point at the right pixels.
    eng::Image image = *pixels;
    for (std::uint32_t& px : image.rgba)
        if (px & 0xff) px = 0xffffffff;
    eng::Sprite s = *source;
    s.name = white;
    s.texture = eng::Textures::Register("art:" + white, std::move(image));
    return &(Sprites()[white] = s);
}

const eng::Sprite* LeftHalf(std::string_view name) {
    const std::string half = std::string(name) + "_half";
    if (const eng::Sprite* s = Known(half)) return s;
    const eng::Sprite* whole = Sprite(name);
    if (!whole) return nullptr;
    // Shares the whole sprite's texture and only narrows the rectangle, so no pixels are copied.
    eng::Sprite s = *whole;
    s.name = half;
    s.width = whole->width / 2;
    // The pivot is a fraction of the width and has to be rescaled: 0.5 of 16 pixels is 8 pixels
    // in, which is 1.0 of the 8-pixel half.
    s.pivot.x = whole->pivot.x * whole->width / s.width;
    return &(Sprites()[half] = s);
}

}  // namespace cd::Art

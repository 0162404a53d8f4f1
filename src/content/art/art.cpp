#include "content/art/art.h"

#include <map>
#include <string>

#include "content/art/backdrop.h"
#include "content/art/palette.h"
#include "content/art/sprite_grids.h"
#include "platform/graphics/rich_text.h"
#include "platform/log.h"

namespace cd::Art {
namespace {
constexpr float kPixelsPerUnit = 16;  // one art pixel = 1/16 of a world unit

std::map<std::string, eng::Sprite, std::less<>>& Sprites() {
    static std::map<std::string, eng::Sprite, std::less<>> sprites;
    return sprites;
}
bool baked = false;

std::uint32_t PackHex(std::uint32_t rgb) {
    return rgb << 8 | 0xff;
}

eng::Sprite& Add(const std::string& name, eng::Image image, float ppu, eng::Vec2 pivot) {
    eng::Sprite s;
    s.name = name;
    s.width = image.width;
    s.height = image.height;
    s.pixelsPerUnit = ppu;
    s.pivot = pivot;
    s.texture = eng::Textures::Register("art:" + name, std::move(image));
    return Sprites()[name] = s;
}
}  // namespace

eng::Image FromGrid(const std::vector<std::string_view>& rows) {
    eng::Image img;
    for (auto row : rows) img.width = std::max(img.width, static_cast<int>(row.size()));
    img.height = static_cast<int>(rows.size());
    img.rgba.assign(static_cast<std::size_t>(img.width) * img.height, 0);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            char ch = rows[y][x];
            if (ch == '.') continue;
            std::uint32_t px = 0xff00ffff;  // magenta: an unknown symbol
            for (const Palette::Key& k : Palette::kKeys)
                if (k.symbol == ch) px = PackHex(k.rgb);
            img.rgba[y * img.width + x] = px;
        }
    return img;
}

void Bake() {
    if (baked) return;
    baked = true;
    for (const Grids::Grid& g : Grids::All()) {
        eng::Sprite& s =
            Add(std::string(g.name), FromGrid(g.rows), kPixelsPerUnit, {g.pivotX, g.pivotY});
        s.borderLeft = g.borderLeft, s.borderBottom = g.borderBottom;
        s.borderRight = g.borderRight, s.borderTop = g.borderTop;
    }
    Add("sky", Backdrop::Sky(64, 64), 64.0f / 12, {0.5f, 0.5f});
    Add("hills", Backdrop::Hills(160, 40), kPixelsPerUnit / 2, {0.5f, 0.0f});
    Add("cloud", Backdrop::Cloud(), kPixelsPerUnit, {0.5f, 0.5f});

    // The icon sheet: one texture, one 8x8 cell per icon, side by side.
    const auto& icons = Grids::Icons();
    eng::Image sheet;
    sheet.width = 8 * static_cast<int>(icons.size());
    sheet.height = 8;
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height, 0);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        eng::Image cell = FromGrid(icons[i].rows);
        for (int y = 0; y < std::min(cell.height, 8); ++y)
            for (int x = 0; x < std::min(cell.width, 8); ++x)
                sheet.rgba[y * sheet.width + i * 8 + x] = cell.rgba[y * cell.width + x];
    }
    eng::TextureId sheetId = eng::Textures::Register("art:icons", std::move(sheet));
    std::vector<const eng::Sprite*> iconSprites;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        eng::Sprite s;
        s.name = std::string(icons[i].name);
        s.texture = sheetId;
        s.x = static_cast<int>(i) * 8, s.y = 0, s.width = 8, s.height = 8;
        s.pixelsPerUnit = 8;
        iconSprites.push_back(&(Sprites()[s.name] = s));
    }
    eng::TextIcons::Set(std::move(iconSprites));
}

const eng::Sprite* Sprite(std::string_view name) {
    Bake();
    auto it = Sprites().find(name);
    if (it != Sprites().end()) return &it->second;
    eng::Log::Warning("no sprite named \"" + std::string(name) + "\"");
    return nullptr;
}

std::vector<std::string_view> Names() {
    Bake();
    std::vector<std::string_view> out;
    for (auto& [name, s] : Sprites()) out.push_back(name);
    return out;
}

}  // namespace cd::Art

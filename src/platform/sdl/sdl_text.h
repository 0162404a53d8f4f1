#pragma once
// Text commands drawn with SDL2_ttf, in a font found through fontconfig that covers Latin,
// Cyrillic, Japanese and Korean (Noto Sans CJK: the JP face by default, the KR face for
// Korean). A label is laid out and rasterized once, in white, and kept as a texture; colour
// changes only tint it. Labels unused for a while are freed. With no usable font the game
// runs on without text, after one error naming the package to install.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/graphics/draw_list.h"
#include "platform/graphics/rich_text.h"

namespace eng::sdl {

class Draw2D;

struct FontFile {
    std::string path;
    int index = 0;
    std::string family;
};
// Asks fontconfig for a face of `family` for `lang` ("ja", "ko") that has Latin, Cyrillic,
// kana and hangul glyphs. Empty path when none does.
FontFile FindFont(const std::string& family, const std::string& lang);

class TextDrawer {
  public:
    explicit TextDrawer(SDL_Renderer* renderer);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // Whether a font was found (text is skipped otherwise).
    bool HasFont() const { return !faces_[0].path.empty(); }
    // Any face that covers the four scripts will do; the family is a preference.
    void UseFamily(const std::string& family);
    // Sets the faces directly (an empty path = no font; tests of the missing-font path).
    void UseFaces(const FontFile& main, const FontFile& korean);

    void Draw(Draw2D& draw, const DrawCommand& c, const Affine& view, float pxPerUnit);
    // Frees labels not drawn for a while; call once per frame.
    void EndFrame();

    // Real measurement for UI layout (TextMetrics), with the same line breaking as drawing.
    Vec2 Measure(const std::string& text, const TextStyle& style, float maxWidth, int language);
    RichText::Layout LayOut(const std::string& text, float sizePx, bool bold, float maxWidth,
                            bool wrap, int language);

    int rasterized() const { return rasterized_; }  // labels rasterized so far
    std::size_t cached() const { return labels_.size(); }

    // The drawer whose metrics TextMetrics uses (the one of the open window).
    static TextDrawer* active;

  private:
    // One texture per label: the fill, and beside it on the right the outline ring, so both
    // copies of a label batch on one texture (each is tinted at draw time).
    struct Label {
        SDL_Texture* texture = nullptr;
        bool outlined = false;
        int width = 0, height = 0, pad = 0;
        struct Icon {
            int index;
            float x, y, size;
        };
        std::vector<Icon> icons;
        long lastUsed = 0;
    };
    using LabelKey = std::tuple<std::string, int, int, int, int, int, int, int>;
    TTF_Font* Font(int face, int sizePx, bool bold, int outlinePx);
    int FaceFor(int language) const { return language == 6 ? 1 : 0; }
    Label* Build(const DrawCommand& c, int sizePx, int outlinePx, int boxWidth);
    void Free(Label& l);

    SDL_Renderer* renderer_;
    FontFile faces_[2];  // 0: JP (Latin, Cyrillic, Japanese), 1: KR
    struct OpenFont {
        TTF_Font* font = nullptr;
        int sizePx = 0;
    };
    std::map<int, OpenFont> fonts_;  // by face
    std::map<LabelKey, Label> labels_;
    std::unordered_map<std::string, float> widths_;
    long frame_ = 0;
    int rasterized_ = 0;
    bool ttfReady_ = false;
};

}  // namespace eng::sdl

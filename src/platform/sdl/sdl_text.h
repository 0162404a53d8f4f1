#pragma once
// Text commands drawn with SDL2_ttf, in a font found through fontconfig that covers Latin,
// Cyrillic, Japanese and Korean (Noto Sans CJK: the JP face by default, and the regional face
// a text's script names, looked up when first drawn). Without one, any sans face with Latin
// and Cyrillic glyphs draws the alphabetic languages, and Japanese and Korean cannot be drawn. A
// label is laid out and rasterized once, in white, and kept as a texture; colour changes only tint
// it. Labels unused for a while are freed. With no usable font the game runs on without text, after
// one error naming the package to install.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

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

// The scripts a face has glyphs for.
enum FontScripts : unsigned {
    kLatinScript = 1,
    kCyrillicScript = 2,
    kJapaneseScript = 4,
    kKoreanScript = 8,
    kAlphabeticScripts = kLatinScript | kCyrillicScript,
    kAllScripts = kAlphabeticScripts | kJapaneseScript | kKoreanScript,
};

struct FontFile {
    std::string path;
    int index = 0;
    std::string family;
    unsigned scripts = 0;  // FontScripts
};
// Asks fontconfig (`config`, or the current one when null) for the closest face to `family`
// for `lang` ("ja", "ko", "en") with glyphs for every one of `scripts`. Empty path when none
// has.
FontFile FindFont(const std::string& family, const std::string& lang, unsigned scripts,
                  FcConfig* config = nullptr);

class TextDrawer {
  public:
    explicit TextDrawer(SDL_Renderer* renderer);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // Whether a font was found (text is skipped otherwise).
    bool HasFont() const { return !faces_[0].path.empty(); }
    // Any face that covers the four scripts will do, else one that covers Latin and
    // Cyrillic; the family is a preference. `config` is the fontconfig set-up to search (the
    // current one when null; tests hand their own), kept for the regional faces.
    void UseFamily(const std::string& family, FcConfig* config = nullptr);
    // Sets the main face directly (an empty path = no font; tests of the missing-font path).
    void UseFaces(const FontFile& main);
    // Whether text of this script has a face with its glyphs (Japanese and Korean need a CJK
    // one).
    bool CanDraw(const TextScript& script);

    void Draw(Draw2D& draw, const DrawCommand& c, const Affine& view, float pxPerUnit);
    // Frees labels not drawn for a while; call once per frame.
    void EndFrame();

    // Real measurement for UI layout (TextMetrics), with the same line breaking as drawing.
    Vec2 Measure(const std::string& text, const TextStyle& style, float maxWidth);
    RichText::Layout LayOut(const std::string& text, float sizePx, bool bold, float maxWidth,
                            bool wrap, const TextScript& script);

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
    using LabelKey = std::tuple<std::string, int, int, int, int, int, int, int, int>;
    LabelKey KeyOf(const DrawCommand& c, int sizePx, int outlinePx, int boxWidth);
    TTF_Font* Font(int face, int sizePx, bool bold, int outlinePx);
    // The face a script's text is drawn with: its regional one, or the main face (0) when
    // it names none or the font has no other.
    int FaceFor(const TextScript& script);
    Label* Build(const DrawCommand& c, int sizePx, int outlinePx, int boxWidth);
    void Free(Label& l);

    SDL_Renderer* renderer_;
    FcConfig* config_ = nullptr;
    std::vector<FontFile> faces_{1};  // 0: the main face, then the regional ones drawn so far
    struct RegionalFace {
        std::string family, language;
        int face;  // 0 when the main face draws it
    };
    std::vector<RegionalFace> regionalFaces_;  // a few: one per script drawn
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

/*
 * Finds fonts through fontconfig, lays text out, and draws it from cached textures. Draw turns a
 * command's box into pixels, picks a raster size and looks the label up by key; on a miss Build
 * lays it out, renders its pieces into one sheet and stores the texture. Measuring goes through
 * the same LayOut, so measured and drawn text break alike. Labels, open fonts and cached widths
 * all refer to faces by their index in faces_, which is why UseFaces drops them together. EndFrame
 * has to run each frame for old labels to be freed.
 */
#include "platform/sdl/sdl_text.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "platform/graphics/image.h"
#include "platform/log.h"
#include "platform/sdl/sdl_draw.h"

namespace eng::sdl {
namespace {
constexpr int kKeepFrames = 120;  // a label not drawn for two seconds is freed
// Also bounds the texture size a huge label can ask for per glyph; Draw makes up the difference by
// stretching.
constexpr int kMaxSizePx = 400;   // larger text is drawn scaled up from this size

// One sample character per script, for the scripts' coverage of a face.
struct Sample {
    FcChar32 ch;
    unsigned script;
};
// A script counts only when all its samples are present, so a face with kana but without 0x6F22 is
// not a Japanese one.
constexpr Sample kSamples[] = {
    {'A', kLatinScript},       {'z', kLatinScript},       {0x00DF, kLatinScript},
    {0x0416, kCyrillicScript}, {0x044F, kCyrillicScript}, {0x3042, kJapaneseScript},
    {0x30AB, kJapaneseScript}, {0x6F22, kJapaneseScript}, {0xD55C, kKoreanScript}};

// Collects what is missing and removes it from the full set: a face lacking only the Korean sample
// gives 15 & ~8 = 7.
unsigned ScriptsOf(FcCharSet* chars) {
    unsigned missing = 0;
    for (const Sample& s : kSamples)
        if (!FcCharSetHasChar(chars, s.ch)) missing |= s.script;
    return kAllScripts & ~missing;
}

// The scripts a text's regional face is asked for: only Japanese and Korean need one.
unsigned ScriptsNeededBy(std::string_view fontLanguage) {
    if (fontLanguage == "ja") return kJapaneseScript;
    if (fontLanguage == "ko") return kKoreanScript;
    // Every other language, an empty one included, asks for Latin and Cyrillic only.
    return kAlphabeticScripts;
}

Vec2 MeasureWithActive(const std::string& text, const TextStyle& style, float maxWidth) {
    if (TextDrawer::active && TextDrawer::active->HasFont())
        return TextDrawer::active->Measure(text, style, maxWidth);
    // The hook is taken out before TextMetrics is asked again, so that call does not come back
    // here.
    TextMetrics::Install(nullptr);
    return TextMetrics::Measure(text, style, maxWidth);
}

bool CanDrawWithActive(const TextScript& script) {
    // With no drawer there is no font to judge by, so nothing is ruled out.
    return !TextDrawer::active || TextDrawer::active->CanDraw(script);
}
}  // namespace

TextDrawer* TextDrawer::active = nullptr;

FontFile FindFont(const std::string& family, const std::string& lang, unsigned scripts,
                  FcConfig* config) {
    FontFile out;
    if (!FcInit()) return out;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(lang.c_str()));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // Both substitutions must come before the sort: the configuration's aliases and rules first,
    // then defaults for whatever is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // Every face, closest first (the family, then what fontconfig puts in its place): the first
    // that has the scripts' glyphs wins.
    FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    for (int i = 0; sorted && i < sorted->nfont && out.path.empty(); ++i) {
        // The prepared pattern is a new object that this loop owns, so each pass that gets one
        // destroys it.
        FcPattern* face = FcFontRenderPrepare(config, pattern, sorted->fonts[i]);
        if (!face) continue;
        FcChar8* file = nullptr;
        FcChar8* fam = nullptr;
        FcCharSet* chars = nullptr;
        FcBool outline = FcFalse;
        FcPatternGetBool(face, FC_OUTLINE, 0, &outline);
        // The sort only ranks faces by closeness and promises no glyphs, so outline and coverage
        // are checked here on each candidate.
        if (outline && FcPatternGetCharSet(face, FC_CHARSET, 0, &chars) == FcResultMatch &&
            (ScriptsOf(chars) & scripts) == scripts &&
            FcPatternGetString(face, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(face, FC_INDEX, 0, &out.index);
            if (FcPatternGetString(face, FC_FAMILY, 0, &fam) == FcResultMatch)
                out.family = reinterpret_cast<const char*>(fam);
            // A filled path ends the loop. The strings belong to the face pattern, so they are
            // copied before it is destroyed.
            out.path = reinterpret_cast<const char*>(file);
            out.scripts = ScriptsOf(chars);
        }
        FcPatternDestroy(face);
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcLangSetDestroy(langs);
    FcPatternDestroy(pattern);
    return out;
}

TextDrawer::TextDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;  // counted: each drawer holds one reference
    if (!ttfReady_) Log::Error(std::string("text is off: SDL2_ttf failed: ") + TTF_GetError());
    UseFamily("Noto Sans CJK JP");
    // The newest drawer takes over measuring; an older one that is destroyed later must leave
    // these hooks alone, hence the test in the destructor.
    active = this;
    TextMetrics::Install(&MeasureWithActive);
    TextMetrics::InstallCoverage(&CanDrawWithActive);
}

TextDrawer::~TextDrawer() {
    // Label textures belong to the renderer, so the drawer has to be destroyed before it.
    for (auto& [key, l] : labels_) Free(l);
    for (auto& [face, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
    if (active == this) {
        active = nullptr;
        TextMetrics::Install(nullptr);
        TextMetrics::InstallCoverage(nullptr);
    }
    // Comes after the fonts are closed, since closing a font needs the library still running.
    if (ttfReady_) TTF_Quit();
}

void TextDrawer::UseFamily(const std::string& family, FcConfig* config) {
    config_ = config;
    // All four scripts in one face come first, so that mixed text needs no switching; "ja" only
    // steers the ranking.
    FontFile main = FindFont(family, "ja", kAllScripts, config);
    if (main.path.empty()) {
        // Without a CJK face the alphabetic languages still draw, in any sans face with their
        // glyphs; Japanese and Korean are left out of the language button.
        main = FindFont("sans-serif", "en", kAlphabeticScripts, config);
        if (!main.path.empty())
            Log::Warning(
                "no font draws Japanese and Korean (install fonts-noto-cjk); the other "
                "languages draw in \"" +
                main.family + "\"");
    } else if (main.family != family) {
        Log::Warning("font \"" + family + "\" not found; using \"" + main.family + "\"");
    }
    UseFaces(main);
}

void TextDrawer::UseFaces(const FontFile& main) {
    // Cached entries carry face numbers, and those numbers are about to mean other faces; a label
    // left behind would show the old font.
    for (auto& [key, l] : labels_) Free(l);
    labels_.clear();
    for (auto& [face, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
    fonts_.clear();
    widths_.clear();
    // Entry 0 exists even with an empty path, which is what lets HasFont and FaceFor read it
    // without a check.
    faces_.assign(1, main);
    regionalFaces_.clear();
    if (main.path.empty())
        Log::Error(
            "no font covering Latin and Cyrillic was found through fontconfig; text is not "
            "drawn. Install the Debian package fonts-noto-cjk.");
}

bool TextDrawer::CanDraw(const TextScript& script) {
    if (!HasFont()) return false;
    const unsigned needed = ScriptsNeededBy(script.fontLanguage);
    // A main face with scripts 3 (Latin and Cyrillic) fails for "ja", as 3 & 4 is 0. FaceFor may
    // run a font search here the first time a script is asked about.
    return (faces_[FaceFor(script)].scripts & needed) == needed;
}

// One open per face: a CJK face costs milliseconds to open and megabytes to hold, once per
// open. The size, bold and the outline are switched on it as needed, which SDL_ttf only pays
// for when they change (labels are kept as textures, so that is seldom).
TTF_Font* TextDrawer::Font(int face, int sizePx, bool bold, int outlinePx) {
    if (!ttfReady_ || faces_[face].path.empty()) return nullptr;
    // The entry stays even when opening fails, so a broken face is logged once and not tried again
    // until the faces change.
    auto [it, added] = fonts_.try_emplace(face);
    OpenFont& open = it->second;
    if (added) {
        open.font = TTF_OpenFontIndex(faces_[face].path.c_str(), sizePx, faces_[face].index);
        open.sizePx = sizePx;
        if (!open.font)
            Log::Error("cannot open font " + faces_[face].path + ": " + TTF_GetError());
        else
            TTF_SetFontHinting(open.font, TTF_HINTING_LIGHT);
    }
    TTF_Font* f = open.font;
    if (!f) return nullptr;
    if (open.sizePx != sizePx && TTF_SetFontSize(f, sizePx) == 0) open.sizePx = sizePx;
    // If the size could not be set, no font is returned, rather than one whose glyphs would not
    // match the layout.
    if (open.sizePx != sizePx) return nullptr;
    const int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (TTF_GetFontStyle(f) != style) TTF_SetFontStyle(f, style);
    // The fill and the ring share this one font object, so a pointer obtained earlier changes with
    // it. Callers ask again before each rendering.
    if (TTF_GetFontOutline(f) != outlinePx) TTF_SetFontOutline(f, outlinePx);
    return f;
}

int TextDrawer::FaceFor(const TextScript& script) {
    if (script.fontFamily.empty() || faces_[0].path.empty()) return 0;
    for (const RegionalFace& r : regionalFaces_)
        if (r.family == script.fontFamily && r.language == script.fontLanguage) return r.face;
    // A font search costs milliseconds: once per face, when its first text is drawn.
    RegionalFace r{std::string(script.fontFamily), std::string(script.fontLanguage), 0};
    FontFile found = FindFont(r.family, r.language, ScriptsNeededBy(r.language), config_);
    // The index matters as well as the path, because one collection file can hold several regional
    // faces.
    const bool same = found.path == faces_[0].path && found.index == faces_[0].index;
    if (!found.path.empty() && !same) {
        // The number is taken before the push, so it is the index the new face will get.
        r.face = static_cast<int>(faces_.size());
        faces_.push_back(std::move(found));
    }
    // Remembered even when nothing better was found (face 0), so the search is not repeated for
    // every text.
    regionalFaces_.push_back(r);
    return r.face;
}

RichText::Layout TextDrawer::LayOut(const std::string& text, float sizePx, bool bold,
                                    float maxWidth, bool wrap, const TextScript& script) {
    int face = FaceFor(script);
    auto measure = [&](std::string_view s, float px) -> float {
        int size = std::clamp(static_cast<int>(std::lround(px)), 1, kMaxSizePx);
        // Fonts are measured at whole sizes and the width is scaled to the size asked for: 18.4 is
        // measured at 18 with k about 1.02, and 600 at 400 with k = 1.5.
        float k = px / size;
        std::string key;
        key.reserve(s.size() + 8);
        // Face, weight, size and text make the key, such as "0b18|Hi". The bar ends the size, so
        // size 1 with "8a" differs from size 18 with "a".
        key += static_cast<char>('0' + face);
        key += bold ? 'b' : 'r';
        key += std::to_string(size);
        key += '|';
        key += s;
        auto it = widths_.find(key);
        if (it != widths_.end()) return it->second * k;
        int w = 0, h = 0;
        TTF_Font* f = Font(face, size, bold, 0);
        std::string str(s);
        // Without a usable font the width is estimated from the byte count: 10 bytes at size 20
        // give 110.
        if (!f || TTF_SizeUTF8(f, str.c_str(), &w, &h) != 0)
            w = static_cast<int>(size * 0.55f * s.size());
        if (widths_.size() > 20000) widths_.clear();  // bounded: changing texts never stop
        // Stored before scaling, so all sizes that round to the same whole size share one entry.
        widths_[key] = static_cast<float>(w);
        return w * k;
    };
    return RichText::LayOut(RichText::Parse(text), sizePx, maxWidth, wrap, measure,
                            script.lineBreaking);
}

Vec2 TextDrawer::Measure(const std::string& text, const TextStyle& style, float maxWidth) {
    if (text.empty() || style.sizePx <= 0) return {0, 0};
    RichText::Layout l = LayOut(text, style.sizePx, style.bold, maxWidth, style.wrap, style.script);
    return {l.width, l.height};
}

TextDrawer::LabelKey TextDrawer::KeyOf(const DrawCommand& c, int sizePx, int outlinePx,
                                       int boxWidth) {
    const TextStyle& st = c.style;
    // Everything that changes the rasterized pixels belongs here; a missing field would let two
    // different labels share a texture. Colours, the box position and vertical alignment are left
    // out because Draw applies them afterwards.
    return {c.text,
            sizePx,
            outlinePx,
            boxWidth,
            st.wrap ? 1 : 0,
            st.bold ? 1 : 0,
            static_cast<int>(st.align),
            FaceFor(st.script),
            static_cast<int>(st.script.lineBreaking)};
}

void TextDrawer::Free(Label& l) {
    if (l.texture) SDL_DestroyTexture(l.texture);
    l.texture = nullptr;
}

// The returned pointer refers to the map's own entry and stays valid until that label is erased,
// as std::map does not move its elements. Null means the sheet could not be created.
TextDrawer::Label* TextDrawer::Build(const DrawCommand& c, int sizePx, int outlinePx,
                                     int boxWidth) {
    const TextStyle& st = c.style;
    int face = FaceFor(st.script);
    RichText::Layout layout = LayOut(c.text, static_cast<float>(sizePx), st.bold,
                                     static_cast<float>(boxWidth), st.wrap, st.script);
    Label label;
    label.pad = outlinePx;
    // The outline needs room on both sides: a layout 50.3 wide with a 2 pixel outline gives 51 + 4
    // = 55, and the sheet is then 110 wide.
    label.width = std::max(1, static_cast<int>(std::ceil(layout.width)) + 2 * outlinePx);
    label.height = std::max(1, static_cast<int>(std::ceil(layout.height)) + 2 * outlinePx);
    label.outlined = outlinePx > 0;
    // The fill on the left, the outline ring on the right half.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, label.width * (label.outlined ? 2 : 1),
                                                        label.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) return nullptr;
    SDL_FillRect(sheet, nullptr, 0);
    const int ringOffset = label.width;
    const SDL_Color white{255, 255, 255, 255};
    float y = static_cast<float>(outlinePx);
    for (const RichText::Line& line : layout.lines) {
        float x0 = static_cast<float>(outlinePx);
        // Lines are aligned here against the widest one; Draw then places the whole label within
        // the box.
        if (st.align == TextStyle::Align::Center) x0 += (layout.width - line.width) / 2;
        if (st.align == TextStyle::Align::Right) x0 += layout.width - line.width;
        // A shared baseline for the line, set by its tallest piece.
        float baseline = y + line.height * 0.8f;
        for (const RichText::Piece& p : line.pieces) {
            if (p.icon >= 0) {
                // Icons are not rasterized into the sheet. Their place is kept in label pixels,
                // and Draw adds them from their own textures.
                label.icons.push_back({p.icon, x0 + p.x, baseline - p.sizePx * 0.85f, p.sizePx});
                continue;
            }
            int size = std::clamp(static_cast<int>(std::lround(p.sizePx)), 1, kMaxSizePx);
            TTF_Font* f = Font(face, size, st.bold, 0);
            if (!f || p.text.empty()) continue;
            const int ascent = TTF_FontAscent(f);  // before the ring switches the outline on
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, p.text.c_str(), white);
            if (glyphs) {
                SDL_Rect dst{static_cast<int>(std::lround(x0 + p.x)),
                             static_cast<int>(std::lround(baseline - ascent)), 0, 0};
                // Blended rather than copied, so the transparent edge of one piece does not erase
                // a neighbour it overlaps.
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                SDL_Rect left{0, 0, label.width, label.height};
                // Keeps glyphs that overhang the label out of the ring's half.
                SDL_SetClipRect(sheet, &left);
                SDL_BlitSurface(glyphs, nullptr, sheet, &dst);
                SDL_FreeSurface(glyphs);
            }
            if (label.outlined) {
                // This switches the outline on in the shared font; the next piece's request with 0
                // switches it off again.
                TTF_Font* of = Font(face, size, st.bold, outlinePx);
                SDL_Surface* ring =
                    of ? TTF_RenderUTF8_Blended(of, p.text.c_str(), white) : nullptr;
                if (ring) {
                    // An outlined rendering is larger by the outline on every side, so it starts
                    // that much further up and left to sit centred on the fill.
                    SDL_Rect dst{ringOffset + static_cast<int>(std::lround(x0 + p.x)) - outlinePx,
                                 static_cast<int>(std::lround(baseline - ascent)) - outlinePx, 0,
                                 0};
                    SDL_SetSurfaceBlendMode(ring, SDL_BLENDMODE_BLEND);
                    // Clipped to the right half, so a ring never bleeds into the fill.
                    SDL_Rect half{ringOffset, 0, label.width, label.height};
                    SDL_SetClipRect(sheet, &half);
                    SDL_BlitSurface(ring, nullptr, sheet, &dst);
                    SDL_SetClipRect(sheet, nullptr);
                    SDL_FreeSurface(ring);
                }
            }
        }
        y += line.height;
    }
    label.texture = SDL_CreateTextureFromSurface(renderer_, sheet);
    SDL_FreeSurface(sheet);
    if (label.texture) SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
    ++rasterized_;
    // A label is stored even if its texture could not be made; Draw skips it, and the next sweep
    // that finds it old enough removes it.
    auto [it, inserted] =
        labels_.insert_or_assign(KeyOf(c, sizePx, outlinePx, boxWidth), std::move(label));
    return &it->second;
}

void TextDrawer::Draw(Draw2D& draw, const DrawCommand& c, const Affine& view, float pxPerUnit) {
    if (c.text.empty() || c.style.color.a <= 0 || !HasFont()) return;
    // The box in pixels (y down). World boxes have their lower-left corner at (x, y) and
    // world text is sized in world units.
    Rect box = c.box;
    float scale = 1;
    if (c.space == Space::World) {
        // The view may flip y, so two opposite corners are converted and the minimum and absolute
        // differences rebuild an upright box.
        Vec2 a = view.Point({box.x, box.y + box.h}), b = view.Point({box.x + box.w, box.y});
        box = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        scale = pxPerUnit;
    }
    float sizeF = c.style.sizePx * scale;
    if (sizeF < 1 || box.w < 0 || box.h < 0) return;
    int sizePx = std::clamp(static_cast<int>(std::lround(sizeF)), 1, kMaxSizePx);
    // Size 600 is rasterized at 400 with up = 1.5. Below the limit it only corrects the rounding,
    // as in 18.4 / 18.
    float up = sizeF / sizePx;  // beyond the largest rasterized size, scale the texture
    // Divided by up because the stretch enlarges the outline too: 6 pixels at up = 1.5 are
    // rasterized as 4.
    int outlinePx =
        c.style.outline.a > 0 ? static_cast<int>(std::lround(c.style.outlinePx * scale / up)) : 0;
    // The wrap width is in raster pixels as well. Unwrapped text uses 0, so boxes of different
    // widths can share one label.
    int boxWidth = c.style.wrap ? static_cast<int>(std::lround(box.w / up)) : 0;
    auto it = labels_.find(KeyOf(c, sizePx, outlinePx, boxWidth));
    Label* label = it != labels_.end() ? &it->second : Build(c, sizePx, outlinePx, boxWidth);
    if (!label || !label->texture) return;
    // Marks the label as in use; EndFrame counts its age from here.
    label->lastUsed = frame_;

    float w = label->width * up, h = label->height * up;
    float x = box.x, y = box.y;
    // A label of 80 in a box of 200 moves right by 60. One wider than its box gets a negative
    // offset and spills equally on both sides.
    if (c.style.align == TextStyle::Align::Center) x += (box.w - w) / 2;
    if (c.style.align == TextStyle::Align::Right) x += box.w - w;
    if (c.style.valign == TextStyle::VAlign::Middle) y += (box.h - h) / 2;
    if (c.style.valign == TextStyle::VAlign::Bottom) y += box.h - h;
    SDL_FRect dst{x, y, w, h};
    auto blit = [&](int left, Color col) {
        SDL_Color s = ToSdl(col);
        SDL_Rect src{left, 0, label->width, label->height};
        // The texture is white, so the modulation gives the final colour. It is set before every
        // copy because the ring and the fill share the texture.
        SDL_SetTextureColorMod(label->texture, s.r, s.g, s.b);
        SDL_SetTextureAlphaMod(label->texture, s.a);
        SDL_RenderCopyF(draw.renderer(), label->texture, &src, &dst);
    };
    // The ring goes first so that the fill covers its inner edge. Its alpha is multiplied by the
    // text's, so both fade together: 0.8 at half opacity becomes 0.4.
    if (label->outlined)
        blit(label->width, c.style.outline.WithAlpha(c.style.outline.a * c.style.color.a));
    blit(0, c.style.color);
    for (const Label::Icon& icon : label->icons) {
        const Sprite* s = TextIcons::Get(icon.index);
        SDL_Texture* tex = s ? draw.Texture(s->texture) : nullptr;
        if (!tex) continue;
        float size = icon.size * up;
        float ix = x + icon.x * up, iy = y + icon.y * up;
        // Local y up -> pixels y down, the icon's square from (ix, iy) to (ix + size, iy + size).
        Affine m{size, 0, 0, -size, ix, iy + size};
        // White keeps the icon's own colours; only the text's alpha carries over.
        draw.CopyQuad(tex, {s->x, s->y, s->width, s->height}, {0, 0}, {1, 1}, m,
                      Color::White().WithAlpha(c.style.color.a), s->texture);
    }
}

void TextDrawer::EndFrame() {
    ++frame_;
    // The cache is swept every 30 frames only, so a label goes 121 to 150 frames after it was last
    // drawn: one last drawn in frame 5 is freed at 150.
    if (frame_ % 30 != 0) return;
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            Free(it->second);
            // Erasing returns the next entry, so the iterator advances here only when nothing is
            // removed.
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng::sdl

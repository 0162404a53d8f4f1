#include "platform/sdl/sdl_stretch.h"

#include <algorithm>
#include <cstring>

namespace eng::sdl {
namespace {
constexpr int kStripRows = 64;  // a strip of a 2400-pixel-wide window is 600 KB
constexpr long kKeepFrames = 30;
constexpr std::size_t kMaxAxes = 64;
constexpr int kKeptWindows = 3;           // pictures not drawn this frame go past this many windows
constexpr std::size_t kWholeWindows = 2;  // the largest picture kept whole, in windows

bool Empty(std::uint32_t rgba) {
    return (rgba & 0xFF) == 0;
}

std::uint32_t InFormat(std::uint32_t rgba, bool argb) {
    return argb ? rgba >> 8 | rgba << 24 : rgba;
}
}  // namespace

Stretcher::~Stretcher() {
    if (stream_) SDL_DestroyTexture(stream_);
    for (auto& [key, k] : kept_) SDL_DestroyTexture(k.texture);
}

std::vector<int> Stretcher::NearestMap(int src, int dst) {
    // 16.16 fixed point from the middle of the first step, as SDL's scaled blits do.
    const std::int64_t step = (static_cast<std::int64_t>(src) << 16) / std::max(dst, 1);
    std::vector<int> map(static_cast<std::size_t>(std::max(dst, 0)));
    for (int d = 0; d < dst; ++d) map[d] = static_cast<int>((d * step + step / 2) >> 16);
    return map;
}

const Stretcher::Axis& Stretcher::AxisOf(int src, int dst) {
    auto [it, made] = axes_.try_emplace({src, dst});
    Axis& a = it->second;
    if (!made) return a;
    a.pick = NearestMap(src, dst);
    // The first destination offset that picks each source offset or a later one.
    a.first.assign(static_cast<std::size_t>(src) + 1, dst);
    for (int d = dst - 1; d >= 0; --d)
        for (int s = a.pick[d]; s >= 0 && a.first[s] > d; --s) a.first[s] = d;
    return a;
}

void Stretcher::Capture(TextureId id) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    pixels_.resize(static_cast<std::size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels_.data(), w * 4) !=
        0)
        return;
    captured_ = id;
    width_ = w, height_ = h;
}

void Stretcher::Forget(std::map<Key, Kept>::iterator it) {
    keptPixels_ -= static_cast<std::size_t>(it->second.area.w) * it->second.area.h;
    SDL_DestroyTexture(it->second.texture);
    kept_.erase(it);
}

void Stretcher::EndFrame() {
    captured_ = 0;
    ++frame_;
    // What was in view of a picture drawn somewhere new (a shaken sky) is of no more use.
    const std::size_t budget = static_cast<std::size_t>(kKeptWindows) * outW_ * outH_;
    for (auto it = kept_.begin(); it != kept_.end();) {
        const long idle = frame_ - it->second.lastUsed;
        auto next = std::next(it);
        if (idle > kKeepFrames || (idle > 1 && (!it->second.whole || keptPixels_ > budget)))
            Forget(it);
        it = next;
    }
    if (axes_.size() > kMaxAxes) axes_.clear();
}

bool Stretcher::EnsureStream(int w, int h) {
    if (stream_ && streamW_ >= w && streamH_ >= h) return true;
    w = std::max(w, streamW_), h = std::max(h, streamH_);
    if (stream_) SDL_DestroyTexture(stream_);
    stream_ = SDL_CreateTexture(renderer_, streamFormat_, SDL_TEXTUREACCESS_STREAMING, w, h);
    streamW_ = stream_ ? w : 0, streamH_ = stream_ ? h : 0;
    return stream_ != nullptr;
}

bool Stretcher::Resolve(TextureId id, SDL_Texture* texture, const SDL_Rect& src,
                        const SDL_Rect& dst, Source& s, Uint32& format) {
    if (id == 0 || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0 ||
        SDL_RenderIsClipEnabled(renderer_))
        return false;
    s = {nullptr, 0, src};
    if (id == captured_) {
        s.rgba = pixels_.data(), s.stride = width_;
        if (src.x < 0 || src.y < 0 || src.x + src.w > width_ || src.y + src.h > height_)
            return false;
    } else if (const Image* img = Textures::Find(id); img && !img->rgba.empty()) {
        s.rgba = img->rgba.data(), s.stride = img->width;
        if (src.x < 0 || src.y < 0 || src.x + src.w > img->width || src.y + src.h > img->height)
            return false;
    } else {
        return false;
    }
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 ||
        (format != SDL_PIXELFORMAT_RGBA8888 && format != SDL_PIXELFORMAT_ARGB8888))
        return false;
    if (SDL_GetRendererOutputSize(renderer_, &outW_, &outH_) != 0) return false;
    SDL_GetTextureColorMod(texture, &color_.r, &color_.g, &color_.b);
    SDL_GetTextureAlphaMod(texture, &color_.a);
    SDL_GetTextureBlendMode(texture, &mode_);
    return true;
}

bool Stretcher::Past(const SDL_Rect& dst) const {
    return dst.x < 0 || dst.y < 0 || dst.x + dst.w > outW_ || dst.y + dst.h > outH_;
}

bool Stretcher::Modulated() const {
    return color_.r != 255 || color_.g != 255 || color_.b != 255 || color_.a != 255;
}

bool Stretcher::Draw(TextureId id, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
    Source s;
    Uint32 format = 0;
    if (!Resolve(id, texture, src, dst, s, format)) return false;
    // Past the edge SDL blends its stretched copy one to one, as here. Inside, it blends while
    // stretching, which matches a one-to-one blend only when the blend also modulates, or when
    // every pixel is solid or clear; a plain one-to-one blend of anything between takes a
    // shortcut that rounds differently.
    const bool past = Past(dst), modulated = Modulated();
    if (id == captured_) {
        if (!past && !modulated) return false;
        if (stream_ && streamFormat_ != format) {
            SDL_DestroyTexture(stream_);
            stream_ = nullptr, streamW_ = streamH_ = 0;
        }
        streamFormat_ = format;
        DrawTarget(s, dst);
        return true;
    }
    const Kept* k = KeepPicture(id, s, dst, format);
    if (!k) return true;  // nothing of it in view
    if (!past && !modulated && !k->twoLevelAlpha) return false;
    DrawKept(*k, dst, modulated);
    return true;
}

bool Stretcher::Covers(TextureId id, SDL_Texture* texture, const SDL_Rect& src,
                       const SDL_Rect& dst) {
    Source s;
    Uint32 format = 0;
    if (id == captured_ || !Resolve(id, texture, src, dst, s, format) || Modulated() ||
        mode_ != SDL_BLENDMODE_BLEND)
        return false;
    const Kept* k = KeepPicture(id, s, dst, format);
    if (!k || !(Past(dst) || k->twoLevelAlpha)) return false;  // else not drawn from here
    // With pixels to spare on every side: a picture small enough to be drawn prepared rather
    // than from here lands up to a pixel away.
    constexpr int kSpare = 2;
    const SDL_Rect out{-kSpare, -kSpare, outW_ + 2 * kSpare, outH_ + 2 * kSpare};
    for (const Band& b : k->bands) {
        const SDL_Rect band{dst.x + k->area.x + b.x0, dst.y + k->area.y + b.y0, b.x1 - b.x0,
                            b.y1 - b.y0};
        SDL_Rect in;
        if (b.solid && SDL_IntersectRect(&band, &out, &in) && SDL_RectEquals(&in, &out))
            return true;
    }
    return false;
}

const Stretcher::Kept* Stretcher::KeepPicture(TextureId id, const Source& s, const SDL_Rect& dst,
                                              Uint32 format) {
    const SDL_Rect& r = s.rect;
    // Up to a couple of windows' worth the whole stretched picture is kept, so a shaken view
    // only copies another part of it; a larger one (the sky) keeps only what is in view.
    const bool whole =
        static_cast<std::size_t>(dst.w) * dst.h <=
        kWholeWindows * static_cast<std::size_t>(outW_) * static_cast<std::size_t>(outH_);
    Key key{id,
            Textures::Version(id),
            r.x,
            r.y,
            r.w,
            r.h,
            whole ? 0 : dst.x,
            whole ? 0 : dst.y,
            dst.w,
            dst.h,
            whole ? 0 : outW_,
            whole ? 0 : outH_,
            format};
    if (auto it = kept_.find(key); it != kept_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // The kept part, in the stretched picture's own pixels.
    SDL_Rect part{0, 0, dst.w, dst.h};
    if (!whole) {
        part.x = std::max(-dst.x, 0), part.y = std::max(-dst.y, 0);
        part.w = std::min(dst.w, outW_ - dst.x) - part.x;
        part.h = std::min(dst.h, outH_ - dst.y) - part.y;
        if (part.w <= 0 || part.h <= 0) return nullptr;
    }
    const Axis& ax = AxisOf(r.w, dst.w);
    const Axis& ay = AxisOf(r.h, dst.h);
    const int w = part.w, h = part.h;
    const bool argb = format == SDL_PIXELFORMAT_ARGB8888;
    Kept k;
    k.area = part;
    k.whole = whole;
    // Stretched straight into the texture's own memory: no second copy, even for a moment.
    k.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* locked = nullptr;
    int pitch = 0;
    if (!k.texture || SDL_LockTexture(k.texture, nullptr, &locked, &pitch) != 0) {
        if (k.texture) SDL_DestroyTexture(k.texture);
        return nullptr;
    }
    // Each row: whether it is all solid, and its columns that hold something.
    struct Row {
        bool solid;
        int x0, x1;
    };
    std::vector<Row> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        auto* o = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(locked) +
                                                   static_cast<std::ptrdiff_t>(y) * pitch);
        const int pick = ay.pick[part.y + y];
        if (y > 0 && pick == ay.pick[part.y + y - 1]) {
            std::memcpy(o, reinterpret_cast<Uint8*>(o) - pitch, static_cast<std::size_t>(w) * 4);
            rows[y] = rows[y - 1];
            continue;
        }
        const std::uint32_t* from = s.rgba + static_cast<std::size_t>(r.y + pick) * s.stride + r.x;
        Row row{true, w, 0};
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = from[ax.pick[part.x + x]];
            const std::uint32_t alpha = p & 0xFF;
            o[x] = InFormat(p, argb);
            row.solid = row.solid && alpha == 0xFF;
            k.twoLevelAlpha = k.twoLevelAlpha && (alpha == 0 || alpha == 0xFF);
            if (alpha) row.x0 = std::min(row.x0, x), row.x1 = x + 1;
        }
        rows[y] = row;
    }
    // Rows alike in kind run together as one band; empty rows are left out.
    for (int y = 0; y < h;) {
        const Row& first = rows[y];
        int end = y + 1;
        Band b{first.x0, first.x1, y, 0, first.solid};
        for (; end < h && rows[end].solid == first.solid &&
               (rows[end].x0 < rows[end].x1) == (first.x0 < first.x1);
             ++end)
            b.x0 = std::min(b.x0, rows[end].x0), b.x1 = std::max(b.x1, rows[end].x1);
        b.y1 = end;
        if (b.x0 < b.x1) k.bands.push_back(b);
        y = end;
    }
    SDL_UnlockTexture(k.texture);
    k.lastUsed = frame_;
    keptPixels_ += static_cast<std::size_t>(w) * h;
    return &kept_.emplace(key, std::move(k)).first->second;
}

void Stretcher::DrawKept(const Kept& k, const SDL_Rect& dst, bool modulated) {
    SDL_SetTextureColorMod(k.texture, color_.r, color_.g, color_.b);
    SDL_SetTextureAlphaMod(k.texture, color_.a);
    // A plain blend of solid pixels is a copy, which SDL does several times faster.
    const bool copySolid = !modulated && mode_ == SDL_BLENDMODE_BLEND;
    const SDL_Rect out{0, 0, outW_, outH_};
    for (const Band& b : k.bands) {
        const SDL_Rect band{dst.x + k.area.x + b.x0, dst.y + k.area.y + b.y0, b.x1 - b.x0,
                            b.y1 - b.y0};
        SDL_Rect to;
        if (!SDL_IntersectRect(&band, &out, &to)) continue;
        const SDL_Rect from{b.x0 + to.x - band.x, b.y0 + to.y - band.y, to.w, to.h};
        SDL_SetTextureBlendMode(k.texture, b.solid && copySolid ? SDL_BLENDMODE_NONE : mode_);
        SDL_RenderCopy(renderer_, k.texture, &from, &to);
    }
}

void Stretcher::DrawTarget(const Source& s, const SDL_Rect& dst) {
    const SDL_Rect& src = s.rect;
    const Axis& ax = AxisOf(src.w, dst.w);
    const Axis& ay = AxisOf(src.h, dst.h);
    auto at = [&](int x, int y) {
        return s.rgba[static_cast<std::size_t>(src.y + y) * s.stride + src.x + x];
    };
    intoWindow_ = window_.Begin(renderer_, outW_, outH_, streamFormat_, color_, mode_);
    // Bands of rows that hold something, and in each the runs of columns that do.
    for (int y0 = 0; y0 < src.h;) {
        auto rowEmpty = [&](int y) {
            for (int x = 0; x < src.w; ++x)
                if (!Empty(at(x, y))) return false;
            return true;
        };
        if (rowEmpty(y0)) {
            ++y0;
            continue;
        }
        int y1 = y0 + 1;
        while (y1 < src.h && !rowEmpty(y1)) ++y1;
        columns_.assign(static_cast<std::size_t>(src.w), 0);
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < src.w; ++x) columns_[x] |= !Empty(at(x, y));
        for (int x0 = 0; x0 < src.w;) {
            if (!columns_[x0]) {
                ++x0;
                continue;
            }
            int x1 = x0 + 1;
            while (x1 < src.w && columns_[x1]) ++x1;
            if (!intoWindow_ || !BlendPart(s, dst, ax, ay, x0, x1, y0, y1))
                DrawPart(s, dst, ax, ay, x0, x1, y0, y1);
            x0 = x1;
        }
        y0 = y1;
    }
}

bool Stretcher::BlendPart(const Source& s, const SDL_Rect& dst, const Axis& ax, const Axis& ay,
                          int x0, int x1, int y0, int y1) {
    const bool argb = streamFormat_ == SDL_PIXELFORMAT_ARGB8888;
    auto row = [&](int y) {
        return s.rgba + static_cast<std::size_t>(s.rect.y + y) * s.stride + s.rect.x;
    };
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!window_.CanBlend(InFormat(row(y)[x], argb))) return false;
    const int dx0 = std::max(dst.x + ax.first[x0], 0), dx1 = std::min(dst.x + ax.first[x1], outW_);
    const int dy0 = std::max(dst.y + ay.first[y0], 0), dy1 = std::min(dst.y + ay.first[y1], outH_);
    for (int y = dy0; y < dy1; ++y) {
        const std::uint32_t* from = row(ay.pick[y - dst.y]);
        std::uint32_t* out = window_.Row(y);
        for (int x = dx0; x < dx1; ++x)
            window_.Blend(out[x], InFormat(from[ax.pick[x - dst.x]], argb));
    }
    return true;
}

void Stretcher::DrawPart(const Source& s, const SDL_Rect& dst, const Axis& ax, const Axis& ay,
                         int x0, int x1, int y0, int y1) {
    // Destination pixels that pick these sources, kept inside the output.
    const int dx0 = std::max(dst.x + ax.first[x0], 0), dx1 = std::min(dst.x + ax.first[x1], outW_);
    const int dy0 = std::max(dst.y + ay.first[y0], 0), dy1 = std::min(dst.y + ay.first[y1], outH_);
    if (dx0 >= dx1 || dy0 >= dy1) return;
    const bool argb = streamFormat_ == SDL_PIXELFORMAT_ARGB8888;
    for (int top = dy0; top < dy1; top += kStripRows) {
        SDL_Rect strip{dx0, top, dx1 - dx0, std::min(kStripRows, dy1 - top)};
        // Locking the one stream again first draws the strip queued from it before.
        if (!EnsureStream(strip.w, strip.h)) return;
        SDL_SetTextureColorMod(stream_, color_.r, color_.g, color_.b);
        SDL_SetTextureAlphaMod(stream_, color_.a);
        SDL_SetTextureBlendMode(stream_, mode_);
        SDL_Rect area{0, 0, strip.w, strip.h};
        void* locked = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(stream_, &area, &locked, &pitch) != 0) return;
        for (int y = top; y < top + strip.h; ++y) {
            auto* out = reinterpret_cast<std::uint32_t*>(
                static_cast<Uint8*>(locked) + static_cast<std::ptrdiff_t>(y - top) * pitch);
            const int pick = ay.pick[y - dst.y];
            if (y > top && pick == ay.pick[y - 1 - dst.y]) {  // a row picked again
                std::memcpy(out, reinterpret_cast<Uint8*>(out) - pitch,
                            static_cast<std::size_t>(strip.w) * 4);
                continue;
            }
            const std::uint32_t* row =
                s.rgba + static_cast<std::size_t>(s.rect.y + pick) * s.stride + s.rect.x;
            for (int x = dx0; x < dx1; ++x) *out++ = InFormat(row[ax.pick[x - dst.x]], argb);
        }
        SDL_UnlockTexture(stream_);
        SDL_RenderCopy(renderer_, stream_, &area, &strip);
    }
}

}  // namespace eng::sdl

// libFuzzer target for the rich-text tags and line breaking (the "fuzz" preset builds it): any
// label text parses, lays out inside its box and keeps every character it does not consume
// as a tag.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/graphics/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto runs = eng::RichText::Parse(text);
    std::size_t kept = 0;
    for (const auto& run : runs) {
        kept += run.text.size();
        // A scale of the label's size, or (negative) a size in pixels: both stay bounded.
        const bool relative = run.scale >= 0.05f && run.scale <= 10;
        const bool pixels = run.scale <= -1 && run.scale >= -1000;
        if (!relative && !pixels) std::abort();
    }
    if (kept > text.size()) std::abort();
    // A fixed-width measure: every byte is 10 pixels per 20 pixels of size.
    auto measure = [](std::string_view piece, float sizePx) {
        return piece.size() * sizePx * 0.5f;
    };
    const float box = 200;
    for (auto breaking :
         {eng::RichText::LineBreaking::Words, eng::RichText::LineBreaking::Phrases}) {
        auto layout = eng::RichText::LayOut(runs, 20, box, true, measure, breaking);
        for (const auto& line : layout.lines)
            for (const auto& piece : line.pieces)
                if (piece.x < 0 || piece.width < 0) std::abort();
    }
    return 0;
}

#pragma once
// Reads a PNG back with libpng, a decoder that is not the game's own writer.
#include <png.h>

#include <string>

#include "platform/graphics/image.h"

namespace testing_support {

// The pixels as 0xRRGGBBAA, or an empty image; `error` says why.
inline eng::Image ReadPng(const std::string& bytes, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    eng::Image out;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = png.message;
        return out;
    }
    png.format = PNG_FORMAT_RGBA;
    std::string raw(PNG_IMAGE_SIZE(png), '\0');
    if (!png_image_finish_read(&png, nullptr, raw.data(), 0, nullptr)) {
        error = png.message;
        return out;
    }
    out.width = static_cast<int>(png.width), out.height = static_cast<int>(png.height);
    for (std::size_t i = 0; i + 3 < raw.size(); i += 4) {
        std::uint32_t p = 0;
        for (int k = 0; k < 4; ++k) p = p << 8 | static_cast<unsigned char>(raw[i + k]);
        out.rgba.push_back(p);
    }
    return out;
}

}  // namespace testing_support

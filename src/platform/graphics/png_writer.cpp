/*
 * Turns an Image into the bytes of a PNG file, held in a string. EncodePng unpacks the pixels to
 * bytes, FilterRow filters them row by row, Deflate compresses the result as one stream, and
 * PutChunk frames the header, data and end chunks. Unusable input or a failed compression gives an
 * empty string.
 */
#include "platform/graphics/png_writer.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace eng {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutU32(std::string& out, std::uint32_t v) {
    // Highest byte first, as PNG requires, whatever the machine's own byte order.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
}

void PutChunk(std::string& out, const char (&type)[5], const Bytes& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data.data()), data.size());
    // The CRC covers the type and the data but not the length, so it starts at the type. The
    // pointer is taken after both appends, since they may move the string's buffer.
    const auto* typed = reinterpret_cast<const Bytef*>(out.data() + start);
    PutU32(out, static_cast<std::uint32_t>(crc32(0, typed, static_cast<uInt>(4 + data.size()))));
}

std::uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    // Ties go to a, then b, the order a PNG decoder also uses. With a 10, b 20 and c 15, p is 15,
    // the distances are 5, 5 and 0, and c wins.
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// One row under each of the five filters; the one whose bytes, read as signed, sum smallest
// is kept (the usual heuristic: it leaves deflate the most runs). `up` is the row above, zeros
// for the first.
void FilterRow(const std::uint8_t* row, const std::uint8_t* up, std::size_t n, Bytes& out) {
    constexpr std::size_t kPixel = 4;
    std::array<Bytes, 5> tries;
    std::size_t best = 0;
    long bestCost = -1;
    for (std::size_t f = 0; f < tries.size(); ++f) {
        Bytes& t = tries[f];
        t.resize(n + 1);
        t[0] = static_cast<std::uint8_t>(f);
        long cost = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Four bytes back is the same channel of the pixel to the left; before the first pixel
            // it counts as 0.
            const int a = i >= kPixel ? row[i - kPixel] : 0, b = up[i];
            const int c = i >= kPixel ? up[i - kPixel] : 0;
            int predicted = 0;
            if (f == 1) predicted = a;
            if (f == 2) predicted = b;
            if (f == 3) predicted = (a + b) / 2;
            if (f == 4) predicted = Paeth(a, b, c);
            // Wraps modulo 256, which decoding undoes: 3 predicted as 5 is stored as 254 and costs
            // 2.
            const auto v = static_cast<std::uint8_t>(row[i] - predicted);
            t[i + 1] = v;
            cost += v < 128 ? v : 256 - v;
        }
        // On equal cost the lower filter number stays.
        if (bestCost < 0 || cost < bestCost) bestCost = cost, best = f;
    }
    out.insert(out.end(), tries[best].begin(), tries[best].end());
}

Bytes Deflate(const Bytes& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) !=
        Z_OK)
        return {};
    // compress2 has replaced the upper bound in size with the length written.
    packed.resize(size);
    return packed;
}

}  // namespace

std::string EncodePng(const Image& image) {
    const auto w = static_cast<std::size_t>(image.width),
               h = static_cast<std::size_t>(image.height);
    // Surplus pixels are ignored; too few would be read past the end below.
    if (w == 0 || h == 0 || image.rgba.size() < w * h) return {};
    const std::size_t rowBytes = w * 4;
    Bytes pixels(rowBytes * h);
    for (std::size_t i = 0; i < w * h; ++i)
        for (int k = 0; k < 4; ++k)
            pixels[i * 4 + k] = static_cast<std::uint8_t>(image.rgba[i] >> (24 - 8 * k));
    Bytes raw;
    raw.reserve((rowBytes + 1) * h);
    const Bytes zeros(rowBytes, 0);
    for (std::size_t y = 0; y < h; ++y)
        FilterRow(&pixels[y * rowBytes], y ? &pixels[(y - 1) * rowBytes] : zeros.data(), rowBytes,
                  raw);
    Bytes idat = Deflate(raw);
    if (idat.empty()) return {};

    std::string out("\x89PNG\r\n\x1a\n", 8);
    Bytes header;
    for (std::size_t side : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<std::uint8_t>(side >> shift));
    // 8 bits a sample, colour type 6 (RGBA), deflate, adaptive filters, not interlaced.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", idat);
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace eng

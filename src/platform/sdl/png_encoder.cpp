/*
 * Turns a picture into the bytes of a PNG file held in memory. EncodePng filters one row at a time
 * into a small buffer and feeds it to a single zlib stream, whose output collects in one growing
 * buffer. Once the stream has ended, the signature and three chunks are put together around it; a
 * failure gives an empty string instead.
 */
#include "platform/sdl/png_encoder.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace eng::sdl {
namespace {

void PutU32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift & 0xFF);
}

// The length counts the data alone, while the checksum also covers the four type letters, hence
// size + 4.
void Chunk(std::string& out, const char* type, const unsigned char* data, std::size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), size);
    // Taken only after both appends, since either may move the string's memory.
    const auto* typed = reinterpret_cast<const Bytef*>(out.data() + start);
    PutU32(out, static_cast<std::uint32_t>(crc32(0, typed, static_cast<uInt>(size + 4))));
}

}  // namespace

std::string EncodePng(const Image& img) {
    const std::size_t w = static_cast<std::size_t>(img.width),
                      h = static_cast<std::size_t>(img.height);
    // A negative width or height becomes a huge unsigned value in the casts above and is refused
    // here too.
    if (w == 0 || h == 0 || img.rgba.size() < w * h || w > 1u << 20 || h > 1u << 20) return {};
    // Each row: the filter type (1, "Sub"), then each byte less the byte a pixel to its left,
    // deflated a row at a time, so no second copy of the picture is ever held.
    z_stream z{};
    if (deflateInit(&z, 1) != Z_OK) return {};
    std::vector<unsigned char> row(1 + 4 * w), idat;
    std::size_t packed = 0;
    int status = Z_OK;
    for (std::size_t y = 0; y < h && status == Z_OK; ++y) {
        unsigned char* out = row.data();
        *out++ = 1;
        std::uint32_t left = 0;
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t p = img.rgba[y * w + x];
            // Subtraction wraps modulo 256: 0x10 after 0x20 is stored as 0xF0, and a reader adds
            // it back.
            for (int shift = 24; shift >= 0; shift -= 8)
                *out++ = static_cast<unsigned char>((p >> shift) - (left >> shift));
            left = p;
        }
        const int flush = y + 1 == h ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        do {
            // Keeps at least one row's length free, so each deflate call has room to make
            // progress.
            if (idat.size() - packed < row.size()) idat.resize(packed + 2 * row.size() + 64);
            z.next_out = idat.data() + packed;
            z.avail_out = static_cast<uInt>(idat.size() - packed);
            status = deflate(&z, flush);
            packed = idat.size() - z.avail_out;
        } while (status == Z_OK && (z.avail_in > 0 || flush == Z_FINISH));
    }
    deflateEnd(&z);
    // Z_STREAM_END comes only from the finishing call on the last row, so an earlier error also
    // ends here.
    if (status != Z_STREAM_END) return {};
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutU32(header, static_cast<std::uint32_t>(w));
    PutU32(header, static_cast<std::uint32_t>(h));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no interlace
    Chunk(png, "IHDR", reinterpret_cast<const unsigned char*>(header.data()), header.size());
    Chunk(png, "IDAT", idat.data(), packed);
    Chunk(png, "IEND", idat.data(), 0);
    return png;
}

}  // namespace eng::sdl

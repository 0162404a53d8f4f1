/*
 * Draws the backdrop pictures in code. The sky is computed row by row, while the hills and the
 * cloud start from a transparent image and have ellipses painted onto it. Painting replaces pixels
 * without blending, so the order of the shapes decides what lies in front.
 */
#include "content/art/backdrop.h"

#include "content/art/palette.h"
#include "content/art/sprite_file.h"

namespace cd::Art::Backdrop {
namespace {
// A centre may lie on or past the edge, as with the near hills at 1.05 and 1.1; only the part
// inside the image is drawn.
struct Ellipse {
    float cx, cy, rx, ry;  // fractions of the image, y from the top
};

// Tests each pixel at its centre, hence the half. The radii scale with width and height
// separately, so equal fractions give a circle only in a square image.
void Fill(eng::Image& img, const Ellipse& e, std::uint32_t rgba) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            float dx = (x + 0.5f - e.cx * img.width) / (e.rx * img.width);
            float dy = (y + 0.5f - e.cy * img.height) / (e.ry * img.height);
            if (dx * dx + dy * dy <= 1) img.rgba[y * img.width + x] = rgba;
        }
}

eng::Image Blank(int w, int h) {
    eng::Image img;
    img.width = w, img.height = h;
    img.rgba.assign(static_cast<std::size_t>(w) * h, 0);
    return img;
}
}  // namespace

eng::Image Sky(int width, int height) {
    eng::Image img = Blank(width, height);
    // Eight flat bands with a dithered seam, the pixel-art way of drawing a gradient.
    constexpr int kBands = 8;
    for (int y = 0; y < height; ++y) {
        // The whole part picks the band and the fraction says how far down it the row lies. At
        // height 64 a band is 8 rows; row 7 gives 0.875, so every other pixel there already takes
        // band 1.
        float t = static_cast<float>(y) / height * kBands;
        int band = static_cast<int>(t);
        float frac = t - band;
        for (int x = 0; x < width; ++x) {
            int b = band + ((frac > 0.75f && (x + y) % 2 == 0) ? 1 : 0);
            // Dividing by kBands - 1 makes the first band exactly the top colour and the last
            // exactly the bottom one. The minimum stops the dither in the last band from asking
            // for a ninth.
            eng::Color c =
                eng::Color::Lerp(Palette::kSkyTop, Palette::kSkyBottom,
                                 static_cast<float>(std::min(b, kBands - 1)) / (kBands - 1));
            img.rgba[y * width + x] = PackRgba(c);
        }
    }
    return img;
}

eng::Image Hills(int width, int height) {
    eng::Image img = Blank(width, height);
    const Ellipse far[] = {{0.05f, 0.75f, 0.22f, 0.55f},
                           {0.35f, 0.85f, 0.25f, 0.5f},
                           {0.68f, 0.7f, 0.2f, 0.6f},
                           {0.95f, 0.8f, 0.22f, 0.5f}};
    const Ellipse near[] = {
        {0.18f, 1.05f, 0.26f, 0.5f}, {0.55f, 1.1f, 0.3f, 0.45f}, {0.88f, 1.0f, 0.2f, 0.45f}};
    // Far hills go first so that the near ones cover them.
    for (const Ellipse& e : far) Fill(img, e, PackRgba(Palette::kFarHills));
    for (const Ellipse& e : near) Fill(img, e, PackRgba(Palette::kGrass));
    // A band of ground under the hills, so the picture has no hole at its bottom edge.
    for (int y = height * 9 / 10; y < height; ++y)
        for (int x = 0; x < width; ++x) img.rgba[y * width + x] = PackRgba(Palette::kDeepGreen);
    return img;
}

eng::Image Cloud() {
    eng::Image img = Blank(32, 14);
    const Ellipse puffs[] = {{0.3f, 0.62f, 0.22f, 0.36f},
                             {0.52f, 0.45f, 0.22f, 0.45f},
                             {0.74f, 0.62f, 0.2f, 0.34f},
                             {0.5f, 0.8f, 0.42f, 0.2f}};
    for (const Ellipse& e : puffs) Fill(img, e, PackRgba(Palette::kWhite));
    return img;
}

}  // namespace cd::Art::Backdrop

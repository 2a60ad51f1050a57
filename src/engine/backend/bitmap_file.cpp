/*
 * Loads a PNG at a reduced size and saves a bitmap as an opaque PNG. ReadPng works out in advance
 * which source columns and rows each target pixel needs, pulls the rows from PngRows in file
 * order, and mixes two pixels from each of two rows. Colours are multiplied by their alpha on
 * reading, before that mixing, so the colours of clear pixels do not bleed into the edges.
 */
#include <SDL_image.h>
#include <png.h>

#include <cstring>

#include "engine/backend/sdl.h"
#include "engine/draw/bitmap.h"

namespace hx {
namespace {

// Reads a PNG file row by row, so that a page never lies in memory at its full size.
class PngRows {
public:
    // libpng keeps a pointer to this object for its error function, so the object must stay where
    // it was built.
    explicit PngRows(const std::filesystem::path& path)
        : name(path), file(std::fopen(path.c_str(), "rb"), std::fclose) {
        if (!file) Fail(std::strerror(errno));
        const auto fail = [](png_struct* png, const char* problem) {
            static_cast<PngRows*>(png_get_error_ptr(png))->Fail(problem);
        };
        reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, [](png_struct*, const char*) {});
        reader.info = png_create_info_struct(reader.png);

        png_struct* png = reader.png;
        png_init_io(png, file.get());
        png_read_info(png, reader.info);
        // An interlaced file needs several passes before a row is final, which a single reading
        // row by row cannot give.
        if (png_get_interlace_type(png, reader.info) != PNG_INTERLACE_NONE) Fail("it is interlaced");
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
        size = {png_get_image_width(png, reader.info), png_get_image_height(png, reader.info)};
    }

    void ReadNext(std::span<uint32_t> row) const {
        png_read_row(reader.png, reinterpret_cast<png_byte*>(row.data()), nullptr);
        for (uint32_t& pixel : row) {
            const uint32_t alpha = pixel >> 24;
            // Weights run to 256, so an alpha of 255 becomes 256 and an opaque pixel keeps its
            // colour, while 127 stays 127. The top byte is masked off and the alpha put back
            // unscaled.
            pixel = (Bitmap::Mix(0, pixel, alpha + alpha / 128) & 0xffffff) | alpha << 24;
        }
    }

    glm::ivec2 size{};

private:
    // A member of its own, so that libpng's memory is freed even when the constructor of PngRows
    // throws.
    struct Reader {
        png_struct* png = nullptr;
        png_info* info = nullptr;
        ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    };

    [[noreturn]] void Fail(const char* problem) const {
        throw std::runtime_error("cannot read " + name + ": " + problem);
    }

    std::string name;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    Reader reader;
};

// The two source pixels around the centre of a target pixel, and the second one's weight out of 256.
struct Tap {
    int first;
    int second;
    uint32_t weight;
};

std::vector<Tap> Taps(int sourceLength, int targetLength) {
    std::vector<Tap> taps;
    for (int i = 0; i < targetLength; ++i) {
        // Pixel centres are aligned: from 4 pixels to 2, target 0 falls at 0.5, halfway between
        // sources 0 and 1, with weight 128. The target must not be longer than the source, or the
        // first centre would be negative.
        const double centre = (i + 0.5) * sourceLength / targetLength - 0.5;
        const int first = int(centre);
        taps.push_back({first, std::min(first + 1, sourceLength - 1), uint32_t((centre - first) * 256)});
    }
    return taps;
}

}  // namespace

Bitmap Bitmap::ReadPng(const std::filesystem::path& file, float share) {
    const PngRows rows(file);
    Bitmap bitmap(glm::ivec2(glm::ceil(Vec2(rows.size) * share)));
    const std::vector<Tap> columns = Taps(rows.size.x, bitmap.size.x);

    // Row n lies in slot n % 2. The two rows of a tap are neighbours, or the same one at the last
    // row, so the newest two are enough.
    std::array<std::vector<uint32_t>, 2> lastRows;
    lastRows.fill(std::vector<uint32_t>(rows.size.x));
    int rowsRead = 0;
    uint32_t* target = bitmap.pixels.data();
    for (const Tap row : Taps(rows.size.y, bitmap.size.y)) {
        for (; rowsRead <= row.second; ++rowsRead) rows.ReadNext(lastRows[rowsRead % 2]);
        const uint32_t* upper = lastRows[row.first % 2].data();
        const uint32_t* lower = lastRows[row.second % 2].data();
        for (const auto [left, right, weight] : columns) {
            *target++ = Mix(Mix(upper[left], upper[right], weight), Mix(lower[left], lower[right], weight), row.weight);
        }
    }
    return bitmap;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    const std::string attempt = "write " + file.string();
    // The surface borrows the bitmap's pixels, and the conversion only reads them, hence the cast.
    const auto view = sdl::Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), size.x, size.y,
                                                                  32, BytesPerRow(), SDL_PIXELFORMAT_ARGB8888),
                               attempt);
    const auto opaque = sdl::Own(SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0), attempt);
    if (IMG_SavePNG(opaque.get(), file.c_str()) != 0) sdl::Fail(attempt);
}

}  // namespace hx

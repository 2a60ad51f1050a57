#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hx {

// The header of a PNG file in memory, with the palette and the transparency if they follow it directly. No image data
// is decoded and no checksum verified.
class PngFormat {
public:
    using Bytes = std::span<const uint8_t>;

    enum class ColorType { Grayscale = 0, TrueColor = 2, IndexColor = 3, GrayscaleAlpha = 4, TrueColorAlpha = 6 };

    struct RGB {
        uint8_t r, g, b;
    };
    struct Chunk {
        // Of its data, and of all of it.
        int Length = 0;
        int size = 0;
        std::string ChunkType;
        std::array<uint8_t, 4> CRC{};
    };
    struct ImageHeader : Chunk {
        int width = 0, height = 0;
        uint8_t bitDepth = 0;
        ColorType colorType{};
        uint8_t compress = 0, filter = 0, inter = 0;
    };
    struct Palette : Chunk {
        std::vector<RGB> rgbs;
    };
    struct Transparency : Chunk {
        std::vector<int> alphas;
    };

    // Throws a std::runtime_error without the signature or a whole header.
    explicit PngFormat(Bytes buf);

    ImageHeader imageHeader;
    std::optional<Palette> palette;
    std::optional<Transparency> transparency;

    // The index after the signature if it stands at `addr`, or else -1.
    static int CheckSignature(Bytes buf, int addr, Bytes sig);
    // Both throw when the number does not lie within the bytes.
    static int ToInt32(Bytes value, int startIndex, bool isLittle);
    static int ToInt16(Bytes value, int startIndex, bool isLittle);
};

}  // namespace hx

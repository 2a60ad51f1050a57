/*
 * Reads the leading chunks of a PNG into structs. The constructor checks the signature and then
 * reads header, palette and transparency at a running index, which moves on by the full size of
 * each chunk that was read. ReadChunk handles what the chunks share, and its reads are bounded by
 * Slice. A failure in the header leaves the constructor as an exception, while one in the other
 * two leaves an empty optional.
 */
#include "framework/png_format.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "engine/core/log.h"

namespace hx {
namespace {

using Bytes = PngFormat::Bytes;

constexpr std::array<uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The length, the type and the CRC take four bytes each around the data, so a header chunk with 13
// bytes of data fills 25.
constexpr int chunkOverhead = 12;
constexpr int headerLength = 13;

// Every read goes through here, so no length in the file can lead outside it.
Bytes Slice(Bytes bytes, int64_t start, int64_t length) {
    // The sum is made in 64 bits and so cannot overflow for int arguments. The INT_MAX limit keeps
    // the end of each slice within the int offsets used by the callers.
    if (start < 0 || length < 0 || start + length > std::min<int64_t>(std::ssize(bytes), INT_MAX)) {
        throw std::runtime_error("the PNG data ends too early");
    }
    return bytes.subspan(start, length);
}

uint32_t ToUnsigned(Bytes bytes, bool isLittle) {
    uint32_t value = 0;
    // Starts at the most significant byte: 01 02 gives 258, or 513 when little-endian.
    for (size_t i = 0; i < bytes.size(); ++i) value = value << 8 | bytes[isLittle ? bytes.size() - 1 - i : i];
    return value;
}

// Fills in what all chunks have, and gives the chunk's data.
Bytes ReadChunk(Bytes buf, int start, std::string_view type, const char* wrongType, PngFormat::Chunk& chunk) {
    chunk.Length = PngFormat::ToInt32(buf, start, false);
    const Bytes typeBytes = Slice(buf, start + 4, 4);
    chunk.ChunkType.assign(typeBytes.begin(), typeBytes.end());
    if (chunk.ChunkType != type) throw std::runtime_error(wrongType);

    // A length with its top bit set has become negative and is refused here. This must come before
    // the CRC is read, as it proves that start + 8 + Length fits in an int.
    const Bytes data = Slice(buf, start + 8, chunk.Length);
    std::ranges::copy(Slice(buf, start + 8 + chunk.Length, 4), chunk.CRC.begin());
    chunk.size = chunk.Length + chunkOverhead;
    return data;
}

PngFormat::ImageHeader ReadHeader(Bytes buf, int start) {
    PngFormat::ImageHeader header;
    // A shorter header throws, and bytes beyond the 13 are ignored, though they still count in the
    // chunk's size.
    const Bytes data = Slice(ReadChunk(buf, start, "IHDR", "Header Sig Error", header), 0, headerLength);
    header.width = PngFormat::ToInt32(data, 0, false);
    header.height = PngFormat::ToInt32(data, 4, false);
    header.bitDepth = data[8];
    header.colorType = static_cast<PngFormat::ColorType>(data[9]);
    header.compress = data[10];
    header.filter = data[11];
    header.inter = data[12];
    Log::Info("img: {0}: ({1}, {2}), {3:X}{4:X}{5:X}{6:X}", header.Length, header.width, header.height, header.CRC[0],
              header.CRC[1], header.CRC[2], header.CRC[3]);
    return header;
}

PngFormat::Palette ReadPalette(Bytes buf, int start) {
    PngFormat::Palette palette;
    const Bytes data = ReadChunk(buf, start, "PLTE", "Palette Sig Error", palette);
    // One or two bytes left over after the last full triple are dropped.
    for (size_t i = 0; i + 3 <= data.size(); i += 3) palette.rgbs.push_back({data[i], data[i + 1], data[i + 2]});
    if (palette.rgbs.empty()) throw std::runtime_error("the palette is empty");
    const auto [r, g, b] = palette.rgbs.front();
    Log::Info("palette: {0}, [0]:({1},{2},{3})", palette.rgbs.size(), r, g, b);
    return palette;
}

PngFormat::Transparency ReadTransparency(Bytes buf, int start, bool isIndexed) {
    PngFormat::Transparency chunk;
    const Bytes data = ReadChunk(buf, start, "tRNS", "Transparency Sig Error", chunk);
    // Indexed images have one alpha byte for each palette entry, others have two-byte samples: six
    // bytes for a true-colour image give three numbers.
    const int step = isIndexed ? 1 : 2;
    for (int i = 0; i + step <= chunk.Length; i += step) {
        chunk.alphas.push_back(isIndexed ? data[i] : PngFormat::ToInt16(data, i, false));
    }
    if (chunk.alphas.empty()) throw std::runtime_error("the transparency is empty");
    Log::Info("transparency: {0}, [0]:{1}", chunk.Length, chunk.alphas.front());
    return chunk;
}

template <class Read>
auto ReadOptional(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const std::runtime_error& failure) {
        // A chunk of another type also ends up here, so this is the ordinary course for an image
        // without a palette or transparency.
        Log::Info(failure.what());
        return std::nullopt;
    }
}

}  // namespace

PngFormat::PngFormat(Bytes buf) {
    int next = CheckSignature(buf, 0, signature);
    if (next < 0) throw std::runtime_error("this is no PNG data");
    imageHeader = ReadHeader(buf, next);
    next += imageHeader.size;

    palette = ReadOptional([&] { return ReadPalette(buf, next); });
    // Without a palette the index stays, and the transparency is looked for in the same place.
    if (palette) next += palette->size;
    const bool isIndexed = imageHeader.colorType == ColorType::IndexColor;
    transparency = ReadOptional([&] { return ReadTransparency(buf, next, isIndexed); });
}

int PngFormat::CheckSignature(Bytes buf, int addr, Bytes sig) {
    // This has to be settled before subspan, whose behaviour is undefined for a range outside the
    // span.
    const bool fits = addr >= 0 && addr + std::ssize(sig) <= std::ssize(buf);
    return fits && std::ranges::equal(buf.subspan(addr, sig.size()), sig) ? addr + int(sig.size()) : -1;
}

int PngFormat::ToInt32(Bytes value, int startIndex, bool isLittle) {
    return static_cast<int32_t>(ToUnsigned(Slice(value, startIndex, 4), isLittle));
}

int PngFormat::ToInt16(Bytes value, int startIndex, bool isLittle) {
    // The sign is kept, so ff ff gives -1.
    return static_cast<int16_t>(ToUnsigned(Slice(value, startIndex, 2), isLittle));
}

}  // namespace hx

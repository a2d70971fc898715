/*
 * Reads, builds, edits and writes uncompressed BMP pictures held in one memory block laid out as a
 * 40-byte info header, a colour table and padded pixel rows, bottom row first. Reading checks the
 * headers and the length of the data before anything large is allocated, then stores a header
 * rewritten to match the block. The pixel functions find a row from its distance to the bottom
 * and, up to 8 bits per pixel, go through the colour table. Width, height and colour count are
 * kept beside the block and change together with it, since the offsets are computed from them.
 */
#include "CDibFile.h"

#include "AtomicFile.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>

namespace {
// Limits on what a file may ask us to allocate.
constexpr int kMaxSide = 32768;
// 256 MiB, counted over the padded pixel rows. The sum is done in 64 bits, because two sides
// within the limit can still multiply past what an int holds.
constexpr std::int64_t kMaxImageBytes = std::int64_t{256} << 20;
// Info header sizes whose first 40 bytes are the classic header; the rest
// (colour masks, colour space) is skipped.
constexpr std::uint32_t kKnownHeaderSizes[] = {40, 52, 56, 108, 124};
constexpr std::uint16_t kBitmapType = 0x4D42; // "BM"

// BMP numbers are little-endian; putting them together byte by byte works at any alignment and on
// any host byte order.
std::uint16_t Get16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

std::uint32_t Get32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

void Put16(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::uint8_t* at, std::uint32_t value)
{
    Put16(at, value);
    Put16(at + 2, value >> 16);
}

// Bytes in a row, rounded up to a multiple of 4. A 24-bit row of 5 pixels has 120 bits: (120 + 31)
// / 32 = 4 words, so 16 bytes, of which 15 carry pixels.
std::int64_t StrideOf(int width, int bitsPerPixel)
{
    return (static_cast<std::int64_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

// The count check makes a partly filled buffer a failure, so callers may use the bytes whenever
// this returns true.
bool ReadBytes(std::istream& in, void* to, std::int64_t count)
{
    in.read(static_cast<char*>(to), static_cast<std::streamsize>(count));
    return in && in.gcount() == count;
}

bool SkipBytes(std::istream& in, std::int64_t count)
{
    if (count == 0)
        return true;
    in.ignore(static_cast<std::streamsize>(count));
    return in && in.gcount() == count;
}

// Bytes left in the stream, or -1 when the stream cannot tell.
std::int64_t RemainingBytes(std::istream& in)
{
    const std::istream::pos_type here = in.tellg();
    if (here < 0)
        return -1;
    // Measuring moves the read position to the end, so it is put back before the result is judged;
    // the reader goes on from there.
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.tellg();
    in.seekg(here);
    if (end < 0 || !in)
        return -1;
    return static_cast<std::int64_t>(end - here);
}
}

int ColourTableSize(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    case 24:
        return 0;
    default:
        return -1;
    }
}

int BitsPerPixelForColours(int colourCount)
{
    if (colourCount == 0)
        return 24;
    if (colourCount <= 2)
        return 1;
    if (colourCount <= 16)
        return 4;
    if (colourCount <= 256)
        return 8;
    return 24;
}

CDibFile::CDibFile(const char* fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (in)
        Read(in);
}

CDibFile::CDibFile(int width, int height, int colourCount)
{
    // The sides are limited before the size is computed, and a refused size leaves the members at
    // their defaults, which is the empty state.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || colourCount < 0)
        return;
    const int bits = BitsPerPixelForColours(colourCount);
    const std::int64_t imageSize = StrideOf(width, bits) * height;
    if (imageSize > kMaxImageBytes)
        return;
    // Zero filling leaves every header field not set below at 0, including the compression field
    // that Read requires to be 0.
    m_block.assign(static_cast<std::size_t>(kInfoHeaderSize + std::int64_t{colourCount} * 4 + imageSize), 0);
    std::uint8_t* header = m_block.data();
    Put32(header, kInfoHeaderSize);
    Put32(header + 4, static_cast<std::uint32_t>(width));
    Put32(header + 8, static_cast<std::uint32_t>(height));
    Put16(header + 12, 1);
    Put16(header + 14, static_cast<std::uint32_t>(bits));
    Put32(header + 20, static_cast<std::uint32_t>(imageSize));
    Put32(header + 32, static_cast<std::uint32_t>(colourCount));
    m_colourCount = colourCount;
    m_width = width;
    m_height = height;
}

void CDibFile::Clear()
{
    m_block.clear();
    m_block.shrink_to_fit();
    m_colourCount = 0;
    m_width = 0;
    m_height = 0;
}

// The depth is read from the header in the block, so an empty DIB, which has none, answers 0 and
// its stride also comes out as 0.
int CDibFile::GetBitsPerPixel() const
{
    return IsEmpty() ? 0 : Get16(m_block.data() + 14);
}

int CDibFile::GetStride() const
{
    return static_cast<int>(StrideOf(m_width, GetBitsPerPixel()));
}

// Works from the old content being dropped first to the new members being set last, so each
// refusal on the way leaves an empty DIB. The info header goes through a local array until its
// sizes have been checked.
bool CDibFile::Read(std::istream& in)
{
    Clear();
    std::uint8_t fileHeader[kFileHeaderSize];
    if (!ReadBytes(in, fileHeader, kFileHeaderSize) || Get16(fileHeader) != kBitmapType)
        return false;
    const std::int64_t bitsOffset = Get32(fileHeader + 10);

    std::uint8_t info[kInfoHeaderSize];
    if (!ReadBytes(in, info, kInfoHeaderSize))
        return false;
    const std::uint32_t headerSize = Get32(info);
    if (std::find(std::begin(kKnownHeaderSizes), std::end(kKnownHeaderSizes), headerSize) ==
        std::end(kKnownHeaderSizes))
        return false;
    const auto width = static_cast<std::int32_t>(Get32(info + 4));
    const auto height = static_cast<std::int32_t>(Get32(info + 8));
    const int bits = Get16(info + 14);
    const auto colourUse = static_cast<std::int32_t>(Get32(info + 32));
    const int tableSize = ColourTableSize(bits);
    // One plane, uncompressed, a depth we know; rows stored bottom-up (a
    // negative height would mean top-down rows, which we do not take).
    if (Get16(info + 12) != 1 || Get32(info + 16) != 0 || tableSize < 0)
        return false;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || colourUse < 0)
        return false;
    const std::int64_t imageSize = StrideOf(width, bits) * height;
    if (imageSize > kMaxImageBytes)
        return false;
    // A stated count is used only if the depth can hold it, otherwise the full table is assumed.
    // At 8 bits, 16 stays 16, while 0 or 300 gives 256; at 24 bits the result is 0 and any table
    // in the file falls into the gap.
    const int colourCount = colourUse != 0 && colourUse <= tableSize ? colourUse : tableSize;

    // The bits may start further out than the colour table ends, never inside it.
    const std::int64_t tableEnd = kFileHeaderSize + std::int64_t{headerSize} + std::int64_t{colourCount} * 4;
    if (bitsOffset != 0 && bitsOffset < tableEnd)
        return false;
    // An offset of 0 is taken to mean that the pixels follow the table directly.
    const std::int64_t gap = bitsOffset != 0 ? bitsOffset - tableEnd : 0;
    // Counted from just behind the 40 header bytes already read: the rest of a longer header, the
    // table, the gap and the pixels.
    const std::int64_t needed = (headerSize - kInfoHeaderSize) + std::int64_t{colourCount} * 4 + gap + imageSize;
    const std::int64_t remaining = RemainingBytes(in);
    // Turns away a short file before the block is allocated. When the stream cannot tell its
    // length, the reads below find the shortage instead.
    if (remaining >= 0 && remaining < needed)
        return false;

    if (!SkipBytes(in, headerSize - kInfoHeaderSize))
        return false;
    std::vector<std::uint8_t> block(static_cast<std::size_t>(kInfoHeaderSize + colourCount * 4 + imageSize));
    std::copy(info, info + kInfoHeaderSize, block.data());
    // The copied header may state a longer size, no image size or another colour count. These
    // three fields are set to what the block holds, as Write sends it out unchanged.
    Put32(block.data(), kInfoHeaderSize);
    Put32(block.data() + 20, static_cast<std::uint32_t>(imageSize));
    Put32(block.data() + 32, static_cast<std::uint32_t>(colourCount));
    if (!ReadBytes(in, block.data() + kInfoHeaderSize, std::int64_t{colourCount} * 4) || !SkipBytes(in, gap) ||
        !ReadBytes(in, block.data() + kInfoHeaderSize + colourCount * 4, imageSize))
        return false;

    m_block = std::move(block);
    m_colourCount = colourCount;
    m_width = width;
    m_height = height;
    return true;
}

// An empty DIB is refused before the file is touched, so an existing picture stays as it is.
bool CDibFile::WriteFile(const char* fileName) const
{
    if (IsEmpty())
        return false;
    return WriteFileAtomically(fileName, [this](std::ostream& out) { return Write(out); });
}

bool CDibFile::Write(std::ostream& out) const
{
    if (IsEmpty())
        return false;
    std::uint8_t fileHeader[kFileHeaderSize] = {};
    Put16(fileHeader, kBitmapType);
    Put32(fileHeader + 2, static_cast<std::uint32_t>(kFileHeaderSize + m_block.size()));
    // Where the pixels start in the file. With 256 colours that is 14 + 40 + 1024 = 1078.
    Put32(fileHeader + 10, static_cast<std::uint32_t>(kFileHeaderSize + BitsOffset()));
    out.write(reinterpret_cast<const char*>(fileHeader), kFileHeaderSize);
    out.write(reinterpret_cast<const char*>(m_block.data()), static_cast<std::streamsize>(m_block.size()));
    return static_cast<bool>(out);
}

// Rows are stored bottom first: in a picture 10 high, y = 0 is the tenth stored row and y = 9 lies
// right behind the colour table.
std::size_t CDibFile::RowStart(int y) const
{
    return static_cast<std::size_t>(BitsOffset()) + static_cast<std::size_t>(m_height - 1 - y) * GetStride();
}

ColourRef CDibFile::GetColourAt(int x, int y) const
{
    if (IsEmpty() || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return MakeColour(0, 0, 0);
    const std::uint8_t* row = m_block.data() + RowStart(y);
    int index = 0;
    switch (GetBitsPerPixel()) {
    case 24:
        // Stored as blue, green, red, hence the reversed order; 24-bit pixels return here without
        // using the table.
        return MakeColour(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    case 8:
        index = row[x];
        break;
    case 4:
        // Two pixels share a byte, the left one in the high half.
        index = (x % 2 == 0) ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
        break;
    default:
        // Eight pixels share a byte, the leftmost in the top bit. For x = 10 that is byte 1
        // shifted right by 5.
        index = (row[x / 8] >> (7 - x % 8)) & 1;
        break;
    }
    // A table may be shorter than the depth allows, so a pixel can name an entry that does not
    // exist; reading it would run into the pixel rows.
    if (index >= m_colourCount)
        return MakeColour(0, 0, 0);
    const std::uint8_t* entry = GetColourTable() + 4 * index;
    return MakeColour(entry[2], entry[1], entry[0]);
}

bool CDibFile::SetColourAt(int x, int y, ColourRef colour)
{
    if (IsEmpty() || GetBitsPerPixel() != 24 || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    std::uint8_t* pixel = m_block.data() + RowStart(y) + 3 * x;
    pixel[0] = static_cast<std::uint8_t>(BlueOf(colour));
    pixel[1] = static_cast<std::uint8_t>(GreenOf(colour));
    pixel[2] = static_cast<std::uint8_t>(RedOf(colour));
    return true;
}

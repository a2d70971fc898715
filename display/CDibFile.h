#pragma once

#include "Colour.h"

#include <cstdint>
#include <iosfwd>
#include <vector>

// Colour-table entries for a bit depth: 2, 16 or 256, 0 for 24 bits (no
// table), -1 for a depth the reader does not take.
int ColourTableSize(int bitsPerPixel);
// The depth that holds a colour count: 0 gives 24, up to 2 gives 1, up to 16
// gives 4, up to 256 gives 8, more gives 24.
int BitsPerPixelForColours(int colourCount);

// A device-independent bitmap in memory, read from and written to BMP files:
// one block holding the 40-byte info header, the colour table (blue, green,
// red, reserved per entry) and the pixel rows, bottom row first, each padded
// to 4 bytes. An empty DIB has no block.
//
// The block's header always tells the truth about it: size 40, the colour
// count in biClrUsed and the real image size in biSizeImage, so whatever is
// read can be written back whole.
class CDibFile {
public:
    CDibFile() = default; // empty
    // Reads the named BMP file; the DIB stays empty when the file cannot be
    // opened or is refused.
    explicit CDibFile(const char* fileName);
    // A blank DIB: depth from BitsPerPixelForColours, a zeroed colour table
    // and pixels for the caller to fill. Empty when a side is below 1, the
    // count is negative, or the image would be too large.
    CDibFile(int width, int height, int colourCount);
    CDibFile(const CDibFile&) = delete;
    CDibFile& operator=(const CDibFile&) = delete;

    // Reads one BMP image; false (and empty) on a bad or cut-short file.
    bool Read(std::istream& in);
    // Replaces the file only once the whole picture is written.
    bool WriteFile(const char* fileName) const;
    // False for an empty DIB or a failed stream.
    bool Write(std::ostream& out) const;

    bool IsEmpty() const { return m_block.empty(); }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetBitsPerPixel() const;
    int GetColourCount() const { return m_colourCount; }
    int GetStride() const;
    int GetImageSize() const { return GetStride() * m_height; }

    const std::uint8_t* GetInfoHeader() const { return m_block.data(); }
    const std::uint8_t* GetColourTable() const { return m_block.data() + kInfoHeaderSize; }
    std::uint8_t* GetColourTable() { return m_block.data() + kInfoHeaderSize; }
    const std::uint8_t* GetBits() const { return m_block.data() + BitsOffset(); }
    std::uint8_t* GetBits() { return m_block.data() + BitsOffset(); }

    // The colour of pixel (x, y), y counted from the top row; black outside.
    ColourRef GetColourAt(int x, int y) const;
    // Sets a pixel of a 24-bit DIB; false for other depths or outside.
    bool SetColourAt(int x, int y, ColourRef colour);

    static constexpr int kInfoHeaderSize = 40;
    static constexpr int kFileHeaderSize = 14;

private:
    void Clear();
    int BitsOffset() const { return kInfoHeaderSize + m_colourCount * 4; }
    // Pixel (x, y) from the top: the first byte of its row.
    std::size_t RowStart(int y) const;

    std::vector<std::uint8_t> m_block;
    int m_colourCount = 0;
    int m_width = 0;
    int m_height = 0;
};

/*
 * Checks how CDibFile reads, writes and addresses uncompressed BMP pictures. CBmpLayout turns a
 * set of header fields into file bytes; tests change some fields, pass the bytes to Read through
 * ReadInto or ReadFromPipe, then look at pixels, colour counts or what Written gives back. Image
 * bytes in a layout count up from 0, so a byte taken from the wrong place shows itself. The
 * refusal tests also demand that a failed Read leaves the dib empty, whatever it held before.
 */
#include "BitmapFunctions.h"
#include "CDibFile.h"
#include "CPaletteObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The fields of a BMP file as a test wants them; Bytes() lays them out.
struct CBmpLayout {
    std::string type = "BM";
    std::int64_t bitsOffset = -1; // -1: right behind the table
    std::uint32_t headerSize = 40;
    std::int32_t width = 3;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::int32_t colourUse = 0;
    int tableEntries = 0;    // entries written, each (i, 2i, 3i, 0)
    int gapBytes = 0;        // bytes between table and bits when the offset is automatic
    std::int64_t bitsBytes = -1; // -1: the full image, each byte its index
    std::size_t cutTo = std::string::npos;

    // Writes the 14-byte file header, the info header, the table, the gap and the image in that
    // order, then applies the cut. The defaults give 54 header bytes and two rows of 12, so 78
    // bytes.
    std::string Bytes() const
    {
        std::string out;
        // Little-endian, lowest byte first: put(54, 4) appends 36 00 00 00 in hex.
        const auto put = [&out](std::uint64_t value, int size) {
            for (int i = 0; i < size; ++i)
                out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        // Rows are padded to a multiple of 4 bytes: width 3 at 24 bits is 72 bits, (72 + 31) / 32
        // = 3 words, so 12 bytes. The 64-bit arithmetic keeps very wide layouts from overflowing.
        const std::int64_t stride = (static_cast<std::int64_t>(width) * bits + 31) / 32 * 4;
        const std::int64_t image = bitsBytes >= 0 ? bitsBytes : stride * std::max(height, 0);
        const std::int64_t offset = bitsOffset >= 0 ? bitsOffset : 14 + headerSize + tableEntries * 4 + gapBytes;
        out += type;
        // The stated file size is summed from the parts, so it ignores cutTo: a shortened file
        // still claims its full length.
        put(14 + headerSize + tableEntries * 4 + gapBytes + image, 4);
        put(0, 4);
        put(static_cast<std::uint64_t>(offset), 4);
        put(headerSize, 4);
        // The cast keeps the bit pattern of a negative size, so -3 is stored as FD FF FF FF.
        put(static_cast<std::uint32_t>(width), 4);
        put(static_cast<std::uint32_t>(height), 4);
        put(planes, 2);
        put(bits, 2);
        put(compression, 4);
        put(imageSize, 4);
        put(0, 8);
        put(static_cast<std::uint32_t>(colourUse), 4);
        put(0, 4);
        // Only the header sizes a file may really have are padded out.
        out.append(headerSize > 40 && headerSize <= 124 ? headerSize - 40 : 0, '\x55');
        // In file order the bytes are blue, green, red and a spare, so entry 1 reads as red 3,
        // green 2, blue 1. The remainders keep each part in its own byte: entry 200 is 200, 144,
        // 88.
        for (int i = 0; i < tableEntries; ++i)
            put(static_cast<std::uint32_t>(i | (2 * i % 256) << 8 | (3 * i % 256) << 16), 4);
        out.append(gapBytes, '\x77');
        for (std::int64_t i = 0; i < image; ++i)
            out.push_back(static_cast<char>(i & 0xFF));
        return cutTo == std::string::npos ? out : out.substr(0, cutTo);
    }
};

bool ReadInto(CDibFile& dib, const std::string& bytes)
{
    std::istringstream in(bytes);
    return dib.Read(in);
}

// Bytes that can only be read in order, as from a pipe: the stream cannot
// tell how much is left.
class CPipeBuffer : public std::stringbuf {
public:
    explicit CPipeBuffer(const std::string& bytes) : std::stringbuf(bytes, std::ios::in) {}

protected:
    // With -1 from both overrides, tellg gives -1 and seekg sets the fail bit, so Read can succeed
    // on this buffer only by reading forward.
    pos_type seekoff(off_type, std::ios::seekdir, std::ios::openmode) override { return pos_type(off_type(-1)); }
    pos_type seekpos(pos_type, std::ios::openmode) override { return pos_type(off_type(-1)); }
};

bool ReadFromPipe(CDibFile& dib, const std::string& bytes)
{
    // The stream holds only a pointer to the buffer, so the buffer is declared first and outlives
    // it.
    CPipeBuffer pipe(bytes);
    std::istream in(&pipe);
    return dib.Read(in);
}

std::string Written(const CDibFile& dib)
{
    std::ostringstream out;
    // An ASSERT macro returns without a value and so cannot stand in a function that returns a
    // string; after a failed Write the test goes on with whatever was put out.
    EXPECT_TRUE(dib.Write(out));
    return out.str();
}

// Reads back what put(value, 4) lays down, highest byte first. The cast to an unsigned byte stops
// values from 0x80 up being sign-extended into the higher bits. The caller must make sure that at
// + 4 bytes exist.
std::uint32_t Field32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}
}

TEST(CDibFile, DepthTables)
{
    // 0 means a supported depth without a table, -1 a depth that is not supported; the two must
    // stay distinct.
    EXPECT_EQ(ColourTableSize(1), 2);
    EXPECT_EQ(ColourTableSize(4), 16);
    EXPECT_EQ(ColourTableSize(8), 256);
    EXPECT_EQ(ColourTableSize(24), 0);
    EXPECT_EQ(ColourTableSize(16), -1);
    EXPECT_EQ(ColourTableSize(32), -1);
    // The counts sit on both sides of each step: 2 colours still fit 1 bit, 3 need 4 bits, 17 need
    // 8, and 257 are too many for a table.
    const int counts[][2] = {{0, 24}, {1, 1}, {2, 1}, {3, 4}, {16, 4}, {17, 8}, {256, 8}, {257, 24}};
    for (const auto& [count, bits] : counts)
        EXPECT_EQ(BitsPerPixelForColours(count), bits) << count;
}

TEST(CDibFile, RoundTripsAtEveryDepth)
{
    struct Case {
        int colourCount;
        int width; // odd widths exercise the row padding
        int height;
        int expectBits;
    };
    // Each row needs padding: 13 pixels at 1 bit take 2 bytes of 4, 5 at 4 bits take 3 of 4, 7 at
    // 8 bits take 7 of 8, and 10 at 24 bits take 30 of 32.
    const Case cases[] = {{2, 13, 3, 1}, {16, 5, 4, 4}, {256, 7, 3, 8}, {0, 10, 3, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectBits);
        CDibFile original(c.width, c.height, c.colourCount);
        ASSERT_FALSE(original.IsEmpty());
        EXPECT_EQ(original.GetBitsPerPixel(), c.expectBits);
        // Red equals the index, so no two entries are alike and a wrong index changes the colour.
        // The 24-bit case has no table and skips the loop.
        for (int i = 0; i < c.colourCount; ++i) {
            original.GetColourTable()[4 * i] = static_cast<std::uint8_t>(255 - i);
            original.GetColourTable()[4 * i + 1] = static_cast<std::uint8_t>(i * 7);
            original.GetColourTable()[4 * i + 2] = static_cast<std::uint8_t>(i);
        }
        // 37 is odd, so the pattern runs through all 256 byte values before it repeats, and a
        // shifted row or byte does not match by chance.
        for (int i = 0; i < original.GetImageSize(); ++i)
            original.GetBits()[i] = static_cast<std::uint8_t>(i * 37 + 11);

        const std::string bytes = Written(original);
        CDibFile read;
        ASSERT_TRUE(ReadInto(read, bytes));
        EXPECT_EQ(read.GetWidth(), c.width);
        EXPECT_EQ(read.GetHeight(), c.height);
        EXPECT_EQ(read.GetBitsPerPixel(), c.expectBits);
        EXPECT_EQ(read.GetColourCount(), c.colourCount);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(read.GetColourAt(x, y), original.GetColourAt(x, y)) << x << "," << y;
        // Comparing whole files also covers the headers and the table, which the pixel loop sees
        // only in part.
        EXPECT_EQ(Written(read), bytes);
    }
}

TEST(CDibFile, PixelsAreAddressedFromTheTopRow)
{
    // 1-bit, 2 x 2: the file's first row is the bottom one.
    CBmpLayout layout;
    layout.bits = 1;
    layout.width = 2;
    layout.tableEntries = 2;
    std::string bytes = layout.Bytes();
    // Two pixels at 1 bit still take a 4-byte row, so the two rows are the last 8 bytes of the
    // file.
    const std::size_t bits = bytes.size() - 8;
    // The highest bit is the leftmost pixel: 0x80 sets x = 0 and 0x40 sets x = 1.
    bytes[bits] = static_cast<char>(0x80);    // bottom row: 1 0
    bytes[bits + 4] = static_cast<char>(0x40); // top row: 0 1
    CDibFile dib;
    ASSERT_TRUE(ReadInto(dib, bytes));
    const ColourRef zero = MakeColour(0, 0, 0);
    const ColourRef one = MakeColour(3, 2, 1);
    EXPECT_EQ(dib.GetColourAt(0, 0), zero);
    EXPECT_EQ(dib.GetColourAt(1, 0), one);
    EXPECT_EQ(dib.GetColourAt(0, 1), one);
    EXPECT_EQ(dib.GetColourAt(1, 1), zero);
}

TEST(CDibFile, ColourCountFollowsTheDepthAndColoursUsed)
{
    struct Case {
        std::uint16_t bits;
        std::int32_t colourUse;
        int tableEntries;
        int expectCount;
    };
    // 0 colours used stands for the full table of the depth, 300 is held to the 256 that 8 bits
    // can address, and 16 gives a table shorter than the depth allows.
    const Case cases[] = {{8, 0, 256, 256}, {8, 300, 256, 256}, {8, 16, 16, 16}, {4, 0, 16, 16}, {24, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colourUse);
        CBmpLayout layout;
        layout.bits = c.bits;
        layout.colourUse = c.colourUse;
        layout.tableEntries = c.tableEntries;
        CDibFile dib;
        ASSERT_TRUE(ReadInto(dib, layout.Bytes()));
        EXPECT_EQ(dib.GetColourCount(), c.expectCount);
        EXPECT_EQ(MakeDibPalette(dib, 0)->GetEntries().size(), static_cast<std::size_t>(c.expectCount));
    }
}

TEST(CDibFile, BitsAreReadFromTheirOffset)
{
    // Bits further out than the table: the gap is skipped.
    CBmpLayout spaced;
    // There is no table at 24 bits, so the gap fills bytes 54 to 59 and the image starts at 60.
    // Reading from 54 would give the filler 0x77 instead of 0.
    spaced.gapBytes = 6;
    CDibFile dib;
    ASSERT_TRUE(ReadInto(dib, spaced.Bytes()));
    EXPECT_EQ(dib.GetBits()[0], 0);
    EXPECT_EQ(dib.GetBits()[5], 5);
    // An offset of 0: the bits follow the table.
    CBmpLayout zero;
    zero.bitsOffset = 0;
    ASSERT_TRUE(ReadInto(dib, zero.Bytes()));
    EXPECT_EQ(dib.GetBits()[7], 7);
    // A longer info header is skipped, and written back as the 40-byte one.
    CBmpLayout longer;
    // The 68 extra header bytes hold 0x55 and the image starts at 14 + 108 = 122.
    longer.headerSize = 108;
    ASSERT_TRUE(ReadInto(dib, longer.Bytes()));
    EXPECT_EQ(dib.GetBits()[3], 3);
    EXPECT_EQ(Field32(Written(dib), 14), 40u);
}

TEST(CDibFile, BadFilesAreRefused)
{
    struct Case {
        const char* name;
        CBmpLayout layout;
    };
    std::vector<Case> cases;
    // Starts from a readable 3 x 2 picture at 8 bits, 1086 bytes long, so that what change alters
    // is the reason for the refusal.
    const auto add = [&cases](const char* name, auto change) {
        CBmpLayout layout;
        layout.bits = 8;
        layout.tableEntries = 256;
        change(layout);
        cases.push_back({name, layout});
    };
    add("not BM", [](CBmpLayout& s) { s.type = "MB"; });
    add("two planes", [](CBmpLayout& s) { s.planes = 2; });
    add("compressed", [](CBmpLayout& s) { s.compression = 1; });
    add("negative width", [](CBmpLayout& s) { s.width = -3; });
    add("negative height", [](CBmpLayout& s) { s.height = -2; });
    add("zero width", [](CBmpLayout& s) { s.width = 0; });
    // bitsBytes keeps the test's own string short; the full image would be 2 MiB here and 900
    // million bytes in the next case.
    add("huge width", [](CBmpLayout& s) {
        s.width = 1 << 20;
        s.bitsBytes = 16;
    });
    add("huge image", [](CBmpLayout& s) {
        s.width = 30000;
        s.height = 30000;
        s.bitsBytes = 16;
    });
    add("negative colours used", [](CBmpLayout& s) { s.colourUse = -5; });
    add("core header", [](CBmpLayout& s) { s.headerSize = 12; });
    add("unknown header size", [](CBmpLayout& s) { s.headerSize = 64; });
    // Above 124 Bytes() adds no padding, so the file stays small while its header size and its
    // bits offset, 0x800003FE, point far past the end.
    add("huge header size", [](CBmpLayout& s) { s.headerSize = 0x7FFFFFF0; });
    add("16 bits", [](CBmpLayout& s) {
        s.bits = 16;
        s.tableEntries = 0;
    });
    add("32 bits", [](CBmpLayout& s) {
        s.bits = 32;
        s.tableEntries = 0;
    });
    add("2 bits", [](CBmpLayout& s) { s.bits = 2; });
    // The file ends after 100 of the table's 1024 bytes, that is after 25 of 256 entries.
    add("palette past the end", [](CBmpLayout& s) { s.cutTo = 54 + 100; });
    // Two rows of 4 bytes are needed and 5 bytes are there.
    add("bits past the end", [](CBmpLayout& s) { s.bitsBytes = 5; });
    add("bits offset inside the table", [](CBmpLayout& s) { s.bitsOffset = 54 + 512; });
    add("bits offset past the end", [](CBmpLayout& s) { s.bitsOffset = 1 << 30; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDibFile dib(4, 4, 0); // a previous picture is dropped too
        EXPECT_FALSE(ReadInto(dib, c.layout.Bytes()));
        EXPECT_TRUE(dib.IsEmpty());
    }
}

TEST(CDibFile, CutShortFilesAreRefusedAtEveryLength)
{
    struct Case {
        const char* name;
        std::uint16_t bits;
        int tableEntries;
        int gapBytes;
    };
    const Case cases[] = {{"1 bit", 1, 2, 0}, {"8 bits", 8, 256, 0}, {"24 bits with a gap", 24, 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBmpLayout layout;
        layout.bits = c.bits;
        layout.tableEntries = c.tableEntries;
        layout.gapBytes = c.gapBytes;
        const std::string whole = layout.Bytes();
        CDibFile dib;
        // The whole file must be read both ways first; otherwise the refusals below would prove
        // nothing about the cut.
        ASSERT_TRUE(ReadInto(dib, whole));
        ASSERT_TRUE(ReadFromPipe(dib, whole));
        // The longest cut lacks just the last byte, which in these layouts is row padding, so even
        // incomplete padding must be refused.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(length);
            const std::string cut = whole.substr(0, length);
            EXPECT_FALSE(ReadInto(dib, cut));
            EXPECT_TRUE(dib.IsEmpty());
            EXPECT_FALSE(ReadFromPipe(dib, cut));
            EXPECT_TRUE(dib.IsEmpty());
        }
    }
}

TEST(CDibFile, DamagedHeaderBytesGiveAnEmptyDibOrAPictureThatWritesBack)
{
    // Every byte of both headers and the first table entry set to values
    // that break fields in different ways; whatever is taken must be a
    // whole picture that writes out and reads back the same.
    CBmpLayout layout;
    layout.bits = 8;
    layout.tableEntries = 256;
    const std::string whole = layout.Bytes();
    // 58 is 14 + 40 + 4: file header, info header and one table entry.
    for (std::size_t at = 0; at < 58; ++at) {
        for (const unsigned char value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            SCOPED_TRACE(testing::Message() << "byte " << at << " = " << int{value});
            std::string damaged = whole;
            damaged[at] = static_cast<char>(value);
            for (const bool pipe : {false, true}) {
                CDibFile dib;
                const bool read = pipe ? ReadFromPipe(dib, damaged) : ReadInto(dib, damaged);
                // The result of Read and the state of the dib must agree, whether the damage was
                // accepted or not.
                ASSERT_EQ(read, !dib.IsEmpty());
                if (!read)
                    continue;
                EXPECT_GE(dib.GetWidth(), 1);
                EXPECT_GE(dib.GetHeight(), 1);
                // The comparison starts from the first written file, not from the damaged bytes,
                // because writing may put right fields that reading ignored.
                const std::string bytes = Written(dib);
                CDibFile again;
                ASSERT_TRUE(ReadInto(again, bytes));
                EXPECT_EQ(Written(again), bytes);
            }
        }
    }
}

TEST(CDibFile, MissingFileLeavesTheDibEmpty)
{
    const CDibFile dib("no such folder/no such file.bmp");
    EXPECT_TRUE(dib.IsEmpty());
    std::ostringstream out;
    EXPECT_FALSE(dib.Write(out));
    EXPECT_TRUE(out.str().empty());
}

TEST(CDibFile, BlankDibsAndTheirFiles)
{
    const CDibFile blank(10, 4, 0);
    EXPECT_EQ(blank.GetBitsPerPixel(), 24);
    // Ten pixels of 3 bytes are 30, padded to 32.
    EXPECT_EQ(blank.GetStride(), 32);
    const std::string bytes = Written(blank);
    EXPECT_EQ(bytes.size(), 54u + 4 * 32);
    // In the headers the field at 10 is the bits offset, at 2 the file size and at 34 the image
    // size.
    EXPECT_EQ(Field32(bytes, 10), 54u);
    EXPECT_EQ(Field32(bytes, 2), bytes.size());
    EXPECT_EQ(Field32(bytes, 34), 4u * 32);
    // A size of zero, a negative colour count and an image of 1.2 billion bytes each give an empty
    // dib.
    EXPECT_TRUE(CDibFile(0, 4, 0).IsEmpty());
    EXPECT_TRUE(CDibFile(4, 4, -1).IsEmpty());
    EXPECT_TRUE(CDibFile(20000, 20000, 0).IsEmpty());
}

TEST(CDibFile, FileWithoutImageSizeIsWrittenWithItsPixels)
{
    CBmpLayout layout;
    layout.imageSize = 0; // allowed for uncompressed files
    CDibFile dib;
    ASSERT_TRUE(ReadInto(dib, layout.Bytes()));
    const std::string bytes = Written(dib);
    EXPECT_EQ(bytes.size(), 54u + 2 * 12); // two rows of 9 bytes padded to 12
    // The field that was 0 in the source is filled in from the real image on writing.
    EXPECT_EQ(Field32(bytes, 34), 24u);
    CDibFile again;
    ASSERT_TRUE(ReadInto(again, bytes));
    EXPECT_EQ(again.GetColourAt(0, 1), dib.GetColourAt(0, 1));
    EXPECT_EQ(again.GetBits()[23], 23);
}

TEST(CDibFile, FilesOnDiskRoundTrip)
{
    CDibFile picture(3, 3, 0);
    picture.SetColourAt(2, 0, MakeColour(10, 20, 30));
    // The name is relative, so the test needs a working folder it can write to.
    ASSERT_TRUE(picture.WriteFile("dib-round-trip.bmp"));
    const CDibFile read("dib-round-trip.bmp");
    EXPECT_EQ(read.GetColourAt(2, 0), MakeColour(10, 20, 30));
    EXPECT_FALSE(picture.WriteFile("no such folder/out.bmp"));
    std::remove("dib-round-trip.bmp");
}

TEST(CDibFile, PaletteOfATrueColourDibHasNoEntries)
{
    const CDibFile trueColour(4, 4, 0);
    EXPECT_FALSE(MakeDibPalette(trueColour, 0)->HasEntries());
    CDibFile indexed(4, 4, 16);
    // Entries are 4 bytes with red third, so this is byte 14 of the table.
    indexed.GetColourTable()[4 * 3 + 2] = 200; // red of entry 3
    // The second argument ends up in the flags of the palette entries.
    const auto palette = MakeDibPalette(indexed, 5);
    ASSERT_EQ(palette->GetEntries().size(), 16u);
    EXPECT_EQ(palette->GetEntries()[3].red, 200);
    EXPECT_EQ(palette->GetEntries()[3].flags, 5);
}

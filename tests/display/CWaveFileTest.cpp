/*
 * Builds small wave files from a CWaveLayout and checks what CWaveFile makes of them: the code
 * Open returns, the format it reads, and how Read behaves at the end of the data. Each test sets
 * fields of a layout, turns it into bytes, stores them with Write and opens the path. The same
 * CWaveFile is opened again and again within a test, so one result must not leak into the next.
 */
#include "CWaveFile.h"
#include "WaveBytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {
class CWaveFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& bytes)
    {
        const std::string path = m_folder.filePath("sound.wav").toStdString();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is returned. Every call replaces the previous file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }
    // Declared before m_wave and so destroyed after it, which lets the reader go before its folder
    // is removed.
    QTemporaryDir m_folder;
    CWaveFile m_wave;
};

struct COpenCase {
    const char* name;
    std::function<void(CWaveLayout&)> change;
    unsigned code;
};

TEST_F(CWaveFileTest, OpenAnswersTheCodeOfEachHeader)
{
    // The huge size guards against 32-bit wrap: from offset 44, adding 0xFFFFFFF0 gives 28, which
    // would seem to lie inside the file. The "odd" chunk has three bytes, which RIFF pads to four,
    // so a reader that skips just three misses the fmt chunk.
    const COpenCase cases[] = {
        {"plain PCM", [](CWaveLayout&) {}, 0},
        {"not RIFF", [](CWaveLayout& w) { w.riff = "RIFX"; }, CWaveFile::NOT_WAVE},
        {"not WAVE", [](CWaveLayout& w) { w.form = "AVI "; }, CWaveFile::NOT_WAVE},
        {"no fmt chunk", [](CWaveLayout& w) { w.withFormat = false; }, CWaveFile::CHUNK_NOT_FOUND},
        {"no data chunk", [](CWaveLayout& w) { w.withData = false; }, CWaveFile::CHUNK_NOT_FOUND},
        {"fmt of 14 bytes", [](CWaveLayout& w) { w.formatSize = 14; }, CWaveFile::NOT_WAVE},
        {"non-PCM without its extra size", [](CWaveLayout& w) { w.formatTag = 2; w.formatSize = 16; },
         CWaveFile::FORMAT_UNREADABLE},
        {"extra bytes past the fmt chunk", [](CWaveLayout& w) { w.formatTag = 2; w.extra = "ab"; w.extraSize = 40; },
         CWaveFile::NOT_WAVE},
        {"fmt chunk past the file", [](CWaveLayout& w) { w.formatSize = 4000; w.withData = false; },
         CWaveFile::NOT_WAVE},
        {"data chunk past the file", [](CWaveLayout& w) { w.dataBytes = 10; w.dataSize = 11; }, CWaveFile::NOT_WAVE},
        {"data chunk past the RIFF chunk", [](CWaveLayout& w) { w.dataBytes = 10; w.riffSize = 40; },
         CWaveFile::NOT_WAVE},
        {"a huge data size", [](CWaveLayout& w) { w.dataSize = 0xFFFFFFF0u; }, CWaveFile::NOT_WAVE},
        {"odd chunk ahead of fmt", [](CWaveLayout& w) { w.chunksBefore = {CWaveLayout::Chunk("LIST", "odd")}; }, 0},
        {"data ahead of fmt", [](CWaveLayout& w) { w.dataFirst = true; }, 0},
        {"empty data", [](CWaveLayout& w) { w.dataBytes = 0; }, 0},
    };
    for (const COpenCase& c : cases) {
        CWaveLayout layout;
        layout.dataBytes = 100;
        // Runs after the default of 100 data bytes is set, so a case can override it, as "empty
        // data" does with 0.
        c.change(layout);
        EXPECT_EQ(m_wave.Open(Write(layout.Bytes()).c_str()), c.code) << c.name;
        // A refused file that follows an opened one must also end the open state left by the
        // earlier one.
        EXPECT_EQ(m_wave.IsOpen(), c.code == 0) << c.name;
    }
    EXPECT_EQ(m_wave.Open(m_folder.filePath("missing.wav").toLocal8Bit().constData()), CWaveFile::CANNOT_OPEN);
}

TEST_F(CWaveFileTest, OpenReadsTheFormatAndItsExtraBytes)
{
    CWaveLayout pcm;
    pcm.channels = 1;
    pcm.rate = 11025;
    pcm.bits = 8;
    pcm.dataBytes = 77;
    ASSERT_EQ(m_wave.Open(Write(pcm.Bytes()).c_str()), 0u);
    const CWaveFormat& format = m_wave.GetFormat();
    EXPECT_EQ(format.formatTag, 1);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.samplesPerSecond, 11025u);
    // One channel of 8 bits makes a block of 1 byte, so 11025 samples take 11025 bytes a second.
    EXPECT_EQ(format.averageBytesPerSecond, 11025u);
    EXPECT_EQ(format.blockAlign, 1);
    EXPECT_EQ(format.bitsPerSample, 8);
    EXPECT_EQ(format.extraSize, 0);
    // The size is the odd 77, without the pad byte that RIFF puts after an odd chunk.
    EXPECT_EQ(m_wave.GetDataSize(), 77u);

    CWaveLayout adpcm;
    adpcm.formatTag = 2;
    adpcm.extra = std::string("\x01\x02\x03\x04", 4);
    adpcm.dataBytes = 10;
    ASSERT_EQ(m_wave.Open(Write(adpcm.Bytes()).c_str()), 0u);
    EXPECT_EQ(m_wave.GetFormat().extraSize, 4);
    EXPECT_EQ(m_wave.GetFormat().extra, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_FALSE(m_wave.GetFormat().IsPlayablePcm());
}

TEST_F(CWaveFileTest, EveryCutOfAGoodFileIsRefused)
{
    CWaveLayout layout;
    layout.chunksBefore = {CWaveLayout::Chunk("LIST", "INFOx")};
    layout.dataBytes = 40;
    const std::string bytes = layout.Bytes();
    ASSERT_EQ(m_wave.Open(Write(bytes).c_str()), 0u);
    // Runs from the empty file to one byte short. The 40 data bytes need no padding, so even the
    // last cut loses real data. Which code comes back depends on where the cut falls, so any but 0
    // passes.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_NE(m_wave.Open(Write(bytes.substr(0, length)).c_str()), 0u) << "cut to " << length;
}

TEST_F(CWaveFileTest, ReadStopsAtTheEndOfTheData)
{
    CWaveLayout layout;
    layout.dataBytes = 10;
    layout.chunksBefore = {CWaveLayout::Chunk("junk", "after")};
    // The extra chunk puts more bytes right behind the data, so a Read bounded only by the file's
    // end would return them as sound.
    std::string bytes = layout.Bytes() + CWaveLayout::Chunk("LIST", "trailing chunk");
    ASSERT_EQ(m_wave.Open(Write(bytes).c_str()), 0u);
    std::uint8_t buffer[16] = {};
    std::uint32_t read = 99;
    EXPECT_EQ(m_wave.Read(6, buffer, read), 0u);
    EXPECT_EQ(read, 6u);
    // Six of the ten bytes are gone, so a request for 16 yields 4 and still succeeds.
    EXPECT_EQ(m_wave.Read(16, buffer, read), 0u);
    ASSERT_EQ(read, 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(buffer[i], CWaveLayout::DataByte(6 + i));
    // At the end of the data, Read answers success with a count of 0, not an error.
    EXPECT_EQ(m_wave.Read(16, buffer, read), 0u);
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(m_wave.GetDataLeft(), 0u);
}

TEST_F(CWaveFileTest, DataThatEndsAfterOpeningIsCutShort)
{
    CWaveLayout layout;
    layout.dataBytes = 200000;
    const std::string path = Write(layout.Bytes());
    ASSERT_EQ(m_wave.Open(path.c_str()), 0u);
    // Open has already accepted 200000 bytes of data; now the file holds 100 bytes in all, so Read
    // meets the shortage itself.
    std::filesystem::resize_file(path, 100);
    std::vector<std::uint8_t> buffer(200000);
    std::uint32_t read = 99;
    EXPECT_EQ(m_wave.Read(200000, buffer.data(), read), CWaveFile::DATA_CUT_SHORT);
    // Starting from 99 shows that Read sets the count even when it fails, and that it does not
    // report a partial read.
    EXPECT_EQ(read, 0u);
}
} // namespace

#pragma once

#include <cstdint>
#include <fstream>
#include <vector>

// The format block of a wave file: the 16 bytes every "fmt " chunk holds,
// the extra size, and the extra bytes of a format other than PCM.
struct CWaveFormat {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint32_t averageBytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t extraSize = 0;
    std::vector<std::uint8_t> extra;

    static constexpr std::uint16_t PCM = 1;
    // True for PCM of 8 or 16 bits, 1 or 2 channels and 8000 to 48000 samples
    // a second whose block align and byte rate agree with those: the only
    // formats the sound manager streams.
    bool IsPlayablePcm() const;
};

// Reads RIFF "WAVE" files: Open finds the format and leaves the file at the
// start of the "data" chunk, Read streams the data out.
//
// Every chunk must lie inside the RIFF chunk and the file (chunks of odd size
// are padded to even), so no size read from the file reaches past its end.
class CWaveFile {
public:
    // Answers of Open and Read; 0 is success.
    static constexpr unsigned OUT_OF_MEMORY = 0xE000;
    static constexpr unsigned CANNOT_OPEN = 0xE100;
    static constexpr unsigned NOT_WAVE = 0xE101;      // also a chunk too short or past its end
    static constexpr unsigned FORMAT_UNREADABLE = 0xE102;
    static constexpr unsigned DATA_CUT_SHORT = 0xE103;
    static constexpr unsigned CHUNK_NOT_FOUND = 265;  // no "fmt " or "data" chunk
    static constexpr unsigned SEEK_FAILED = 0xFFFFFFFF;

    CWaveFile() = default;
    CWaveFile(const CWaveFile&) = delete;
    CWaveFile& operator=(const CWaveFile&) = delete;

    // 0 or an error code; on an error the file is closed again.
    unsigned Open(const char* fileName);
    // Reads at most the bytes left in the "data" chunk. 0 or DATA_CUT_SHORT
    // (bytes read 0) when the file ends first.
    unsigned Read(std::uint32_t bytesWanted, std::uint8_t* buffer, std::uint32_t& bytesRead);
    void Close();

    bool IsOpen() const { return m_file.is_open(); }
    const CWaveFormat& GetFormat() const { return m_format; }
    // The "data" chunk's whole size, and what of it is still to be read.
    std::uint32_t GetDataSize() const { return m_dataSize; }
    std::uint32_t GetDataLeft() const { return m_dataLeft; }

private:
    struct CChunk {
        char id[4];
        std::uint32_t size;
        std::int64_t dataOffset; // first byte after the chunk's header
    };
    // Reads the chunk header at the stream position; false past the end.
    bool ReadChunkHeader(std::int64_t end, CChunk& chunk);
    // Looks for a chunk of the id from the position up to the end; leaves the
    // stream at its data. 0, NOT_WAVE (a chunk past the end) or CHUNK_NOT_FOUND.
    unsigned FindChunk(const char* id, std::int64_t end, CChunk& chunk);
    unsigned ReadFormat(const CChunk& chunk);
    unsigned Fail(unsigned code);

    std::ifstream m_file;
    CWaveFormat m_format;
    std::uint32_t m_dataSize = 0;
    std::uint32_t m_dataLeft = 0;
};

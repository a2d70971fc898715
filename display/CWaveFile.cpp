/*
 * Turns a RIFF file into a decoded format and a bounded stream of sample bytes. Open walks the
 * chunks twice from the start of the RIFF body, once for "fmt " and once for "data", so the two
 * may come in either order. The steps share one stream position: FindChunk leaves it at a chunk's
 * data, where ReadFormat or the first Read takes over. Read then counts m_dataLeft down, and Close
 * brings the object back to its unopened state.
 */
#include "CWaveFile.h"

#include <algorithm>
#include <cstring>

namespace {
// The top byte is widened before its shift, because a byte of 128 or more shifted by 24 as an int
// would run into the sign bit. The bytes 44 AC 00 00 (hex) give 44100.
std::uint32_t Little32(const std::uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Little16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool ReadBytes(std::istream& in, void* buffer, std::size_t size)
{
    return static_cast<bool>(in.read(static_cast<char*>(buffer), static_cast<std::streamsize>(size)));
}
}

bool CWaveFormat::IsPlayablePcm() const
{
    if (formatTag != PCM || (bitsPerSample != 8 && bitsPerSample != 16) || channels < 1 || channels > 2)
        return false;
    if (samplesPerSecond < 8000 || samplesPerSecond > 48000)
        return false;
    // Stereo of 16 bits at 22050 Hz needs a block align of 4 and a byte rate of 88200.
    return blockAlign == channels * bitsPerSample / 8 && averageBytesPerSecond == samplesPerSecond * blockAlign;
}

unsigned CWaveFile::Open(const char* fileName)
{
    Close();
    m_file.open(fileName, std::ios::binary);
    if (!m_file.is_open())
        return CANNOT_OPEN;
    m_file.seekg(0, std::ios::end);
    const std::int64_t fileSize = m_file.tellg();
    m_file.seekg(0);

    CChunk riff;
    char form[4];
    if (!m_file || !ReadChunkHeader(fileSize, riff) || std::memcmp(riff.id, "RIFF", 4) != 0
        || !ReadBytes(m_file, form, 4) || std::memcmp(form, "WAVE", 4) != 0)
        return Fail(NOT_WAVE);
    // Nothing inside the RIFF chunk may reach past it or past the file.
    const std::int64_t riffEnd = std::min<std::int64_t>(riff.dataOffset + riff.size, fileSize);

    CChunk chunk;
    if (const unsigned code = FindChunk("fmt ", riffEnd, chunk))
        return Fail(code);
    if (const unsigned code = ReadFormat(chunk))
        return Fail(code);

    // Back to byte 12, behind the 8-byte RIFF header and the "WAVE" type, so that a "data" chunk
    // standing before "fmt " is found too.
    if (!m_file.seekg(riff.dataOffset + 4))
        return Fail(SEEK_FAILED);
    if (const unsigned code = FindChunk("data", riffEnd, chunk))
        return Fail(code);
    m_dataSize = m_dataLeft = chunk.size;
    return 0;
}

unsigned CWaveFile::ReadFormat(const CChunk& chunk)
{
    if (chunk.size < 16)
        return NOT_WAVE;
    std::uint8_t bytes[16];
    if (!ReadBytes(m_file, bytes, sizeof bytes))
        return FORMAT_UNREADABLE;
    m_format.formatTag = Little16(bytes);
    m_format.channels = Little16(bytes + 2);
    m_format.samplesPerSecond = Little32(bytes + 4);
    m_format.averageBytesPerSecond = Little32(bytes + 8);
    m_format.blockAlign = Little16(bytes + 12);
    m_format.bitsPerSample = Little16(bytes + 14);
    m_format.extraSize = 0;
    if (m_format.formatTag != CWaveFormat::PCM) {
        std::uint8_t size[2];
        if (chunk.size < 18 || !ReadBytes(m_file, size, sizeof size))
            return FORMAT_UNREADABLE;
        m_format.extraSize = Little16(size);
    }
    // At most 64 KiB: the block can always be had, so OUT_OF_MEMORY never comes.
    m_format.extra.assign(m_format.extraSize, 0);
    // The extra bytes follow the 16 fixed ones and the 2 of the size, so an extra size of 32 needs
    // a chunk of at least 50 bytes.
    if (m_format.extraSize > 0
        && (chunk.size < 18u + m_format.extraSize || !ReadBytes(m_file, m_format.extra.data(), m_format.extraSize)))
        return NOT_WAVE;
    return 0;
}

bool CWaveFile::ReadChunkHeader(std::int64_t end, CChunk& chunk)
{
    std::uint8_t header[8];
    const std::int64_t start = m_file.tellg();
    if (start < 0 || start + 8 > end || !ReadBytes(m_file, header, sizeof header))
        return false;
    std::memcpy(chunk.id, header, 4);
    chunk.size = Little32(header + 4);
    chunk.dataOffset = start + 8;
    return true;
}

// Offsets are summed in 64 bits, so a size near 4 GiB cannot wrap round and pass the end test.
// Each header moves the stream on by at least 8 bytes, which ends the loop even on chunks of size
// 0.
unsigned CWaveFile::FindChunk(const char* id, std::int64_t end, CChunk& chunk)
{
    while (ReadChunkHeader(end, chunk)) {
        if (chunk.dataOffset + chunk.size > end)
            return NOT_WAVE;
        if (std::memcmp(chunk.id, id, 4) == 0)
            return 0;
        // Data at 20 with size 5 puts the next header at 26, one pad byte further on.
        if (!m_file.seekg(chunk.dataOffset + chunk.size + (chunk.size & 1)))
            return CHUNK_NOT_FOUND;
    }
    return CHUNK_NOT_FOUND;
}

unsigned CWaveFile::Read(std::uint32_t bytesWanted, std::uint8_t* buffer, std::uint32_t& bytesRead)
{
    bytesRead = 0;
    const std::uint32_t count = std::min(bytesWanted, m_dataLeft);
    if (count == 0)
        return 0;
    // On a short read the buffer may already hold some bytes, though bytesRead stays 0 and
    // m_dataLeft is not lowered.
    if (!ReadBytes(m_file, buffer, count)) {
        m_file.clear();
        return DATA_CUT_SHORT;
    }
    m_dataLeft -= count;
    bytesRead = count;
    return 0;
}

void CWaveFile::Close()
{
    if (m_file.is_open())
        m_file.close();
    m_file.clear();
    m_format = CWaveFormat();
    m_dataSize = m_dataLeft = 0;
}

unsigned CWaveFile::Fail(unsigned code)
{
    Close();
    return code;
}

#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// The chunks of a wave file as a test wants them; Bytes() lays them out.
// The data bytes count up (byte i is i mod 251), so any stretch of streamed
// audio shows where in the file it came from.
struct CWaveLayout {
    std::string riff = "RIFF";
    std::string form = "WAVE";
    std::int64_t riffSize = -1; // -1: the true size
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 2;
    std::uint32_t rate = 22050;
    std::int64_t average = -1; // -1: rate x block align
    std::int64_t blockAlign = -1; // -1: channels x bytes
    std::uint16_t bits = 16;
    std::int64_t formatSize = -1; // -1: 16 for PCM, else 18 + extra
    std::int64_t extraSize = -1;  // -1: the extra bytes' count (written for non-PCM only)
    std::string extra;            // extra format bytes
    bool withFormat = true;
    std::vector<std::string> chunksBefore; // whole chunks ahead of "fmt "
    bool dataFirst = false;       // "data" ahead of "fmt "
    bool withData = true;
    std::uint32_t dataBytes = 0;
    std::int64_t dataSize = -1;   // -1: dataBytes

    // One byte a sample, one channel, 8000 samples a second: a second is
    // 8000 bytes.
    static CWaveLayout EightBitMono(std::uint32_t dataBytes)
    {
        CWaveLayout layout;
        layout.channels = 1;
        layout.bits = 8;
        layout.rate = 8000;
        layout.dataBytes = dataBytes;
        return layout;
    }

    static void Put(std::string& out, std::uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    // A whole chunk, padded when odd.
    static std::string Chunk(const std::string& id, const std::string& body)
    {
        std::string out = id;
        Put(out, body.size(), 4);
        out += body;
        if (body.size() % 2)
            out.push_back('\0');
        return out;
    }
    static std::uint8_t DataByte(std::uint64_t i) { return static_cast<std::uint8_t>(i % 251); }

    std::string Bytes() const
    {
        const std::uint16_t align = blockAlign >= 0 ? blockAlign : channels * bits / 8;
        std::string format;
        Put(format, formatTag, 2);
        Put(format, channels, 2);
        Put(format, rate, 4);
        Put(format, average >= 0 ? average : rate * align, 4);
        Put(format, align, 2);
        Put(format, bits, 2);
        if (formatTag != 1) {
            Put(format, extraSize >= 0 ? extraSize : extra.size(), 2);
            format += extra;
        }
        std::string fmt = "fmt ";
        Put(fmt, formatSize >= 0 ? formatSize : format.size(), 4);
        fmt += format;
        if (format.size() % 2)
            fmt.push_back('\0');

        std::string data = "data";
        Put(data, dataSize >= 0 ? dataSize : dataBytes, 4);
        for (std::uint32_t i = 0; i < dataBytes; ++i)
            data.push_back(static_cast<char>(DataByte(i)));

        std::string body = form;
        for (const std::string& chunk : chunksBefore)
            body += chunk;
        if (dataFirst && withData)
            body += data;
        if (withFormat)
            body += fmt;
        if (!dataFirst && withData)
            body += data;
        std::string out = riff;
        Put(out, riffSize >= 0 ? riffSize : body.size(), 4);
        return out + body;
    }

    void WriteTo(const std::string& path) const
    {
        std::ofstream(path, std::ios::binary) << Bytes();
    }
};

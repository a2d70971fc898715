#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

// A GUID as four 32-bit words: the application's, naming the game's
// sessions, and a session's instance GUID, new for every hosted session.
struct CSessionGuid {
    std::array<std::uint32_t, 4> words{};

    // From the braced text form, e.g. "{BA9746C9-69E1-11D2-8298-444553540000}";
    // the null GUID for anything else.
    static CSessionGuid FromText(const char* text);
    static CSessionGuid CreateRandom();

    static constexpr int SIZE = 16;
    // The words in network byte order, and back from SIZE bytes.
    QByteArray ToBytes() const;
    static CSessionGuid FromBytes(const char* bytes);
    bool IsNull() const { return words == std::array<std::uint32_t, 4>{}; }

    friend bool operator==(const CSessionGuid& a, const CSessionGuid& b) = default;
};

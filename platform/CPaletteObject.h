#pragma once

#include <cstdint>
#include <vector>

// A logical palette. Surfaces hold true colour, so selecting and realising a
// palette changes no pixel; the entries serve callers that read them. A
// palette without entries stands for one that could not be made.
class CPaletteObject {
public:
    struct CEntry {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        std::uint8_t flags = 0;
    };

    CPaletteObject() = default;
    explicit CPaletteObject(std::vector<CEntry> entries) : m_entries(std::move(entries)) {}

    bool HasEntries() const { return !m_entries.empty(); }
    const std::vector<CEntry>& GetEntries() const { return m_entries; }

private:
    std::vector<CEntry> m_entries;
};

/*
 * Sums a map's size, a fixed text and the contents of its hexes into one number for checking a map
 * file.
 */
#include "MapChecksum.h"

#include "CHexMap.h"

#include <cstdint>

const char* const MAP_CHECKSUM_TEXT = "Brackenridge hex map";

int ComputeMapChecksum(const CHexMap& map)
{
    // Unsigned, so the sum wraps instead of overflowing.
    uint32_t sum = static_cast<uint32_t>(map.GetWidth()) + static_cast<uint32_t>(map.GetHeight());
    // The cast keeps a character code from counting as negative where char is signed.
    for (const char* c = MAP_CHECKSUM_TEXT; *c; ++c)
        sum += static_cast<unsigned char>(*c);
    for (int x = 0; x < map.GetWidth(); ++x) {
        for (int y = 0; y < map.GetHeight(); ++y) {
            const CMapCell& cell = map.GetCell(x, y);
            sum += static_cast<uint32_t>(cell.terrain);
            for (const CHexDirection& sides : cell.hexsides)
                sum += static_cast<uint32_t>(sides.GetValue());
        }
    }
    return static_cast<int>(sum);
}

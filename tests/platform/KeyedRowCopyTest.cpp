#include "KeyedRowCopy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr Pixel kKey = 0xFFFF00FF;

// Source pixel i of a row in a pattern: key pixels (some with another top
// byte, which must not matter) between numbered ones.
Pixel SourcePixel(int pattern, int i)
{
    switch (pattern) {
    case 0: // no key at all
        return kOpaque | (0x100 + i);
    case 1: // all key
        return kKey;
    case 2: // alternate, the key's top byte varying
        return i % 2 == 0 ? (kKey & kPixelColourBits) | (static_cast<Pixel>(i) << 24) : kOpaque | i;
    default: // runs of key and colour of uneven lengths
        return (i / 3) % 2 == 0 || i % 7 == 0 ? kKey : kOpaque | (0x200 + i);
    }
}
}

TEST(KeyedRowCopy, KeyPixelsAreLeftAndTheRestCopied)
{
    // Lengths around the 4-, 8- and 16-pixel groups, and row starts that do not fall on
    // a group, so every tail is met.
    for (int pattern = 0; pattern < 4; ++pattern) {
        for (int count : {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 38, 64}) {
            for (int start : {0, 1, 3}) {
                std::vector<Pixel> source(start + count + 20);
                for (int i = 0; i < count; ++i)
                    source[start + i] = SourcePixel(pattern, i);
                // Guards past the row hold colours that must not be copied.
                for (int i = count; i < count + 20; ++i)
                    source[start + i] = kOpaque | 0xABCDEF;
                std::vector<Pixel> dest(start + count + 20, 0xFF777777);
                CopyKeyedRow(dest.data() + start, source.data() + start, count, kKey);
                for (int i = 0; i < start + count + 20; ++i) {
                    const int at = i - start;
                    const bool copied = at >= 0 && at < count && (source[i] & kPixelColourBits) != 0xFF00FF;
                    ASSERT_EQ(dest[i], copied ? source[i] : 0xFF777777)
                        << "pattern " << pattern << " count " << count << " start " << start << " at " << at;
                }
            }
        }
    }
}

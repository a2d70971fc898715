#pragma once

#include <cstddef>
#include <istream>
#include <string>

// Appends the rest of the stream to the text; false when it would hold more
// than the limit or the stream broke.
inline bool ReadAllText(std::istream& in, std::string& text, std::size_t limit)
{
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        if (text.size() + static_cast<std::size_t>(in.gcount()) > limit)
            return false;
        text.append(block, static_cast<std::size_t>(in.gcount()));
    }
    return !in.bad();
}

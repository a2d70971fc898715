#pragma once

#include <bit>
#include <cstdint>
#include <vector>

// A set of the cells of a hex grid, a bit each, walked in cell order (column
// order). It stands for the cells that may hold something: a walk looks at
// each and lets go of those found empty.
class CCellSet {
public:
    // Every cell of a grid of that many cells.
    void InsertAll(int cells)
    {
        m_words.assign((cells + 63) / 64, ~std::uint64_t{0});
        if (cells % 64)
            m_words.back() = (std::uint64_t{1} << (cells % 64)) - 1;
    }
    void Insert(int cell) { m_words[cell / 64] |= std::uint64_t{1} << (cell % 64); }

    // Calls keep(cell) for each cell in order; a cell it answers false for
    // leaves the set.
    template <typename Keep>
    void Walk(Keep keep)
    {
        for (int word = 0; word < static_cast<int>(m_words.size()); ++word)
            for (std::uint64_t bits = m_words[word]; bits; bits &= bits - 1)
                if (!keep(word * 64 + std::countr_zero(bits)))
                    m_words[word] &= ~(bits & -bits);
    }

private:
    std::vector<std::uint64_t> m_words;
};

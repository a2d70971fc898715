#pragma once

#include <span>
#include <type_traits>
#include <vector>

// One value per hex, stored column by column: hex (x, y) is cell
// x * height + y. Resizing reallocates only when width * height changes.
template <typename T>
class CHexGrid {
    static_assert(!std::is_same_v<T, bool>, "use a byte grid: cells are handed out by reference");

public:
    CHexGrid() = default;
    CHexGrid(int width, int height) { Resize(width, height); }

    // A new product makes every cell T's default; an equal product keeps them.
    void Resize(int width, int height)
    {
        const int cells = width > 0 && height > 0 ? width * height : 0;
        if (cells != static_cast<int>(m_cells.size()))
            m_cells.assign(cells, T());
        m_width = width;
        m_height = height;
    }

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // The caller checks the hex first (CHexMap::IsOnMap).
    T& At(int x, int y) { return m_cells[x * m_height + y]; }
    const T& At(int x, int y) const { return m_cells[x * m_height + y]; }
    T* Column(int x) { return m_cells.data() + x * m_height; }
    const T* Column(int x) const { return m_cells.data() + x * m_height; }
    // Every cell, column after column.
    std::span<T> Cells() { return m_cells; }
    std::span<const T> Cells() const { return m_cells; }

    // Sets every cell to the same value.
    void Fill(const T& value) { m_cells.assign(m_cells.size(), value); }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<T> m_cells;
};

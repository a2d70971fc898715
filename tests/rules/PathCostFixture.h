#pragma once

#include "CHexGrid.h"
#include "CHexMap.h"
#include "CHexPair.h"
#include "CPathStepCosts.h"

#include <string>
#include <vector>

// Step costs drawn as rows of characters, one per hex (row y, column x): a
// digit is the price of entering the hex, '#' a hex that cannot be entered.
class CDrawnCosts : public CPathStepCosts {
public:
    explicit CDrawnCosts(const std::vector<std::string>& rows)
        : m_map(static_cast<int>(rows.front().size()), static_cast<int>(rows.size())),
          m_costs(m_map.GetWidth(), m_map.GetHeight())
    {
        for (int y = 0; y < static_cast<int>(rows.size()); ++y)
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
                m_costs.At(x, y) = rows[y][x] == '#' ? 0 : rows[y][x] - '0';
    }

    int GetStepCost(int, int, int nx, int ny) override
    {
        ++m_queries;
        return m_costs.At(nx, ny);
    }

    const CHexMap& GetMap() const { return m_map; }
    int GetQueries() const { return m_queries; }

private:
    CHexMap m_map;
    CHexGrid<int> m_costs;
    int m_queries = 0;
};

inline std::string PathText(const CHexList& path)
{
    std::string text;
    for (const CHexPair& hex : path)
        text += "(" + std::to_string(hex.GetX()) + "," + std::to_string(hex.GetY()) + ")";
    return text;
}

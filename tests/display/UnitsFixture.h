#pragma once

#include "ArtLayout.h"
#include "CBitmapSurface.h"
#include "CSurface.h"
#include "MapWindowFixture.h"

#include <algorithm>
#include <string>

// Fixtures of the unit layers' tests: the shipped scenario in a map window,
// the picture the drawing rules make, and records of the shipped order of
// battle.

constexpr int kCell = 32;

// A map window that counts its repaints.
class CRepaintCountingView : public CMapView {
public:
    using CMapView::CMapView;
    void DrawRect(const CPixelRect& rect, bool withTerrain) override
    {
        ++m_repaints;
        CMapView::DrawRect(rect, withTerrain);
    }
    int m_repaints = 0;
};

// The shipped scenario started in a map window, with ways to clear the
// board and put units on it.
template <typename TView = CMapView>
class CUnitsFixture : public CMapWindowFixture<TView> {
public:
    CUnitsFixture() { m_started = this->StartScenario(); }

    bool IsStarted() const { return m_started; }

    // Nothing on the map: no units, markers, objectives, sites or flags.
    void ClearBoard()
    {
        CGame& game = this->Game();
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y) {
                game.GetStackAt(x, y).Clear();
                game.m_deceptionUnits.At(x, y).Clear();
            }
        game.m_objectives.Fill({});
        game.m_supplySources.Fill({});
        game.m_samCover.Fill({});
        game.m_hexFlags.Fill(0);
    }

    // Clears the board and answers a clear hex with room around it, away
    // from the map's edges.
    CHexPair ClearBoardAndFindQuietHex()
    {
        ClearBoard();
        const CHexMap& map = this->Map();
        for (int x = 12; x < map.GetWidth() - 2; ++x)
            for (int y = 8; y < map.GetHeight() - 2; ++y)
                if (map.GetTerrain(x, y) == KIND_CLEAR)
                    return {x, y};
        return {12, 8};
    }

    // A unit of the order of battle, at the bottom of the hex's stack.
    CPlacedUnit& Place(int id, int x, int y, unsigned status = 0)
    {
        CGame& game = this->Game();
        CPlacedUnit unit = CPlacedUnit::FromUnit(game.m_ob.FindById(id)->AsUnit());
        unit.m_status = status;
        game.AddUnitToHex(unit, x, y);
        return game.GetStackAt(x, y).GetTail()->value;
    }

    // Shows the hex near the top left of the window in a 2D view, the hot
    // spot far away.
    void Show(EViewMode mode, int x, int y)
    {
        TView& view = this->View();
        view.SetViewMode(mode, 0, 0);
        view.ScrollToCell(std::max(0, x - 3), std::max(0, y - 3));
        view.MoveHotSpot(this->Map().GetWidth() - 1, this->Map().GetHeight() - 1);
        view.RedrawAll();
    }

private:
    bool m_started = false;
};

// The composition picture as the drawing rules make it: the terrain buffer
// with keyed cells laid over it in order.
class CExpectedPicture {
public:
    explicit CExpectedPicture(const CMapView& view)
        : CExpectedPicture(view, view.GetTerrainBuffer()->GetImage())
    {
    }
    // Over a picture of the composition buffer taken before.
    CExpectedPicture(const CMapView& view, const QImage& before)
        : m_view(view), m_image(before.copy()), m_offset(view.GetBufferOffset())
    {
    }

    // A 32-pixel cell of a 12-column sheet (nothing without a sheet).
    void Cell(const CBitmapSurface* sheet, int index, const CPixelRect& mapRect)
    {
        if (sheet)
            Piece(sheet, {kCell * (index % 12), kCell * (index / 12)}, mapRect);
    }
    // A marker sheet cell of the view mode centred on the hex.
    void Marker(int index, int x, int y) { Cell(m_view.GetSymbolSheet(), index, Around(x, y)); }
    CPixelRect Around(int x, int y) const
    {
        return CPixelRect::FromSize(m_view.GetHexCentreX(x, y) - 16, m_view.GetHexCentreY(x, y) - 16, kCell, kCell);
    }
    void Piece(const CBitmapSurface* sheet, CPixelPoint source, const CPixelRect& mapRect)
    {
        const CSurface& pixels = *sheet->GetSurface();
        const Pixel key = pixels.GetPixel(0, 0) & 0xFFFFFF;
        for (int dy = 0; dy < mapRect.Height(); ++dy)
            for (int dx = 0; dx < mapRect.Width(); ++dx) {
                const Pixel p = pixels.GetPixel(source.x + dx, source.y + dy);
                const int bx = mapRect.left + dx - m_offset.x;
                const int by = mapRect.top + dy - m_offset.y;
                if ((p & 0xFFFFFF) != key && m_image.rect().contains(bx, by))
                    m_image.setPixel(bx, by, p);
            }
    }
    void Fill(const CPixelRect& mapRect, ColourRef colour)
    {
        for (int my = mapRect.top; my < mapRect.bottom; ++my)
            for (int mx = mapRect.left; mx < mapRect.right; ++mx)
                m_image.setPixel(mx - m_offset.x, my - m_offset.y, PixelOf(colour));
    }
    // Where the window's composition differs within a map rectangle; empty
    // when it matches.
    std::string Differences(const CMapView& view, const CPixelRect& mapRect) const
    {
        const QImage& actual = view.GetCompositionBuffer()->GetImage();
        int count = 0;
        std::string first;
        for (int my = mapRect.top; my < mapRect.bottom; ++my)
            for (int mx = mapRect.left; mx < mapRect.right; ++mx) {
                const int bx = mx - m_offset.x;
                const int by = my - m_offset.y;
                if (actual.pixel(bx, by) == m_image.pixel(bx, by))
                    continue;
                if (count++ == 0)
                    first = " first at (" + std::to_string(mx) + "," + std::to_string(my) + ")";
            }
        return count == 0 ? "" : std::to_string(count) + " pixels" + first;
    }

private:
    const CMapView& m_view;
    QImage m_image;
    CPixelPoint m_offset;
};

inline CPixelRect Grow(const CPixelRect& rect, int by)
{
    return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

// Records of the shipped order of battle.
constexpr int kDivisionHQ = 101; // 52nd Armored Division HQ
constexpr int kTanks = 112;      // 2-64 Armor, of the 2nd Brigade
constexpr int kTanks2 = 113;
constexpr int kInfantry = 114;
constexpr int kInfantry2 = 115;
constexpr int kMortars = 116;
constexpr int kEngineers = 124;
constexpr int kBrigade = 110;
constexpr int kDivision = 100;
constexpr int kRussianTanks = 312;
constexpr int kRussianInfantry = 315;

#pragma once

#include "CTerrainView.h"

#include <map>
#include <memory>

class CBitmapSurface;

// Layer 5 of the map window: the whole map at overview scale, drawn into
// any context of a given size for the frame's jump dialog. The terrain part
// is kept as a picture until another size is asked or the caches are
// dropped; the upper layers add their overlays, the jump map the visible
// area's frame and the hot spot.
class CJumpMapView : public CTerrainView {
public:
    explicit CJumpMapView(const CHexMap& map, QWidget* parent = nullptr);
    ~CJumpMapView() override;

    // The overview, then the frame of the visible area and the hot spot.
    // Nothing for a picture without pixels.
    void DrawJumpMap(CDrawContext& dc, int width, int height);
    // The kept overview of the size, rebuilt when there is none or its size
    // differs, copied to the context at (0, 0) (override: base first).
    virtual void DrawOverview(CDrawContext& dc, int width, int height);
    // Frees the overview and its colour samples.
    void DropCaches() override;
    const CBitmapSurface* GetOverview() const { return m_overview.get(); }

    // Where a hex lies in an overview picture of the size.
    CPixelPoint GetOverviewPoint(int x, int y, int width, int height) const;

private:
    void RebuildOverview(int width, int height);
    void DrawOverviewHexsides(CDrawContext& dc, int width, int height);
    ColourRef GetSample(const COverviewCell& cell);

    std::unique_ptr<CBitmapSurface> m_overview;
    std::map<int, ColourRef> m_samples; // by sheet and row
};

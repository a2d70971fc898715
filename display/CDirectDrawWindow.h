#pragma once

#include "CScrollWindow.h"
#include "CWindowPresenter.h"

#include <memory>
#include <vector>

class CClipper;
class CDrawContext;
class CRegion;
class CSurface;

// The second layer of the map window and the base of the hex information
// window. It draws through two off-screen buffers: the terrain buffer (the
// map without units) and, in the map window only, the composition buffer
// (terrain plus everything drawn over it), which is the one shown. A buffer
// pixel is a client pixel; map pixels are buffer pixels plus the scroll
// offset (position times pitch on each axis). A stack of clip regions limits
// drawing to the area being repainted.
//
// Without a composition buffer all drawing goes to the terrain buffer; a
// missing buffer makes its blits, copies and contexts do nothing.
class CDirectDrawWindow : public CScrollWindow {
    Q_OBJECT

public:
    // Buffer size in pixels; 0 means the screen's width or height.
    CDirectDrawWindow(int bufferWidth, int bufferHeight, QWidget* parent = nullptr);
    ~CDirectDrawWindow() override;

    // Makes the composition buffer and its clipper; false on failure.
    bool CreateCompositionBuffer();

    // Brings a rectangle of client pixels from the shown buffer onto the
    // screen; it is there when the call returns.
    void Present(const CPixelRect& clientRect);
    void PresentAll();

    // Blits into the terrain buffer when asked or when there is no
    // composition buffer, else into the composition buffer. The destination
    // is in map pixels and is cut at the buffer's edges, the source shrinking
    // by the same amounts. 0 (and nothing drawn) when nothing is left.
    int BlitToBuffer(const CPixelRect& destMap, const CSurface& source, const CPixelRect& sourceRect,
                     unsigned flags, bool intoTerrain);
    int BlitToBuffer(const CPixelRect& destMap, const CSurface& source, CPixelPoint sourcePoint, unsigned flags,
                     bool intoTerrain);
    // Copies a rectangle of buffer pixels from the terrain buffer to the
    // composition buffer; 0 without doing anything unless both exist.
    int CopyTerrainToComposition(const CPixelRect& bufferRect);

    // With a region (map pixels; the window takes it): converted to buffer
    // pixels, cut to the region on top of the stack, pushed. Without: the top
    // region is popped (nothing when the stack is empty). Then the top region
    // limits blits into the composition buffer and, when terrainToo, the
    // terrain buffer; an empty stack lifts every limit.
    void SetClipRegion(std::unique_ptr<CRegion> region, bool terrainToo);
    int GetClipDepth() const { return static_cast<int>(m_clipStack.size()); }
    // The region on top of the stack, in buffer pixels; null when it is empty.
    const CRegion* GetTopClipRegion() const { return m_clipStack.empty() ? nullptr : m_clipStack.back().get(); }

    // A context on a buffer (the terrain buffer when asked or when there is
    // no composition buffer) carrying the top clip region and a viewport
    // origin of minus the scroll offset, so callers draw in map pixels.
    // False when the buffer is missing or its context is out.
    bool GetBufferDC(CDrawContext*& context, bool terrainBuffer);
    void ReleaseBufferDC(CDrawContext* context, bool terrainBuffer);

    CSurface* GetTerrainBuffer() const { return m_terrain.get(); }
    CSurface* GetCompositionBuffer() const { return m_composition.get(); }
    CPixelSize GetBufferSize() const { return {m_bufferWidth, m_bufferHeight}; }
    // The part of the client area the buffers hold: a window larger than
    // the buffers shows, and scrolls, only that part.
    CPixelSize GetShownSize() const;
    // Map pixel = buffer pixel + this offset.
    CPixelPoint GetBufferOffset() const;

    // Both buffers move with the picture; only the uncovered strip needs
    // drawing, and after the scroll only it is presented.
    void BeforeScrollHorz(int dx) override;
    void BeforeScrollVert(int dy) override;
    void AfterScrollHorz(int dx) override;
    void AfterScrollVert(int dy) override;

protected:
    int OnCreate() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A white buffer with its clipper, or null after the failure message.
    std::unique_ptr<CSurface> CreateBuffer(std::unique_ptr<CClipper>& clipper);
    CSurface* DrawingBuffer(bool terrainBuffer) const;
    void ApplyClipRegion(bool terrainToo);
    // Shifts each buffer's visible part onto itself.
    void ShiftBuffers(int dx, int dy);
    void ShowMessage(const char* text);

    int m_bufferWidth;
    int m_bufferHeight;
    CWindowPresenter m_presenter;
    std::unique_ptr<CSurface> m_terrain;
    std::unique_ptr<CSurface> m_composition;
    std::unique_ptr<CClipper> m_terrainClipper;
    std::unique_ptr<CClipper> m_compositionClipper;
    std::vector<std::unique_ptr<CRegion>> m_clipStack; // top last
};

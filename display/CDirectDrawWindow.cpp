/*
 * Keeps the window's picture in off-screen buffers and brings it to the screen through a
 * presenter. Drawing arrives in map pixels, is moved by the scroll offset into buffer pixels and
 * cut to the buffer and to the top clip region. OnCreate makes the terrain buffer, and a later
 * CreateCompositionBuffer takes over as the drawing target and the presented source. When
 * scrolling, the buffers are shifted before the move and the uncovered strip is presented after
 * it.
 */
#include "CDirectDrawWindow.h"

#include "CClipper.h"
#include "CDrawContext.h"
#include "CRegion.h"
#include "CSurface.h"
#include "MessageBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>

#include <algorithm>

// A size of 0 is replaced by the primary screen's, or stays 0 without a screen. The opaque
// attribute keeps Qt from erasing the viewport before each paint.
CDirectDrawWindow::CDirectDrawWindow(int bufferWidth, int bufferHeight, QWidget* parent)
    : CScrollWindow(parent), m_bufferWidth(bufferWidth), m_bufferHeight(bufferHeight), m_presenter(viewport())
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (m_bufferWidth == 0)
        m_bufferWidth = screen ? screen->size().width() : 0;
    if (m_bufferHeight == 0)
        m_bufferHeight = screen ? screen->size().height() : 0;
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

// Members are destroyed in reverse order of declaration, which would take the clippers first and
// leave the surfaces with dangling pointers; hence the explicit resets.
CDirectDrawWindow::~CDirectDrawWindow()
{
    // The surfaces go before the clippers they point at.
    m_terrain.reset();
    m_composition.reset();
}

// A terrain buffer that cannot be made does not fail the creation: the message has been shown, and
// drawing then finds no buffer and does nothing.
int CDirectDrawWindow::OnCreate()
{
    if (CScrollWindow::OnCreate() == -1)
        return -1;
    m_terrain = CreateBuffer(m_terrainClipper);
    m_presenter.SetSource(m_terrain.get());
    return 0;
}

void CDirectDrawWindow::ShowMessage(const char* text)
{
    ShowMessageBox(this, text, QCoreApplication::applicationName().toStdString());
}

// The clipper is made only once its surface exists, so ApplyClipRegion can test the buffer alone
// before using both.
std::unique_ptr<CSurface> CDirectDrawWindow::CreateBuffer(std::unique_ptr<CClipper>& clipper)
{
    std::unique_ptr<CSurface> buffer = CSurface::Create(m_bufferWidth, m_bufferHeight);
    if (!buffer) {
        ShowMessage("Failure to create secondary surface");
        return nullptr;
    }
    buffer->Fill(kWhitePixel);
    clipper = std::make_unique<CClipper>();
    return buffer;
}

bool CDirectDrawWindow::CreateCompositionBuffer()
{
    m_composition = CreateBuffer(m_compositionClipper);
    if (m_composition)
        m_presenter.SetSource(m_composition.get());
    return m_composition != nullptr;
}

// Scroll positions count steps, not pixels. At position 3 with a pitch of 40 the offset is 120, so
// map pixel 130 is buffer pixel 10.
CPixelPoint CDirectDrawWindow::GetBufferOffset() const
{
    return {GetHorzScrollPos() * GetHorzPitch(), GetVertScrollPos() * GetVertPitch()};
}

CSurface* CDirectDrawWindow::DrawingBuffer(bool terrainBuffer) const
{
    return terrainBuffer || !m_composition ? m_terrain.get() : m_composition.get();
}

void CDirectDrawWindow::Present(const CPixelRect& clientRect)
{
    const CPixelSize client = GetClientSize();
    m_presenter.Present(clientRect.Intersected({0, 0, client.width, client.height}));
}

void CDirectDrawWindow::PresentAll()
{
    const CPixelSize client = GetClientSize();
    Present({0, 0, client.width, client.height});
}

void CDirectDrawWindow::paintEvent(QPaintEvent* event)
{
    m_presenter.Paint(*event);
}

// Moves the target into buffer pixels, cuts it there and takes the same number of pixels off each
// side of the source, so the remaining part keeps its place.
int CDirectDrawWindow::BlitToBuffer(const CPixelRect& destMap, const CSurface& source, const CPixelRect& sourceRect,
                                    unsigned flags, bool intoTerrain)
{
    CSurface* buffer = DrawingBuffer(intoTerrain);
    if (!buffer)
        return 0;
    const CPixelPoint offset = GetBufferOffset();
    const CPixelRect dest = destMap.Offset(-offset.x, -offset.y);
    const CPixelRect cut = dest.Intersected(buffer->GetBounds());
    if (cut.IsEmpty())
        return 0;
    // With an offset of 100, a target from 90 to 130 becomes -10 to 30 and is cut to 0 to 30; a
    // source from 0 to 40 then starts at 10.
    const CPixelRect from{sourceRect.left + cut.left - dest.left, sourceRect.top + cut.top - dest.top,
                          sourceRect.right - (dest.right - cut.right), sourceRect.bottom - (dest.bottom - cut.bottom)};
    return buffer->Blit(cut, source, from, flags);
}

int CDirectDrawWindow::BlitToBuffer(const CPixelRect& destMap, const CSurface& source, CPixelPoint sourcePoint,
                                    unsigned flags, bool intoTerrain)
{
    return BlitToBuffer(destMap, source,
                        CPixelRect::FromSize(sourcePoint.x, sourcePoint.y, destMap.Width(), destMap.Height()), flags,
                        intoTerrain);
}

int CDirectDrawWindow::CopyTerrainToComposition(const CPixelRect& bufferRect)
{
    if (!m_terrain || !m_composition)
        return 0;
    const CPixelRect rect = bufferRect.Intersected(m_terrain->GetBounds());
    return m_composition->Blit(rect, *m_terrain, rect);
}

// Each push must be matched by a call with a null region. Regions are stored in buffer pixels,
// using the scroll offset at the time of the push.
void CDirectDrawWindow::SetClipRegion(std::unique_ptr<CRegion> region, bool terrainToo)
{
    if (region) {
        const CPixelPoint offset = GetBufferOffset();
        region->Offset(-offset.x, -offset.y);
        // Cutting to the region below means a nested region can narrow the drawing area but never
        // widen it.
        if (!m_clipStack.empty())
            region->Intersect(*m_clipStack.back());
        m_clipStack.push_back(std::move(region));
    } else if (!m_clipStack.empty()) {
        m_clipStack.pop_back();
    }
    ApplyClipRegion(terrainToo);
}

// An empty stack frees both buffers whatever terrainToo says, so a limit put on the terrain buffer
// earlier does not outlast the last region.
void CDirectDrawWindow::ApplyClipRegion(bool terrainToo)
{
    const struct {
        CSurface* buffer;
        CClipper* clipper;
        bool limited;
    } targets[] = {{m_composition.get(), m_compositionClipper.get(), true},
                   {m_terrain.get(), m_terrainClipper.get(), terrainToo}};
    for (const auto& target : targets) {
        if (!target.buffer)
            continue;
        if (m_clipStack.empty()) {
            target.clipper->ClearClipList();
            target.buffer->SetClipper(nullptr);
        } else if (target.limited) {
            target.clipper->SetClipList(*m_clipStack.back());
            target.buffer->SetClipper(target.clipper);
        }
    }
}

// Pair a successful call with ReleaseBufferDC and the same terrainBuffer value, since that value
// selects the buffer again. On failure context is null and there is nothing to release.
bool CDirectDrawWindow::GetBufferDC(CDrawContext*& context, bool terrainBuffer)
{
    CSurface* buffer = DrawingBuffer(terrainBuffer);
    context = buffer ? buffer->GetDC() : nullptr;
    if (!context)
        return false;
    if (!m_clipStack.empty())
        context->SelectClipRegion(m_clipStack.back().get());
    const CPixelPoint offset = GetBufferOffset();
    context->SetViewportOrigin({-offset.x, -offset.y});
    return true;
}

void CDirectDrawWindow::ReleaseBufferDC(CDrawContext* context, bool terrainBuffer)
{
    if (CSurface* buffer = DrawingBuffer(terrainBuffer))
        buffer->ReleaseDC(context);
}

CPixelSize CDirectDrawWindow::GetShownSize() const
{
    const CPixelSize client = GetClientSize();
    return {std::min(client.width, m_bufferWidth), std::min(client.height, m_bufferHeight)};
}

// Copies the part that stays visible to its new place in the same buffer. With 800 pixels shown,
// dx = -30 moves columns 30 to 800 to 0 to 770, and dx = 30 moves 0 to 770 to 30 to 800. A shift
// of the whole shown size or more leaves nothing to copy.
void CDirectDrawWindow::ShiftBuffers(int dx, int dy)
{
    const CPixelSize shown = GetShownSize();
    const CPixelRect source{std::max(0, -dx), std::max(0, -dy), shown.width - std::max(0, dx),
                            shown.height - std::max(0, dy)};
    for (CSurface* buffer : {m_terrain.get(), m_composition.get()}) {
        if (buffer && !source.IsEmpty())
            buffer->Blit(source.Offset(dx, dy), *buffer, source);
    }
}

// Has to run before the window scrolls, so that buffer and client pixels agree again when the
// uncovered strip is drawn and presented.
void CDirectDrawWindow::BeforeScrollHorz(int dx)
{
    ShiftBuffers(dx, 0);
}

void CDirectDrawWindow::BeforeScrollVert(int dy)
{
    ShiftBuffers(0, dy);
}

void CDirectDrawWindow::AfterScrollHorz(int dx)
{
    // Beyond the shown part the window scrolls white onto white.
    const CPixelSize shown = GetShownSize();
    // A positive dx uncovers the left edge, a negative one the right: with 800 shown, dx = -30
    // presents 770 to 800.
    Present(dx > 0 ? CPixelRect{0, 0, dx, shown.height} : CPixelRect{shown.width + dx, 0, shown.width, shown.height});
}

// The same for rows: moving down uncovers the top strip, moving up the bottom one.
void CDirectDrawWindow::AfterScrollVert(int dy)
{
    const CPixelSize shown = GetShownSize();
    Present(dy > 0 ? CPixelRect{0, 0, shown.width, dy} : CPixelRect{0, shown.height + dy, shown.width, shown.height});
}

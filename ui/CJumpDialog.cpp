/*
 * Shows the whole map scaled into a fixed-size window and turns a click into a map point. The
 * surface lives from showing to hiding; DrawOverview refills it at opening and at each timer tick,
 * and paintEvent copies it to the window.
 */
#include "CJumpDialog.h"

#include "CGame.h"
#include "CMapView.h"
#include "CSurface.h"
#include "DialogPlacement.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

CJumpDialog::CJumpDialog(QWidget* parent, CMapView& map) : QDialog(parent), m_map(map)
{
    setWindowTitle(QStringLiteral("Jump Dialog"));
    auto* unavailable = new QLabel(QStringLiteral("Jump map not available"), this);
    unavailable->hide();
    const CHexMap& hexes = map.GetGame().m_map;
    setFixedSize(ComputeSize(hexes.GetWidth(), hexes.GetHeight()));
}

CJumpDialog::~CJumpDialog() = default;

// Fits the map into 640 by 480, counting a row as 1.2 times as high as a column is wide, then
// shrinks small maps. For 60 columns and 40 rows the height would be 512, so the width becomes 600
// and the height 480, and halving gives 300 by 240. A map with no columns or rows returns early,
// before the divisions.
QSize CJumpDialog::ComputeSize(int columns, int rows)
{
    if (columns <= 0 || rows <= 0)
        return QSize(640, 480);
    long long width = 640;
    long long height = rows * 76800LL / (columns * 100LL);
    if (height > 480) {
        width = columns * 48000LL / (rows * 120LL);
        height = 480;
    }
    if (columns < 64 && rows < 48) {
        width /= 2;
        height /= 2;
    } else if (columns < 96 && rows < 72) {
        width = width * 3 / 4;
        height = height * 3 / 4;
    }
    return QSize(int(width), int(height));
}

void CJumpDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        CenterOnParent(*this);
        m_surface = CSurface::Create(width(), height());
        m_context.SetTarget(m_surface.get());
        DrawOverview();
        m_timer.start(1000, this);
    }
    QDialog::showEvent(event);
}

void CJumpDialog::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    // The context must let go of the surface before it is freed, or it would keep a dangling
    // pointer.
    m_context.SetTarget(nullptr);
    m_surface.reset();
    QDialog::hideEvent(event);
}

void CJumpDialog::DrawOverview()
{
    if (!m_surface)
        return;
    m_map.DrawJumpMap(m_context, width(), height());
    update();
}

void CJumpDialog::paintEvent(QPaintEvent*)
{
    if (!m_surface)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface->GetImage());
}

void CJumpDialog::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer.timerId())
        DrawOverview();
    else
        QDialog::timerEvent(event);
}

void CJumpDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    m_timer.stop();
    const QPoint at = event->position().toPoint();
    // Scales from window to map pixels: x 150 in a window 600 wide on a map 6000 wide gives 1500.
    // The product is taken in long long because it could exceed an int.
    m_point.x = int(at.x() * (long long)m_map.GetMapWidth() / width());
    m_point.y = int(at.y() * (long long)m_map.GetMapHeight() / height());
    accept();
}

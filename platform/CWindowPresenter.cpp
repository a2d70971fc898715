/*
 * Brings buffer pixels to the screen through the widget's paint event: Present asks for an
 * immediate repaint, and Paint, called from the paint handler, does the drawing.
 */
#include "CWindowPresenter.h"

#include "CSurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

void CWindowPresenter::Present(const CPixelRect& rect)
{
    if (rect.IsEmpty())
        return;
    const QRect area(rect.left, rect.top, rect.Width(), rect.Height());
    // repaint() paints and flushes before it returns; inside a paint the
    // area is already being painted.
    if (!m_client->testAttribute(Qt::WA_WState_InPaintEvent))
        m_client->repaint(area);
}

void CWindowPresenter::Paint(const QPaintEvent& event)
{
    QPainter painter(m_client);
    const QRect area = event.rect();
    // With a buffer 80 wide and an area 100 wide from column 0, the last 20 columns turn white;
    // without a source the whole area does.
    const QRect shown = m_source ? area.intersected(m_source->GetImage().rect()) : QRect();
    if (!shown.isEmpty())
        painter.drawImage(shown.topLeft(), m_source->GetImage(), shown);
    for (const QRect& beyond : QRegion(area) - QRegion(shown))
        painter.fillRect(beyond, Qt::white);
}

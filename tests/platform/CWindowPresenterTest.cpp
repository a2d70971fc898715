/*
 * Checks that a presenter paints its widget synchronously and only where asked, and that it fills
 * the area beyond the buffer with white. The test widget records the rectangle of each paint event
 * before handing the event to the presenter, so the tests can count paints and compare areas.
 */
#include "CSurface.h"
#include "CWindowPresenter.h"
#include "QtTestApplication.h"

#include <QPaintEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {
// A widget that shows a buffer through a presenter and notes every paint.
class CShownWidget : public QWidget {
public:
    CShownWidget() : m_presenter(this) { setAttribute(Qt::WA_OpaquePaintEvent); }

    CWindowPresenter m_presenter;
    std::vector<QRect> m_painted;
    // Makes paintEvent call Present on itself, to test re-entry.
    bool m_presentWhilePainting = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        m_painted.push_back(event->rect());
        if (m_presentWhilePainting)
            m_presenter.Present({0, 0, width(), height()});
        m_presenter.Paint(*event);
    }
};
}

TEST(CWindowPresenter, PresentPaintsBeforeItReturns)
{
    // Must come first, since Qt needs an application object before a widget is made.
    QtTestApplication();
    CShownWidget widget;
    widget.resize(64, 48);
    widget.show();
    QApplication::processEvents();
    auto buffer = CSurface::Create(64, 48);
    widget.m_presenter.SetSource(buffer.get());
    // Showing the widget has already caused paints, which must not be counted.
    widget.m_painted.clear();

    widget.m_presenter.Present({8, 4, 24, 20});
    ASSERT_EQ(widget.m_painted.size(), 1u);
    // QRect takes a size: {8, 4, 24, 20} is 16 wide and 16 high.
    EXPECT_EQ(widget.m_painted[0], QRect(8, 4, 16, 16));

    // An empty rectangle paints nothing; a present from inside the paint
    // handler does not paint again.
    widget.m_presenter.Present({10, 10, 10, 20});
    EXPECT_EQ(widget.m_painted.size(), 1u);
    widget.m_presentWhilePainting = true;
    widget.m_presenter.Present({0, 0, 10, 10});
    // One more paint, not two: the nested Present returned without painting.
    EXPECT_EQ(widget.m_painted.size(), 2u);
}

TEST(CWindowPresenter, WidgetBeyondTheBufferShowsWhite)
{
    QtTestApplication();
    CShownWidget widget;
    widget.resize(40, 30);
    auto buffer = CSurface::Create(20, 30);
    buffer->Fill(0xFF102030);
    widget.m_presenter.SetSource(buffer.get());
    // Grabbing renders the widget through paintEvent without showing it.
    const QImage shown = widget.grab().toImage();
    EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFF, 0x102030u);
    EXPECT_EQ(shown.pixel(30, 5) & 0xFFFFFF, 0xFFFFFFu);
}

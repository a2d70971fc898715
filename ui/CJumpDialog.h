#pragma once

#include "CDrawContext.h"
#include "PixelGeometry.h"

#include <QBasicTimer>
#include <QDialog>
#include <QSize>

#include <memory>

class CMapView;
class CSurface;

// "Jump Dialog": a picture of the whole map, redrawn every second; a click
// chooses the map point under it and closes the dialog with OK.
class CJumpDialog : public QDialog {
    Q_OBJECT

public:
    CJumpDialog(QWidget* parent, CMapView& map);
    ~CJumpDialog() override;

    // In map pixels.
    CPixelPoint GetChosenPoint() const { return m_point; }
    // The picture's size for a map of the columns and rows.
    static QSize ComputeSize(int columns, int rows);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void DrawOverview();

    CMapView& m_map;
    std::unique_ptr<CSurface> m_surface; // the picture, made at opening
    CDrawContext m_context;
    QBasicTimer m_timer;
    CPixelPoint m_point;
};

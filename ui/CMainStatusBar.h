#pragma once

#include <QStatusBar>

class QLabel;

// The main window's status bar: pane 0 (stretching) carries the status
// texts, pane 1 (80 pixels, raised) is kept for the day bar, pane 2
// (50 pixels) shows the hot-spot hex.
class CMainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit CMainStatusBar(QWidget* parent = nullptr);

    void SetMessageText(const QString& text);
    void SetHexText(int x, int y);
    QLabel* GetPane(int index) const { return m_panes[index]; }

private:
    QLabel* m_panes[3];
};

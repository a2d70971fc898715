#pragma once

#include <QImage>
#include <QStatusBar>

class CMaskedBitmap;
class QLabel;

// What the day bar shows: the hour of the game date, the length of the
// current turn, the first hours of dawn and dusk and their length (0: the
// scenario has no dawn and dusk turns), all in hours.
struct CDayBarState {
    int hour = 0;
    int turnHours = 0;
    int dawnHour = 0;
    int duskHour = 0;
    int twilightHours = 0;
};

// The day bar from its three colourings of one day (each as wide as the
// bar): night before dawn and after dusk, twilight at dawn and at dusk, day
// between, and a frame around the hours of the turn, wrapping to the start
// of the bar when the turn runs past midnight.
QImage DrawDayBar(const QImage& day, const QImage& night, const QImage& twilight, const CDayBarState& state);

// The frame around the current turn.
inline const QColor DAY_BAR_FRAME_COLOUR(255, 64, 0);

// The main window's status bar. Pane 0 is the bar's message area: the
// status texts, with the status tips of menus and buttons over them while
// shown, and at its right end the symbol of who controls the game in the
// special play modes. Pane 1 (80 pixels, raised) is the day bar, pane 2
// (50 pixels) the hot-spot hex.
class CMainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    // The symbols come from the map view's large 2D symbol sheet (null for none).
    explicit CMainStatusBar(const CMaskedBitmap* symbols, QWidget* parent = nullptr);

    void SetMessageText(const QString& text);
    QString GetMessageText() const { return currentMessage(); }
    void SetHexText(int x, int y);
    QString GetHexText() const;
    void SetDayBar(const CDayBarState& state);
    const QImage& GetDayBarImage() const { return m_dayBar; }
    QWidget* GetDayBarPane() const;
    // 0 none, 1 local control, 2 local with the turn-timer warning, 3 remote
    // with the warning, 4 remote control.
    void SetControlIcon(int state);
    int GetControlIcon() const { return m_controlState; }
    // Where the symbol of the state is drawn; empty for state 0.
    QRect GetControlIconRect() const;
    // The symbol of a state (transparent where the sheet has its key colour).
    const QImage& GetControlSymbol(int state) const { return m_symbols[state]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_bars[3]; // day, night, twilight
    QImage m_dayBar;
    QImage m_symbols[5];
    QLabel* m_dayPane;
    QLabel* m_hexPane;
    QString m_message; // pane 0 when no status tip shows
    int m_controlState = 0;
};

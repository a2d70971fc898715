#pragma once

#include <QRect>

#include <vector>

// Where the main frame puts the map view and the hex information window,
// and how its toolbar is chosen and broken into rows.

// Room of the hex information window: its width when docked left or right,
// its height when docked at the top or the bottom.
constexpr int INFO_AREA_WIDTH = 188;
constexpr int INFO_AREA_HEIGHT = 125;

struct CFrameLayout {
    QRect map;
    QRect info;
    bool infoShown;
};

// The map area lies between the toolbar, whose bottom is at top, and the
// status bar; the information window is docked at position 0 left, 1 right,
// 2 top or 3 bottom of it, or hidden while the map is full-screen. Sizes
// never go below 0 when the client area is too small for the window.
CFrameLayout ComputeFrameLayout(int clientWidth, int clientHeight, int top, int statusHeight, int infoPosition,
                                bool fullScreen);

// Toolbar buttons are 27 x 26 pixels with 20 x 20 images; separators are
// 8 pixels wide.
constexpr int TOOLBAR_BUTTON_WIDTH = 27;
constexpr int TOOLBAR_BUTTON_HEIGHT = 26;
constexpr int TOOLBAR_SEPARATOR_WIDTH = 8;

// The toolbar strip for a screen width: 1 (40 buttons) with Complete
// Toolbar or from 1024 pixels on, 3 (26 buttons) below 800, else 2 (32).
int ChooseToolbarStrip(int screenWidth, bool complete);
// The command ids of a strip's buttons, 0 for a separator.
std::vector<int> GetToolbarButtons(int strip);

// The wrap mark of each entry for a client width: going through the
// entries, each button whose right edge in its row plus half its width
// reaches the width marks the last separator before it, where a new row
// begins (a row without a separator left to mark runs on).
std::vector<bool> MarkToolbarWraps(const std::vector<int>& buttons, int width);
// The rows of buttons between the marked separators (which are dropped).
std::vector<std::vector<int>> SplitToolbarRows(const std::vector<int>& buttons, const std::vector<bool>& wraps);

/*
 * Does the frame's geometry as plain calculations, without touching a widget. One part divides the
 * client area between map and information area. The other picks a toolbar strip by screen width,
 * marks the separators where rows break and splits the ids into rows; MarkToolbarWraps and
 * SplitToolbarRows must get the same button list, because the marks go by index.
 */
#include "FrameLayout.h"

#include "ArtLayout.h"

#include <algorithm>
#include <iterator>

CFrameLayout ComputeFrameLayout(int clientWidth, int clientHeight, int top, int statusHeight, int infoPosition,
                                bool fullScreen)
{
    const int width = std::max(0, clientWidth);
    const int mapHeight = std::max(0, clientHeight - top - statusHeight);
    CFrameLayout layout{QRect(0, top, width, mapHeight), QRect(), !fullScreen};
    // Capped at the space there is, so the map's size cannot go below zero in a small window.
    const int sideWidth = std::min(INFO_AREA_WIDTH, width);
    const int bandHeight = std::min(INFO_AREA_HEIGHT, mapHeight);
    switch (infoPosition) {
    case 1: // right
        layout.info = QRect(width - sideWidth, top, sideWidth, mapHeight);
        break;
    case 2: // top
        layout.info = QRect(0, top, width, bandHeight);
        break;
    case 3: // bottom
        layout.info = QRect(0, top + mapHeight - bandHeight, width, bandHeight);
        break;
    default: // left
        layout.info = QRect(0, top, sideWidth, mapHeight);
        break;
    }
    // The information rectangle is already filled in here, but the map keeps the whole area.
    if (fullScreen)
        return layout;
    switch (infoPosition) {
    case 1:
        layout.map.setWidth(width - sideWidth);
        break;
    case 2:
        // QRect::setTop keeps the bottom edge and so changes the height; the height is set after
        // it.
        layout.map.setTop(top + bandHeight);
        layout.map.setHeight(mapHeight - bandHeight);
        break;
    case 3:
        layout.map.setHeight(mapHeight - bandHeight);
        break;
    default:
        layout.map.setLeft(sideWidth);
        layout.map.setWidth(width - sideWidth);
        break;
    }
    return layout;
}

int ChooseToolbarStrip(int screenWidth, bool complete)
{
    // A width of 1024 gives strip 1, 800 to 1023 strip 2, and 799 strip 3.
    if (complete || screenWidth >= 1024)
        return 1;
    return screenWidth < 800 ? 3 : 2;
}

std::vector<int> GetToolbarButtons(int strip)
{
    if (strip == 1)
        return {std::begin(art::TOOLBAR_BUTTONS_LARGE), std::end(art::TOOLBAR_BUTTONS_LARGE)};
    if (strip == 3)
        return {std::begin(art::TOOLBAR_BUTTONS_SMALL), std::end(art::TOOLBAR_BUTTONS_SMALL)};
    return {std::begin(art::TOOLBAR_BUTTONS_MEDIUM), std::end(art::TOOLBAR_BUTTONS_MEDIUM)};
}

namespace {
int EntryWidth(int id)
{
    return id == 0 ? TOOLBAR_SEPARATOR_WIDTH : TOOLBAR_BUTTON_WIDTH;
}
}

std::vector<bool> MarkToolbarWraps(const std::vector<int>& buttons, int width)
{
    std::vector<bool> wraps(buttons.size(), false);
    int right = 0; // right edge of the entry in its row
    int lastSeparator = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        right += EntryWidth(buttons[i]);
        if (buttons[i] == 0) {
            lastSeparator = static_cast<int>(i);
            continue;
        }
        // An entry may stick out by less than half a button. Without an earlier separator, or when
        // the last one already broke the row, the row just runs on.
        if (right + TOOLBAR_BUTTON_WIDTH / 2 < width || lastSeparator < 0 || wraps[lastSeparator])
            continue;
        // A new row begins after the separator.
        wraps[lastSeparator] = true;
        // The entries since the separator move to the new row, so their widths are added again. If
        // buttons were 20 and separators 8 wide, {1, 2, 0, 3, 4} at width 90 would break when 4
        // reaches 88, and right would restart at 40.
        right = 0;
        for (std::size_t j = lastSeparator + 1; j <= i; ++j)
            right += EntryWidth(buttons[j]);
    }
    return wraps;
}

std::vector<std::vector<int>> SplitToolbarRows(const std::vector<int>& buttons, const std::vector<bool>& wraps)
{
    std::vector<std::vector<int>> rows(1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A marked separator starts a row and is itself dropped; unmarked ones stay as 0.
        if (i < wraps.size() && wraps[i])
            rows.emplace_back();
        else
            rows.back().push_back(buttons[i]);
    }
    return rows;
}

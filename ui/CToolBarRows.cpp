/*
 * Keeps one flat list of command ids and builds the toolbars of the window from it. SetButtons and
 * ReplaceButton change only the list and drop the wrap marks; the toolbars follow at the next
 * Update, which must therefore come after them. The actions belong to whoever answers the command
 * lookup, and the rows only show them.
 */
#include "CToolBarRows.h"

#include "ArtLayout.h"
#include "FrameLayout.h"
#include "MaskedImages.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

#include <algorithm>

CToolBarRows::CToolBarRows(QMainWindow& window, CommandLookup command) : m_window(window), m_command(std::move(command))
{
}

void CToolBarRows::SetButtons(std::vector<int> buttons, const char* stripFile)
{
    // Leaves m_rows empty, which makes the next Update build rows even if the wrap marks come out
    // the same.
    Remove();
    m_buttons = std::move(buttons);
    m_wraps.clear();
    const QImage strip = ReadImageWithWhiteAs(stripFile, m_window.palette().color(QPalette::Button));
    int image = 0;
    for (int id : m_buttons) {
        if (id == 0)
            continue;
        QAction* action = m_command(id);
        if (action && !strip.isNull())
            action->setIcon(QIcon(QPixmap::fromImage(strip.copy(image * art::TOOLBAR_IMAGE_SIZE, 0,
                                                                art::TOOLBAR_IMAGE_SIZE, art::TOOLBAR_IMAGE_SIZE))));
        // Counted for an unknown command too, so later buttons keep their pictures; separators
        // take none. Entries 5, 0, 7 give command 5 picture 0 and command 7 picture 1, at x = 20.
        ++image;
    }
}

bool CToolBarRows::ReplaceButton(int from, int to)
{
    if (std::find(m_buttons.begin(), m_buttons.end(), from) == m_buttons.end())
        return false;
    std::replace(m_buttons.begin(), m_buttons.end(), from, to);
    // Makes the next Update see a difference and rebuild. No image is set here: the new command
    // shows the icon its action already has.
    m_wraps.clear();
    return true;
}

void CToolBarRows::Update(int width)
{
    std::vector<bool> wraps = MarkToolbarWraps(m_buttons, width);
    // Most width changes while resizing move no button to another row, and then the toolbars are
    // left alone.
    if (wraps == m_wraps && !m_rows.empty())
        return;
    m_wraps = std::move(wraps);
    Remove();
    for (const std::vector<int>& buttons : SplitToolbarRows(m_buttons, m_wraps)) {
        auto* row = new QToolBar(&m_window);
        row->setMovable(false);
        row->setFloatable(false);
        row->setIconSize(QSize(art::TOOLBAR_IMAGE_SIZE, art::TOOLBAR_IMAGE_SIZE));
        for (int id : buttons) {
            if (id == 0) {
                row->addSeparator();
                continue;
            }
            QAction* action = m_command(id);
            if (!action)
                continue;
            row->addAction(action);
            row->widgetForAction(action)->setFixedSize(TOOLBAR_BUTTON_WIDTH, TOOLBAR_BUTTON_HEIGHT);
        }
        // Without a break Qt would put this toolbar beside the previous one; the first row needs
        // none.
        if (!m_rows.empty())
            m_window.addToolBarBreak(Qt::TopToolBarArea);
        m_window.addToolBar(Qt::TopToolBarArea, row);
        row->show(); // rows made while the window shows start hidden
        m_rows.push_back(row);
    }
}

void CToolBarRows::Remove()
{
    for (QToolBar* row : m_rows) {
        // The break is found through its toolbar, so it goes while the toolbar is still in the
        // window.
        m_window.removeToolBarBreak(row);
        m_window.removeToolBar(row);
        // Deletion waits for the event loop, so a toolbar whose button led here is not destroyed
        // during its own event.
        row->deleteLater();
    }
    m_rows.clear();
}

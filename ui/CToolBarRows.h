#pragma once

#include <QImage>

#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QToolBar;

// A frame's toolbar as rows at the top of its window: the entries (command
// ids, 0 a separator) split at the wrap marks for the window's width, one
// QToolBar per row, each button 27 x 26 pixels showing its command's image
// from a strip of 20 x 20 pictures (image i for the i-th button).
class CToolBarRows {
public:
    using CommandLookup = std::function<QAction*(int id)>;

    CToolBarRows(QMainWindow& window, CommandLookup command);

    // New entries with their strip, white shown as the button face; the
    // commands take their images, and the next Update makes the rows.
    void SetButtons(std::vector<int> buttons, const char* stripFile);
    // Puts a command in the place of another; false when that has none.
    // The next Update makes the rows anew.
    bool ReplaceButton(int from, int to);
    // Makes the rows anew when the wrap marks for the width changed.
    void Update(int width);
    void Remove();

    const std::vector<int>& GetButtons() const { return m_buttons; }
    const std::vector<QToolBar*>& GetRows() const { return m_rows; }

private:
    QMainWindow& m_window;
    CommandLookup m_command;
    std::vector<int> m_buttons;
    std::vector<bool> m_wraps;
    std::vector<QToolBar*> m_rows; // children of the window
};

#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// A dialog that offers a list of names under a label, the first selected;
// a double click chooses like OK. The index chosen is read as the dialog
// closes, however it closes: -1 when nothing is selected.
class CListChoiceDialog : public QDialog {
    Q_OBJECT

public:
    enum : int { ID_LIST = 101 };

    int GetSelectedIndex() const { return m_selected; }

    void done(int result) override;

protected:
    CListChoiceDialog(QWidget* parent, const char* caption, const char* label);

    // Replaces the lines by the names, the first selected.
    void SetNames(const QStringList& names);

private:
    QListWidget* m_list;
    int m_selected = -1;
};

// The entry of the list that a choice names: the one at the index; the last
// when nothing was chosen (-1); none for an empty list or an index past it.
template <typename TList>
const auto* GetChosenEntry(const TList& list, int index)
{
    auto* node = index == -1 ? list.GetTail() : list.GetHead();
    for (int i = 0; node && i < index; ++i)
        node = node->next;
    return node ? &node->value : nullptr;
}

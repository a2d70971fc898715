/*
 * Offers names to choose from and reports the choice as a row number. Derived dialogs fill the
 * list through SetNames, and the index follows the order of the names given there.
 */
#include "CListChoiceDialog.h"

#include "DialogButtons.h"
#include "DialogControls.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CListChoiceDialog::CListChoiceDialog(QWidget* parent, const char* caption, const char* label)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setWindowTitle(QString::fromLatin1(caption));
    SetControlId(m_list, ID_LIST);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QString::fromLatin1(label), this);
    heading->setBuddy(m_list);
    layout->addWidget(heading);
    layout->addWidget(m_list);
    layout->addWidget(MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, false));
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void CListChoiceDialog::SetNames(const QStringList& names)
{
    m_list->clear();
    for (const QString& name : names)
        m_list->addItem(name);
    // An empty list gets no current row, so closing it yields -1.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void CListChoiceDialog::done(int result)
{
    // Reads the selection and not the current row, since a row can be current without being
    // selected.
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    m_selected = selected.isEmpty() ? -1 : m_list->row(selected.front());
    QDialog::done(result);
}

/*
 * The constructor stacks an optional label, the list and the button row, but leaves the list empty
 * because FillList is pure virtual there. Showing the dialog fills and then places it, and
 * InvokeCallback passes events to the frame, or does nothing without a callback.
 */
#include "CUnitsMenuDialog.h"

#include "DialogButtons.h"
#include "DialogPlacement.h"

#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

CUnitsMenuDialog::CUnitsMenuDialog(QWidget* parent, const CGame* game, const QString& caption, const QString& label,
                                   QDialogButtonBox::StandardButtons buttons)
    : QDialog(parent), m_game(game), m_list(new QListWidget(this))
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    if (!label.isEmpty())
        layout->addWidget(new QLabel(label, this));
    layout->addWidget(m_list);
    layout->addWidget(MakeDialogButtons(*this, buttons));
    resize(560, 260);
}

void CUnitsMenuDialog::InvokeCallback()
{
    if (m_callback)
        m_callback->Invoke();
}

void CUnitsMenuDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window,
    // and must not refill the list.
    if (event->spontaneous())
        return;
    FillList();
    CenterAtParentThreeQuarters(*this);
}

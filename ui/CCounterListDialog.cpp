/*
 * Wraps a CCounterListBox in a dialog with an OK button and fills it during construction, so
 * callers can adjust the list through GetList before showing it.
 */
#include "CCounterListDialog.h"

#include "CCounterListBox.h"
#include "DialogPlacement.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

CCounterListDialog::CCounterListDialog(QWidget* parent, const CStackList& units, CMaskedBitmap* symbols)
    : QDialog(parent), m_list(new CCounterListBox(units, symbols, this))
{
    setWindowTitle(QStringLiteral("Unit List Dialog"));
    m_list->setObjectName(QString::number(IDC_UNIT_LIST));
    // Tall enough for six rows; longer lists scroll.
    m_list->setMinimumSize(380, 6 * CUnitListBox::ROW_HEIGHT + 4);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    m_list->FillList();
}

CCounterListDialog::~CCounterListDialog() = default;

void CCounterListDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show centres the dialog, so showing it again keeps the place the user moved
    // it to.
    if (!m_placed)
        CenterOnParent(*this);
    m_placed = true;
}

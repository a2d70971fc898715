/*
 * Shows the units of a target hex and turns the chosen row into a 1-based stack position. The two
 * constructors differ only in the list they make; Build then fills it and picks a first row.
 * IsItemGreyed is the one rule for which targets are refused, asked both for that first choice and
 * for the answer that done stores.
 */
#include "CTargetDialog.h"

#include "CGame.h"
#include "DialogButtons.h"
#include "DialogControls.h"
#include "DialogPlacement.h"
#include "StackLines.h"

#include <QVBoxLayout>

CTargetListBox::CTargetListBox(const CGame& game, CMaskedBitmap* symbols, QWidget* parent)
    : CStackListBox(game, symbols, parent), m_game(game), m_stackFire(false)
{
}

// The positions are copied into m_firers, so the caller's array need not outlive the call.
CTargetListBox::CTargetListBox(const CGame& game, int firingX, int firingY, const int* positions, int count,
                               CMaskedBitmap* symbols, QWidget* parent)
    : CStackListBox(game, symbols, parent), m_game(game), m_stackFire(true), m_firingX(firingX),
      m_firingY(firingY), m_firers(positions, positions + count)
{
}

bool CTargetListBox::IsItemGreyed(int row) const
{
    const CPlacedUnit* target = GetItemUnit(row);
    if (!target)
        return false;
    if (!m_stackFire)
        return target->IsFlyingHelicopter();
    // One firer that cannot fire is enough: with firers 1 and 3, a target only 3 cannot fire at is
    // greyed. A position without a unit is passed over, and an empty list of firers greys nothing.
    for (const int position : m_firers) {
        const CPlacedUnit* firer = m_game.GetStackUnit(m_firingX, m_firingY, position);
        if (firer && !m_game.CanUnitFireAtUnit(*firer, m_firingX, m_firingY, *target, GetHexX(), GetHexY(), false))
            return true;
    }
    return false;
}

CTargetDialog::CTargetDialog(QWidget* parent, const CGame& game, int targetX, int targetY, CMaskedBitmap* symbols)
    : QDialog(parent), m_list(new CTargetListBox(game, symbols, this))
{
    Build(game, targetX, targetY);
}

CTargetDialog::CTargetDialog(QWidget* parent, const CGame& game, const int* positions, int count, int firingX,
                             int firingY, int targetX, int targetY, CMaskedBitmap* symbols)
    : QDialog(parent), m_list(new CTargetListBox(game, firingX, firingY, positions, count, symbols, this))
{
    Build(game, targetX, targetY);
}

void CTargetDialog::Build(const CGame& game, int targetX, int targetY)
{
    setWindowTitle(QStringLiteral("Target Dialog"));
    SetControlId(m_list, IDC_TARGET_LIST);
    m_list->setMinimumSize(380, 6 * CUnitListBox::ROW_HEIGHT + 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));

    // Comes before the loop below, where IsItemGreyed hands the hex of the list to the fire test.
    m_list->SetHex(targetX, targetY);
    FillStackLines(*m_list, game, true);
    // The first row not greyed becomes the current one; when all are greyed, none is chosen here.
    for (int i = 0; i < m_list->count(); ++i)
        if (!m_list->IsItemGreyed(i)) {
            m_list->setCurrentRow(i);
            break;
        }
}

void CTargetDialog::done(int result)
{
    const int row = m_list->currentRow();
    const bool chosen = row >= 0 && m_list->item(row)->isSelected();
    // Row 0 gives position 1. A row can be current without being selected, so both are asked. This
    // also runs on Cancel: a position above 0 does not mean the dialog was accepted.
    m_target = chosen && !m_list->IsItemGreyed(row) ? row + 1 : 0;
    QDialog::done(result);
}

void CTargetDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first showing centres the dialog; a later one leaves it where the user moved it.
    if (!m_placed)
        CenterOnParent(*this);
    m_placed = true;
}

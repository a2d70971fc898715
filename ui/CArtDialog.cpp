/*
 * Keeps a list of the batteries that may fire and reports changes of the chosen one through a
 * callback. FillAndShow collects the entries from the map, RefreshEntries drops those that can no
 * longer fire and works out the targets of the rest, and RefreshAfterFire repeats that second step
 * after a shot. List signals are blocked during these changes, so the callback runs when the list
 * is complete and not once for each row. Entries hold a hex and a unit id, and the unit is looked
 * up anew each time it is needed.
 */
#include "CArtDialog.h"

#include "CGame.h"
#include "DialogControls.h"
#include "DialogHelp.h"
#include "DialogPlacement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CArtilleryListBox::CArtilleryListBox(CGame& game, CMaskedBitmap* symbols, QWidget* parent)
    : CUnitListBox(symbols, parent), m_game(game)
{
}

void CArtilleryListBox::Clear()
{
    clear();
    m_entries.clear();
}

void CArtilleryListBox::AddEntry(const CArtilleryEntry& entry, const QString& text)
{
    m_entries.push_back(entry);
    addItem(text);
}

void CArtilleryListBox::RemoveEntry(int row)
{
    // Entry and row go together, since both lists share one index. takeItem gives up ownership of
    // the item, so it is deleted here.
    m_entries.erase(m_entries.begin() + row);
    delete takeItem(row);
}

const CPlacedUnit* CArtilleryListBox::GetItemUnit(int row) const
{
    // In an empty list -1 turns into -1 again and the range check answers null.
    if (row == -1)
        row = GetEntryCount() - 1;
    if (row < 0 || row >= GetEntryCount())
        return nullptr;
    const CArtilleryEntry& entry = m_entries[row];
    const CStackNode* node = m_game.FindUnitInHex(entry.x, entry.y, entry.unitId);
    return node ? &node->value : nullptr;
}

bool CArtilleryListBox::IsItemGreyed(int row) const
{
    return !GetItemUnit(row) || !m_entries[row].hasTarget;
}

CArtDialog::CArtDialog(QWidget* parent, CGame& game, CMaskedBitmap* symbols,
                       std::unique_ptr<CMemberCallback> selection, std::unique_ptr<CMemberCallback> find)
    : QDialog(parent, Qt::Tool), m_game(game), m_list(new CArtilleryListBox(game, symbols, this)),
      m_selectionCallback(std::move(selection)), m_findCallback(std::move(find))
{
    setWindowTitle(QStringLiteral("Artillery Dialog"));
    setModal(false);
    SetControlId(m_list, IDC_ARTILLERY_LIST);
    m_list->setMinimumSize(320, 5 * CUnitListBox::ROW_HEIGHT + 4);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(ok, 1);
    auto* findButton = new QPushButton(QStringLiteral("Find"), this);
    SetControlId(findButton, IDC_FIND);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    SetControlId(help, 9);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(findButton);
    buttons->addStretch();
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Both callbacks are invoked without a null test, so the constructor has to be given real
    // ones.
    connect(findButton, &QPushButton::clicked, this, [this] { m_findCallback->Invoke(); });
    connect(help, &QPushButton::clicked, this, [this] { OnDialogHelp(*this); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { m_findCallback->Invoke(); });
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CArtDialog::NotifySelection);
}

CArtDialog::~CArtDialog() = default;

void CArtDialog::Create()
{
    // Sized first, so that the placement works with the final size.
    adjustSize();
    PlaceDialogLowerRight(*this);
}

bool CArtDialog::FillAndShow()
{
    m_active = false;
    {
        const QSignalBlocker quiet(m_list);
        m_list->Clear();
        const int side = m_game.m_turnRecord.m_side;
        for (int x = 0; x < m_game.m_map.GetWidth(); ++x)
            for (int y = 0; y < m_game.m_map.GetHeight(); ++y) {
                if (m_game.GetHexSide(x, y) != side)
                    continue;
                for (const CPlacedUnit& unit : m_game.GetStackAt(x, y)) {
                    if (!unit.m_unit || !unit.m_unit->HasAbility(ABILITY_INDIRECT_FIRE) ||
                        !m_game.CanUnitFire(unit, false) || unit.HasStatus(SETTING_UP))
                        continue;
                    const CStr location = CHexMap::FormatHexLocation(x, y);
                    // Entered without a target; the RefreshEntries call after the loops fills that
                    // in.
                    m_list->AddEntry({x, y, unit.m_unit->m_id, false},
                                     QString::fromLatin1((unit.m_unit->GetName() + location).GetText()));
                    m_active = true;
                }
            }
        RefreshEntries();
    }
    setVisible(m_active);
    if (m_active) {
        {
            const QSignalBlocker quiet(m_list);
            m_list->setCurrentRow(0);
        }
        // By now m_active is set and the first row selected, so a callback that calls
        // GetChosenEntry gets that battery.
        NotifySelection();
    }
    return m_active;
}

void CArtDialog::RefreshAfterFire()
{
    {
        const QSignalBlocker quiet(m_list);
        RefreshEntries();
    }
    if (m_list->GetEntryCount() == 0) {
        m_active = false;
        hide();
    }
    NotifySelection();
}

void CArtDialog::Hide()
{
    m_active = false;
    hide();
}

const CArtilleryEntry* CArtDialog::GetChosenEntry() const
{
    const int row = m_list->currentRow();
    // clearSelection leaves the current row in place, so the row counts as chosen only if it is
    // also selected.
    if (!m_active || row < 0 || !m_list->item(row)->isSelected())
        return nullptr;
    // Points into the entry vector, so it must not be kept across a refill or refresh.
    return &m_list->GetEntry(row);
}

void CArtDialog::done(int result)
{
    {
        // Keeps the list quiet here because the callback is run once below, after the dialog has
        // closed. m_active is not touched, so selecting a row later makes it the chosen one again.
        const QSignalBlocker quiet(m_list);
        m_list->clearSelection();
    }
    QDialog::done(result);
    NotifySelection();
}

void CArtDialog::RefreshEntries()
{
    const int selected = m_list->currentRow();
    // The row advances only when its entry stays; after a removal the next entry has moved into
    // the same row.
    for (int row = 0; row < m_list->GetEntryCount();) {
        CArtilleryEntry& entry = m_list->GetEntry(row);
        const CStackNode* node = m_game.FindUnitInHex(entry.x, entry.y, entry.unitId);
        if (node && m_game.CanUnitFire(node->value, false)) {
            entry.hasTarget = HasTarget(node->value, entry.x, entry.y);
            ++row;
        } else {
            m_list->RemoveEntry(row);
        }
    }
    CGameLineOfSight::ResetBlockedHex();
    // The row number is kept, not the battery. With row 4 selected and three rows left, min(4, 2)
    // selects row 2; an empty list selects nothing.
    if (selected >= 0 && m_list->count() > 0)
        m_list->setCurrentRow(std::min(selected, m_list->count() - 1));
}

bool CArtDialog::HasTarget(const CPlacedUnit& unit, int x, int y) const
{
    const int side = m_game.m_turnRecord.m_side;
    int x0, x1, y0, y1;
    // The box bounds are inclusive and only narrow the search; CanUnitFireAtHex has the final say.
    // The first hex that passes ends the search, because the row only needs to know whether a
    // target exists.
    m_game.m_map.GetClippedBox(x, y, unit.m_unit->GetMaxRange(), x0, x1, y0, y1);
    for (int hx = x0; hx <= x1; ++hx)
        for (int hy = y0; hy <= y1; ++hy)
            if (m_game.GetHexSide(hx, hy) == OtherSide(side) && m_game.GetEnemySpotLevel(hx, hy) != SPOT_UNSEEN &&
                m_game.CanUnitFireAtHex(unit, x, y, hx, hy, FIRE_NORMAL, false))
                return true;
    return false;
}

void CArtDialog::NotifySelection()
{
    m_selectionCallback->Invoke();
}

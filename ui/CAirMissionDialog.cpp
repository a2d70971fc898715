/*
 * Lists the air units a player may send against one target hex and hands back the choice as a
 * number instead of a pointer. The constructor walks the game's air unit list once and stores each
 * unit's place in that list on its row; the list box later uses the number to ask the game for the
 * unit when it decides on greying. The answer is copied out of the list only as the dialog closes,
 * so GetAirNumber is meaningful once done has run.
 */
#include "CAirMissionDialog.h"

#include "CGame.h"
#include "CObOrganization.h"
#include "DialogButtons.h"
#include "DialogControls.h"
#include "DialogPlacement.h"

#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

CAirUnitListBox::CAirUnitListBox(CGame& game, int targetX, int targetY, CMaskedBitmap* symbols, QWidget* parent)
    : CUnitListBox(symbols, parent), m_game(game), m_targetX(targetX), m_targetY(targetY)
{
}

void CAirUnitListBox::AddAirUnit(int number, const QString& text)
{
    // Passing the list as parent appends the item and makes the list its owner.
    auto* row = new QListWidgetItem(text, this);
    row->setData(Qt::UserRole, number);
}

int CAirUnitListBox::GetAirNumber(int row) const
{
    // For a row out of range item gives null, and the answer is 0, which no unit has because
    // numbering starts at 1.
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(Qt::UserRole).toInt() : 0;
}

const CPlacedUnit* CAirUnitListBox::GetItemUnit(int row) const
{
    if (row == -1)
        row = count() - 1;
    if (row < 0 || row >= count())
        return nullptr;
    return m_game.GetAirUnit(GetAirNumber(row));
}

bool CAirUnitListBox::IsItemGreyed(int row) const
{
    // A row that leads to no unit is drawn as normal, not greyed.
    const CPlacedUnit* airUnit = GetItemUnit(row);
    if (!airUnit || !airUnit->m_unit)
        return false;
    return airUnit->m_unit->m_type != RA && !m_game.CanAirStrikeHex(*airUnit, m_targetX, m_targetY);
}

CAirMissionDialog::CAirMissionDialog(QWidget* parent, CGame& game, int targetX, int targetY,
                                     CMaskedBitmap* symbols)
    : QDialog(parent), m_list(new CAirUnitListBox(game, targetX, targetY, symbols, this))
{
    setWindowTitle(QStringLiteral("Air Mission Dialog"));
    SetControlId(m_list, IDC_AIR_LIST);
    m_list->setMinimumHeight(6 * CUnitListBox::ROW_HEIGHT + 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Available Air Support:"), this));
    layout->addWidget(m_list);
    layout->addWidget(MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));

    const int side = game.m_turnRecord.m_side;
    int number = 0;
    for (const CPlacedUnit& airUnit : game.m_airUnits) {
        // Counted before the filter, so units left out still use up a number: if only the second
        // and fifth units qualify, the two rows carry 2 and 5.
        ++number;
        if (GetNationalitySide(airUnit.GetNationality()) == side && game.IsAirUnitAvailable(airUnit))
            m_list->AddAirUnit(number, GetRowText(airUnit));
    }
    // Wide enough for the longest line, as far as the screen allows.
    const int lineWidth = m_list->GetWidestRowWidth() + 2 * m_list->frameWidth() +
                          m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    // The inner max keeps the upper bound from falling below 460, since std::clamp needs low <=
    // high. On a screen 1920 wide the limit is 1728; on one 500 wide nine tenths would be 450, so
    // it becomes 460.
    m_list->setMinimumWidth(std::clamp(lineWidth, 460, std::max(460, screen()->availableGeometry().width() * 9 / 10)));
}

QString CAirMissionDialog::GetRowText(const CPlacedUnit& airUnit)
{
    const CObUnit& unit = *airUnit.m_unit;
    QString text = QStringLiteral("%1 (%2 %3 %4/%5/%6")
                       .arg(QString::fromLatin1(unit.GetName().GetText()))
                       .arg(airUnit.m_strength)
                       .arg(QString::fromLatin1(unit.m_component.GetText()))
                       .arg(unit.m_hardAttack)
                       .arg(unit.m_softAttack)
                       .arg(unit.m_defense);
    if (unit.m_type == RA)
        text += QStringLiteral(" RECON");
    if (unit.m_type == HBO)
        text += QStringLiteral(" CARPET");
    if (unit.HasAbility(ABILITY_SINGLE_USE))
        text += QStringLiteral(" SINGLE USE");
    if (unit.HasAbility(ABILITY_NIGHT_FLYING))
        text += QStringLiteral(" NIGHT");
    if (airUnit.m_fatigue != 0)
        text += QStringLiteral(" Fatigue %1").arg(airUnit.m_fatigue);
    for (const CObOrganization* above = unit.m_parent; above; above = above->m_parent)
        text += QStringLiteral(", ") + QString::fromLatin1(above->GetName().GetText());
    return text + QStringLiteral(")");
}

void CAirMissionDialog::done(int result)
{
    const int row = m_list->currentRow();
    // The current row can remain set without being selected, so both are tested. The number is
    // stored for Cancel as well, so a caller has to look at the dialog's result too.
    if (row >= 0 && m_list->item(row)->isSelected())
        m_airNumber = m_list->GetAirNumber(row);
    QDialog::done(result);
}

void CAirMissionDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the first showing only; later showings keep the place the player moved it to.
    if (!m_placed)
        CenterOnParent(*this);
    m_placed = true;
}

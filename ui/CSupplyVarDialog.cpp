/*
 * Fills the list once, in the constructor, with a row for each supply variation whose side is not
 * hidden from the player. FormatRow words a row and InsertSortedRow places it. Nothing refreshes
 * the rows later, so each showing needs a new dialog.
 */
#include "CSupplyVarDialog.h"

#include "CGame.h"
#include "DialogButtons.h"
#include "ListRows.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CSupplyVarDialog::CSupplyVarDialog(QWidget* parent, const CGame* game)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Supply Variation Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Supply Variations:"), this));
    layout->addWidget(m_list);
    auto* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    resize(420, 260);
    for (const CSupplyVariation& variation : game->m_supplyVariations)
        if (!game->IsSideHiddenAi(variation.m_side))
            InsertSortedRow(*m_list, FormatRow(*game, variation));
}

QString CSupplyVarDialog::FormatRow(const CGame& game, const CSupplyVariation& variation)
{
    // The percent sign after %2 is followed by a blank, so it is no place marker and stays in the
    // text: chance 100 for NATO gives "NATO 100% ".
    QString row = QStringLiteral("%1 %2% ").arg(QString::fromLatin1(GetSideName(variation.m_side))).arg(variation.m_chance);
    if (variation.m_onceOnly)
        row += QStringLiteral("ONE TIME ");
    row += QStringLiteral("Change = %1%").arg(variation.m_amount);
    const CGameDate& date = variation.m_date;
    // Measured against the date of the current turn, so the same variation can lose its start in a
    // dialog opened on a later turn.
    if (game.m_turnRecord.m_date.IsBefore(date))
        row += QStringLiteral(" Starting %1 %2 %3")
                   .arg(date.m_day)
                   .arg(QString::fromLatin1(GetMonthName(date.m_month)))
                   .arg(date.m_year);
    return row;
}

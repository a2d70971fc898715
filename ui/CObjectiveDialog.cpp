/*
 * Lists the hexes whose objective value is not 0, x by x and then by y, with positive values shown
 * as they are and negative ones as exit hexes.
 */
#include "CObjectiveDialog.h"

#include "CGame.h"

CObjectiveDialog::CObjectiveDialog(QWidget* parent, const CGame* game)
    : CHexRowsDialog(parent, game, "Objectives Dialog", "Objectives (Owner, location, value)")
{
}

QString CObjectiveDialog::FormatRow(const CGame& game, int x, int y)
{
    const CObjective& objective = game.m_objectives.At(x, y);
    const QString owner = QString::fromLatin1(GetNationalityName(objective.m_owner));
    QString row = owner + QLatin1Char('\t');
    // Short names take a second tab to keep the locations in line.
    if (owner.size() < 9)
        row += QLatin1Char('\t');
    row += FormatHex(x, y) + QStringLiteral(" \tvalue = ");
    // Negative values go on below: -301 gives (301 - 1) / 100 = 3 and -1 gives 0.
    if (objective.m_value > 0)
        return row + QStringLiteral("%1").arg(objective.m_value, 3);
    // Tested before the count is formatted, so a hidden side's points are not revealed.
    if (game.IsSideHiddenAi(GetNationalitySide(objective.m_owner)))
        return row + QStringLiteral("?? X");
    // An exit hex: the points credited so far.
    return row + QStringLiteral("%1 X").arg((-objective.m_value - 1) / 100, 3);
}

void CObjectiveDialog::FillRows()
{
    for (int x = 0; x < m_game->m_map.GetWidth(); ++x)
        for (int y = 0; y < m_game->m_map.GetHeight(); ++y)
            if (m_game->m_objectives.At(x, y).m_value != 0)
                AddRow(x, y, FormatRow(*m_game, x, y));
}

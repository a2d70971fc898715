/*
 * Goes over the map column by column and adds a row for each hex with a supply source whose side
 * is not hidden.
 */
#include "CSourceDialog.h"

#include "CGame.h"

CSourceDialog::CSourceDialog(QWidget* parent, const CGame* game)
    : CHexRowsDialog(parent, game, "Supply Sources Dialog", "Supply Sources (Select to scroll to location)")
{
}

QString CSourceDialog::FormatRow(const CGame& game, int x, int y)
{
    const CHexSideValue& source = game.m_supplySources.At(x, y);
    const QString name = QString::fromLatin1(GetSideName(source.m_side)).left(8);
    // A source of value 0 reads "[name]", one above 0 just "name", each followed by a tab and the
    // hex.
    if (game.HasOptionalRule(RULE_EXPLICIT_SUPPLY))
        return (source.m_value == 0 ? QLatin1Char('[') + name + QLatin1Char(']') : name) + QLatin1Char('\t') +
               FormatHex(x, y);
    // The value is padded to three characters, so 5 takes two leading spaces.
    return name + QLatin1Char('\t') + FormatHex(x, y) + QStringLiteral(" \tvalue = %1").arg(source.m_value, 3);
}

void CSourceDialog::FillRows()
{
    for (int x = 0; x < m_game->m_map.GetWidth(); ++x)
        for (int y = 0; y < m_game->m_map.GetHeight(); ++y) {
            // A side of -1 means no source here, and is ruled out before the side is used for a
            // lookup.
            const int side = m_game->m_supplySources.At(x, y).m_side;
            if (side != -1 && !m_game->IsSideHiddenAi(side))
                AddRow(x, y, FormatRow(*m_game, x, y));
        }
}

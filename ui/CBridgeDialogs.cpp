/*
 * Lets the player pick one of six hexsides, with the directions that do not apply disabled. The
 * base class builds the radio buttons and preselects the first enabled one; the damage dialog then
 * follows each click, while the build dialog reads the checked button as it closes.
 */
#include "CBridgeDialogs.h"

#include "CGame.h"
#include "DialogButtons.h"
#include "DialogControls.h"
#include "DialogPlacement.h"

#include <QRadioButton>
#include <QVBoxLayout>

CBridgeDirectionDialog::CBridgeDirectionDialog(QWidget* parent, const char* caption, CHexDirection enabled)
    : QDialog(parent)
{
    setWindowTitle(QString::fromLatin1(caption));
    auto* layout = new QVBoxLayout(this);
    bool selected = false;
    for (int i = 0; i < 6; ++i) {
        const CHexDirection d = DirectionFromIndex(i);
        auto* button = new QRadioButton(QString::fromLatin1(GetDirectionName(d).GetText()), this);
        SetControlId(button, IDC_FIRST_DIRECTION + i);
        button->setEnabled(enabled.Contains(d.GetValue()));
        // The direction is stored along with the check mark because setChecked does not emit
        // clicked. If no side is enabled, nothing is checked and m_direction keeps its initial
        // value.
        if (button->isEnabled() && !selected) {
            button->setChecked(true);
            m_direction = d;
            selected = true;
        }
        layout->addWidget(button);
        m_buttons[i] = button;
    }
    layout->addWidget(MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, false));
}

CHexDirection CBridgeDamageDialog::GetDamageableHexsides(const CGame& game, int x, int y)
{
    CHexDirection sides;
    // Off the map the set stays empty, which disables all six buttons.
    if (!game.m_map.IsOnMap(x, y))
        return sides;
    const CHexDirection ditches = game.m_antiTankDitches.At(x, y);
    const CHexDirection damaged = game.m_damagedHexsides.At(x, y);
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        // A side without a neighbouring hex on the map is never offered.
        if (!game.m_map.GetNeighbour(d, x, y, nx, ny))
            continue;
        // Any one of three things makes a side a target: an intact bridge across it, an anti-tank
        // ditch on it, or the wired flag on the neighbouring hex. A side already marked as damaged
        // is left out even then.
        const bool target = game.HasIntactBridge(x, y, nx, ny) || ditches.Contains(d.GetValue()) ||
                            (game.GetHexFlags(nx, ny) & HEX_BRIDGE_WIRED) != 0;
        if (target && !damaged.Contains(d.GetValue()))
            sides.Add(d.GetValue());
    }
    return sides;
}

CBridgeDamageDialog::CBridgeDamageDialog(QWidget* parent, const CGame& game, int x, int y)
    : CBridgeDirectionDialog(parent, "Bridge Damage Dialog", GetDamageableHexsides(game, x, y))
{
    // The index is captured by value, so each button keeps its own direction.
    for (int i = 0; i < 6; ++i)
        connect(GetButton(i), &QRadioButton::clicked, this, [this, i] { m_direction = DirectionFromIndex(i); });
}

CBridgeBuildDialog::CBridgeBuildDialog(QWidget* parent, CHexDirection sides)
    : CBridgeDirectionDialog(parent, "Bridge Build Dialog", sides)
{
}

void CBridgeBuildDialog::done(int result)
{
    // Radio buttons with the same parent exclude each other, so at most one is checked and the
    // search can stop there. This runs for Cancel too.
    for (int i = 0; i < 6; ++i)
        if (GetButton(i)->isChecked()) {
            m_direction = DirectionFromIndex(i);
            break;
        }
    CBridgeDirectionDialog::done(result);
}

void CBridgeBuildDialog::showEvent(QShowEvent* event)
{
    CBridgeDirectionDialog::showEvent(event);
    // Only the first showing centres the dialog; after that it stays where it was put.
    if (!m_placed)
        CenterOnParent(*this);
    m_placed = true;
}

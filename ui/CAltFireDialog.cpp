/*
 * Asks for the kind of a fire mission with one button per row, each of which closes the dialog at
 * once, so there is no separate OK. The constructor builds all four rows and then asks the game
 * which special ammunition the firers have, disabling the rows that do not apply.
 */
#include "CAltFireDialog.h"

#include "CGame.h"
#include "DialogControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kButtonSize = 18;
}

CAltFireDialog::CAltFireDialog(QWidget* parent, const CGame& game, int x, int y, const int* positions, int count)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Alternative Fire Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select type of fire:"), this));
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    AddChoice(*grid, 0, IDC_NORMAL_FIRE, IDC_NORMAL_LABEL, "Use Normal Fire", 0);
    AddChoice(*grid, 1, IDC_CHEMICAL_WEAPONS, IDC_CHEMICAL_LABEL, "Use Chemical Weapons", 1);
    AddChoice(*grid, 2, IDC_ARTILLERY_MINES, IDC_MINES_LABEL, "Use Artillery Mines", 2);
    AddChoice(*grid, 3, IDC_CANCEL_FIRE, 0, "Cancel Fire Mission", -1);

    const bool chemical = game.CanFireSpecialAmmunition(x, y, positions, count, 1);
    const bool mines = game.CanFireSpecialAmmunition(x, y, positions, count, 2);
    // The controls are found by id, so the rows must have been added before this. Button and
    // caption are switched together.
    FindControl<QWidget>(*this, IDC_CHEMICAL_WEAPONS)->setEnabled(chemical);
    FindControl<QWidget>(*this, IDC_CHEMICAL_LABEL)->setEnabled(chemical);
    FindControl<QWidget>(*this, IDC_ARTILLERY_MINES)->setEnabled(mines);
    FindControl<QWidget>(*this, IDC_MINES_LABEL)->setEnabled(mines);
}

// A kind of -1 is the cancel choice.
void CAltFireDialog::AddChoice(QGridLayout& grid, int row, int button, int label, const char* text, int kind)
{
    auto* push = new QPushButton(this);
    push->setFixedSize(kButtonSize, kButtonSize);
    // Push buttons in a QDialog are auto-default, so Enter would otherwise press one of them.
    push->setAutoDefault(false);
    SetControlId(push, button);
    auto* caption = new QLabel(QString::fromLatin1(text), this);
    if (label)
        SetControlId(caption, label);
    grid.addWidget(push, row, 0);
    grid.addWidget(caption, row, 1);
    // The kind is captured by value because the parameter is gone when the click comes. Cancelling
    // leaves m_kind at 0, the same as normal fire, so only the dialog's result tells the two
    // apart.
    connect(push, &QPushButton::clicked, this, [this, kind] {
        if (kind < 0) {
            reject();
            return;
        }
        m_kind = kind;
        accept();
    });
}

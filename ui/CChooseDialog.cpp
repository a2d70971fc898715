/*
 * Builds a dialog with two mirrored groups of radio buttons, a slider and a button row, and turns
 * what they show into plain values when it closes. A click on an automatic choice for one side
 * sets the other side back to manual, so clicks cannot leave both sides automatic. Sides, fog of
 * war and advantage are copied into members only in done(), so their getters give the defaults
 * until the dialog has ended.
 */
#include "CChooseDialog.h"

#include "CAdvantageSlider.h"
#include "DialogControls.h"
#include "StartDialogButtons.h"
#include "Vocabulary.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The three buttons of a side: manual, automatic, automatic with fog of war.
constexpr int kSideButtons[2][3] = {
    {CChooseDialog::ID_SIDE0_MANUAL, CChooseDialog::ID_SIDE0_AUTOMATIC, CChooseDialog::ID_SIDE0_AUTOMATIC_FOW},
    {CChooseDialog::ID_SIDE1_MANUAL, CChooseDialog::ID_SIDE1_AUTOMATIC, CChooseDialog::ID_SIDE1_AUTOMATIC_FOW},
};
constexpr const char* kButtonTexts[3] = {"Manual", "Automatic", "Automatic with FOW"};

QGroupBox* MakeSideBox(int side, QButtonGroup* group)
{
    auto* box = new QGroupBox(QString::fromLatin1(GetSideName(side)) + QStringLiteral(" A/I"));
    SetControlId(box, side == 0 ? CChooseDialog::ID_SIDE0_GROUP : CChooseDialog::ID_SIDE1_GROUP);
    auto* layout = new QVBoxLayout(box);
    for (int kind = 0; kind < 3; ++kind) {
        auto* button = new QRadioButton(QString::fromLatin1(kButtonTexts[kind]));
        SetControlId(button, kSideButtons[side][kind]);
        // The control id doubles as the group id, so idClicked and checkedId() deliver values that
        // compare directly with kSideButtons.
        group->addButton(button, kSideButtons[side][kind]);
        layout->addWidget(button);
    }
    // Manual starts checked, so checkedId() has a button to report even if nobody clicks.
    group->button(kSideButtons[side][0])->setChecked(true);
    return box;
}

} // namespace

CChooseDialog::CChooseDialog(QWidget* parent, unsigned int rules) : QDialog(parent), m_rules(rules)
{
    setWindowTitle(QStringLiteral("A/I Selection Dialog"));
    auto* sides = new QHBoxLayout;
    for (int side = 0; side < 2; ++side) {
        m_sides[side] = new QButtonGroup(this);
        sides->addWidget(MakeSideBox(side, m_sides[side]));
    }
    m_advantageSlider = new CAdvantageSlider(ID_ADVANTAGE, ID_LEFT_TEXT, ID_RIGHT_TEXT);

    QHBoxLayout* buttons = MakeStartDialogButtons(*this, ID_RULES, ID_HELP, m_rules);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addWidget(m_advantageSlider);
    layout->addLayout(buttons);

    // idClicked comes from clicks, not from setChecked(), so resetting the other side does not set
    // off its handler in return.
    connect(m_sides[0], &QButtonGroup::idClicked, this, [this](int id) {
        if (id != ID_SIDE0_MANUAL)
            OnSide0Automatic();
    });
    connect(m_sides[1], &QButtonGroup::idClicked, this, [this](int id) {
        if (id != ID_SIDE1_MANUAL)
            OnSide1Automatic();
    });
}

void CChooseDialog::DoModal()
{
    exec();
}

void CChooseDialog::GetSideChoices(int computerControl[2], bool fogOfWar[2]) const
{
    for (int side = 0; side < 2; ++side) {
        computerControl[side] = m_computerControl[side];
        fogOfWar[side] = m_fogOfWar[side];
    }
}

void CChooseDialog::OnSide0Automatic()
{
    m_sides[1]->button(ID_SIDE1_MANUAL)->setChecked(true);
}

void CChooseDialog::OnSide1Automatic()
{
    m_sides[0]->button(ID_SIDE0_MANUAL)->setChecked(true);
}

void CChooseDialog::done(int result)
{
    for (int side = 0; side < 2; ++side) {
        const int checked = m_sides[side]->checkedId();
        // Anything but manual counts as computer-run. For side 1, id 107 gives 0 and no fog, 109
        // gives 1 and no fog, 110 gives 1 with fog.
        m_computerControl[side] = checked == kSideButtons[side][0] ? 0 : 1;
        m_fogOfWar[side] = checked == kSideButtons[side][2];
    }
    m_advantage = m_advantageSlider->GetAdvantage();
    // The base class ends exec(), so the choices must be stored before this call.
    QDialog::done(result);
}

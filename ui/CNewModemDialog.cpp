/*
 * Builds the start options and copies the controls into plain members when the dialog ends. The
 * getters for side, fog and advantage return those copies, so they give the defaults until done
 * has run.
 */
#include "CNewModemDialog.h"

#include "CAdvantageSlider.h"
#include "DialogControls.h"
#include "StartDialogButtons.h"
#include "Vocabulary.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

CNewModemDialog::CNewModemDialog(QWidget* parent, unsigned int rules) : QDialog(parent), m_rules(rules)
{
    setWindowTitle(QStringLiteral("New Scenario Dialog"));

    // Created without a parent; the dialog's layout adopts the boxes below.
    auto* sideBox = new QGroupBox(QStringLiteral("Local Side"));
    SetControlId(sideBox, ID_LOCAL_SIDE_GROUP);
    auto* sideLayout = new QVBoxLayout(sideBox);
    m_localSides = new QButtonGroup(this);
    for (int side = 0; side < 2; ++side) {
        auto* button = new QRadioButton(QString::fromLatin1(GetSideName(side)));
        const int id = side == 0 ? ID_SIDE0 : ID_SIDE1;
        SetControlId(button, id);
        // The control id doubles as the group id, so checkedId can be compared with ID_SIDE0
        // directly.
        m_localSides->addButton(button, id);
        sideLayout->addWidget(button);
    }
    // An exclusive group with one button checked cannot be emptied by the user, so done always
    // finds a side.
    m_localSides->button(ID_SIDE0)->setChecked(true);

    auto* fogBox = new QGroupBox;
    SetControlId(fogBox, ID_FOG_GROUP);
    auto* fogLayout = new QVBoxLayout(fogBox);
    m_fogCheck = new QCheckBox(QStringLiteral("Fog-of-War"));
    SetControlId(m_fogCheck, ID_FOG_OF_WAR);
    fogLayout->addWidget(m_fogCheck);

    m_advantageSlider = new CAdvantageSlider(ID_ADVANTAGE, ID_LEFT_TEXT, ID_RIGHT_TEXT);

    QHBoxLayout* buttons = MakeStartDialogButtons(*this, ID_RULES, ID_HELP, m_rules);

    auto* options = new QHBoxLayout;
    options->addWidget(sideBox);
    options->addWidget(fogBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(m_advantageSlider);
    layout->addLayout(buttons);

}

void CNewModemDialog::DoModal()
{
    // The result is dropped: a caller cannot tell acceptance from cancelling here.
    exec();
}

void CNewModemDialog::done(int result)
{
    // Read before QDialog::done, which emits the finishing signals, so listeners already get the
    // new values.
    m_localSide = m_localSides->checkedId() == ID_SIDE0 ? 0 : 1;
    m_fogOfWar = m_fogCheck->isChecked();
    m_advantage = m_advantageSlider->GetAdvantage();
    QDialog::done(result);
}

#include "CNewModemDialog.h"

#include "CAdvantageSlider.h"
#include "CRuleDialog.h"
#include "DialogControls.h"
#include "DialogHelp.h"
#include "Vocabulary.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CNewModemDialog::CNewModemDialog(QWidget* parent, unsigned int rules) : QDialog(parent), m_rules(rules)
{
    setWindowTitle(QStringLiteral("New Scenario Dialog"));

    auto* sideBox = new QGroupBox(QStringLiteral("Local Side"));
    SetControlId(sideBox, ID_LOCAL_SIDE_GROUP);
    auto* sideLayout = new QVBoxLayout(sideBox);
    m_localSides = new QButtonGroup(this);
    for (int side = 0; side < 2; ++side) {
        auto* button = new QRadioButton(QString::fromLatin1(GetSideName(side)));
        const int id = side == 0 ? ID_SIDE0 : ID_SIDE1;
        SetControlId(button, id);
        m_localSides->addButton(button, id);
        sideLayout->addWidget(button);
    }
    m_localSides->button(ID_SIDE0)->setChecked(true);

    auto* fogBox = new QGroupBox;
    SetControlId(fogBox, ID_FOG_GROUP);
    auto* fogLayout = new QVBoxLayout(fogBox);
    m_fogCheck = new QCheckBox(QStringLiteral("Fog-of-War"));
    SetControlId(m_fogCheck, ID_FOG_OF_WAR);
    fogLayout->addWidget(m_fogCheck);

    m_advantageSlider = new CAdvantageSlider(ID_ADVANTAGE, ID_LEFT_TEXT, ID_RIGHT_TEXT);

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* rulesButton = new QPushButton(QStringLiteral("Rules..."));
    SetControlId(rulesButton, ID_RULES);
    auto* help = new QPushButton(QStringLiteral("Help"));
    SetControlId(help, ID_HELP);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(rulesButton);
    buttons->addWidget(help);

    auto* options = new QHBoxLayout;
    options->addWidget(sideBox);
    options->addWidget(fogBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(m_advantageSlider);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(rulesButton, &QPushButton::clicked, this, [this] { OnRules(); });
    connect(help, &QPushButton::clicked, this, [this] { OnDialogHelp(*this); });
}

void CNewModemDialog::DoModal()
{
    exec();
}

void CNewModemDialog::done(int result)
{
    m_localSide = m_localSides->checkedId() == ID_SIDE0 ? 0 : 1;
    m_fogOfWar = m_fogCheck->isChecked();
    m_advantage = m_advantageSlider->GetAdvantage();
    QDialog::done(result);
}

void CNewModemDialog::OnRules()
{
    CRuleDialog dialog(this, m_rules, false);
    if (dialog.exec() == QDialog::Accepted)
        m_rules = dialog.GetRules();
}

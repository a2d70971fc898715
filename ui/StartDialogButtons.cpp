/*
 * Builds a row of buttons and wires their clicks to the given dialog. The row and its buttons are
 * created without a parent, so the caller must add the returned layout to the dialog's own, which
 * gives them their owner.
 */
#include "StartDialogButtons.h"

#include "CRuleDialog.h"
#include "DialogControls.h"
#include "DialogHelp.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* MakeStartDialogButtons(QDialog& dialog, int rulesId, int helpId, unsigned int& rules)
{
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* rulesButton = new QPushButton(QStringLiteral("Rules..."));
    SetControlId(rulesButton, rulesId);
    auto* help = new QPushButton(QStringLiteral("Help"));
    SetControlId(help, helpId);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(rulesButton);
    buttons->addWidget(help);

    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    // The rules are captured by reference and changed on a later click, so the caller's variable
    // must outlive the dialog's use.
    QObject::connect(rulesButton, &QPushButton::clicked, &dialog, [&dialog, &rules] {
        CRuleDialog rulesDialog(&dialog, rules, false);
        if (rulesDialog.exec() == QDialog::Accepted)
            rules = rulesDialog.GetRules();
    });
    QObject::connect(help, &QPushButton::clicked, &dialog, [&dialog] { OnDialogHelp(dialog); });
    return buttons;
}

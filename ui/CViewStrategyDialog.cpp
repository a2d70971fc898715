/*
 * Lets the player look through the options of a strategy decision and remembers which one was
 * selected at closing. Each row carries the address of its option inside m_decision, so the
 * decision must outlive the dialog and the use of the chosen option. A double click runs the
 * operation dialog modally on top, with the callback and symbols passed on.
 */
#include "CViewStrategyDialog.h"

#include "CStrategyDecision.h"
#include "CViewOperationDialog.h"
#include "DialogButtons.h"
#include "DialogPlacement.h"
#include "ListRows.h"

#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

CViewStrategyDialog::CViewStrategyDialog(QWidget* parent, const CStrategyDecision* decision)
    : QDialog(parent), m_decision(decision), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("View Strategy Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Operations (Double-click to view):"), this));
    layout->addWidget(m_list);
    auto* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CViewStrategyDialog::OnDblClk);
    resize(380, 220);
    FillList();
}

void CViewStrategyDialog::done(int result)
{
    // Accept and reject both end in done, so Escape also keeps the selected row as the choice.
    if (const CStrategyOption* option = GetSelectedRowData<const CStrategyOption>(*m_list))
        m_chosen = option;
    QDialog::done(result);
}

void CViewStrategyDialog::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, as after minimising; skipping them
    // keeps a dialog the user has moved in place.
    if (!event->spontaneous())
        CenterAtParentThreeQuarters(*this);
    QDialog::showEvent(event);
}

void CViewStrategyDialog::FillList()
{
    m_list->clear();
    for (const CStrategyOption& option : m_decision->m_options)
        AppendRow(*m_list,
                  QStringLiteral("%1 (%2 Reinforcements)")
                      .arg(QString::fromLatin1(option.m_name.GetText()))
                      .arg(option.m_groups.GetCount()),
                  &option);
    m_list->setCurrentRow(0);
}

void CViewStrategyDialog::OnDblClk()
{
    const CStrategyOption* option = GetSelectedRowData<const CStrategyOption>(*m_list);
    if (!option)
        return;
    auto operation = std::make_unique<CViewOperationDialog>(this, option);
    operation->SetCallback(m_callback);
    operation->SetSymbols(m_symbols);
    // Set before exec, because selections made during the modal run let the callback read it.
    g_openOperationDialog = operation.get();
    operation->exec();
    g_openOperationDialog = nullptr;
}

/*
 * Lists the strategy decisions of the sides that are not hidden and opens the options of the one
 * double-clicked. The list is filled once, in the constructor, and its rows hold the addresses of
 * the game's own decisions, which must therefore stay in place while the dialog is open.
 */
#include "CStrategyDialog.h"

#include "CGame.h"
#include "CViewStrategyDialog.h"
#include "DialogButtons.h"
#include "ListRows.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CStrategyDialog::CStrategyDialog(QWidget* parent, const CGame* game)
    : QDialog(parent), m_game(game), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Strategy Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Available strategies (Double-click to view):"), this));
    layout->addWidget(m_list);
    auto* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CStrategyDialog::OnDblClk);
    resize(460, 260);
    FillList();
}

void CStrategyDialog::FillList()
{
    m_list->clear();
    for (const CStrategyDecision& decision : m_game->m_strategyDecisions) {
        if (m_game->IsSideHiddenAi(decision.m_side))
            continue;
        // The three texts go in with one call that takes strings only; the count follows in a
        // second call and fills %4. Three options end the row with "(3 Operations)".
        const QString text = QStringLiteral("%1: %2 %3 (%4 Operations)")
                                 .arg(QString::fromLatin1(GetSideName(decision.m_side)),
                                      QString::fromLatin1(decision.m_title.GetText()),
                                      QString::fromLatin1(decision.m_date.GetText().GetText()))
                                 .arg(decision.m_options.GetCount());
        AppendRow(*m_list, text, &decision);
    }
    m_list->setCurrentRow(0);
}

void CStrategyDialog::OnDblClk()
{
    const CStrategyDecision* decision = GetSelectedRowData<const CStrategyDecision>(*m_list);
    if (!decision)
        return;
    // The callback and symbols are read only now, so they may be set after construction, but they
    // must be passed on before exec.
    CViewStrategyDialog options(this, decision);
    options.SetCallback(m_callback);
    options.SetSymbols(m_symbols);
    options.exec();
}

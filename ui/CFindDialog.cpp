/*
 * Searches the order of battle for units by name and hands the caller one node. The edit box is
 * the link between the parts: OnSearch lists the names that match its text, a row made current is
 * copied back into it, and done() looks its text up once more to set the found node. The list
 * itself holds only names, no nodes.
 */
#include "CFindDialog.h"

#include "CGame.h"
#include "DialogButtons.h"
#include "DialogControls.h"
#include "DialogPlacement.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CFindDialog::CFindDialog(QWidget* parent, const CGame& game)
    : QDialog(parent), m_game(game), m_results(new QListWidget(this)), m_text(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Find Unit Dialog"));
    SetControlId(m_results, ID_RESULTS);
    SetControlId(m_text, ID_TEXT);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Search results"), this));
    layout->addWidget(m_results);
    layout->addWidget(new QLabel(QStringLiteral("Enter search string:"), this));
    layout->addWidget(m_text);
    QDialogButtonBox* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* search = buttons->addButton(QStringLiteral("Search"), QDialogButtonBox::ActionRole);
    SetControlId(search, ID_SEARCH);
    // Keeps Search from becoming the default button when it has the focus, so Enter does not
    // trigger it.
    search->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(search, &QPushButton::clicked, this, &CFindDialog::OnSearch);
    connect(m_results, &QListWidget::currentTextChanged, m_text, &QLineEdit::setText);
    resize(320, 380);
    CenterOnParent(*this);
}

QByteArray CFindDialog::GetText() const
{
    return m_text->text().section(u'\n', 0, 0).left(MAX_TEXT).toLatin1();
}

void CFindDialog::OnSearch()
{
    m_results->clear();
    const QByteArray text = GetText();
    if (text.isEmpty())
        return;
    CObNodeRefList found;
    m_game.m_ob.FindByName(text.constData(), found);
    for (const CObNode* node : found)
        m_results->addItem(QString::fromLatin1(node->GetName().GetText()));
    if (m_results->count() > 0)
        m_results->setCurrentRow(0);
}

// Runs for OK and Cancel alike, so the result code must tell the caller whether the node was
// wanted. The node is set before the base class ends the dialog and belongs to the order of
// battle, not to the dialog.
void CFindDialog::done(int result)
{
    m_found = nullptr;
    const QByteArray text = GetText();
    if (!text.isEmpty()) {
        CObNodeRefList found;
        m_game.m_ob.FindByName(text.constData(), found);
        if (!found.IsEmpty())
            m_found = *found.begin();
    }
    QDialog::done(result);
}

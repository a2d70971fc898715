/*
 * Shows the organisation tree and keeps the current organisation for its owner, calling back at
 * each change. The tree stays empty until the first showEvent, which sets the hidden sides,
 * refills it and forgets the earlier choice.
 */
#include "COrgDialog.h"

#include "CGame.h"
#include "COrganizationTreeCtrl.h"
#include "DialogButtons.h"
#include "DialogControls.h"
#include "DialogPlacement.h"

#include <QShowEvent>
#include <QVBoxLayout>

COrgDialog::COrgDialog(QWidget* parent, const CGame& game)
    : QDialog(parent), m_game(game), m_tree(new COrganizationTreeCtrl("Organizations", game.m_ob.m_nodes, this))
{
    setWindowTitle(QStringLiteral("Organization Dialog"));
    SetControlId(m_tree, ID_TREE);
    m_tree->CreateImageList();
    m_tree->SetGroupByNation(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
    layout->addWidget(MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &COrgDialog::OnSelectionChanged);
    resize(340, 420);
}

COrgDialog::~COrgDialog() = default;

void COrgDialog::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // refilling then would lose the user's selection.
    if (!event->spontaneous()) {
        // The order of battle may have been read again since the last opening.
        m_current = nullptr;
        for (int side = 0; side < 2; ++side)
            m_tree->SetSideHidden(side, m_game.IsSideHiddenAi(side));
        // Emptying the tree would otherwise reach OnSelectionChanged and call the callback with no
        // choice made.
        const QSignalBlocker quiet(m_tree);
        m_tree->Refill();
        CenterOnParent(*this);
    }
    QDialog::showEvent(event);
}

void COrgDialog::OnSelectionChanged()
{
    m_current = m_tree->GetSelectedOrganization();
    if (m_callback)
        m_callback->Invoke();
}

void COrgDialog::done(int result)
{
    // Taken whatever the result, so Cancel keeps the selection as well.
    m_current = m_tree->GetSelectedOrganization();
    QDialog::done(result);
}

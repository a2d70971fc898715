/*
 * Shows two trees side by side, one for each side, with the strength of every organization in it.
 * The constructor tallies the whole game once and then walks the order of battle from its top
 * nodes, so the figures are those of the moment the dialog was opened.
 */
#include "CStrengthDialog.h"

#include "CGame.h"
#include "CObOrganization.h"
#include "DialogButtons.h"
#include "MaskedImages.h"

#include <QGridLayout>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>

CStrengthDialog::CStrengthDialog(QWidget* parent, const CGame* game)
    : QDialog(parent), m_game(game), m_images(LoadEchelonIcons())
{
    setWindowTitle(QStringLiteral("Strength Dialog"));
    // Must come before the trees are built, because GetItemText reads these totals for each item.
    game->TallyOrganisationStrength(m_totals);
    auto* layout = new QGridLayout(this);
    for (int side = 0; side < 2; ++side) {
        m_labels[side] = new QLabel(QString::fromLatin1(GetSideName(side)) + QStringLiteral(" Strength"), this);
        m_trees[side] = new QTreeWidget(this);
        m_trees[side]->setHeaderHidden(true);
        m_trees[side]->setIconSize(QSize(18, 12));
        layout->addWidget(m_labels[side], 0, side);
        layout->addWidget(m_trees[side], 1, side);
    }
    for (const CObNode* node : game->m_ob.m_nodes) {
        const int side = GetNationalitySide(node->m_nationality);
        // The range test protects the two-element m_trees. A hidden side keeps its label above an
        // empty tree.
        if ((side == 0 || side == 1) && !game->IsSideHiddenAi(side))
            AddOrganization(*m_trees[side], *node, nullptr);
    }
    auto* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok);
    layout->addWidget(buttons, 2, 0, 1, 2);
    resize(720, 480);
}

QString CStrengthDialog::GetItemText(const CObNode& node, const COrganisationTallies& totals)
{
    // A node whose id has no entry in the totals keeps these zeros and is shown as not present.
    std::int64_t t[TARGET_CLASS_COUNT] = {};
    if (node.m_id >= 0 && node.m_id < static_cast<int>(totals.size()))
        std::copy(totals[node.m_id].begin(), totals[node.m_id].end(), t);
    QString text = QString::fromLatin1(node.GetName().GetText());
    if (std::all_of(std::begin(t), std::end(t), [](std::int64_t v) { return v == 0; }))
        return text + QStringLiteral(" *** Not Present ***");
    // Turrets have no term of their own and are counted with the ships: 3 ships and 2 turrets show
    // as 5.
    t[TARGET_SHIPS] += t[TARGET_TURRETS];
    QStringList terms;
    // Classes with a zero total are left out. The noun depends only on whether the total is one,
    // so any other total is passed as 2.
    for (int targetClass : {TARGET_MEN, TARGET_GUNS, TARGET_VEHICLES, TARGET_PLANES, TARGET_SHIPS})
        if (t[targetClass] != 0)
            terms << QStringLiteral("%1 %2").arg(t[targetClass]).arg(QString::fromLatin1(
                         GetStrengthNoun(targetClass, t[targetClass] == 1 ? 1 : 2, false)));
    return text + QStringLiteral(" (") + terms.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void CStrengthDialog::AddOrganization(QTreeWidget& tree, const CObNode& node, QTreeWidgetItem* parent)
{
    // Leaving units out ends the recursion and makes the cast to CObOrganization below valid.
    if (node.IsUnit())
        return;
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
    item->setText(0, GetItemText(node, m_totals));
    // An echelon without a picture leaves the item with text only.
    if (node.m_echelon >= 0 && node.m_echelon < static_cast<int>(m_images.size()))
        item->setIcon(0, m_images[node.m_echelon]);
    for (const CObNode* child : static_cast<const CObOrganization&>(node).m_children)
        AddOrganization(tree, *child, item);
    // Top organizations open to show their direct children; deeper levels start closed.
    if (!parent)
        item->setExpanded(true);
}

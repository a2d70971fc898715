#pragma once

#include "CGameCore.h"

#include <QDialog>
#include <QIcon>

#include <vector>

class CGame;
class CObNode;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// Each side's organisations as a tree with their strength totals; the tree
// of a side hidden by the computer's fog of war stays empty.
class CStrengthDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_TREE_SIDE0 = 101;
    static constexpr int ID_TREE_SIDE1 = 102;

    // The totals are taken now; the game state is not owned.
    CStrengthDialog(QWidget* parent, const CGame* game);

    // The node's name and its totals: " (12 Men, 1 Gun)", or
    // " *** Not Present ***" when all are 0 or its id has none.
    static QString GetItemText(const CObNode& node, const COrganisationTallies& totals);

    const QTreeWidget& GetTree(int side) const { return *m_trees[side]; }
    const QLabel& GetLabel(int side) const { return *m_labels[side]; }

private:
    void AddOrganization(QTreeWidget& tree, const CObNode& node, QTreeWidgetItem* parent);

    const CGame* m_game;
    COrganisationTallies m_totals;
    std::vector<QIcon> m_images; // one per echelon
    QTreeWidget* m_trees[2];
    QLabel* m_labels[2];
};

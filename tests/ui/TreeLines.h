/*
 * Flattens the first column of a tree widget into text lines, so that a test can compare a whole
 * tree at once.
 */
#pragma once

#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

// Every item's text of a tree, depth first, indented by its depth.
inline std::vector<std::string> TreeLines(const QTreeWidget& tree)
{
    std::vector<std::string> lines;
    // Held in a std::function so that the lambda can call itself; a grandchild of a top-level item
    // gets four spaces.
    const std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* item, int depth) {
        lines.push_back(std::string(2 * depth, ' ') + item->text(0).toStdString());
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return lines;
}

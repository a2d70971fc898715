/*
 * Walks the node tree depth first, printing each parent before its children, and reports at the
 * end whether the stream is still good.
 */
#include "OrderOfBattleText.h"

#include "CObOrganization.h"
#include "COrderOfBattle.h"

#include <ostream>
#include <string>

namespace {

void WriteNodes(const CObNodeList& nodes, const std::string& indent, std::ostream& out)
{
    for (const CObNode* node : nodes) {
        out << indent << node->m_name << '\n';
        // The IsUnit test is what makes the downcast valid, and units end the recursion.
        if (!node->IsUnit())
            WriteNodes(static_cast<const CObOrganization*>(node)->m_children, indent + '\t', out);
    }
}

} // namespace

bool WriteOrderOfBattleText(const COrderOfBattle& orderOfBattle, std::ostream& out)
{
    out << "ORDER OF BATTLE\n\n";
    WriteNodes(orderOfBattle.m_nodes, "", out);
    return static_cast<bool>(out);
}

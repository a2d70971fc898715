// The order-of-battle reader, then the tree's queries and its writer.

#include "CObOrganization.h"
#include "CObUnit.h"
#include "COrderOfBattle.h"
#include "FuzzSupport.h"

#include <sstream>

namespace {

// The calls whose results are dropped only have to return without a fault on whatever tree the
// input built.
void Query(const COrderOfBattle& ob)
{
    CObNodeRefList all;
    ob.FindByName("", all);
    for (const CObNode* node : all) {
        // Depth counts strictly below the limit, so a node at MAX_DEPTH itself already fails.
        FUZZ_CHECK(node->GetDepth() < CObNode::MAX_DEPTH);
        FUZZ_CHECK(ob.FindById(node->m_id) != nullptr);
        node->IsFormation();
        node->HasHQUnit();
        node->GetMaxId();
        GetFormationName(node);
        // A node without a parent passes at once; for the others the link up and the ancestor
        // search must agree.
        FUZZ_CHECK(!node->m_parent || node->m_parent->IsAncestorOf(node));
        node->IsCommandAncestorOf(node);
        // Tallies and count start from zero for each node, so nothing carries over from the node
        // before.
        CStrengthTallies tallies = {};
        int units = 0;
        node->TallyStrength(tallies, units);
        if (const CObUnit* unit = node->AsUnit()) {
            FUZZ_CHECK(unit->GetUnitValue() >= 1);
            GetTargetClass(*unit);
            unit->IsFrontLineType();
            unit->NeedsFuel();
            unit->GetMaxRange();
        }
    }
    CObNodeRefList found;
    if (!all.IsEmpty())
        ob.FindByName(all.GetHead()->value->m_name.GetText(), found);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    COrderOfBattle ob;
    std::istringstream in(InputText(data, size));
    // The result is not tested, so the queries and the writer also run on what a failed read
    // leaves behind.
    ob.Read(in);
    Query(ob);
    // A tree that writes reads back to the same text.
    std::ostringstream out;
    if (ob.Write(out)) {
        COrderOfBattle again;
        std::istringstream back(out.str());
        FUZZ_CHECK(again.Read(back));
        std::ostringstream rewritten;
        FUZZ_CHECK(again.Write(rewritten));
        FUZZ_CHECK(rewritten.str() == out.str());
    }
    return 0;
}

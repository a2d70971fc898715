// Each record of a battle body alone, against the shipped order of battle:
// the input is offered to every record reader in turn.

#include "CAIEngineerAction.h"
#include "CAirAvailabilityEvent.h"
#include "CCorpsAttachment.h"
#include "CObOrganization.h"
#include "COrderOfBattle.h"
#include "CPlacedUnit.h"
#include "CReinforcementGroup.h"
#include "CReleaseEvent.h"
#include "CScenarioAIOrder.h"
#include "CScheduledReinforcement.h"
#include "CStrategyDecision.h"
#include "CStrategyOption.h"
#include "CSupplyVariation.h"
#include "CWithdrawalEvent.h"
#include "FuzzSupport.h"

#include <set>
#include <sstream>
#include <utility>

namespace {

// A record that reads writes a text that reads back to the same text.
template <typename Record, typename... Context>
void RoundTrip(const std::string& text, const Context&... context)
{
    Record record;
    std::istringstream in(text);
    if (!record.Read(in, context...))
        return;
    const std::string written = WrittenText(record);
    Record again;
    std::istringstream back(written);
    FUZZ_CHECK(again.Read(back, context...));
    FUZZ_CHECK(WrittenText(again) == written);
}

// Every node's id with its parent's (-1 at the top).
std::set<std::pair<int, int>> ParentIds(const COrderOfBattle& ob)
{
    CObNodeRefList all;
    ob.FindByName("", all);
    std::set<std::pair<int, int>> ids;
    for (const CObNode* node : all)
        ids.emplace(node->m_id, node->m_parent ? node->m_parent->m_id : -1);
    return ids;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = InputText(data, size);
    // Read afresh for every input: a corps attachment changes it.
    COrderOfBattle ob;
    std::istringstream obText(ShippedText("Marrach.oob"));
    FUZZ_CHECK(ob.Read(obText));

    RoundTrip<CPlacedUnit>(text, ob);
    RoundTrip<CScheduledReinforcement>(text, ob);
    RoundTrip<CReleaseEvent>(text, ob);
    RoundTrip<CReinforcementGroup>(text, ob);
    RoundTrip<CWithdrawalEvent>(text, ob);
    RoundTrip<CAirAvailabilityEvent>(text, ob);
    RoundTrip<CScenarioAIOrder>(text, ob);
    RoundTrip<CStrategyDecision>(text, ob);
    RoundTrip<CStrategyOption>(text, ob);
    RoundTrip<CAIEngineerAction>(text);
    // Before version 3 a supply variation has no date.
    CSupplyVariation undated;
    std::istringstream undatedText(text);
    undated.Read(undatedText, 2);
    RoundTrip<CSupplyVariation>(text, 3);

    // A corps attachment changes the tree: carried out and taken back, every
    // node hangs under its old parent again.
    CCorpsAttachment attachment;
    std::istringstream in(text);
    if (attachment.Read(in, ob)) {
        const std::set<std::pair<int, int>> before = ParentIds(ob);
        if (attachment.Apply())
            FUZZ_CHECK(attachment.Revert());
        FUZZ_CHECK(ParentIds(ob) == before);
    }
    return 0;
}

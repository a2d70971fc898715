/*
 * Fills a map from nationality to sorted component definitions out of a text source, and checks
 * the units of an order of battle against such a map. The read carries the nationality of the last
 * "nation" line and files the definitions that follow under it. The check walks the tree of nodes
 * and looks units up by nationality first, then by name. Both stop at the first fault, and a
 * failed read leaves what it had already stored in the map.
 */
#include "ComponentSource.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "COrderOfBattle.h"
#include "CSourceReader.h"
#include "Vocabulary.h"

#include <sstream>

namespace {

const CComponentDef* FindByName(const CComponentDefList& list, const CStr& name)
{
    for (const CComponentDef& def : list) {
        if (def.m_name == name)
            return &def;
    }
    return nullptr;
}

// Goes depth first: an organization hands its children to the same function, and a failure deep in
// the tree comes back up with its error text unchanged.
bool CheckNodes(const CObNodeList& nodes, const CComponentSource& components, std::string& error)
{
    for (const CObNode* node : nodes) {
        if (!node->IsUnit()) {
            if (!CheckNodes(static_cast<const CObOrganization*>(node)->m_children, components, error))
                return false;
            continue;
        }
        const CObUnit& unit = *node->AsUnit();
        const auto nation = components.find(unit.m_nationality);
        // A nation without a section and a name missing from its list both give null here, so one
        // test below covers the two cases.
        const CComponentDef* def = nation == components.end() ? nullptr : FindByName(nation->second, unit.m_component);
        if (!def || def->m_type != unit.m_type || def->m_movementClass != unit.m_movementClass) {
            error = std::string("unit ") + std::to_string(unit.m_id) + " (" + GetNationalityToken(unit.m_nationality)
                + "): no definition of its type and class for \"" + unit.m_component.GetText() + "\"";
            return false;
        }
    }
    return true;
}

} // namespace

bool ReadComponentSource(std::istream& in, const std::string& name, CComponentSource& components,
                         std::string& error)
{
    CSourceReader reader(in, name);
    std::string line;
    int nationality = -1;
    while (reader.NextLine(line)) {
        const std::vector<std::string> words = SplitWords(line);
        if (words.size() == 2 && words[0] == "nation") {
            nationality = NationalityFromToken(words[1].c_str());
            if (nationality < 0) {
                error = reader.Error("unknown nation \"" + words[1] + "\"");
                return false;
            }
            // The subscript alone creates an empty list, so a nation without definitions still has
            // an entry. A repeated "nation" line goes back to the list already there and adds to
            // it.
            components[nationality];
            continue;
        }
        if (nationality < 0) {
            error = reader.Error("a definition before the first \"nation\" line");
            return false;
        }
        std::istringstream text(line);
        CComponentDef def;
        if (!def.Read(text) || !def.IsWritable()) {
            error = reader.Error("not a component definition");
            return false;
        }
        CComponentDefList& list = components[nationality];
        // Names are compared within one nation only, so two nations may use the same name.
        if (FindByName(list, def.m_name)) {
            error = reader.Error("\"" + std::string(def.m_name.GetText()) + "\" is defined twice");
            return false;
        }
        InsertComponentSorted(list, def);
    }
    return true;
}

bool CheckShippedComponents(const COrderOfBattle& orderOfBattle, const CComponentSource& components,
                            std::string& error)
{
    return CheckNodes(orderOfBattle.m_nodes, components, error);
}

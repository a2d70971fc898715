// The Components menu and Save All of the editor's frame: the units' values
// from and into the nations' component files.
#include "COobEditorFrame.h"

#include "CBusyCursor.h"
#include "CChangeNameDialog.h"
#include "CComponentDef.h"
#include "ComponentFileSave.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "EditorCommands.h"
#include "Vocabulary.h"

#include <QTreeWidget>

#include <functional>

namespace {

// A nationality's definitions travel with the outcome of reading them, because SaveComponentFile
// is handed both.
struct CNationComponents {
    CComponentDefList list;
    bool whole = true; // read to its end (or missing)
};

// Every nationality's definitions from the files under the base folder.
std::vector<CNationComponents> LoadAllComponents(const std::filesystem::path& base)
{
    // Sized before loading, so a nationality is its own index; callers must check it with
    // IsValidNationality before indexing.
    std::vector<CNationComponents> nations(NATIONALITY_COUNT);
    for (int nationality = 0; nationality < NATIONALITY_COUNT; ++nationality)
        nations[nationality].whole = LoadSortedComponents(nations[nationality].list, base, nationality);
    return nations;
}

// Calls the visitor with every unit, in tree order.
void ForEachUnit(CObNodeList& nodes, const std::function<void(CObUnit&)>& visit)
{
    // Whatever is not a unit is cast to an organisation and walked in turn, so a third kind of
    // node would need its own branch. The visitor may change a unit's values but must not add or
    // remove nodes while the lists are walked.
    for (CObNode* node : nodes) {
        if (CObUnit* unit = node->AsUnit())
            visit(*unit);
        else
            ForEachUnit(static_cast<CObOrganization*>(node)->m_children, visit);
    }
}

bool IsValidNationality(int nationality)
{
    return nationality >= 0 && nationality < NATIONALITY_COUNT;
}

} // namespace

void COobEditorFrame::BindComponentCommands()
{
    // The two unit commands call AsUnit() on the selected node without a null test, so they count
    // on this condition holding when they run.
    const auto unitSelected = [this] {
        const CObNode* node = GetSelectedNode();
        return node && node->IsUnit();
    };
    BindCommand(editor::ID_CHANGE_NAME, [this] { OnChangeName(); });
    BindCommand(editor::ID_UPDATE_VALUES, [this] { UpdateFromDefinitions(false, nullptr); });
    BindCommand(editor::ID_UPDATE_STRENGTH, [this] { UpdateFromDefinitions(true, nullptr); });
    BindCommand(
        editor::ID_UPDATE_UNIT_VALUE, [this] { UpdateFromDefinitions(false, GetSelectedNode()->AsUnit()); },
        unitSelected);
    BindCommand(
        editor::ID_UPDATE_UNIT_STRENGTH, [this] { UpdateFromDefinitions(true, GetSelectedNode()->AsUnit()); },
        unitSelected);
}

void COobEditorFrame::UpdateFromDefinitions(bool strengthOnly, const CObUnit* filter)
{
    CBusyCursor busy;
    // The files are read anew on each call, so definitions saved in the meantime take effect.
    std::vector<CNationComponents> nations = LoadAllComponents(m_componentFolder);
    // The filter's name is kept: the filter unit itself may change.
    const CStr component = filter ? filter->m_component : CStr();
    // The filter works by component name alone: units of other nationalities with the same
    // component are updated too, each from its own nationality's list.
    ForEachUnit(m_orderOfBattle.m_nodes, [&](CObUnit& unit) {
        if ((filter && unit.m_component != component) || !IsValidNationality(unit.m_nationality))
            return;
        const CComponentDef* definition = FindComponent(nations[unit.m_nationality].list, unit.m_component);
        // A unit whose component has no definition keeps its values.
        if (!definition)
            return;
        if (strengthOnly)
            unit.m_strength = definition->m_strength;
        else
            definition->GiveValuesTo(unit);
    });
    // Organisations show their units' totals: every label may change.
    RelabelItems(GetRootItem());
    SetFileChanged(true);
}

void COobEditorFrame::OnSaveAll()
{
    // Declared outside the block, so that the busy cursor ends with the gathering and is gone
    // before SaveComponentFile, which gets a parent window and a caption, runs.
    std::vector<CNationComponents> nations;
    {
        CBusyCursor busy;
        nations = LoadAllComponents(m_componentFolder);
        ForEachUnit(m_orderOfBattle.m_nodes, [&](CObUnit& unit) {
            if (!IsValidNationality(unit.m_nationality))
                return;
            // Where units share nationality and component, each overwrites the one before, so the
            // last in tree order stands: strengths 10, then 8, store 8.
            CComponentDef& definition = FindOrAppendComponent(nations[unit.m_nationality].list, unit.m_component);
            definition.TakeValuesFrom(unit);
            definition.m_strength = unit.m_strength;
        });
    }
    for (int nationality = 0; nationality < NATIONALITY_COUNT; ++nationality) {
        const CNationComponents& nation = nations[nationality];
        // A nationality with neither definitions on file nor units gets no file written.
        if (nation.list.IsEmpty())
            continue;
        SaveComponentFile(this, "Save All", nation.list, nation.whole, m_componentFolder, nationality);
    }
}

void COobEditorFrame::OnChangeName()
{
    CChangeNameDialog dialog(this, m_componentFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.GetNationality() < 0 || dialog.GetOldNamePosition() == 0
        || dialog.GetNewName().IsEmpty())
        return;
    const int nationality = dialog.GetNationality();
    CComponentDefList definitions;
    const bool whole = LoadSortedComponents(definitions, m_componentFolder, nationality);
    // The dialog listed the names in this order.
    auto* entry = definitions.GetHead();
    // Positions count from 1, and 0 means no name was chosen. Position 3 takes two steps from the
    // head; if the list read here is shorter, entry runs to null and nothing is renamed.
    for (int place = 1; entry && place < dialog.GetOldNamePosition(); ++place)
        entry = entry->next;
    if (!entry)
        return;
    // Copied before the entry is overwritten, since RenameComponent needs the old name to find the
    // units.
    const CStr oldName = entry->value.m_name;
    entry->value.m_name = dialog.GetNewName();
    // The file goes first: if it is not saved, the units keep the old name and still match the
    // definitions on disk.
    if (!SaveComponentFile(this, "Change Name", definitions, whole, m_componentFolder, nationality))
        return;
    m_orderOfBattle.RenameComponent(nationality, oldName, dialog.GetNewName());
    RelabelItems(GetRootItem());
    SetFileChanged(true);
}

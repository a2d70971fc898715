/*
 * Reads, writes and searches a subtree by recursion: each organisation handles itself and passes
 * the call on to its children, whose virtual methods do the same. Read hands m_children to
 * ReadObEntry for every entry of the block, and Write walks that list in order. Nationality is
 * inherited on reading and left out again on writing.
 */
#include "CObOrganization.h"

#include "CObUnit.h"
#include "ObFileEntry.h"

#include <istream>
#include <ostream>

namespace {

// Groups formed for an operation may hold any echelon.
bool IsAdHocGroup(EEchelon echelon)
{
    return echelon == ECHELON_KAMPFGRUPPE || echelon == ECHELON_COMBAT_COMMAND
        || echelon == ECHELON_TASK_FORCE;
}

} // namespace

CObOrganization::CObOrganization(ENationality nationality, EEchelon echelon,
                                 CObOrganization* parent)
    : CObNode(nationality, echelon, parent)
{
}

CObOrganization::~CObOrganization()
{
    // Each child's virtual destructor deletes its own children in turn, so deleting a top node
    // frees its whole subtree.
    for (CObNode* child : m_children)
        delete child;
}

bool CObOrganization::Read(std::istream& in)
{
    in >> m_id;
    in.get(); // the separator before the name
    m_name.GetLine(in);
    CStr word;
    if (!in || !IsValidId(m_id) || !word.ReadWord(in) || word != "Begin")
        return false;
    // The word is "End", a nation token or already the echelon token; a further word is read only
    // after a nation token.
    while (word.ReadWord(in)) {
        if (word == "End")
            return true;
        // A child without a nation token is of its parent's nationality.
        int nationality = NationalityFromToken(word.GetText());
        if (nationality == NATIONALITY_NONE)
            nationality = m_nationality;
        else if (!word.ReadWord(in))
            return false;
        if (!ReadObEntry(in, word, static_cast<ENationality>(nationality), this, m_children))
            return false;
    }
    // The end of the stream closes every open block.
    return !in.bad();
}

bool CObOrganization::Write(std::ostream& out, int indent) const
{
    if (!IsWritable()) {
        out.setstate(std::ios::failbit);
        return false;
    }
    WriteLineStart(out, indent);
    out << GetEchelonToken(m_echelon) << ' ' << m_id << ' ' << m_name << '\n';
    WriteIndent(out, indent + 1);
    out << "Begin\n";
    // The children's answers are dropped: one that refuses sets failbit on the shared stream, so
    // good() below is false.
    for (const CObNode* child : m_children)
        child->Write(out, indent + 1);
    WriteIndent(out, indent + 1);
    out << "End\n";
    return out.good();
}

bool CObOrganization::IsFormation() const
{
    // Lower echelon values are larger formations, so this takes in parents of corps size and up.
    return IsAdHocGroup(m_echelon) || !m_parent || m_parent->m_echelon <= ECHELON_CORPS;
}

void CObOrganization::TallyStrength(CStrengthTallies& tallies, int& units) const
{
    for (const CObNode* child : m_children)
        child->TallyStrength(tallies, units);
}

const CObNode* CObOrganization::FindById(int id) const
{
    if (m_id == id)
        return this;
    // The node is tested before its children, so of several nodes with one id the earliest is
    // found.
    for (const CObNode* child : m_children) {
        if (const CObNode* found = child->FindById(id))
            return found;
    }
    return nullptr;
}

void CObOrganization::FindByName(const char* pattern, CObNodeRefList& result) const
{
    CObNode::FindByName(pattern, result);
    for (const CObNode* child : m_children)
        child->FindByName(pattern, result);
}

void CObOrganization::SetNationality(ENationality nationality)
{
    CObNode::SetNationality(nationality);
    for (CObNode* child : m_children)
        child->SetNationality(nationality);
}

bool CObOrganization::HasHQUnit() const
{
    // Looks one level down only; an HQ unit deeper in the tree does not count.
    for (const CObNode* child : m_children) {
        const CObUnit* unit = child->AsUnit();
        if (unit && unit->IsHQ())
            return true;
    }
    return false;
}

int CObOrganization::GetMaxId() const
{
    int maxId = m_id;
    for (const CObNode* child : m_children) {
        const int childMax = child->GetMaxId();
        if (childMax > maxId)
            maxId = childMax;
    }
    return maxId;
}

bool CObOrganization::CanHoldEchelon(EEchelon echelon) const
{
    // A corps may hold a corps or anything smaller, but no army.
    return echelon >= m_echelon || IsAdHocGroup(m_echelon);
}

const CObOrganization* FindCommandingFormation(const CObNode* node)
{
    for (const CObOrganization* up = node ? node->m_parent : nullptr; up; up = up->m_parent) {
        // Both tests must hold for the same ancestor: a formation without an HQ unit is passed
        // over, and so is an organisation that has one but is no formation.
        if (up->IsFormation() && up->HasHQUnit())
            return up;
    }
    return nullptr;
}

CStr GetFormationName(const CObNode* node)
{
    const CObOrganization* formation = FindCommandingFormation(node);
    return formation ? formation->GetName() : CStr("Independent Unit");
}

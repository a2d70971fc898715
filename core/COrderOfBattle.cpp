/*
 * Reads, writes, searches and frees the order of battle, held as a list of top-level nodes. The
 * text opens with a version and the next free id; each entry after that starts with a nationality
 * token and a second word, from which ReadObEntry carries on. Searches go through the top-level
 * nodes in list order and leave the descent to the nodes themselves.
 */
#include "COrderOfBattle.h"

#include "ObFileEntry.h"

#include <istream>
#include <limits>
#include <ostream>
#include <utility>

bool COrderOfBattle::Read(std::istream& in)
{
    Clear();
    in >> m_version >> m_nextId;
    if (!in || !IsValidNextId(m_nextId))
        return false;
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');

    CStr word;
    while (word.ReadWord(in)) {
        const int nationality = NationalityFromToken(word.GetText());
        if (nationality == NATIONALITY_NONE || !word.ReadWord(in))
            return false;
        if (!ReadObEntry(in, word, static_cast<ENationality>(nationality), nullptr, m_nodes))
            return false;
    }
    // Running out of words is the normal end of the file and also sets the fail bit, so only a
    // broken stream counts as an error here.
    return !in.bad();
}

bool COrderOfBattle::IsValidNextId(int id)
{
    // One past the largest id a node may have.
    return id >= 0 && id <= CObNode::MAX_ID + 1;
}

bool COrderOfBattle::Write(std::ostream& out) const
{
    if (!IsValidNextId(m_nextId)) {
        out.setstate(std::ios::failbit);
        return false;
    }
    // Every file is written as version 1.
    out << 1 << '\n' << m_nextId << '\n';
    for (const CObNode* node : m_nodes)
        node->Write(out, 0);
    return out.good();
}

void COrderOfBattle::Clear()
{
    for (CObNode* node : m_nodes)
        delete node;
    m_nodes.Clear();
    m_version = 1;
    m_nextId = 0;
}

const CObNode* COrderOfBattle::FindById(int id) const
{
    for (const CObNode* node : m_nodes) {
        if (const CObNode* found = node->FindById(id))
            return found;
    }
    return nullptr;
}

CObNode* COrderOfBattle::FindById(int id)
{
    // as_const selects the const overload; without it this method would call itself without end.
    return const_cast<CObNode*>(std::as_const(*this).FindById(id));
}

void COrderOfBattle::FindByName(const char* pattern, CObNodeRefList& result) const
{
    result.Clear();
    for (const CObNode* node : m_nodes)
        node->FindByName(pattern, result);
}

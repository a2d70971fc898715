/*
 * Walks the order-of-battle tree upward through m_parent and supplies the defaults for a node
 * without children: the searches here look at one node, and CObOrganization overrides them to
 * recurse. IsWritable, IsOneLine and the line-start helpers serve the Write methods of the
 * subclasses.
 */
#include "CObNode.h"

#include "CObOrganization.h"
#include "CObUnit.h"

#include <cstring>
#include <ostream>
#include <utility>

CObNode::CObNode(ENationality nationality, EEchelon echelon, CObOrganization* parent)
    : m_nationality(nationality), m_echelon(echelon), m_parent(parent)
{
}

void CObNode::TallyStrength(CStrengthTallies&, int&) const {}

const CObNode* CObNode::FindById(int id) const { return m_id == id ? this : nullptr; }

CObNode* CObNode::FindById(int id)
{
    // The const overload is virtual, so this one searches the whole subtree too.
    return const_cast<CObNode*>(std::as_const(*this).FindById(id));
}

void CObNode::FindByName(const char* pattern, CObNodeRefList& result) const
{
    if (std::strstr(m_name.GetText(), pattern ? pattern : ""))
        result.Append(this);
}

void CObNode::SetNationality(ENationality nationality) { m_nationality = nationality; }

const CObUnit* CObNode::AsUnit() const
{
    return IsUnit() ? static_cast<const CObUnit*>(this) : nullptr;
}

CObUnit* CObNode::AsUnit() { return IsUnit() ? static_cast<CObUnit*>(this) : nullptr; }

int CObNode::GetDepth() const
{
    int depth = 0;
    for (const CObNode* up = m_parent; up; up = up->m_parent)
        ++depth;
    return depth;
}

bool CObNode::IsAncestorOf(const CObNode* node) const
{
    for (; node; node = node->m_parent) {
        if (node == this)
            return true;
    }
    return false;
}

bool CObNode::IsCommandAncestorOf(const CObNode* node) const
{
    for (; node; node = node->m_parent) {
        if (node == this)
            return true;
        // Tested after the comparison, so an organisation with an HQ unit still matches but
        // nothing above it does. If the starting node is itself such an organisation, only it can
        // match.
        if (node->HasHQUnit())
            return false;
    }
    return false;
}

bool CObNode::IsWritable() const
{
    return IsValidId(m_id) && m_nationality >= 0 && m_nationality < NATIONALITY_COUNT && m_echelon >= 0
        && m_echelon < ECHELON_COUNT && IsOneLine(m_name);
}

bool CObNode::IsOneLine(const CStr& text)
{
    // Lines are read back in a buffer of 1024 bytes with its NUL.
    return text.GetLength() <= kMaxLineLength && !std::strpbrk(text.GetText(), "\r\n");
}

void CObNode::WriteIndent(std::ostream& out, int indent)
{
    for (int i = 0; i < indent; ++i)
        out << "  ";
}

void CObNode::WriteLineStart(std::ostream& out, int indent) const
{
    WriteIndent(out, indent);
    // The reader gives a child without a token its parent's nationality, so only a change is
    // written.
    if (!m_parent || m_parent->m_nationality != m_nationality)
        out << GetNationalityToken(m_nationality) << ' ';
}

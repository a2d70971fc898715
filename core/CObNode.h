#pragma once

#include "CLinkedList.h"
#include "CStr.h"
#include "Vocabulary.h"

#include <cstdint>
#include <iosfwd>

class CObNode;
class CObOrganization;
class CObUnit;

// The owned children of an organisation and the top level of an order of
// battle: whoever holds the list deletes its nodes.
using CObNodeList = CLinkedList<CObNode*>;
// Nodes found in a tree; the tree still owns them.
using CObNodeRefList = CLinkedList<const CObNode*>;

// The strength tallies of a subtree, one per target class; a file may hold
// more units than an int could sum.
using CStrengthTallies = std::int64_t[TARGET_CLASS_COUNT];

// One organisation or unit of the order of battle. A node knows its owning
// organisation; the top level has none.
class CObNode {
public:
    // Ids a file may give a node: tables indexed by id stay small.
    static constexpr int MAX_ID = 99999;
    static bool IsValidId(int id) { return id >= 0 && id <= MAX_ID; }
    // Levels of organisations a file may nest, far more than any real
    // formation tree; the readers recurse once per level.
    static constexpr int MAX_DEPTH = 64;

    CObNode(const CObNode&) = delete;
    CObNode& operator=(const CObNode&) = delete;
    virtual ~CObNode() = default;

    // The body of the node's file entry: everything after the echelon token.
    // False at the first bad token or stream failure.
    virtual bool Read(std::istream& in) = 0;
    // The node's whole entry at the given indent level; answers whether the
    // stream is still good. A node the reader could not give back as it is
    // (see IsWritable) writes nothing and fails the stream.
    virtual bool Write(std::ostream& out, int indent) const = 0;
    // The reader would give the node back unchanged.
    virtual bool IsWritable() const;

    virtual bool IsFormation() const { return false; }
    virtual bool IsUnit() const { return false; }
    // Adds the node's strength to the tallies of its target classes and
    // counts its units.
    virtual void TallyStrength(CStrengthTallies& tallies, int& units) const;
    // The first node of the subtree, in file order, that has the id.
    virtual const CObNode* FindById(int id) const;
    CObNode* FindById(int id);
    // Appends every node of the subtree whose name contains the pattern
    // (case-sensitive), parents before children.
    virtual void FindByName(const char* pattern, CObNodeRefList& result) const;
    virtual void SetNationality(ENationality nationality);
    virtual bool HasHQUnit() const { return false; }
    // The largest id in the subtree.
    virtual int GetMaxId() const { return m_id; }

    CStr GetName() const { return m_name; }
    // The number of organisations above the node: 0 at the top level.
    int GetDepth() const;
    const CObUnit* AsUnit() const;
    CObUnit* AsUnit();
    // This node is the node or one of its ancestors.
    bool IsAncestorOf(const CObNode* node) const;
    // This node is met walking up from the node no further than the first
    // organisation that has an HQ unit (which is still compared).
    bool IsCommandAncestorOf(const CObNode* node) const;

    int m_id = -1;
    ENationality m_nationality;
    EEchelon m_echelon;
    CStr m_name;
    CObOrganization* m_parent;

protected:
    CObNode(ENationality nationality, EEchelon echelon, CObOrganization* parent);

    static constexpr int kMaxLineLength = 1023;
    // A text that fits on one line of the file.
    static bool IsOneLine(const CStr& text);
    // Two blanks per level.
    static void WriteIndent(std::ostream& out, int indent);
    // The indent, then the nation token and a blank where the nationality is
    // not the parent's (always at the top level).
    void WriteLineStart(std::ostream& out, int indent) const;
};

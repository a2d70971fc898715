#pragma once

#include "CObNode.h"

#include <iosfwd>

// The tree of organisations and units of a scenario, read from its ".oob"
// file. It owns every node; units on the map only point into it.
class COrderOfBattle {
public:
    COrderOfBattle() = default;
    COrderOfBattle(const COrderOfBattle&) = delete;
    COrderOfBattle& operator=(const COrderOfBattle&) = delete;
    ~COrderOfBattle() { Clear(); }

    // Clears, then reads a whole file: false at the first bad token or
    // failed node, keeping the nodes read so far.
    bool Read(std::istream& in);
    // The header, then every top-level node; answers whether the stream is
    // still good. A next free id the reader would refuse writes nothing and
    // fails the stream.
    bool Write(std::ostream& out) const;
    // Deletes every node: version 1, next free id 0.
    void Clear();

    const CObNode* FindById(int id) const;
    CObNode* FindById(int id);
    // Empties the result, then collects every node whose name contains the
    // pattern, depth first in file order.
    void FindByName(const char* pattern, CObNodeRefList& result) const;

    // The next free id: 0 .. CObNode::MAX_ID + 1.
    static bool IsValidNextId(int id);

    // Editing (the editor's own operations).
    // A new node like the given one, with the same parent pointer, its
    // subtree copied in order. Each copy keeps the source's id, unless
    // renumbering and the id is in use: then it takes the next free id. The
    // next free id always ends above every id taken.
    CObNode* DeepCopy(const CObNode* node, bool renumber);
    // Raises the next free id above the node's subtree, then copies it with
    // renumbering: a node cut out and pasted once keeps its ids, every
    // further paste gets new ones where they are in use.
    CObNode* PasteCopy(const CObNode* node);
    // Raises the next free id above every id, then gives each node whose id
    // an earlier node (in tree order) holds a new one; answers whether
    // anything changed.
    bool FixIndexing();
    // Every unit of the nationality made from the old component.
    void RenameComponent(int nationality, const CStr& oldName, const CStr& newName);

    int m_version = 1;
    int m_nextId = 0;
    CObNodeList m_nodes;
};

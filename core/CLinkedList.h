#pragma once

#include <utility>

// A node of a CLinkedList: the value comes first, so a pointer to the node
// is also a pointer to its value.
template <typename T>
struct CListNode {
    T value;
    CListNode* next = nullptr;
    CListNode* back = nullptr; // predecessor; the head's points to the tail
};

// The program's doubly linked list. The list object is the head pointer;
// the head's back link names the tail, so appending takes constant time.
// Values are copied in; the list owns its nodes.
template <typename T>
class CLinkedList {
public:
    using Node = CListNode<T>;

    CLinkedList() = default;
    CLinkedList(const CLinkedList& other) { AppendAll(other); }
    CLinkedList(CLinkedList&& other) noexcept : m_head(std::exchange(other.m_head, nullptr)) {}
    CLinkedList& operator=(const CLinkedList& other)
    {
        if (this != &other) {
            Clear();
            AppendAll(other);
        }
        return *this;
    }
    CLinkedList& operator=(CLinkedList&& other) noexcept
    {
        if (this != &other) {
            Clear();
            m_head = std::exchange(other.m_head, nullptr);
        }
        return *this;
    }
    ~CLinkedList() { Clear(); }

    Node* GetHead() const { return m_head; }
    Node* GetTail() const { return m_head ? m_head->back : nullptr; }
    bool IsEmpty() const { return m_head == nullptr; }
    int GetCount() const
    {
        int count = 0;
        for (Node* node = m_head; node; node = node->next)
            ++count;
        return count;
    }
    static T& NodeValue(Node* node) { return node->value; }

    Node* Append(const T& value)
    {
        Node* node = new Node{value};
        node->back = node;
        if (!m_head) {
            m_head = node;
        } else {
            m_head->back->next = node;
            node->back = m_head->back;
            m_head->back = node;
        }
        return node;
    }

    Node* Prepend(const T& value)
    {
        Node* node = new Node{value};
        node->back = node;
        if (m_head) {
            node->next = m_head;
            node->back = m_head->back;
            m_head->back = node;
        }
        m_head = node;
        return node;
    }

    // A null position prepends.
    Node* InsertAfter(Node* position, const T& value)
    {
        if (!position)
            return Prepend(value);
        Node* node = new Node{value};
        node->back = position;
        node->next = position->next;
        if (position->next)
            position->next->back = node;
        else
            m_head->back = node;
        position->next = node;
        return node;
    }

    // A null position appends.
    Node* InsertBefore(Node* position, const T& value)
    {
        if (!position)
            return Append(value);
        Node* node = new Node{value};
        if (position == m_head)
            m_head = node;
        else
            position->back->next = node;
        node->next = position;
        node->back = position->back;
        position->back = node;
        return node;
    }

    void AppendAll(const CLinkedList& other)
    {
        // Walk by count so that appending a list to itself ends.
        const int count = other.GetCount();
        Node* node = other.m_head;
        for (int i = 0; i < count; ++i, node = node->next)
            Append(node->value);
    }

    // Takes a node out of the list without deleting it; the caller owns it.
    Node* Unlink(Node* node)
    {
        if (node == m_head) {
            m_head = node->next;
            if (m_head)
                m_head->back = node->back;
        } else {
            node->back->next = node->next;
            if (node->next)
                node->next->back = node->back;
            else
                m_head->back = node->back;
        }
        node->next = nullptr;
        node->back = node;
        return node;
    }

    void Remove(Node* node) { delete Unlink(node); }

    void Clear()
    {
        while (m_head) {
            Node* next = m_head->next;
            delete m_head;
            m_head = next;
        }
    }

    class Iterator {
    public:
        explicit Iterator(Node* node) : m_node(node) {}
        T& operator*() const { return m_node->value; }
        T* operator->() const { return &m_node->value; }
        Iterator& operator++() { m_node = m_node->next; return *this; }
        bool operator!=(const Iterator& other) const { return m_node != other.m_node; }
        bool operator==(const Iterator& other) const { return m_node == other.m_node; }
        Node* GetNode() const { return m_node; }
    private:
        Node* m_node;
    };
    Iterator begin() const { return Iterator(m_head); }
    Iterator end() const { return Iterator(nullptr); }

private:
    Node* m_head = nullptr;
};

using CIntList = CLinkedList<int>;

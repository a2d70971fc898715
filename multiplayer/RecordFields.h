#pragma once

#include "CCorpsAttachment.h"
#include "CLinkedList.h"
#include "CObNode.h"
#include "Vocabulary.h"

// What the writers and the readers of the action records share.

// The entry of a list index: 1 the head, 0 the last entry; null past the
// end, for a negative index and in an empty list. The index counts in the
// list as it stands when the record is applied.
template <typename T>
typename CLinkedList<T>::Node* FindListEntry(const CLinkedList<T>& list, int index)
{
    if (index == 0)
        return list.GetTail();
    typename CLinkedList<T>::Node* node = index > 0 ? list.GetHead() : nullptr;
    for (int i = 1; node && i < index; ++i)
        node = node->next;
    return node;
}

// The side of a corps attachment: that of the attached node's nationality.
inline int GetAttachmentSide(const CCorpsAttachment& attachment)
{
    return attachment.m_node ? GetNationalitySide(attachment.m_node->m_nationality) : -1;
}

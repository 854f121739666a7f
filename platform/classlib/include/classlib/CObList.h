#pragma once

#include "classlib/CObject.h"
#include "classlib/Position.h"
#include "classlib/detail/NodePool.h"

// Doubly linked list of CObject pointers. The list never deletes the objects:
// their owner does. Every step of an iteration is O(1) and nothing recurses,
// so lists of any length are built, walked and destroyed in constant stack.
// Dereferencing a null POSITION, and the head or tail of an empty list,
// throw CInvalidArgException.
class CLASSLIB_API CObList : public CObject {
    DECLARE_DYNAMIC(CObList)

public:
    // Nodes are allocated blockSize at a time.
    explicit CObList(int blockSize = 10);
    ~CObList() override;

    int GetCount() const noexcept;
    bool IsEmpty() const noexcept;

    CObject*& GetHead();
    const CObject* GetHead() const;
    CObject*& GetTail();
    const CObject* GetTail() const;
    CObject* RemoveHead();
    CObject* RemoveTail();

    POSITION AddHead(CObject* element);
    POSITION AddTail(CObject* element);
    void RemoveAll() noexcept;

    POSITION GetHeadPosition() const noexcept;
    POSITION GetTailPosition() const noexcept;
    // The element at position, with position moved to the next (previous)
    // one, or to null past the end.
    CObject*& GetNext(POSITION& position);
    const CObject* GetNext(POSITION& position) const;
    CObject*& GetPrev(POSITION& position);
    const CObject* GetPrev(POSITION& position) const;
    CObject*& GetAt(POSITION position);
    const CObject* GetAt(POSITION position) const;
    void RemoveAt(POSITION position);

    // Position of the first node holding element, searching after startAfter
    // (from the head when null); null when absent.
    POSITION Find(const CObject* element, POSITION startAfter = nullptr) const;

private:
    struct Node {
        Node* next = nullptr;
        Node* prev = nullptr;
        CObject* data = nullptr;
    };

    static Node* NodeAt(POSITION position);
    Node* NewNode(Node* prev, Node* next, CObject* element);
    void FreeNode(Node* node) noexcept;

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
    classlib::detail::NodePool<Node> m_pool;
};

/*
 * Keeps pointers to objects in a doubly linked list whose nodes come from m_pool. A POSITION is a
 * node's address under another type, so it stays good until that node is removed, and null stands
 * for no position. Additions go through NewNode and single removals through RemoveAt to FreeNode,
 * which keep m_count in step with the links; RemoveAll drops all nodes at once. The objects
 * pointed to are not deleted by the list.
 */
#include "classlib/CObList.h"

#include "classlib/CInvalidArgException.h"

IMPLEMENT_DYNAMIC(CObList, CObject)

CObList::CObList(int blockSize) : m_pool(blockSize) {}

CObList::~CObList() {
    RemoveAll();
}

int CObList::GetCount() const noexcept {
    return m_count;
}

bool CObList::IsEmpty() const noexcept {
    return m_count == 0;
}

// Turns a position back into its node. Null throws, which is also how GetHead, GetTail, RemoveHead
// and RemoveTail refuse an empty list; any other value must be a node still in this list.
CObList::Node* CObList::NodeAt(POSITION position) {
    if (!position)
        throw CInvalidArgException();
    return reinterpret_cast<Node*>(position);
}

CObList::Node* CObList::NewNode(Node* prev, Node* next, CObject* element) {
    Node* node = m_pool.Allocate();
    node->prev = prev;
    node->next = next;
    node->data = element;
    ++m_count;
    return node;
}

// Expects the node to be unlinked already: when the count reaches zero the pool is cleared, and
// m_head and m_tail must be null by then.
void CObList::FreeNode(Node* node) noexcept {
    node->prev = nullptr;
    node->data = nullptr;
    m_pool.Free(node);
    // The last node gone: give the blocks back instead of keeping the
    // largest size the list ever had.
    if (--m_count == 0)
        m_pool.Clear();
}

CObject*& CObList::GetHead() {
    return NodeAt(reinterpret_cast<POSITION>(m_head))->data;
}

const CObject* CObList::GetHead() const {
    return NodeAt(reinterpret_cast<POSITION>(m_head))->data;
}

CObject*& CObList::GetTail() {
    return NodeAt(reinterpret_cast<POSITION>(m_tail))->data;
}

const CObject* CObList::GetTail() const {
    return NodeAt(reinterpret_cast<POSITION>(m_tail))->data;
}

CObject* CObList::RemoveHead() {
    Node* node = NodeAt(reinterpret_cast<POSITION>(m_head));
    CObject* element = node->data;
    RemoveAt(reinterpret_cast<POSITION>(node));
    return element;
}

CObject* CObList::RemoveTail() {
    Node* node = NodeAt(reinterpret_cast<POSITION>(m_tail));
    CObject* element = node->data;
    RemoveAt(reinterpret_cast<POSITION>(node));
    return element;
}

POSITION CObList::AddHead(CObject* element) {
    // The new node becomes the old head's prev or, in an empty list, the tail as well.
    Node* node = NewNode(nullptr, m_head, element);
    (m_head ? m_head->prev : m_tail) = node;
    m_head = node;
    return reinterpret_cast<POSITION>(node);
}

POSITION CObList::AddTail(CObject* element) {
    Node* node = NewNode(m_tail, nullptr, element);
    (m_tail ? m_tail->next : m_head) = node;
    m_tail = node;
    return reinterpret_cast<POSITION>(node);
}

void CObList::RemoveAll() noexcept {
    m_head = nullptr;
    m_tail = nullptr;
    m_count = 0;
    m_pool.Clear();
}

POSITION CObList::GetHeadPosition() const noexcept {
    return reinterpret_cast<POSITION>(m_head);
}

POSITION CObList::GetTailPosition() const noexcept {
    return reinterpret_cast<POSITION>(m_tail);
}

// Moves the position on before returning, so the caller may remove the returned element through a
// saved copy of the old position and carry on. After the last element the position is null.
CObject*& CObList::GetNext(POSITION& position) {
    Node* node = NodeAt(position);
    position = reinterpret_cast<POSITION>(node->next);
    return node->data;
}

const CObject* CObList::GetNext(POSITION& position) const {
    return const_cast<CObList*>(this)->GetNext(position);
}

CObject*& CObList::GetPrev(POSITION& position) {
    Node* node = NodeAt(position);
    position = reinterpret_cast<POSITION>(node->prev);
    return node->data;
}

const CObject* CObList::GetPrev(POSITION& position) const {
    return const_cast<CObList*>(this)->GetPrev(position);
}

CObject*& CObList::GetAt(POSITION position) {
    return NodeAt(position)->data;
}

const CObject* CObList::GetAt(POSITION position) const {
    return NodeAt(position)->data;
}

void CObList::RemoveAt(POSITION position) {
    // Each neighbour is joined to the other side, or the list's own end pointer moves where there
    // is no neighbour: removing the only node sets both m_head and m_tail to null.
    Node* node = NodeAt(position);
    (node->prev ? node->prev->next : m_head) = node->next;
    (node->next ? node->next->prev : m_tail) = node->prev;
    FreeNode(node);
}

// Compares addresses, not contents. The search begins after startAfter, so passing the last result
// back finds the next duplicate; null begins at the head.
POSITION CObList::Find(const CObject* element, POSITION startAfter) const {
    Node* node = startAfter ? NodeAt(startAfter)->next : m_head;
    for (; node; node = node->next) {
        if (node->data == element)
            return reinterpret_cast<POSITION>(node);
    }
    return nullptr;
}

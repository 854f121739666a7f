#pragma once

#include <memory>
#include <vector>

namespace classlib::detail {

// Block allocator behind the lists and maps: nodes come in blocks of a fixed
// number and freed nodes are kept on a free list, so a collection makes one
// allocation per block instead of one per element. Node must be default
// constructible and have a `Node* next` member, which the pool uses while the
// node is free.
template <class Node>
class NodePool {
public:
    explicit NodePool(int blockSize) : m_blockSize(blockSize > 0 ? blockSize : 10) {}

    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    Node* Allocate() {
        if (!m_free) {
            m_blocks.push_back(std::make_unique<Node[]>(static_cast<std::size_t>(m_blockSize)));
            Node* block = m_blocks.back().get();
            for (int i = m_blockSize - 1; i >= 0; --i) {
                block[i].next = m_free;
                m_free = &block[i];
            }
        }
        Node* node = m_free;
        m_free = node->next;
        return node;
    }

    // The caller resets the node's contents first.
    void Free(Node* node) noexcept {
        node->next = m_free;
        m_free = node;
    }

    // Releases every block at once; no node may be in use afterwards.
    void Clear() noexcept {
        m_blocks.clear();
        m_free = nullptr;
    }

private:
    int m_blockSize;
    std::vector<std::unique_ptr<Node[]>> m_blocks;
    Node* m_free = nullptr;
};

}  // namespace classlib::detail

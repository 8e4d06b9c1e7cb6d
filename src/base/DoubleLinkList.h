#pragma once

#include <deque>
#include <memory>
#include <utility>

namespace grumbleton {

/// A ring, for walking round the seats of a table. Copies share their nodes, which live as long
/// as any copy does: whoever wants to keep walking a ring keeps a copy of the list.
template <typename T>
class DoubleLinkList {
public:
    struct NodeInfo {
        T value;
        NodeInfo* previous = nullptr;
        NodeInfo* next = nullptr;
    };

    /// Appends after the tail.
    NodeInfo* insert(T value) {
        NodeInfo* const oldTail = getTail();
        NodeInfo* const node = &nodes_->emplace_back(NodeInfo{std::move(value)});
        node->previous = oldTail != nullptr ? oldTail : node;
        node->next = getHead();
        node->previous->next = node;
        node->next->previous = node;
        return node;
    }

    NodeInfo* getHead() const { return nodes_->empty() ? nullptr : &nodes_->front(); }
    NodeInfo* getTail() const { return nodes_->empty() ? nullptr : &nodes_->back(); }
    int count() const { return static_cast<int>(nodes_->size()); }

private:
    std::shared_ptr<std::deque<NodeInfo>> nodes_ = std::make_shared<std::deque<NodeInfo>>();
};

} // namespace grumbleton

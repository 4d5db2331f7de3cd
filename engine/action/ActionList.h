#pragma once

#include "engine/action/Action.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace engine {

/// An ordered list of owned actions that keeps its first `N` within itself. Most nodes run one action at
/// a time and most composite actions have a few parts, and a list read once a frame for each of thousands
/// of them would otherwise cost a further trip to memory for each. A longer list moves to the heap whole.
template <std::size_t N>
class ActionList
{
public:
    ActionList() = default;
    ActionList(ActionList&& other) noexcept
        : m_size(std::exchange(other.m_size, 0)), m_capacity(std::exchange(other.m_capacity, N)),
          m_heap(std::move(other.m_heap))
    {
        std::move(other.m_inline.begin(), other.m_inline.end(), m_inline.begin());
    }
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;
    ActionList& operator=(ActionList&&) = delete;
    ~ActionList() = default;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    RefPtr<Action>* begin() { return m_heap ? m_heap.get() : m_inline.data(); }
    RefPtr<Action>* end() { return begin() + m_size; }
    const RefPtr<Action>* begin() const { return m_heap ? m_heap.get() : m_inline.data(); }
    const RefPtr<Action>* end() const { return begin() + m_size; }
    Action& operator[](std::size_t index) const { return *begin()[index]; }
    bool contains(const Action* action) const { return std::find(begin(), end(), action) != end(); }

    void push_back(Action* action)
    {
        if (m_size == m_capacity)
            grow();
        begin()[m_size++] = action;
    }

    /// Takes `action` out, keeping the order of the rest. The caller gets the list's hold on it, or null
    /// when it was not there, and so decides when it may die.
    RefPtr<Action> remove(const Action* action)
    {
        RefPtr<Action>* const found = std::find(begin(), end(), action);
        if (found == end())
            return nullptr;
        RefPtr<Action> removed = std::move(*found);
        std::move(found + 1, end(), found);
        --m_size;
        return removed;
    }

    /// Empties the list into the one that it gives back.
    ActionList take() { return ActionList(std::move(*this)); }

private:
    void grow()
    {
        const std::uint32_t capacity = m_capacity * 2;
        auto heap = std::make_unique<RefPtr<Action>[]>(capacity);
        std::move(begin(), end(), heap.get());
        m_heap = std::move(heap);
        m_capacity = capacity;
    }

    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = N;
    std::unique_ptr<RefPtr<Action>[]> m_heap;
    std::array<RefPtr<Action>, N> m_inline;
};

/// A node's actions, in the order it was given them, and the node's place in the ActionRunner's list.
/// A node that dies takes itself off that list through this.
class NodeActions : public ActionList<1>
{
public:
    NodeActions() = default;
    NodeActions(const NodeActions&) = delete;
    NodeActions& operator=(const NodeActions&) = delete;
    ~NodeActions();

private:
    friend class ActionRunner;

    static constexpr std::uint32_t UNLISTED = UINT32_MAX;

    std::uint32_t m_slot = UNLISTED;
};

} // namespace engine

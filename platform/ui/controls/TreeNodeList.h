// The children of a tree node, or a tree's top-level nodes, in order. A plain array of node
// pointers that either owns its storage or, after a bulk load, uses a stretch of one array shared
// by every node loaded together: loading a tree of any size then costs no allocation per node. The
// first change that needs more room moves a shared list into storage of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

class TTreeNode;

class TTreeNodeList {
public:
    TTreeNodeList() = default;
    ~TTreeNodeList() { Release(); }
    TTreeNodeList(const TTreeNodeList &) = delete;
    TTreeNodeList &operator=(const TTreeNodeList &) = delete;
    TTreeNodeList(TTreeNodeList &&other) noexcept
        : FItems(std::exchange(other.FItems, nullptr)), FCount(std::exchange(other.FCount, 0)),
          FCapacity(std::exchange(other.FCapacity, 0))
    {
    }

    size_t size() const { return FCount; }
    bool empty() const { return FCount == 0; }
    TTreeNode *operator[](size_t index) const { return FItems[index]; }
    TTreeNode *const *begin() const { return FItems; }
    TTreeNode *const *end() const { return FItems + FCount; }

    void push_back(TTreeNode *node) { insert(FCount, node); }
    void insert(size_t index, TTreeNode *node);  // at `index` (at most size())
    void erase(size_t index);
    size_t find(const TTreeNode *node) const;  // its index; size() when it is not in the list
    void clear() { Release(); }

    // A load of many nodes lays their lists out in arrays shared by all of them: the list takes
    // the `count` items at `shared`, and the place after them is the caller's to fill before
    // AppendShared counts it in.
    void UseShared(TTreeNode **shared, size_t count)
    {
        if (FCapacity > 0)
            Release();
        FItems = shared;
        FCount = static_cast<uint32_t>(count);
    }
    void AppendShared() { ++FCount; }

private:
    void Release();
    void Grow();  // room for one more, in storage of its own

    TTreeNode **FItems = nullptr;
    uint32_t FCount = 0;
    uint32_t FCapacity = 0;  // 0 while the items lie in a shared array (or there are none)
};

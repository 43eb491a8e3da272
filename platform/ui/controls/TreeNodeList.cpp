/*
 * Frees owned storage only. Grow copies the items into a new array of the list's own, and insert
 * and erase shift the items in place.
 */
#include "platform/ui/controls/TreeNodeList.h"

#include <algorithm>

void TTreeNodeList::Release()
{
    // A capacity of 0 marks a shared stretch or no items, and those are never deleted here.
    if (FCapacity > 0)
        delete[] FItems;
    FItems = nullptr;
    FCount = 0;
    FCapacity = 0;
}

void TTreeNodeList::Grow()
{
    // Doubles the count, with at least 4: a shared list of 3 gets 6 places, and an empty one gets
    // 4.
    uint32_t capacity = std::max<uint32_t>(4, FCount * 2);
    auto *items = new TTreeNode *[capacity];
    std::copy(begin(), end(), items);
    if (FCapacity > 0)
        delete[] FItems;
    FItems = items;
    FCapacity = capacity;
}

void TTreeNodeList::insert(size_t index, TTreeNode *node)
{
    // A shared list has no room past its own stretch: it moves out before it grows.
    if (FCount == FCapacity || FCapacity == 0)
        Grow();
    std::copy_backward(FItems + index, FItems + FCount, FItems + FCount + 1);
    FItems[index] = node;
    ++FCount;
}

void TTreeNodeList::erase(size_t index)
{
    std::copy(FItems + index + 1, FItems + FCount, FItems + index);
    --FCount;
}

size_t TTreeNodeList::find(const TTreeNode *node) const
{
    return static_cast<size_t>(std::find(begin(), end(), node) - begin());
}

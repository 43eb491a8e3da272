#include "platform/ui/controls/TreeNodePool.h"

#include <algorithm>
#include <new>

namespace {

// Blocks grow with the tree, from a size that keeps a small tree small to one whose allocation is
// nothing beside the nodes it holds.
constexpr size_t SmallestBlock = 16;
constexpr size_t LargestBlock = 8192;

}  // namespace

TTreeNodePool::~TTreeNodePool() { ReleaseAll(); }

void *TTreeNodePool::AllocateElsewhere()
{
    ++FLive;
    if (!FReleased.empty()) {
        void *place = FReleased.back();
        FReleased.pop_back();
        return place;
    }
    const size_t nodes = std::clamp(FMade, SmallestBlock, LargestBlock);
    FBlocks.push_back(static_cast<char *>(::operator new(nodes * FNodeSize, std::align_val_t{FAlignment})));
    FMade += nodes;
    FNext = FBlocks.back() + FNodeSize;
    FEnd = FBlocks.back() + FNodeSize * nodes;
    return FBlocks.back();
}

void TTreeNodePool::Release(void *place)
{
    FReleased.push_back(place);
    --FLive;
}

void TTreeNodePool::ReleaseAll()
{
    for (char *block : FBlocks)
        ::operator delete(block, std::align_val_t{FAlignment});
    FBlocks.clear();
    FNext = FEnd = nullptr;
    FReleased.clear();
    FReleased.shrink_to_fit();
    FMade = 0;
}

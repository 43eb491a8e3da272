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

void *TTreeNodePool::Allocate()
{
    ++FLive;
    if (!FReleased.empty()) {
        void *place = FReleased.back();
        FReleased.pop_back();
        return place;
    }
    if (FBlocks.empty() || FBlocks.back().used == FBlocks.back().capacity) {
        const size_t nodes = std::clamp(FMade, SmallestBlock, LargestBlock);
        FBlocks.push_back({static_cast<char *>(::operator new(nodes * FNodeSize, std::align_val_t{FAlignment})), nodes});
    }
    Block &block = FBlocks.back();
    ++FMade;
    return block.storage + FNodeSize * block.used++;
}

void TTreeNodePool::Release(void *place)
{
    FReleased.push_back(place);
    --FLive;
}

void TTreeNodePool::ReleaseAll()
{
    for (const Block &block : FBlocks)
        ::operator delete(block.storage, std::align_val_t{FAlignment});
    FBlocks.clear();
    FReleased.clear();
    FReleased.shrink_to_fit();
    FMade = 0;
}

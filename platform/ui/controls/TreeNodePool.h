// Where a tree view's nodes live: blocks of many nodes each, so that making a node costs no
// allocation of its own and the nodes of a loaded tree lie side by side in memory. A released
// node's place is used again; the blocks go when the tree is cleared.
#pragma once

#include <cstddef>
#include <vector>

class TTreeNodePool {
public:
    explicit TTreeNodePool(size_t nodeSize, size_t nodeAlignment) : FNodeSize(nodeSize), FAlignment(nodeAlignment) {}
    ~TTreeNodePool();
    TTreeNodePool(const TTreeNodePool &) = delete;
    TTreeNodePool &operator=(const TTreeNodePool &) = delete;

    // Room for one node, which the caller constructs there.
    void *Allocate()
    {
        if (FNext == FEnd || !FReleased.empty())
            return AllocateElsewhere();
        ++FLive;
        void *place = FNext;
        FNext += FNodeSize;
        return place;
    }
    void Release(void *place);    // the node there has been destroyed
    bool Empty() const { return FLive == 0; }  // every place handed out was released
    // Lets go of every block; only while Empty.
    void ReleaseAll();

private:
    void *AllocateElsewhere();  // a released place, or the first of a new block

    std::vector<char *> FBlocks;
    char *FNext = nullptr;  // the newest block's first unused place
    char *FEnd = nullptr;   // and its end

    size_t FNodeSize;
    size_t FAlignment;
    std::vector<void *> FReleased;
    size_t FLive = 0;
    size_t FMade = 0;  // places in the blocks held, for the size of the next block
};

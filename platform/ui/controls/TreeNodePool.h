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

    void *Allocate();             // room for one node, which the caller constructs there
    void Release(void *place);    // the node there has been destroyed
    bool Empty() const { return FLive == 0; }  // every place handed out was released
    // Lets go of every block; only while Empty.
    void ReleaseAll();

private:
    struct Block {
        char *storage;
        size_t capacity;  // nodes
        size_t used = 0;
    };

    size_t FNodeSize;
    size_t FAlignment;
    std::vector<Block> FBlocks;  // the last one is filled next
    std::vector<void *> FReleased;
    size_t FLive = 0;
    size_t FMade = 0;  // places ever taken from the blocks held, for the size of the next block
};

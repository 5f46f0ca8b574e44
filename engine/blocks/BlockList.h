// The blocks of the engine in their build order (Blocks.def), for the three
// that build them: the engine object, the blocks' test fixture and the
// benchmarks. A program names the blocks it links (BLOCK_OF); they are built
// in the list's order whatever the order named, and torn down in the reverse.
#pragma once

#include <algorithm>
#include <vector>

#define BLOCK(Name, Folder)     \
    void Name##Ctor(int count); \
    void Name##Dtor();
#include "engine/blocks/Blocks.def"

enum class EBlock {
#define BLOCK(Name, Folder) Name,
#include "engine/blocks/Blocks.def"
};

struct SBlock {
    EBlock block;
    void (*ctor)(int count);
    void (*dtor)();
};

// One block by name, for a program that links it.
#define BLOCK_OF(Name)                         \
    SBlock                                     \
    {                                          \
        EBlock::Name, &Name##Ctor, &Name##Dtor \
    }

// Every block of the list, for a program that links them all.
inline std::vector<SBlock> AllBlocks()
{
    return {
#define BLOCK(Name, Folder) BLOCK_OF(Name),
#include "engine/blocks/Blocks.def"
    };
}

// The blocks in the list's order.
inline std::vector<SBlock> InBuildOrder(std::vector<SBlock> blocks)
{
    std::stable_sort(blocks.begin(), blocks.end(), [](const SBlock& a, const SBlock& b) { return a.block < b.block; });
    return blocks;
}

// Builds each block for count instances, in the list's order.
inline void BuildBlocks(const std::vector<SBlock>& blocks, int count)
{
    for (const SBlock& b : InBuildOrder(blocks))
        b.ctor(count);
}

// Tears the blocks down in the reverse of the list's order.
inline void TearDownBlocks(const std::vector<SBlock>& blocks)
{
    const std::vector<SBlock> ordered = InBuildOrder(blocks);
    for (auto b = ordered.rbegin(); b != ordered.rend(); ++b)
        b->dtor();
}

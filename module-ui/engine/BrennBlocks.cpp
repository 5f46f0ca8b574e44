#include "engine/blocks/BlockList.h"
#include "module-ui/engine/BrennEngine.h"

// Every block of the list, for all instances at once.
void CBrennEngine::BuildBlocks(int instances)
{
    ::BuildBlocks(AllBlocks(), instances);
}

// The reverse order: a later block's autos and rules sit on an earlier
// block's parameters and must be gone before those are.
void CBrennEngine::TearDownBlocks()
{
    ::TearDownBlocks(AllBlocks());
}

#include "platform-ui/iptools/KestaIpToolsUiWords.h"

#include "client/IpcRecords.h"

static_assert(sizeof(stIPC_IPTOOLS_uiprof::words) / sizeof(int32_t) == KESTA_IPTOOLS_UIWORDS, "24 words");

namespace {
bool inBlock(const stIPC_IPTOOLS_uiprof* block, int index)
{
    return block && index >= 0 && index < KESTA_IPTOOLS_UIWORDS;
}
}  // namespace

int kestaIpToolsGetUIWord(const stIPC_IPTOOLS_uiprof* block, int index, int32_t* value)
{
    if (!inBlock(block, index) || !value)
        return -1;
    *value = block->words[index];
    return 0;
}

int kestaIpToolsSetUIWord(stIPC_IPTOOLS_uiprof* block, int index, int32_t value)
{
    if (!inBlock(block, index))
        return -1;
    block->words[index] = value;
    return 0;
}

// The words of a port's UI-settings block (stIPC_IPTOOLS_uiprof), by index
// 0 to 23 only.
#pragma once

#include <cstdint>

struct stIPC_IPTOOLS_uiprof;

constexpr int KESTA_IPTOOLS_UIWORDS = 24;

// 0 and the word, or -1 (and value untouched) for no block or an index
// outside 0 to 23.
int kestaIpToolsGetUIWord(const stIPC_IPTOOLS_uiprof* block, int index, int32_t* value);
// 0, or -1 for no block or an index outside 0 to 23 (nothing written).
int kestaIpToolsSetUIWord(stIPC_IPTOOLS_uiprof* block, int index, int32_t value);

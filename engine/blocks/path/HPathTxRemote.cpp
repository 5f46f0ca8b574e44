// HPathTxRemoteCtor and HPathTxRemoteDtor: the block has no remote objects
// of its own yet; its settings are reached by key.
#include "engine/blocks/path/HPathTx.h"

void HPathTxRemoteCtor(int) {}

void HPathTxRemoteDtor() {}

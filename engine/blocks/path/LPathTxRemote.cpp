// LPathTxRemoteCtor and LPathTxRemoteDtor: the block has no remote objects
// of its own yet; its settings are reached by key.
#include "engine/blocks/path/LPathTx.h"

void LPathTxRemoteCtor(int) {}

void LPathTxRemoteDtor() {}

// HPathRxRemoteCtor and HPathRxRemoteDtor: the block has no remote objects
// of its own yet; its settings are reached by key.
#include "engine/blocks/path/HPathRx.h"

void HPathRxRemoteCtor(int) {}

void HPathRxRemoteDtor() {}

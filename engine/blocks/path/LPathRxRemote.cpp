// LPathRxRemoteCtor and LPathRxRemoteDtor: the block has no remote objects
// of its own yet; its settings are reached by key.
#include "engine/blocks/path/LPathRx.h"

void LPathRxRemoteCtor(int) {}

void LPathRxRemoteDtor() {}

// InjTxRemoteCtor and InjTxRemoteDtor: the remote objects of injection.
#include "engine/blocks/bert/InjTx.h"

void InjTxRemoteCtor(int) {}

void InjTxRemoteDtor() {}

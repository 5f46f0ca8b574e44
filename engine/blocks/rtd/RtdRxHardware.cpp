// RtdRxDriversCtor and RtdRxExecutablesCtor and their teardowns: the block
// has no drivers or executables of its own (the marker goes through the
// injection block's pattern injectors, the counters are samples).
#include "engine/blocks/rtd/RtdRx.h"

void RtdRxDriversCtor(int) {}
void RtdRxExecutablesCtor(int) {}
void RtdRxExecutablesDtor() {}
void RtdRxDriversDtor() {}

// The XML form of the trace-route blocks: the elements "tracesetup" and
// "traceresult". A reader finds its element anywhere below the node it is
// given, a writer appends its element to the node. 0, or -1 for a null node
// or block, a missing element (the block unchanged) or, when writing, an
// element that cannot be made.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <mxml.h>

// Clears the block once the element is found; a missing attribute reads
// its default (ip_init_tracert). The IPv6 word is not stored.
int mxml_load_tracesetup_v1(mxml_node_t* node, stIPC_TRACERT_setup* setup);
int mxml_save_tracesetup_v1(mxml_node_t* node, const stIPC_TRACERT_setup* setup);
// Clears the block once the element is found, then the family, both
// destinations as present, hop_num and a child "hop_<i>" per hop. A
// hop_num outside 0 to 60 ends the read with -1 and hop_num 0; a missing
// hop child ends it with -1, keeping the hops before it and hop_num.
int mxml_load_traceresult_v1(mxml_node_t* node, stIPC_TRACERT_result* result);
// The destination and the hops of the family; at most 60 hops.
int mxml_save_traceresult_v1(mxml_node_t* node, const stIPC_TRACERT_result* result);

// The XML form of the ping blocks: the elements "pingsetup" and
// "pingresult". A reader finds its element anywhere below the node it is
// given, a writer appends its element to the node. 0, or -1 for a null node
// or block, a missing element (the block unchanged) or, when writing, an
// element that cannot be made.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <mxml.h>

// Clears the block once the element is found; a missing attribute reads
// its default (ip_init_ping), so the read cannot fail then. The IPv6
// word is not stored.
int mxml_load_pingsetup_v1(mxml_node_t* node, stIPC_PING_setup* setup);
int mxml_save_pingsetup_v1(mxml_node_t* node, const stIPC_PING_setup* setup);
// The destination (dst_addr6 for an IPv6 one, which sets the flag when
// read), then the counters and times, each required in order: the first
// one missing ends the read with -1, keeping those before it. The state,
// the resolve flag and the reserved bytes are not stored.
int mxml_load_pingresult_v1(mxml_node_t* node, stIPC_PING_result* result);
int mxml_save_pingresult_v1(mxml_node_t* node, const stIPC_PING_result* result);

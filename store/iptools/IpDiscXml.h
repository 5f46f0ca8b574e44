// The XML form of the network discovery's blocks: the setup element
// "nwdiscsetup" and the result element "nwdiscresult" with its children
// "summary", "devices" (one "device_<i>" a device in use) and "networks".
// Readers find their element anywhere below node; 0, or -1 for a null node
// or block or a missing element (the block unchanged).
#pragma once

#include "store/iptools/IpBlocks.h"

#include <mxml.h>

// Clears the block once the element is found; a missing attribute reads its
// default (kesta_disc_init_setup).
int mxml_load_daradadiscsetup_v1(mxml_node_t* node, stIPC_NWDISC_setup* setup);
// -1 for a null node or block or an element that cannot be made.
int mxml_save_daradadiscsetup_v1(mxml_node_t* node, const stIPC_NWDISC_setup* setup);

// Clears the block once the element is found, then reads every item in
// order; the first one missing, a totaldevs outside 0 to 254 or a MAC that
// does not give six numbers ends the read with -1, keeping what was read.
int mxml_load_nwdiscresult_v1(mxml_node_t* node, stIPC_NWDISC_result* result);
// -1 when an element cannot be made, keeping what was written.
int mxml_save_nwdiscresult_v1(mxml_node_t* node, const stIPC_NWDISC_result* result);

// The TCP throughput test's setup element "tcpthrptsetup", its result
// element "tcpthrptresult" (which stores no figure) and a fresh setup.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <mxml.h>

// Server mode listening on 5001; as a client to 192.168.0.1 port 5001 for
// 3 s. The rest of the block is left as it is. 0, or -1 for null.
int kestainit_iptools_tcpthrptset(stIPC_TCPTHRPT_setup* setup);

// 0 always. Without a node, a block or the element nothing changes; else
// the block is cleared and each attribute read, its default when missing
// ("yes" alone is the client). A host longer than 63 bytes keeps what fits.
int mxml_loadsetup_iptcpthrpt_v1(mxml_node_t* node, stIPC_TCPTHRPT_setup* setup);
// The element with its five attributes; -1 for a null node or block or an
// element that cannot be made.
int mxml_savesetup_iptcpthrpt(mxml_node_t* node, const stIPC_TCPTHRPT_setup* setup);

// 0 always; the block is cleared when the element is found.
int mxml_load_iptcpthrptresult_v1(mxml_node_t* node, stIPC_TCPTHRPT_result* result);
// The element without attributes; -1 for a null node or block or an element
// that cannot be made.
int mxml_save_iptcpthrptresult_v1(mxml_node_t* node, const stIPC_TCPTHRPT_result* result);

// The XML form of the status blocks: one element each ("pppoeresult",
// "ipresult", "ipv6result"), every value an attribute of it. A loader is
// given the parent element and finds its own among the parent's
// descendants; a saver appends its element to the parent.
//
// Loaders return -1 for a null argument or a missing element (the block as
// it was); once the element is found they clear the block and require each
// attribute in the order written, stopping at the first missing one with -1
// and keeping what was read (the step logged names it). An address that
// does not parse leaves its field zero. Savers return 0, or -1 for a null
// argument or an element that cannot be made. Device names, hang-up flags,
// probe pairs and the bytes not read are not stored.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <mxml.h>

int mxml_load_pppoeresult_v1(mxml_node_t* node, stIPC_PPPoE_result* block);
int mxml_save_pppoeresult_v1(mxml_node_t* node, const stIPC_PPPoE_result* block);
int mxml_load_ipv4result_v1(mxml_node_t* node, stIPC_IPV4_result* block);
int mxml_save_ipv4result_v1(mxml_node_t* node, const stIPC_IPV4_result* block);
int mxml_load_ipv6result_v1(mxml_node_t* node, stIPC_IPV6_result* block);
int mxml_save_ipv6result_v1(mxml_node_t* node, const stIPC_IPV6_result* block);

// The word of a step state: "unknown" outside 0 to 6; a word outside the
// table (or none) loads 0.
const char* ip_step_word(int32_t step);
int32_t ip_word_step(const char* word);

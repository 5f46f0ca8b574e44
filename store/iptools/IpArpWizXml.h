// The XML form of the ARP wizard's blocks: the setup element "arpreq" and
// the record children "arp_<i>" of the result's "arpwiz-result". 0, or -1
// for a null node or block, a missing element (the block unchanged) or,
// when writing, an element that cannot be made.
#pragma once

#include "store/iptools/IpArpTable.h"
#include "store/iptools/IpBlocks.h"

#include <mxml.h>

// Found anywhere below node; clears the block once the element is found,
// a missing attribute reads its default (ip_init_arpwiz).
int mxml_load_arpreqsetup_v1(mxml_node_t* node, stIPC_ARPWIZ_setup* setup);
int mxml_save_arpreqsetup_v1(mxml_node_t* node, const stIPC_ARPWIZ_setup* setup);

// The record child i of the result element: dst_addr4, host_resp and a MAC
// of six hexadecimal pairs are required. A child read whole replaces the
// record with one of its address, time and MAC only; -1, the record as it
// was, for a missing child or attribute or a MAC that does not give six
// numbers.
int kesta_arp_load_record(mxml_node_t* result, int i, stIPC_ARPWIZ_record* record);
int kesta_arp_save_record(mxml_node_t* result, int i, const stIPC_ARPWIZ_record* record);

// The result element "arpwiz-result" below node into the table: -1 without
// the element, for a result_num outside 0 to 65536 (the table unchanged), a
// table that cannot be had or a record that does not read, the records read
// before it kept.
int kesta_arp_load_table(mxml_node_t* node, CKestaArpTable* table);
// The element with result_num and the valid records; -1 without a node or
// table, or when an element cannot be made.
int kesta_arp_save_table(mxml_node_t* node, const CKestaArpTable* table);

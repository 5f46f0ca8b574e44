// The XML form of the FTP blocks: the setup elements "ftpgetsetup" and
// "ftpputsetup" and the result element "ftpgetresult" of both directions.
// A reader finds its element anywhere below the node it is given, a writer
// appends its element to the node. 0, or -1 for a null node or block, a
// missing element (the block unchanged) or, when writing, an element that
// cannot be made.
#pragma once

#include "store/iptools/IpFtpBlocks.h"

#include <mxml.h>

// Setups: the block is cleared once the element is found, and every
// attribute has a fallback, so the read cannot fail then. A missing
// attribute of a download reads the download's default (its password the
// guest password, but only for the "anonymous" login); of an upload empty
// or 0, but switched on and passive. The password is written in the
// protected form (IpSecretAttr.h) and a plain one of an older file still
// reads; a writer that cannot protect it fails with -1 and leaves the
// password out. The IPv6 word is not stored.
int mxml_load_ftpgetsetup_v1(mxml_node_t* node, stIPC_FTPGET_setup* setup);
int mxml_save_ftpgetsetup_v1(mxml_node_t* node, const stIPC_FTPGET_setup* setup);
int mxml_load_ftpputsetup_v1(mxml_node_t* node, stIPC_FTPPUT_setup* setup);
int mxml_save_ftpputsetup_v1(mxml_node_t* node, const stIPC_FTPPUT_setup* setup);

// Results (IpFtpResultAttrs.def): cleared once the element is found; -1 at
// the first required attribute missing, keeping the fields before it. A
// step outside the words is written "unknown", and any word that is none
// reads 0. The connection flags and the reserved bytes are not stored.
int mxml_load_ftpgetresult_v1(mxml_node_t* node, stIPC_FTPGET_result* result);
int mxml_save_ftpgetresult_v1(mxml_node_t* node, const stIPC_FTPGET_result* result);
int mxml_load_ftpputresult_v1(mxml_node_t* node, stIPC_FTPPUT_result* result);
int mxml_save_ftpputresult_v1(mxml_node_t* node, const stIPC_FTPPUT_result* result);

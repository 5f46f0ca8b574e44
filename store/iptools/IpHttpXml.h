// The XML form of the HTTP blocks: the setup elements "httpget" and
// "browser" and the result element "httpgetresult" with its child
// "kesta_testtime". A reader finds its element anywhere below the node it
// is given, a writer appends its element to the node. 0, or -1 for a null
// node or block, a missing element (the block unchanged) or, when writing,
// an element that cannot be made.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <mxml.h>

// Setups: the block is cleared once the element is found and every
// attribute has a fallback (the page and switchon 1; for the browser no
// script, no proxy, an empty proxy address and login, port 8080, the default
// pages). A text longer than its field keeps what fits. The IPv6 word is
// not stored. The proxy password is written in the protected form
// (IpSecretAttr.h) and a plain one of an older file still reads; a writer
// that cannot protect it fails with -1 and leaves the password out.
int mxml_load_httpgetsetup_v1(mxml_node_t* node, stIPC_HTTPGET_setup* setup);
int mxml_save_httpgetsetup_v1(mxml_node_t* node, const stIPC_HTTPGET_setup* setup);
int mxml_load_browsersetup_v1(mxml_node_t* node, stIPC_BROWSER_setup* setup);
int mxml_save_browsersetup_v1(mxml_node_t* node, const stIPC_BROWSER_setup* setup);

// Result (IpHttpResultAttrs.def): cleared once the element is found; -1 at
// the first required attribute missing (or the missing time child), keeping
// the fields before it. The connection flags are stored; the reserved bytes
// are not. A start time outside the 32-bit range reads 0.
int mxml_load_httpgetresult_v1(mxml_node_t* node, stIPC_HTTPGET_result* result);
int mxml_save_httpgetresult_v1(mxml_node_t* node, const stIPC_HTTPGET_result* result);

/*
 * Expands IpBlocks.def through RecordFields.inc, beside the header's expansion through
 * RecordStructs.inc.
 */
#include "store/iptools/IpBlocks.h"

#define RECORD_FILE "store/iptools/IpBlocks.def"
#include "store/records/RecordFields.inc"

// The network ports' status blocks (the rows of KestaIpBlocks.def) as plain
// structures, and their wire form: each is read from a report's payload
// field by field, 32-bit words little-endian, so that no host layout leaves
// the process. The setup blocks are wire images (store/iptools/IpBlocks.h).
#pragma once

#include "store/iptools/IpBlocks.h"

#define KESTA_BLOCK_FILE "store/KestaIpBlocks.def"
#include "store/KestaBlockStructs.inc"
#undef KESTA_BLOCK_FILE

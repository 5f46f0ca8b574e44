// The network ports' setup and status blocks (the rows of KestaIpBlocks.def)
// as plain structures, and their wire form: each is read from a report's
// payload and written into a command's payload field by field, 32-bit words
// little-endian, so that no host layout leaves the process.
#pragma once

#define KESTA_BLOCK_FILE "store/KestaIpBlocks.def"
#include "store/KestaBlockStructs.inc"
#undef KESTA_BLOCK_FILE

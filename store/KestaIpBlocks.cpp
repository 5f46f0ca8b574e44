#include "store/KestaIpBlocks.h"

#define KESTA_BLOCK_FILE "store/KestaIpBlocks.def"
#include "store/KestaBlockCodec.inc"
#undef KESTA_BLOCK_FILE

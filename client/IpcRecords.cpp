#include "client/IpcRecords.h"

#define KESTA_BLOCK_FILE "client/IpcRecords.def"
#include "store/KestaBlockCodec.inc"
#undef KESTA_BLOCK_FILE

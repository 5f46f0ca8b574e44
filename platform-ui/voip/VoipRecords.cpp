/*
 * Expands the ring record definitions through the store's shared field include.
 */
#include "platform-ui/voip/VoipRecords.h"

#define RECORD_FILE "platform-ui/voip/VoipRings.def"
#include "store/records/RecordFields.inc"

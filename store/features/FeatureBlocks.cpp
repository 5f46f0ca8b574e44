/*
 * Expands the shared record include over the rows that RECORD_FILE names.
 */
#include "store/features/FeatureBlocks.h"

#define RECORD_FILE "store/features/FeatureBlocks.def"
#include "store/records/RecordFields.inc"

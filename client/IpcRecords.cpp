/*
 * Runs RecordFields.inc over the record list that RECORD_FILE names.
 */
#include "client/IpcRecords.h"

#define RECORD_FILE "client/IpcRecords.def"
#include "store/records/RecordFields.inc"

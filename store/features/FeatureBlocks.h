// The records of the features (FeatureBlocks.def) as wire images
// (store/records/RecordRows.h), copied from a report or onto a command as
// they are.
#pragma once

#include "store/iptools/IpBlocks.h"

#define RECORD_FILE "store/features/FeatureBlocks.def"
#include "store/records/RecordStructs.inc"

// SohRxResultsCtor and SohRxResultsDtor (SohRxResults.def).
#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/section/Crc7.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/measure/AppResultManager.h"

namespace {

// The overhead of each STM-1 of an STM-16 and of an STM-4, in channel order.
const char* const kSohStm16Keys[kStm16Channels] = {
    "SDH:SOH:STM16:1",  "SDH:SOH:STM16:2",  "SDH:SOH:STM16:3",  "SDH:SOH:STM16:4",
    "SDH:SOH:STM16:5",  "SDH:SOH:STM16:6",  "SDH:SOH:STM16:7",  "SDH:SOH:STM16:8",
    "SDH:SOH:STM16:9",  "SDH:SOH:STM16:10", "SDH:SOH:STM16:11", "SDH:SOH:STM16:12",
    "SDH:SOH:STM16:13", "SDH:SOH:STM16:14", "SDH:SOH:STM16:15", "SDH:SOH:STM16:16",
};
// Entry i is the key of channel i + 1, so index 3 gives "SDH:SOH:STM4:4" and the order must stay.
// With fewer strings than kStm4Channels the last entries would be null pointers; more would not
// compile.
const char* const kSohStm4Keys[kStm4Channels] = {"SDH:SOH:STM4:1", "SDH:SOH:STM4:2", "SDH:SOH:STM4:3",
                                                 "SDH:SOH:STM4:4"};

}  // namespace

// These macros and the key arrays above have to come before the include that expands the table.
#define SLOT_TABLE "engine/blocks/section/SohRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD SohRxResultsCtor
#define SLOT_TEAR_DOWN SohRxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

// E2TxAutosCtor, E2TxRulesCtor and their teardowns: the 8 Mbit/s column
// of ETxAutos.def and ETxRules.def. The clock switches and their group
// memberships, the framed flag and forced framing, and the refusals of the
// clock choice and of an unframed carrier.
#include "engine/blocks/ecarrier/E2Tx.h"
#include "engine/blocks/ecarrier/EFramedAuto.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/ecarrier/PdhClockGroup.h"
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxClockGroups.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/TxClockAutos.h"
#include "engine/blocks/generic/TxClockRules.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SohTxClock.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/core/Registration.h"
#include "engine/core/Rules.h"

#define ETX(E4, E3, E2) E2
#define ETX_TABLE "engine/blocks/ecarrier/ETxAutos.def"
#define ETX_ROWS "engine/blocks/kit/AutoRows.inc"
#define SLOT_BUILD E2TxAutosCtor
#define SLOT_TEAR_DOWN E2TxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/ecarrier/ETxRate.inc"

#define ETX(E4, E3, E2) E2
#define ETX_TABLE "engine/blocks/ecarrier/ETxRules.def"
#define SLOT_BUILD E2TxRulesCtor
#define SLOT_TEAR_DOWN E2TxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/ecarrier/ETxRate.inc"

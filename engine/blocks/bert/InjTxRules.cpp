// InjTxRulesCtor and InjTxRulesDtor (InjTxRules.def): the types each layer's
// structure refuses, the layers, and the rate of the type.
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/bert/InjMode.h"
#include "engine/blocks/bert/InjRate.h"
#include "engine/blocks/bert/InjTx.h"
#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"

namespace {

// The refused values of each type rule, by value number (InjTxConverters.def).
const int32_t kAlmOtnLos[] = {0, -1};
const int32_t kAlmOtn[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, -1};
const int32_t kAlmSdhLos[] = {0, -1};
const int32_t kAlmSdh[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1};
const int32_t kAlmSdhLp[] = {12, 13, 14, 15, 16, 18, -1};
const int32_t kAlmSdhLpLom[] = {11, 17, -1};
const int32_t kAlm140mLine[] = {0, -1};
const int32_t kAlm140mContains[] = {1, -1};
const int32_t kAlm140mFramed[] = {2, 3, -1};
const int32_t kAlm34mLine[] = {4, -1};
const int32_t kAlm34mContains[] = {5, -1};
const int32_t kAlm34mFramed[] = {6, 7, -1};
const int32_t kAlm8mLine[] = {8, -1};
const int32_t kAlm8mContains[] = {9, -1};
const int32_t kAlm8mFramed[] = {10, 11, -1};
const int32_t kAlm2mLine[] = {12, -1};
const int32_t kAlm2mContains[] = {13, -1};
const int32_t kAlm2mFramed[] = {14, 15, -1};
const int32_t kAlm45mLine[] = {16, -1};
const int32_t kAlm45mFramed[] = {17, 18, 19, 20, -1};
const int32_t kAlm1m5Line[] = {21, -1};
const int32_t kAlm1m5Contains[] = {22, -1};
const int32_t kAlm1m5Framed[] = {23, 24, -1};
const int32_t kErrOtn[] = {0, 1, 2, 3, 4, 5, 6, 7, -1};
const int32_t kErrSdh[] = {0, 1, 2, 3, -1};
const int32_t kErrSdhHp[] = {4, 5, -1};
const int32_t kErrSdhLp[] = {6, 7, -1};
const int32_t kErr140mLine[] = {0, -1};
const int32_t kErr140mFramed[] = {1, -1};
const int32_t kErr34mLine[] = {2, -1};
const int32_t kErr34mFramed[] = {3, -1};
const int32_t kErr8mLine[] = {4, -1};
const int32_t kErr8mFramed[] = {5, -1};
const int32_t kErr2mLine[] = {6, -1};
const int32_t kErr2mFramed[] = {7, -1};
const int32_t kErr2mCrc[] = {8, 9, -1};
const int32_t kErr45mLine[] = {10, -1};
const int32_t kErr45mFramed[] = {11, 12, -1};
const int32_t kErr45mCBit[] = {13, 14, -1};
const int32_t kErr1m5Line[] = {15, -1};
const int32_t kErr1m5Framed[] = {16, -1};
const int32_t kErr1m5Crc[] = {17, -1};
const int32_t kErrOver[] = {1, -1};
const int32_t kErrBit[] = {0, -1};

}  // namespace

#define SLOT_TABLE "engine/blocks/bert/InjTxRules.def"
#define SLOT_BUILD InjTxRulesCtor
#define SLOT_TEAR_DOWN InjTxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// InjTxAutosCtor and InjTxAutosDtor (InjTxAutos.def).
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/bert/InjMode.h"
#include "engine/blocks/bert/InjRate.h"
#include "engine/blocks/bert/InjTx.h"
#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/bert/InjType.h"
#include "engine/blocks/bert/InjTypeInt.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"

namespace {

const int32_t kAlmModePdh[] = {INJ_ALM_PDH, -1};
const int32_t kAlmModeSdh[] = {INJ_ALM_SDH, -1};
const int32_t kAlmModeOtn[] = {INJ_ALM_OTN, -1};
const int32_t kAlmModeTcm[kInjTcms][2] = {{INJ_ALM_TCM1, -1},     {INJ_ALM_TCM1 + 1, -1}, {INJ_ALM_TCM1 + 2, -1},
                                          {INJ_ALM_TCM1 + 3, -1}, {INJ_ALM_TCM1 + 4, -1}, {INJ_ALM_TCM1 + 5, -1}};
const int32_t kErrModePatt[] = {INJ_ERR_PATT, -1};
const int32_t kErrModePdh[] = {INJ_ERR_PDH, -1};
const int32_t kErrModeSdh[] = {INJ_ERR_SDH, -1};
const int32_t kErrModeOtn[] = {INJ_ERR_OTN, -1};
const int32_t kErrModeTcm[kInjTcms][2] = {{INJ_ERR_TCM1, -1},     {INJ_ERR_TCM1 + 1, -1}, {INJ_ERR_TCM1 + 2, -1},
                                          {INJ_ERR_TCM1 + 3, -1}, {INJ_ERR_TCM1 + 4, -1}, {INJ_ERR_TCM1 + 5, -1}};
const int32_t kFlowSingle[] = {INJ_FLOW_SNG, -1};
const int32_t kFlowCount[] = {INJ_FLOW_CNT, -1};
const int32_t kFlowRate[] = {INJ_FLOW_RATE, -1};
const int32_t kErr45mFas[] = {kInjErrPdh45mFas, -1};
const int32_t kAlmFlowCount[] = {INJ_ALM_CNT, -1};

}  // namespace

#define SLOT_TABLE "engine/blocks/bert/InjTxAutos.def"
#define SLOT_BUILD InjTxAutosCtor
#define SLOT_TEAR_DOWN InjTxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

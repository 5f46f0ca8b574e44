// OtnTxAutosCtor and OtnTxAutosDtor: the transmitter's autos (OtnTxAutos.def)
// and its members of the generic transmitter's clock groups, per instance.
#include "engine/blocks/otn/OtnTxAutos.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxClockGroups.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/otn/OtnLabelAuto.h"
#include "engine/blocks/otn/OtnTx.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/core/Registration.h"

COtnExtClkTypeAuto::COtnExtClkTypeAuto(CEnumParameter* port, CEnumParameter* ext)
    : CAuto(ext), m_pPort(port), m_pExt(ext), m_registration(this, {port})
{
}

// Follows a change of port with a type that COtnExtClkRule accepts. On the balanced input a
// committed 1M5:DATA stays, while a clock type becomes 2M:DATA; for a port that is neither
// balanced nor unbalanced, the committed type is written back as it is.
void COtnExtClkTypeAuto::Calculate(uint8_t group)
{
    // Read gives the committed type, so a new type pending in the same transaction does not enter
    // the choice.
    int32_t type = m_pExt->Read(group);
    switch (m_pPort->ReadNew(group)) {
    case CLK_PORT_UNBAL: type = CLK_EXT_2M_DATA; break;
    case CLK_PORT_BAL:
        if (type != CLK_EXT_1M5_DATA && type != CLK_EXT_2M_DATA)
            type = CLK_EXT_2M_DATA;
        break;
    default: break;
    }
    m_pExt->WriteCalc(type, group);
}

namespace {

// Value lists of the autos, each ended by -1.
const int32_t paramNotSma[] = {CLK_PORT_UNBAL, CLK_PORT_BAL, -1};
const int32_t paramBal[] = {CLK_PORT_BAL, -1};
const int32_t paramUnbal[] = {CLK_PORT_UNBAL, -1};
const int32_t param2MData[] = {CLK_EXT_2M_DATA, -1};
const int32_t param1M5Data[] = {CLK_EXT_1M5_DATA, -1};
const int32_t paramOtnClkSrcOffValid[] = {CLK_SRC_OFF, -1};
const int32_t paramOtnClkSrcSystem1ppsValid[] = {CLK_SRC_SYS_1PPS, -1};
const int32_t paramOtnClkSrcIntValid[] = {CLK_SRC_INT, -1};
const int32_t paramOtnClkSrcExtValid[] = {CLK_SRC_EXT, -1};
// Holds external reference types, not clock sources as the four lists before it do.
const int32_t paramOtnClkSrcAuxValid[] = {CLK_EXT_1M5_DATA, CLK_EXT_2M_DATA, -1};

}  // namespace

// The value lists above are internal to this file, so the table that uses them has to be expanded
// below them.
#define SLOT_TABLE "engine/blocks/otn/OtnTxAutos.def"
#define SLOT_ROWS "engine/blocks/kit/AutoRows.inc"
#define SLOT_BUILD OtnTxAutosCtor
#define SLOT_TEAR_DOWN OtnTxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

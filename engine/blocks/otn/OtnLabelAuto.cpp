/*
 * Derives the expected payload label from the client mapping, which it takes through ReadNew, and
 * hands the result to WriteCalc.
 */
#include "engine/blocks/otn/OtnLabelAuto.h"

#include "engine/core/Parameter.h"

namespace {

// ecOtnMapping values and the G.709 payload types they carry.
enum : int32_t { kMapPrbs = 0, kMapSync = 1, kMapAsync = 2 };
constexpr uint8_t kPtPrbs = 0xFE;
constexpr uint8_t kPtBitSyncCbr = 0x03;
constexpr uint8_t kPtAsyncCbr = 0x02;

}  // namespace

COtnLabelAuto::COtnLabelAuto(CEnumParameter* mapping, CUint8Parameter* label)
    : CAuto(label), m_pMapping(mapping), m_pLabel(label), m_registration(this, {mapping})
{
}

void COtnLabelAuto::Calculate(uint8_t group)
{
    // Starts from the present label, so a mapping outside the three cases writes that same value
    // back; mapping 1 gives 0x03.
    uint8_t label = m_pLabel->Read(group);
    switch (m_pMapping->ReadNew(group)) {
    case kMapPrbs: label = kPtPrbs; break;
    case kMapSync: label = kPtBitSyncCbr; break;
    case kMapAsync: label = kPtAsyncCbr; break;
    default: break;
    }
    m_pLabel->WriteCalc(label, group);
}

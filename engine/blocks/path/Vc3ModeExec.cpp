/*
 * Looks up the VC-3 mode in a table built from Vc3Modes.def and writes it to the driver. Execute
 * reads the three parameters and ModeOf finds the row; a structure without one leaves the register
 * as it was.
 */
#include "engine/blocks/path/Vc3ModeExec.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

namespace {

constexpr int32_t kAny = -1;

// Both VC type bounds are inclusive; bulk is 0, 1 or kAny.
struct SVc3Mode {
    int32_t firstVcType;
    int32_t lastVcType;
    int32_t bulk;
    int32_t hiRate;
    uint8_t mode;
};

const SVc3Mode kVc3Modes[] = {
#define VC3_MODE(First, Last, Bulk, HiRate, Mode) {First, Last, Bulk, HiRate, Mode},
#include "engine/blocks/path/Vc3Modes.def"
};

bool Matches(int32_t column, int32_t value)
{
    return column == kAny || column == value;
}

}  // namespace

CVc3ModeExec::CVc3ModeExec(CUint8Driver* driver, CEnumParameter* vcType, CBoolParameter* bulk, CEnumParameter* hiRate)
    : m_pDriver(driver), m_pVcType(vcType), m_pBulk(bulk), m_pHiRate(hiRate),
      m_registration(this, {vcType, bulk, hiRate})
{
    setName("CVc3ModeExec");
}

bool CVc3ModeExec::ModeOf(int32_t vcType, bool bulk, int32_t hiRate, uint8_t* mode)
{
    // The first fitting row wins, so a narrow row must stand above an overlapping one with kAny.
    for (const SVc3Mode& row : kVc3Modes) {
        if (vcType < row.firstVcType || vcType > row.lastVcType || !Matches(row.bulk, bulk ? 1 : 0) ||
            !Matches(row.hiRate, hiRate))
            continue;
        *mode = row.mode;
        return true;
    }
    // *mode is untouched here.
    return false;
}

bool CVc3ModeExec::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    uint8_t mode = 0;
    if (!ModeOf(m_pVcType->Read(0), m_pBulk->Read(0), m_pHiRate->Read(0), &mode))
        return false;
    m_pDriver->Set(mode);
    return true;
}

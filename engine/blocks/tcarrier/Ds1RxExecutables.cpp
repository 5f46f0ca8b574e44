// The DS1 framing, channel, loop-code and VF channel executables, and
// Ds1RxExecutablesCtor and Ds1RxExecutablesDtor (Ds1RxExecutables.def).
#include "engine/blocks/tcarrier/Ds1RxExecutables.h"

#include "engine/blocks/ecarrier/PdhJitFilterExecutable.h"
#include "engine/blocks/generic/CodecExecutables.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/LineCodeExecutables.h"
#include "engine/blocks/generic/TermExecutables.h"
#include "engine/blocks/tcarrier/Ds1Rx.h"
#include "engine/blocks/tcarrier/Ds1RxDrivers.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TSExecutable.h"
#include "engine/blocks/tcarrier/Ds2RxDrivers.h"
#include "engine/blocks/tcarrier/Ds3RxDrivers.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"
#include "engine/hw/Driver.h"
#include "engine/measure/ResultsExecutable.h"

namespace {

// The framing codes of the framer.
constexpr uint8_t kCodeSf = 0;
constexpr uint8_t kCodeEsf = 1;
constexpr uint8_t kCodeUnframed = 3;
// DS1 channels per DS2.
constexpr int kDs1PerDs2 = 4;

// A loop-code detector's pattern: bit (length - 1) first.
struct SLoopCode {
    uint8_t code;
    uint8_t length;
};
// CSU: up 10000, down 100; NIU: up 11000, down 11100.
constexpr SLoopCode kCsuUp = {0x10, 5};
constexpr SLoopCode kCsuDown = {0x04, 3};
constexpr SLoopCode kNiuUp = {0x18, 5};
constexpr SLoopCode kNiuDown = {0x1C, 5};

}  // namespace

CDs1FramingExecutable::CDs1FramingExecutable(CEnumParameter* framing, CUint8Driver* driver)
    : m_pFraming(framing), m_pDriver(driver), m_registration(this, {framing})
{
    setName("CDs1FramingExecutable");
}

bool CDs1FramingExecutable::Execute()
{
    uint8_t code = kCodeUnframed;
    if (!AnyIndicatorOn()) {
        const int32_t framing = m_pFraming->Read(0);
        if (framing == DS1_SF)
            code = kCodeSf;
        else if (framing == DS1_ESF)
            code = kCodeEsf;
    }
    m_pDriver->Set(code);
    return true;
}

CDs1ChanExecutable::CDs1ChanExecutable(CUint8Parameter* channel, CUint8Driver* ds2Number, CUint8Driver* ds1InDs2)
    : m_pChannel(channel), m_pDs2Number(ds2Number), m_pDs1InDs2(ds1InDs2), m_registration(this, {channel})
{
    setName("CDs1ChanExecutable");
}

bool CDs1ChanExecutable::Execute()
{
    const int channel = m_pChannel->Read(0);
    // The range check keeps 1 to 28; a 0 here would wrap, so it counts as 1.
    const int index = channel > 0 ? channel - 1 : 0;
    m_pDs1InDs2->Set(static_cast<uint8_t>(index % kDs1PerDs2));
    m_pDs2Number->Set(static_cast<uint8_t>(index / kDs1PerDs2));
    return true;
}

CDs1LoopCodeExecutable::CDs1LoopCodeExecutable(CEnumParameter* codeSet, CLoopCodeDriver* up, CLoopCodeDriver* down)
    : m_pCodeSet(codeSet), m_pUp(up), m_pDown(down), m_registration(this, {codeSet})
{
    setName("CDs1LoopCodeExecutable");
}

bool CDs1LoopCodeExecutable::Execute()
{
    const bool csu = m_pCodeSet->Read(0) == DS1_EMUL_CSU;
    const SLoopCode& up = csu ? kCsuUp : kNiuUp;
    const SLoopCode& down = csu ? kCsuDown : kNiuDown;
    m_pUp->SetValue(up.code, up.length);
    m_pDown->SetValue(down.code, down.length);
    return true;
}

CDs1VfChanExecutable::CDs1VfChanExecutable(CUint8Parameter* channel, CUint8Driver* driver)
    : m_pChannel(channel), m_pDriver(driver), m_registration(this, {channel})
{
    setName("CDs1VfChanExecutable");
}

bool CDs1VfChanExecutable::Execute()
{
    m_pDriver->Set(static_cast<uint8_t>(m_pChannel->Read(0) - 1));
    return true;
}

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxExecutables.def"
#define SLOT_BUILD Ds1RxExecutablesCtor
#define SLOT_TEAR_DOWN Ds1RxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The DS1 receive register writers beside the timeslot selection
// (Ds1TSExecutable.h). The framing executable writes the two-bit code every
// time it runs (0 SF, 1 ESF, 3 unframed or while an alarm indicator is on);
// the channel executable the DS1 number inside its DS2 and the DS2 number
// inside the DS3 for the DS1 channel 1 to 28; the VF channel executable the
// channel's timeslot index whose signalling bits are read; the loop-code
// executable the up detector, then the down detector, for the CSU or NIU
// code set. The transmit half builds its own framing and channel ones.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CEnumParameter;
class CLoopCodeDriver;
class CUint8Driver;
class CUint8Parameter;

class CDs1FramingExecutable : public CExecWithAlarmsExecutable {
public:
    CDs1FramingExecutable(CEnumParameter* framing, CUint8Driver* driver);
    bool Execute() override;

private:
    CEnumParameter* m_pFraming;
    CUint8Driver* m_pDriver;
    CRegistration m_registration;
};

class CDs1ChanExecutable : public CExecutable {
public:
    // ds2Number: the DS2 inside the DS3 (0 to 6); ds1InDs2: the DS1 inside
    // that DS2 (0 to 3).
    CDs1ChanExecutable(CUint8Parameter* channel, CUint8Driver* ds2Number, CUint8Driver* ds1InDs2);
    bool Execute() override;

private:
    CUint8Parameter* m_pChannel;
    CUint8Driver* m_pDs2Number;
    CUint8Driver* m_pDs1InDs2;
    CRegistration m_registration;
};

class CDs1LoopCodeExecutable : public CExecutable {
public:
    CDs1LoopCodeExecutable(CEnumParameter* codeSet, CLoopCodeDriver* up, CLoopCodeDriver* down);
    bool Execute() override;

private:
    CEnumParameter* m_pCodeSet;
    CLoopCodeDriver* m_pUp;
    CLoopCodeDriver* m_pDown;
    CRegistration m_registration;
};

class CDs1VfChanExecutable : public CExecutable {
public:
    CDs1VfChanExecutable(CUint8Parameter* channel, CUint8Driver* driver);
    bool Execute() override;

private:
    CUint8Parameter* m_pChannel;
    CUint8Driver* m_pDriver;
    CRegistration m_registration;
};

class CBoolExecutable;

// The executables that the DS1 transmitter, the emulation and the pages
// reach: the 56 kbit/s bit, the DS2 demultiplexer bit, the channel and the
// loop-code detectors (Ds1RxExecutables.def).
#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxExecutables.def"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"

// Tells the transmit pattern generator to align an octet-structured pattern
// to the frame of a framed 2M or DS1 signal (the fixed octet words, DALY
// and the 55-octet patterns, the stored words, DWORD of whole octets), and
// 3IN24 also to the DS1 frame when the DS1 is the payload. Both bits are
// written on every run; alarm indicators change nothing here.
#pragma once

#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CBoolParameter;
class CEnumParameter;
class CUint8Driver;
class CUint8Parameter;

class CPattAlignExecutable : public CExecWithAlarmsExecutable {
public:
    CPattAlignExecutable(CEnumParameter* pattern, CUint8Parameter* dwordBits, CBoolParameter* ds1Framed,
                         CEnumParameter* loRate, CBoolParameter* e1Framed, CUint8Driver* align,
                         CUint8Driver* byteAlign);
    bool Execute() override;

private:
    CEnumParameter* m_pPattern;
    CUint8Parameter* m_pDwordBits;
    CBoolParameter* m_pDs1Framed;
    CEnumParameter* m_pLoRate;
    CBoolParameter* m_pE1Framed;
    CUint8Driver* m_pAlign;
    CUint8Driver* m_pByteAlign;
    CRegistration m_registration;
};

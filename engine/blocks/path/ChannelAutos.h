// The channel selection of the path blocks: from the STM-16, STM-4, VC-4-4c,
// AU-3 and STS channel settings, whether a choice exists, how many channels
// the line holds and the channel numbers the hardware takes. In SDH mode the
// user's channels pass through; in SONET mode one STS channel decides them
// all. Each auto reads the new values of its transaction; channel arithmetic
// is unsigned 8-bit, as the hardware counts.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CUint8Parameter;

// The channels of a payload (VC type) in a line (rate); 1 outside the tables.
uint8_t StsChannelCount(int32_t rate, int32_t vcType);

// SONET only, and only where more than one channel of the payload fits.
class CStsChanValidAuto : public CAuto {
public:
    CStsChanValidAuto(CBoolParameter* sonet, CEnumParameter* rate, CEnumParameter* vcType, CBoolParameter* valid);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pSonet;
    CEnumParameter* m_pRate;
    CEnumParameter* m_pVcType;
    CRegistration m_registration;
};

class CStsNoChansAuto : public CAuto {
public:
    CStsNoChansAuto(CEnumParameter* rate, CEnumParameter* vcType, CUint8Parameter* count);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pRate;
    CEnumParameter* m_pVcType;
    CRegistration m_registration;
};

// The committed channel, or 1 once the new count no longer holds it.
class CStsChanAuto : public CAuto {
public:
    CStsChanAuto(CUint8Parameter* count, CUint8Parameter* channel);
    void Calculate(uint8_t group) override;

protected:
    CStsChanAuto(CUint8Parameter* count, CUint8Parameter* channel, CBoolParameter* follow, CUint8Parameter* source);
    // The channel kept in range of the count.
    void KeepChannelInRange(uint8_t group);

    CUint8Parameter* m_pCount;
    CUint8Parameter* m_pChannel;

private:
    CRegistration m_registration;
};

// The transmitted STS channel: the source's while follow holds, else kept in range.
class CTxStsChanAuto : public CStsChanAuto {
public:
    CTxStsChanAuto(CUint8Parameter* count, CUint8Parameter* channel, CBoolParameter* follow, CUint8Parameter* source);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pFollow;
    CUint8Parameter* m_pSource;
};

// A VC-4-4c choice exists only on an SDH STM-16 (an STM-4 holds one).
class CVc4cChanValidAuto : public CAuto {
public:
    CVc4cChanValidAuto(CBoolParameter* sdh, CEnumParameter* rate, CEnumParameter* vcType, CBoolParameter* valid);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pSdh;
    CEnumParameter* m_pRate;
    CEnumParameter* m_pVcType;
    CRegistration m_registration;
};

// For a VC-4-4c: the STS channel in SONET mode, else the VC-4-4c channel;
// otherwise the effective channel stays as committed.
class CVc4cChanAuto : public CAuto {
public:
    CVc4cChanAuto(CBoolParameter* contains, CEnumParameter* vcType, CBoolParameter* sonet, CUint8Parameter* vc4cChan,
                  CUint8Parameter* stsChan, CUint8Parameter* effective);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pContains;
    CEnumParameter* m_pVcType;
    CBoolParameter* m_pSonet;
    CUint8Parameter* m_pVc4cChan;
    CUint8Parameter* m_pStsChan;
    CRegistration m_registration;
};

// The STS-3 group of an STS channel, as an STM-16 (mask 15) or an STM-4
// (mask 3) channel: STS-1 channel n lies in group (n - 1) div 3 + 1. In SDH
// mode the user's channel.
class CStmChanAuto : public CAuto {
public:
    void Calculate(uint8_t group) override;

protected:
    CStmChanAuto(CBoolParameter* sonet, CUint8Parameter* stmChan, CUint8Parameter* stsChan, CEnumParameter* auType,
                 CUint8Parameter* effective, uint8_t mask);

private:
    CBoolParameter* m_pSonet;
    CUint8Parameter* m_pStmChan;
    CUint8Parameter* m_pStsChan;
    CEnumParameter* m_pAuType;
    uint8_t m_nMask;
    CRegistration m_registration;
};

class CStm16ChanAuto : public CStmChanAuto {
public:
    CStm16ChanAuto(CBoolParameter* sonet, CUint8Parameter* stm16Chan, CUint8Parameter* stsChan, CEnumParameter* auType,
                   CUint8Parameter* effective);
};

class CStm4ChanAuto : public CStmChanAuto {
public:
    CStm4ChanAuto(CBoolParameter* sonet, CUint8Parameter* stm4Chan, CUint8Parameter* stsChan, CEnumParameter* auType,
                  CUint8Parameter* effective);
};

// The STS-1's place in its STS-3 group in SONET mode, else the AU-3 channel.
class CTug3ChanAuto : public CAuto {
public:
    CTug3ChanAuto(CBoolParameter* sonet, CUint8Parameter* au3Chan, CUint8Parameter* stsChan,
                  CUint8Parameter* effective);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pSonet;
    CUint8Parameter* m_pAu3Chan;
    CUint8Parameter* m_pStsChan;
    CRegistration m_registration;
};

// The source's channel while follow holds, else the target as committed.
class CTxChanAuto : public CAuto {
public:
    CTxChanAuto(CUint8Parameter* target, CBoolParameter* follow, CUint8Parameter* source);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pFollow;
    CUint8Parameter* m_pSource;
    CRegistration m_registration;
};

// The receiver's signal-structure autos and their transmitter variants. Each
// is built with its inputs and output, registers itself on its inputs in the
// order given below, reads the inputs' new values and writes the output with
// WriteCalc. Most start from the output's committed value and change it only
// where the new structure does not allow it, so a derived setting stays as the
// user left it while it fits. Each owns nothing and unregisters on deletion.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CUint32Parameter;

// Port type from the line: OTN optical, PDH electrical; SDH optical except at
// STM-0 and STM-1, where the committed type stays (always optical in the
// jitter test mode). Registers on line, SDH rate.
class CPortTypeAuto : public CAuto {
public:
    CPortTypeAuto(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* portType);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pLine;
    CEnumParameter* m_pSdhRate;
    CEnumParameter* m_pPortType;
    CRegistration m_registration;
};

// The signal carries PDH: SDH unless bulk, OTN with a mapped payload unless
// bulk, always on a PDH line. Registers on line, bulk, OTN mapping.
class CPdhAuto : public CAuto {
public:
    CPdhAuto(CEnumParameter* line, CBoolParameter* bulk, CEnumParameter* otnMapping, CBoolParameter* containsPdh);
    void Calculate(uint8_t group) override;

protected:
    CEnumParameter* m_pLine;
    CBoolParameter* m_pBulk;
    CEnumParameter* m_pOtnMapping;
    CBoolParameter* m_pContainsPdh;

private:
    CRegistration m_registration;
};

// The signal carries an SDH/SONET frame: SDH line, or OTN with a SYNC or
// ASYNC mapping. Registers on line, OTN mapping.
class CSdhContainsAuto : public CAuto {
public:
    CSdhContainsAuto(CEnumParameter* line, CEnumParameter* otnMapping, CBoolParameter* containsSdh);
    void Calculate(uint8_t group) override;

protected:
    CEnumParameter* m_pLine;
    CEnumParameter* m_pOtnMapping;
    CBoolParameter* m_pContainsSdh;

private:
    CRegistration m_registration;
};

// The AU type the rules judge: in SONET mode it follows the VC type, in SDH
// mode it is the AU type setting. Registers on contains-SDH, SONET mode, VC
// type, AU type.
class CAuIntAuto : public CAuto {
public:
    CAuIntAuto(CBoolParameter* containsSdh, CBoolParameter* sonetMode, CEnumParameter* auType, CEnumParameter* vcType,
               CEnumParameter* auTypeInt);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pContainsSdh;
    CBoolParameter* m_pSonetMode;
    CEnumParameter* m_pAuType;
    CEnumParameter* m_pVcType;
    CEnumParameter* m_pAuTypeInt;
    CRegistration m_registration;
};

// STM-0 carries only AU-3. Registers on contains-SDH, SDH rate.
class CAuAuto : public CAuto {
public:
    CAuAuto(CBoolParameter* containsSdh, CEnumParameter* sdhRate, CEnumParameter* auType);
    void Calculate(uint8_t group) override;

protected:
    CBoolParameter* m_pContainsSdh;
    CEnumParameter* m_pSdhRate;
    CEnumParameter* m_pAuType;

private:
    CRegistration m_registration;
};

// Steps the VC type down to one the rate and AU type carry. Registers on
// contains-SDH, SONET mode, quick BERT, AU type, SDH rate.
class CVcAuto : public CAuto {
public:
    CVcAuto(CBoolParameter* containsSdh, CBoolParameter* sonetMode, CBoolParameter* quickBert, CEnumParameter* auType,
            CEnumParameter* vcType, CEnumParameter* sdhRate);
    void Calculate(uint8_t group) override;

protected:
    CBoolParameter* m_pContainsSdh;
    CBoolParameter* m_pSonetMode;
    CBoolParameter* m_pQuickBert;
    CEnumParameter* m_pAuType;
    CEnumParameter* m_pVcType;
    CEnumParameter* m_pSdhRate;

private:
    CRegistration m_registration;
};

// The PDH high rate a mapped container carries; a PDH line leaves 140M for
// 2M. Registers on contains-SDH, bulk, VC type, PDH line.
class CHiRateAuto : public CAuto {
public:
    CHiRateAuto(CBoolParameter* containsSdh, CBoolParameter* bulk, CEnumParameter* vcType, CBoolParameter* pdhLine,
                CEnumParameter* hiRate);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pContainsSdh;
    CBoolParameter* m_pBulk;
    CEnumParameter* m_pVcType;
    CBoolParameter* m_pPdhLine;
    CEnumParameter* m_pHiRate;
    CRegistration m_registration;
};

// Bulk only with an SDH frame; forced by quick BERT and by the concatenated
// containers, which carry no PDH. Registers on contains-SDH, VC type, quick BERT.
class CBulkAuto : public CAuto {
public:
    CBulkAuto(CBoolParameter* containsSdh, CBoolParameter* quickBert, CEnumParameter* vcType, CBoolParameter* bulk);
    void Calculate(uint8_t group) override;

protected:
    CBoolParameter* m_pContainsSdh;
    CBoolParameter* m_pQuickBert;
    CEnumParameter* m_pVcType;
    CBoolParameter* m_pBulk;

private:
    CRegistration m_registration;
};

// The customer edition's modes run SONET; leaving them keeps SONET mode.
class CSonetAuto : public CAuto {
public:
    CSonetAuto(CEnumParameter* operatingMode, CBoolParameter* sonetMode);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pOperatingMode;
    CBoolParameter* m_pSonetMode;
    CRegistration m_registration;
};

// OTU-1 carries STM-16; the jitter test mode measures STM-1 only.
// Registers on line, OTN rate.
class CSdhRateAuto : public CAuto {
public:
    CSdhRateAuto(CEnumParameter* line, CEnumParameter* otnRate, CEnumParameter* sdhRate);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pLine;
    CEnumParameter* m_pOtnRate;
    CEnumParameter* m_pSdhRate;
    CRegistration m_registration;
};

// Moves the low rate into what the high rate contains. Registers on high
// rate, quick test.
class CLoRateAuto : public CAuto {
public:
    CLoRateAuto(CEnumParameter* hiRate, CBoolParameter* quickTest, CEnumParameter* loRate);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pHiRate;
    CBoolParameter* m_pQuickTest;
    CEnumParameter* m_pLoRate;
    CRegistration m_registration;
};

// Balanced input: required at 1.5 Mbit/s, a choice at 2 Mbit/s, off at the
// other rates and lines. Registers on PDH line, high rate.
class CBalancedAuto : public CAuto {
public:
    CBalancedAuto(CBoolParameter* pdhLine, CEnumParameter* hiRate, CBoolParameter* balanced);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pPdhLine;
    CEnumParameter* m_pHiRate;
    CBoolParameter* m_pBalanced;
    CRegistration m_registration;
};

// Jitter on: the jitter selection of the operating mode.
class CJitterAuto : public CAuto {
public:
    CJitterAuto(CEnumParameter* operatingMode, CBoolParameter* normal, CBoolParameter* ds1, CBoolParameter* ds3,
                CBoolParameter* sonet, CBoolParameter* jitter);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pOperatingMode;
    CBoolParameter* m_pModes[4];  // normal, DS1, DS3, SONET
    CBoolParameter* m_pJitter;
    CRegistration m_registration;
};

// Run time in seconds from a number and its unit (0 SEC, 1 MIN, 2 HR, 3 DAY;
// another unit counts the number itself); a 32-bit product.
class CRunTimeAuto : public CAuto {
public:
    CRunTimeAuto(CEnumParameter* unit, CUint32Parameter* number, CUint32Parameter* runTime);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pUnit;
    CUint32Parameter* m_pNumber;
    CUint32Parameter* m_pRunTime;
    CRegistration m_registration;
};

// Transmitter variants: while the flag's new value is true the output follows
// the source (the receiver's setting) or is false; otherwise each computes as
// its base. Each registers on its base inputs first, then on the added ones.

class CTxVcAuto : public CVcAuto {
public:
    CTxVcAuto(CBoolParameter* containsSdh, CBoolParameter* sonetMode, CBoolParameter* quickBert, CEnumParameter* auType,
              CEnumParameter* vcType, CEnumParameter* sdhRate, CBoolParameter* flag, CEnumParameter* source);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pFlag;
    CEnumParameter* m_pSource;
    CRegistration m_registration;
};

class CTxAuAuto : public CAuAuto {
public:
    CTxAuAuto(CBoolParameter* containsSdh, CEnumParameter* sdhRate, CEnumParameter* auType, CBoolParameter* flag,
              CEnumParameter* source);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pFlag;
    CEnumParameter* m_pSource;
    CRegistration m_registration;
};

class CTxBulkAuto : public CBulkAuto {
public:
    CTxBulkAuto(CBoolParameter* containsSdh, CBoolParameter* quickBert, CEnumParameter* vcType, CBoolParameter* bulk,
                CBoolParameter* flag, CBoolParameter* source);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pFlag;
    CBoolParameter* m_pSource;
    CRegistration m_registration;
};

// Flag true: the source rate. Otherwise OTU-1 gives STM-16 and the committed
// rate stays; the test mode is not looked at. Registers on line, OTN rate,
// source, flag.
class CTxSdhRateAuto : public CAuto {
public:
    CTxSdhRateAuto(CEnumParameter* line, CEnumParameter* otnRate, CEnumParameter* source, CBoolParameter* flag,
                   CEnumParameter* sdhRate);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pLine;
    CEnumParameter* m_pOtnRate;
    CEnumParameter* m_pSource;
    CBoolParameter* m_pFlag;
    CEnumParameter* m_pSdhRate;
    CRegistration m_registration;
};

class CTxPdhAuto : public CPdhAuto {
public:
    CTxPdhAuto(CBoolParameter* flag, CEnumParameter* line, CBoolParameter* bulk, CEnumParameter* otnMapping,
               CBoolParameter* containsPdh);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pFlag;
    CRegistration m_registration;
};

class CTxSdhContainsAuto : public CSdhContainsAuto {
public:
    CTxSdhContainsAuto(CBoolParameter* flag, CEnumParameter* line, CEnumParameter* otnMapping,
                       CBoolParameter* containsSdh);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pFlag;
    CRegistration m_registration;
};

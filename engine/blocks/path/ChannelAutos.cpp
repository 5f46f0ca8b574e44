#include "engine/blocks/path/ChannelAutos.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

namespace {

struct SStsChannels {
    int32_t firstVcType;
    int32_t lastVcType;
    uint8_t byRate[4];  // indexed by eSdhRate
};

const SStsChannels kStsChannels[] = {
#define STS_CHANNELS(First, Last, Stm1, Stm4, Stm16, Stm0) {First, Last, {Stm1, Stm4, Stm16, Stm0}},
#include "engine/blocks/path/StsChannels.def"
};

CUint8Parameter* Uint8Out(CParameter* out)
{
    return static_cast<CUint8Parameter*>(out);
}

CBoolParameter* BoolOut(CParameter* out)
{
    return static_cast<CBoolParameter*>(out);
}

}  // namespace

uint8_t StsChannelCount(int32_t rate, int32_t vcType)
{
    // The autos run before the vote: a value the vote will refuse may get here.
    if (rate < SDH_STM1 || rate > SDH_STM0)
        return 1;
    for (const SStsChannels& row : kStsChannels)
        if (vcType >= row.firstVcType && vcType <= row.lastVcType)
            return row.byRate[rate];
    return 1;
}

// ---- Validity and count

CStsChanValidAuto::CStsChanValidAuto(CBoolParameter* sonet, CEnumParameter* rate, CEnumParameter* vcType,
                                     CBoolParameter* valid)
    : CAuto(valid), m_pSonet(sonet), m_pRate(rate), m_pVcType(vcType), m_registration(this, {sonet, rate, vcType})
{
}

void CStsChanValidAuto::Calculate(uint8_t group)
{
    const bool valid =
        m_pSonet->ReadNew(group) && StsChannelCount(m_pRate->ReadNew(group), m_pVcType->ReadNew(group)) > 1;
    BoolOut(m_pOutput)->WriteCalc(valid, group);
}

CStsNoChansAuto::CStsNoChansAuto(CEnumParameter* rate, CEnumParameter* vcType, CUint8Parameter* count)
    : CAuto(count), m_pRate(rate), m_pVcType(vcType), m_registration(this, {rate, vcType})
{
}

void CStsNoChansAuto::Calculate(uint8_t group)
{
    Uint8Out(m_pOutput)->WriteCalc(StsChannelCount(m_pRate->ReadNew(group), m_pVcType->ReadNew(group)), group);
}

// ---- The STS channel

CStsChanAuto::CStsChanAuto(CUint8Parameter* count, CUint8Parameter* channel)
    : CAuto(channel), m_pCount(count), m_pChannel(channel), m_registration(this, {count})
{
}

CStsChanAuto::CStsChanAuto(CUint8Parameter* count, CUint8Parameter* channel, CBoolParameter* follow,
                           CUint8Parameter* source)
    : CAuto(channel), m_pCount(count), m_pChannel(channel), m_registration(this, {count, follow, source})
{
}

void CStsChanAuto::Calculate(uint8_t group)
{
    KeepChannelInRange(group);
}

void CStsChanAuto::KeepChannelInRange(uint8_t group)
{
    const uint8_t committed = m_pChannel->Read(group);
    m_pChannel->WriteCalc(m_pCount->ReadNew(group) < committed ? 1 : committed, group);
}

CTxStsChanAuto::CTxStsChanAuto(CUint8Parameter* count, CUint8Parameter* channel, CBoolParameter* follow,
                               CUint8Parameter* source)
    : CStsChanAuto(count, channel, follow, source), m_pFollow(follow), m_pSource(source)
{
}

void CTxStsChanAuto::Calculate(uint8_t group)
{
    if (m_pFollow->ReadNew(group))
        m_pChannel->WriteCalc(m_pSource->ReadNew(group), group);
    else
        KeepChannelInRange(group);
}

// ---- VC-4-4c

CVc4cChanValidAuto::CVc4cChanValidAuto(CBoolParameter* sdh, CEnumParameter* rate, CEnumParameter* vcType,
                                       CBoolParameter* valid)
    : CAuto(valid), m_pSdh(sdh), m_pRate(rate), m_pVcType(vcType), m_registration(this, {sdh, rate, vcType})
{
}

void CVc4cChanValidAuto::Calculate(uint8_t group)
{
    const bool valid =
        m_pSdh->ReadNew(group) && m_pVcType->ReadNew(group) == VC_VC4_4C && m_pRate->ReadNew(group) == SDH_STM16;
    BoolOut(m_pOutput)->WriteCalc(valid, group);
}

CVc4cChanAuto::CVc4cChanAuto(CBoolParameter* contains, CEnumParameter* vcType, CBoolParameter* sonet,
                             CUint8Parameter* vc4cChan, CUint8Parameter* stsChan, CUint8Parameter* effective)
    : CAuto(effective), m_pContains(contains), m_pVcType(vcType), m_pSonet(sonet), m_pVc4cChan(vc4cChan),
      m_pStsChan(stsChan), m_registration(this, {contains, vcType, sonet, vc4cChan, stsChan})
{
}

void CVc4cChanAuto::Calculate(uint8_t group)
{
    CUint8Parameter* effective = Uint8Out(m_pOutput);
    if (!m_pContains->ReadNew(group) || m_pVcType->ReadNew(group) != VC_VC4_4C) {
        effective->WriteCalc(effective->Read(group), group);
        return;
    }
    effective->WriteCalc(m_pSonet->ReadNew(group) ? m_pStsChan->ReadNew(group) : m_pVc4cChan->ReadNew(group), group);
}

// ---- STM-16 and STM-4 channels

CStmChanAuto::CStmChanAuto(CBoolParameter* sonet, CUint8Parameter* stmChan, CUint8Parameter* stsChan,
                           CEnumParameter* auType, CUint8Parameter* effective, uint8_t mask)
    : CAuto(effective), m_pSonet(sonet), m_pStmChan(stmChan), m_pStsChan(stsChan), m_pAuType(auType), m_nMask(mask),
      m_registration(this, {sonet, stmChan, stsChan, auType})
{
}

void CStmChanAuto::Calculate(uint8_t group)
{
    if (!m_pSonet->ReadNew(group)) {
        Uint8Out(m_pOutput)->WriteCalc(m_pStmChan->ReadNew(group), group);
        return;
    }
    uint8_t value = static_cast<uint8_t>(m_pStsChan->ReadNew(group) - 1);
    if (m_pAuType->ReadNew(group) == AU_TYPE_AU3)
        value = static_cast<uint8_t>(value / 3);
    Uint8Out(m_pOutput)->WriteCalc(static_cast<uint8_t>((value & m_nMask) + 1), group);
}

CStm16ChanAuto::CStm16ChanAuto(CBoolParameter* sonet, CUint8Parameter* stm16Chan, CUint8Parameter* stsChan,
                               CEnumParameter* auType, CUint8Parameter* effective)
    : CStmChanAuto(sonet, stm16Chan, stsChan, auType, effective, 15)
{
}

CStm4ChanAuto::CStm4ChanAuto(CBoolParameter* sonet, CUint8Parameter* stm4Chan, CUint8Parameter* stsChan,
                             CEnumParameter* auType, CUint8Parameter* effective)
    : CStmChanAuto(sonet, stm4Chan, stsChan, auType, effective, 3)
{
}

// ---- AU-3 channel and the transmitter's copies

CTug3ChanAuto::CTug3ChanAuto(CBoolParameter* sonet, CUint8Parameter* au3Chan, CUint8Parameter* stsChan,
                             CUint8Parameter* effective)
    : CAuto(effective), m_pSonet(sonet), m_pAu3Chan(au3Chan), m_pStsChan(stsChan),
      m_registration(this, {sonet, au3Chan, stsChan})
{
}

void CTug3ChanAuto::Calculate(uint8_t group)
{
    if (!m_pSonet->ReadNew(group)) {
        Uint8Out(m_pOutput)->WriteCalc(m_pAu3Chan->ReadNew(group), group);
        return;
    }
    const uint8_t index = static_cast<uint8_t>(m_pStsChan->ReadNew(group) - 1);
    Uint8Out(m_pOutput)->WriteCalc(static_cast<uint8_t>(index % 3 + 1), group);
}

CTxChanAuto::CTxChanAuto(CUint8Parameter* target, CBoolParameter* follow, CUint8Parameter* source)
    : CAuto(target), m_pFollow(follow), m_pSource(source), m_registration(this, {follow, source})
{
}

void CTxChanAuto::Calculate(uint8_t group)
{
    CUint8Parameter* target = Uint8Out(m_pOutput);
    target->WriteCalc(m_pFollow->ReadNew(group) ? m_pSource->ReadNew(group) : target->Read(group), group);
}

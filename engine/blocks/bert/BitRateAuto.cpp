#include "engine/blocks/bert/BitRateAuto.h"

#include <bitset>

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

namespace {

constexpr float kOtu1Payload = 2488320000.0f;

struct SFixedRate {
    int32_t value;
    float rate;
};

const SFixedRate kChannels[] = {
#define CHANNEL(Value, Rate) {Value, Rate},
#define CONTAINER(Value, Rate)
#define TRIBUTARY(LoRate, Unframed, Framed)
#include "engine/blocks/bert/BitRate.def"
};

const SFixedRate kContainers[] = {
#define CHANNEL(Value, Rate)
#define CONTAINER(Value, Rate) {Value, Rate},
#define TRIBUTARY(LoRate, Unframed, Framed)
#include "engine/blocks/bert/BitRate.def"
};

struct STributary {
    int32_t loRate;
    float unframed;
    float framed;
};

const STributary kTributaries[] = {
#define CHANNEL(Value, Rate)
#define CONTAINER(Value, Rate)
#define TRIBUTARY(LoRate, Unframed, Framed) {LoRate, Unframed, Framed},
#include "engine/blocks/bert/BitRate.def"
};

// The rate of a value in a table; 0 for a value it does not hold.
template <size_t N>
float FixedRate(const SFixedRate (&table)[N], int32_t value)
{
    for (const SFixedRate& row : table)
        if (row.value == value)
            return row.rate;
    return 0.0f;
}

// framing: 0 unframed, any other value framed; values past count give 0.
float TributaryRate(int32_t loRate, int32_t framing, int32_t count)
{
    if (framing < 0 || framing >= count)
        return 0.0f;
    for (const STributary& row : kTributaries)
        if (row.loRate == loRate)
            return framing == 0 ? row.unframed : row.framed;
    return 0.0f;
}

// G.704: 32 timeslots of 64 kbit/s, 31 after the frame word, 30 after the
// signalling timeslot too.
float E1Rate(int32_t framing)
{
    constexpr float kTimeslot = 64000.0f;
    switch (framing) {
    case 0: return 32 * kTimeslot;
    case 1:
    case 2: return 31 * kTimeslot;
    case 3:
    case 4: return 30 * kTimeslot;
    }
    return 0.0f;
}

float SetBits(uint32_t mask, uint32_t keep)
{
    return static_cast<float>(std::bitset<32>(mask & keep).count());
}

bool IsDs1Carrier(int32_t hiRate)
{
    return hiRate == HI_1M5 || hiRate == HI_45M;
}

}  // namespace

CBitRateAuto::CBitRateAuto(const SBitRateInputs& in, CFloatParameter* bitRate)
    : CAuto(bitRate), m_in(in),
      m_registration(this, {in.otnRate, in.otnBulk, in.sdhContains, in.sdhBulk, in.vcType, in.hiRate, in.loRate,
                            in.framing1m5, in.framing2m, in.framing8m, in.framing34m, in.framing140m, in.framing45m,
                            in.timeslots64k2m, in.timeslots64k1m5, in.timeslots56k1m5, in.oos, in.over})
{
}

void CBitRateAuto::Calculate(uint8_t group)
{
    static_cast<CFloatParameter*>(m_pOutput)->WriteCalc(Rate(group), group);
}

float CBitRateAuto::Rate(uint8_t g) const
{
    if (m_in.otnBulk->ReadNew(g))
        return m_in.otnRate->ReadNew(g) == OTN_RATE_OTU1 ? kOtu1Payload : 0.0f;
    if (m_in.oos && m_in.over && !m_in.oos->ReadNew(g))
        return FixedRate(kChannels, m_in.over->ReadNew(g));
    if (m_in.sdhContains->ReadNew(g) && m_in.sdhBulk->ReadNew(g))
        return FixedRate(kContainers, m_in.vcType->ReadNew(g));
    const int32_t hiRate = m_in.hiRate->ReadNew(g);
    const int32_t loRate = m_in.loRate->ReadNew(g);
    switch (loRate) {
    case LO_56K: return IsDs1Carrier(hiRate) ? SetBits(m_in.timeslots56k1m5->ReadNew(g), 0xFFFFFFu) * 56000.0f : 0.0f;
    case LO_64K:
        if (IsDs1Carrier(hiRate))
            return SetBits(m_in.timeslots64k1m5->ReadNew(g), 0xFFFFFFu) * 64000.0f;
        if (hiRate == HI_2M || hiRate == HI_8M || hiRate == HI_34M)
            return SetBits(m_in.timeslots64k2m->ReadNew(g), 0xFFFFFFFFu) * 64000.0f;
        return 0.0f;
    case LO_2M: return E1Rate(m_in.framing2m->ReadNew(g));
    case LO_34M: return TributaryRate(loRate, m_in.framing34m->ReadNew(g), 2);
    case LO_140M: return TributaryRate(loRate, m_in.framing140m->ReadNew(g), 2);
    case LO_1M5: return TributaryRate(loRate, m_in.framing1m5->ReadNew(g), 3);
    case LO_45M: return TributaryRate(loRate, m_in.framing45m->ReadNew(g), 3);
    case LO_8M: return TributaryRate(loRate, m_in.framing8m->ReadNew(g), 2);
    }
    return 0.0f;
}

CBlockRateAuto::CBlockRateAuto(CFloatParameter* bitRate, CFloatParameter* blockRate)
    : CAuto(blockRate), m_pBitRate(bitRate), m_registration(this, {bitRate})
{
}

void CBlockRateAuto::Calculate(uint8_t group)
{
    static_cast<CFloatParameter*>(m_pOutput)->WriteCalc(m_pBitRate->ReadNew(group) / kPatternBlockBits, group);
}

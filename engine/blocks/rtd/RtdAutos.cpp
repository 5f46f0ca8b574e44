/*
 * Derives the delay type and the calibration constant from the received structure by looking it up
 * in tables expanded from two .def files. StructureOf gathers the parameters through a reader
 * passed in, so the autos can look at pending values and RtdDefaultCalConstant at defaults with
 * the same code. RtdTypeOf and RtdCalConstantOf then choose the table, and the autos write what
 * comes back to their output parameter.
 */
#include "engine/blocks/rtd/RtdAutos.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

namespace {

// As a row's high rate this matches whatever the line has. ByRate takes the first match, so such a
// row must come after those that name a high rate for the same low rate.
constexpr int32_t ANY_HI = -1;
// Negative rather than 0, so that 0 remains possible as an STM-0 value.
constexpr int32_t NO_STM0 = -1;

bool HiMatches(int32_t wanted, int32_t hi)
{
    return wanted == ANY_HI || wanted == hi;
}

struct SVcRow {
    int32_t vcType;
    int32_t value;
    int32_t atStm0;
};

struct SRateRow {
    int32_t loRate;
    int32_t hiRate;
    int32_t value;
    int32_t atStm0;
};

// Each table expands the .def with its own macro filled and the others empty. Nothing here
// undefines them, so the .def must do so itself before the next table defines them otherwise.
const SVcRow kTypeByVc[] = {
#define BY_VC(Vc, Type) {Vc, Type, NO_STM0},
#define BY_RATE(Lo, Hi, Type)
#include "engine/blocks/rtd/RtdTypeRules.def"
};

const SRateRow kTypeByRate[] = {
#define BY_VC(Vc, Type)
#define BY_RATE(Lo, Hi, Type) {Lo, Hi, Type, NO_STM0},
#include "engine/blocks/rtd/RtdTypeRules.def"
};

const SRateRow kPdhConstants[] = {
#define PDH_CONST(Lo, Hi, Ticks) {Lo, Hi, Ticks, NO_STM0},
#define BULK_CONST(Vc, AtStm0, Ticks)
#define PAYLOAD_CONST(Lo, Hi, AtStm0, Ticks)
#include "engine/blocks/rtd/RtdCalConstants.def"
};

// The macro puts Ticks before AtStm0 to follow the order of SVcRow's fields; both are int32_t, so
// a swap would compile unnoticed.
const SVcRow kBulkConstants[] = {
#define PDH_CONST(Lo, Hi, Ticks)
#define BULK_CONST(Vc, AtStm0, Ticks) {Vc, Ticks, AtStm0},
#define PAYLOAD_CONST(Lo, Hi, AtStm0, Ticks)
#include "engine/blocks/rtd/RtdCalConstants.def"
};

const SRateRow kPayloadConstants[] = {
#define PDH_CONST(Lo, Hi, Ticks)
#define BULK_CONST(Vc, AtStm0, Ticks)
#define PAYLOAD_CONST(Lo, Hi, AtStm0, Ticks) {Lo, Hi, Ticks, AtStm0},
#include "engine/blocks/rtd/RtdCalConstants.def"
};

// A row with value 20 and atStm0 12 gives 12 at SDH_STM0 and 20 at other rates; with NO_STM0 it
// gives 20 throughout.
int32_t AtRate(int32_t value, int32_t atStm0, int32_t sdhRate)
{
    return sdhRate == SDH_STM0 && atStm0 != NO_STM0 ? atStm0 : value;
}

template <size_t N>
const SVcRow* ByVc(const SVcRow (&rows)[N], int32_t vcType)
{
    for (const SVcRow& r : rows)
        if (r.vcType == vcType)
            return &r;
    return nullptr;
}

template <size_t N>
const SRateRow* ByRate(const SRateRow (&rows)[N], int32_t lo, int32_t hi)
{
    for (const SRateRow& r : rows)
        if (r.loRate == lo && HiMatches(r.hiRate, hi))
            return &r;
    return nullptr;
}

// The structure from its parameters, each value as read gives it; the SDH
// rate 0 where there is no parameter for it.
template <class Read>
SRtdStructure StructureOf(CBoolParameter* sdh, CBoolParameter* bulk, CEnumParameter* sdhRate, CEnumParameter* vcType,
                          CEnumParameter* hiRate, CEnumParameter* loRate, Read read)
{
    SRtdStructure s;
    s.sdh = read(sdh);
    s.bulk = read(bulk);
    if (sdhRate != nullptr)
        s.sdhRate = read(sdhRate);
    s.vcType = read(vcType);
    s.hiRate = read(hiRate);
    s.loRate = read(loRate);
    return s;
}

}  // namespace

// *type is written only when a row matches. SDH that is not bulk is looked up by its rates, like a
// line without SDH.
bool RtdTypeOf(const SRtdStructure& s, int32_t* type)
{
    if (s.sdh && s.bulk) {
        const SVcRow* r = ByVc(kTypeByVc, s.vcType);
        if (r != nullptr)
            *type = r->value;
        return r != nullptr;
    }
    const SRateRow* r = ByRate(kTypeByRate, s.loRate, s.hiRate);
    if (r != nullptr)
        *type = r->value;
    return r != nullptr;
}

uint32_t RtdCalConstantOf(const SRtdStructure& s)
{
    int32_t ticks = 0;
    if (!s.sdh) {
        if (const SRateRow* r = ByRate(kPdhConstants, s.loRate, s.hiRate))
            ticks = r->value;
    } else if (s.bulk) {
        if (const SVcRow* r = ByVc(kBulkConstants, s.vcType))
            ticks = AtRate(r->value, r->atStm0, s.sdhRate);
    } else if (const SRateRow* r = ByRate(kPayloadConstants, s.loRate, s.hiRate)) {
        ticks = AtRate(r->value, r->atStm0, s.sdhRate);
    }
    return static_cast<uint32_t>(ticks);
}

uint32_t RtdDefaultCalConstant(int instance)
{
    return RtdCalConstantOf(StructureOf(ppParamRxSdhContains[instance], ppParamRxSdhBulk[instance],
                                        ppParamRxSdhRate[instance], ppParamRxSdhVcType[instance],
                                        ppParamRxPdhHiRate[instance], ppParamRxPdhLoRate[instance],
                                        [](auto* p) { return p->getDefault(); }));
}

// The registration lists what Calculate reads; an input left out would not bring a recalculation
// when it changes. It is the last member, so the pointers are set before it is given this.
CRtdTypeAuto::CRtdTypeAuto(CEnumParameter* vcType, CBoolParameter* sdhContains, CBoolParameter* sdhBulk,
                           CEnumParameter* hiRate, CEnumParameter* loRate, CEnumParameter* type)
    : CAuto(type), m_pVcType(vcType), m_pSdhContains(sdhContains), m_pSdhBulk(sdhBulk), m_pHiRate(hiRate),
      m_pLoRate(loRate), m_registration(this, {vcType, sdhContains, sdhBulk, hiRate, loRate})
{
}

void CRtdTypeAuto::Calculate(uint8_t group)
{
    // No SDH rate is passed, since RtdTypeOf does not look at it.
    const SRtdStructure s = StructureOf(m_pSdhContains, m_pSdhBulk, nullptr, m_pVcType, m_pHiRate, m_pLoRate,
                                        [group](auto* p) { return p->ReadNew(group); });
    int32_t type = 0;
    // No row: the committed type stands.
    if (RtdTypeOf(s, &type))
        static_cast<CEnumParameter*>(m_pOutput)->WriteCalc(type, group);
}

CRtdCalAuto::CRtdCalAuto(CBoolParameter* sdhContains, CBoolParameter* sdhBulk, CEnumParameter* sdhRate,
                         CEnumParameter* vcType, CEnumParameter* hiRate, CEnumParameter* loRate,
                         CUint32Parameter* constant)
    : CAuto(constant), m_pSdhContains(sdhContains), m_pSdhBulk(sdhBulk), m_pSdhRate(sdhRate), m_pVcType(vcType),
      m_pHiRate(hiRate), m_pLoRate(loRate),
      m_registration(this, {sdhContains, sdhBulk, sdhRate, vcType, hiRate, loRate})
{
}

void CRtdCalAuto::Calculate(uint8_t group)
{
    const SRtdStructure s = StructureOf(m_pSdhContains, m_pSdhBulk, m_pSdhRate, m_pVcType, m_pHiRate, m_pLoRate,
                                        [group](auto* p) { return p->ReadNew(group); });
    // Unlike the type, the constant is written on each calculation, as 0 where no row matches.
    static_cast<CUint32Parameter*>(m_pOutput)->WriteCalc(RtdCalConstantOf(s), group);
}

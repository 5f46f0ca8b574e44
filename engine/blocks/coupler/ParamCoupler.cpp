/*
 * The constructor expands the pair tables into one list for each kind and a separate pattern list,
 * holding pointers to parameters that other blocks own. A copy walks the lists in a fixed order
 * and then the pattern, and CopyPair() picks the parameter class from the pair's kind. Sources and
 * destinations are read with ReadNew(), so values written earlier in the open transaction are the
 * ones copied and compared.
 */
#include "engine/blocks/coupler/ParamCoupler.h"

#include <cstdio>

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"

namespace {

// The parameter class of each kind; a row of the wrong class fails to build.
template <CParamCoupler::EKind Kind>
struct SKindClass;
template <>
struct SKindClass<CParamCoupler::KIND_ENUM> {
    using Type = CEnumParameter;
};
template <>
struct SKindClass<CParamCoupler::KIND_BOOL> {
    using Type = CBoolParameter;
};
template <>
struct SKindClass<CParamCoupler::KIND_UINT8> {
    using Type = CUint8Parameter;
};
template <>
struct SKindClass<CParamCoupler::KIND_UINT32> {
    using Type = CUint32Parameter;
};

// The class is checked here and then lost in the conversion to CParameter; CopyPair() casts back
// by the stored kind, which therefore has to be the kind named here.
template <CParamCoupler::EKind Kind>
CParameter* Typed(typename SKindClass<Kind>::Type* parameter)
{
    return parameter;
}

// The tables' first column is pasted onto kKind, so a row with Enum finds kKindEnum; a new kind
// needs a constant with a matching name.
constexpr CParamCoupler::EKind kKindEnum = CParamCoupler::KIND_ENUM;
constexpr CParamCoupler::EKind kKindBool = CParamCoupler::KIND_BOOL;
constexpr CParamCoupler::EKind kKindUint8 = CParamCoupler::KIND_UINT8;
constexpr CParamCoupler::EKind kKindUint32 = CParamCoupler::KIND_UINT32;

// The rows of each kind, so that each list is sized by its rows.
constexpr size_t RowsOf(CParamCoupler::EKind kind)
{
    size_t rows = 0;
#define COUPLE(Kind, Rx, Tx) rows += kKind##Kind == kind ? 1 : 0;
#include "engine/blocks/coupler/CouplerPairs.def"
    return rows;
}

// The table expands to a sum, in which a PATTERN_WORDS row counts as kBertWords entries.
constexpr size_t kPatternRows = 0
#define PATTERN(Kind, Rx, Tx) +1
#define PATTERN_WORDS(Kind, Rx, Tx) +kBertWords
#include "engine/blocks/coupler/CouplerPatterns.def"
    ;

// Without compare the destination is written even when it already holds the value.
template <typename P>
void CopyValue(P* from, P* to, bool compare, uint8_t group)
{
    const auto value = from->ReadNew(group);
    if (!compare || !(value == to->ReadNew(group)))
        to->Write(value, group);
}

}  // namespace

CParamCoupler::CParamCoupler(uint8_t instance) : m_nInstance(instance)
{
    for (int kind = 0; kind < KIND_COUNT; ++kind)
        m_pairs[kind].reserve(RowsOf(static_cast<EKind>(kind)));
    m_pattern.reserve(kPatternRows);

    const int i = instance;
// Table order becomes copy order within a kind, so moving a row can change the result of a copy.
#define COUPLE(Kind, Rx, Tx) Couple(kKind##Kind, Typed<kKind##Kind>(Rx[i]), Typed<kKind##Kind>(Tx[i]), #Rx, #Tx);
#include "engine/blocks/coupler/CouplerPairs.def"
#define PATTERN(Kind, Rx, Tx) Pattern(kKind##Kind, Typed<kKind##Kind>(Rx[i]), Typed<kKind##Kind>(Tx[i]), #Rx, #Tx);
// The words of all instances lie in one array: with ten words each, word 2 of instance 1 is at
// index 12.
#define PATTERN_WORDS(Kind, Rx, Tx)                                                                                  \
    for (int k = 0; k < kBertWords; ++k)                                                                             \
        Pattern(kKind##Kind, Typed<kKind##Kind>(Rx[kBertWords * i + k]), Typed<kKind##Kind>(Tx[kBertWords * i + k]), \
                #Rx, #Tx);
#include "engine/blocks/coupler/CouplerPatterns.def"
    m_pRxOutOfService = ppParamRxPrbsOos[i];
}

void CParamCoupler::Add(std::vector<SPair>& list, EKind kind, CParameter* rx, CParameter* tx, const char* rxName,
                        const char* txName)
{
    // A missing side would end a null-terminated list early; here it only
    // leaves out its own pair.
    if (rx == nullptr || tx == nullptr) {
        std::fprintf(stderr, "coupler: instance %u: %s or %s missing, pair left out\n", m_nInstance, rxName, txName);
        ++m_nSkipped;
        return;
    }
    list.push_back({kind, rx, tx});
}

void CParamCoupler::Couple(EKind kind, CParameter* rx, CParameter* tx, const char* rxName, const char* txName)
{
    Add(m_pairs[kind], kind, rx, tx, rxName, txName);
}

void CParamCoupler::Pattern(EKind kind, CParameter* rx, CParameter* tx, const char* rxName, const char* txName)
{
    Add(m_pattern, kind, rx, tx, rxName, txName);
}

void CParamCoupler::CopyPair(const SPair& pair, bool toTx, bool compare, uint8_t group)
{
    CParameter* from = toTx ? pair.rx : pair.tx;
    CParameter* to = toTx ? pair.tx : pair.rx;
    switch (pair.kind) {
    case KIND_ENUM:
        CopyValue(static_cast<CEnumParameter*>(from), static_cast<CEnumParameter*>(to), compare, group);
        break;
    case KIND_BOOL:
        CopyValue(static_cast<CBoolParameter*>(from), static_cast<CBoolParameter*>(to), compare, group);
        break;
    case KIND_UINT8:
        CopyValue(static_cast<CUint8Parameter*>(from), static_cast<CUint8Parameter*>(to), compare, group);
        break;
    case KIND_UINT32:
        CopyValue(static_cast<CUint32Parameter*>(from), static_cast<CUint32Parameter*>(to), compare, group);
        break;
    default: break;
    }
}

void CParamCoupler::CopyLists(bool toTx, uint8_t group)
{
    // The order matters because a write can change parameters of later pairs through its autos.
    // Each pair is compared only when its turn comes, so a repeated row can restore a value: the
    // high rate agrees at first, the SDH rate's write changes it, and its second row writes it
    // back.
    for (EKind kind : {KIND_BOOL, KIND_UINT32, KIND_ENUM, KIND_UINT8})
        for (const SPair& pair : m_pairs[kind])
            CopyPair(pair, toTx, true, group);
}

void CParamCoupler::CopyPattern(bool toTx, uint8_t group)
{
    for (const SPair& pair : m_pattern)
        CopyPair(pair, toTx, false, group);
}

void CParamCoupler::CopyRxToTx(uint8_t group)
{
    CopyLists(true, group);
    // Read after the lists are copied and from the open transaction, so a change to out of service
    // made just before the copy already counts. If the parameter was missing at construction, the
    // pattern is left alone.
    if (m_pRxOutOfService != nullptr && m_pRxOutOfService->ReadNew(group))
        CopyPattern(true, group);
}

void CParamCoupler::CopyTxToRx(uint8_t group)
{
    CopyLists(false, group);
    CopyPattern(false, group);
}

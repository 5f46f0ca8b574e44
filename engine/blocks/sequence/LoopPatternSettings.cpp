/*
 * Saves, replaces and restores a chosen group of pattern parameters. The .def holds the settings
 * as LOOP_SETTING entries, and each method expands the whole list with its own definition of the
 * macro, so a new entry reaches saving, set-up and restore together. No method undefines the macro
 * before the next one defines it differently, so the .def has to do that. The static builders only
 * decide which parameters are bound.
 */
#include "engine/blocks/sequence/LoopPatternSettings.h"

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

// Several neighbours share a type, so swapped arguments, such as txRate and txPatt, compile
// without complaint.
SLoopPatternBinding SLoopPatternBinding::All(CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txWord,
                                             CUint8Parameter* txBits, CBoolParameter* txInvert, CEnumParameter* rxRate,
                                             CEnumParameter* rxPatt, CUint32Parameter* rxWord, CUint8Parameter* rxBits,
                                             CBoolParameter* rxInvert, CBoolParameter* rxOos, CBoolParameter* quick)
{
    SLoopPatternBinding b = Patterns(txPatt, txWord, txBits, txInvert, rxPatt, rxWord, rxBits, rxInvert, rxOos);
    b.txRate = txRate;
    b.rxRate = rxRate;
    b.quick = quick;
    return b;
}

SLoopPatternBinding SLoopPatternBinding::Transmit(CEnumParameter* txRate, CEnumParameter* txPatt,
                                                  CUint32Parameter* txWord, CUint8Parameter* txBits,
                                                  CBoolParameter* txInvert, CBoolParameter* quick)
{
    // The receiver's members keep their null default, so a send leaves the receiver's settings
    // untouched.
    SLoopPatternBinding b;
    b.txRate = txRate;
    b.txPatt = txPatt;
    b.txWord = txWord;
    b.txBits = txBits;
    b.txInvert = txInvert;
    b.quick = quick;
    return b;
}

SLoopPatternBinding SLoopPatternBinding::Patterns(CEnumParameter* txPatt, CUint32Parameter* txWord,
                                                  CUint8Parameter* txBits, CBoolParameter* txInvert,
                                                  CEnumParameter* rxPatt, CUint32Parameter* rxWord,
                                                  CUint8Parameter* rxBits, CBoolParameter* rxInvert,
                                                  CBoolParameter* rxOos)
{
    // Both rates and quick stay null here; All adds them afterwards.
    SLoopPatternBinding b;
    b.txPatt = txPatt;
    b.txWord = txWord;
    b.txBits = txBits;
    b.txInvert = txInvert;
    b.rxPatt = rxPatt;
    b.rxWord = rxWord;
    b.rxBits = rxBits;
    b.rxInvert = rxInvert;
    b.rxOos = rxOos;
    return b;
}

void CLoopPatternSettings::Save()
{
#define LOOP_SETTING(Member, Parameter, Type, SetUpValue, Swapped) \
    if (m_bound.Member != nullptr)                                 \
        m_saved.Member = m_bound.Member->Read(0);
#include "engine/blocks/sequence/LoopPatternSettings.def"
}

void CLoopPatternSettings::WriteSetUp(uint32_t w, uint8_t n, uint8_t group) const
{
// w and n are used only inside the SetUpValue expressions, so their names are part of what the
// .def relies on.
#define LOOP_SETTING(Member, Parameter, Type, SetUpValue, Swapped) \
    if (m_bound.Member != nullptr)                                 \
        m_bound.Member->Write(static_cast<Type>(SetUpValue), group);
#include "engine/blocks/sequence/LoopPatternSettings.def"
}

void CLoopPatternSettings::WriteWordSwap(uint32_t w, uint8_t n, uint8_t group) const
{
// Swapped picks the entries to write; the others keep the values they have.
#define LOOP_SETTING(Member, Parameter, Type, SetUpValue, Swapped) \
    if ((Swapped) && m_bound.Member != nullptr)                    \
        m_bound.Member->Write(static_cast<Type>(SetUpValue), group);
#include "engine/blocks/sequence/LoopPatternSettings.def"
}

void CLoopPatternSettings::WriteSaved(uint8_t group) const
{
// Without an earlier Save this would write the zero values that m_saved begins with.
#define LOOP_SETTING(Member, Parameter, Type, SetUpValue, Swapped) \
    if (m_bound.Member != nullptr)                                 \
        m_bound.Member->Write(m_saved.Member, group);
#include "engine/blocks/sequence/LoopPatternSettings.def"
}

/*
 * Binds the pattern settings for three kinds of loop sequence, and saves, replaces and restores
 * their values. The four CLoopSettings functions each expand the same table, LoopSettings.def,
 * under their own definition of LOOP_SETTING, so one row per setting drives both the saving and
 * the writes. Save has to run before WriteSaved, which would otherwise write value-initialised
 * settings.
 */
#include "engine/blocks/sequence/LoopSettings.h"

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/generic/GenRxValues.h"

SLoopSettings SLoopSettings::All(CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txDword,
                                 CUint8Parameter* txBits, CBoolParameter* txInvert, CEnumParameter* rxRate,
                                 CEnumParameter* rxPatt, CUint32Parameter* rxDword, CUint8Parameter* rxBits,
                                 CBoolParameter* rxInvert, CBoolParameter* rxOos, CBoolParameter* quick)
{
    SLoopSettings s = Patterns(txPatt, txDword, txBits, txInvert, rxPatt, rxDword, rxBits, rxInvert, rxOos);
    s.txRate = txRate;
    s.rxRate = rxRate;
    s.quick = quick;
    return s;
}

// The receiver pointers keep their null defaults, so saving and writing pass over them.
SLoopSettings SLoopSettings::Transmit(CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txDword,
                                      CUint8Parameter* txBits, CBoolParameter* txInvert, CBoolParameter* quick)
{
    SLoopSettings s;
    s.txRate = txRate;
    s.txPatt = txPatt;
    s.txDword = txDword;
    s.txBits = txBits;
    s.txInvert = txInvert;
    s.quick = quick;
    return s;
}

// Leaves both rates and quick at null; All builds on this and fills them in.
SLoopSettings SLoopSettings::Patterns(CEnumParameter* txPatt, CUint32Parameter* txDword, CUint8Parameter* txBits,
                                      CBoolParameter* txInvert, CEnumParameter* rxPatt, CUint32Parameter* rxDword,
                                      CUint8Parameter* rxBits, CBoolParameter* rxInvert, CBoolParameter* rxOos)
{
    SLoopSettings s;
    s.txPatt = txPatt;
    s.txDword = txDword;
    s.txBits = txBits;
    s.txInvert = txInvert;
    s.rxPatt = rxPatt;
    s.rxDword = rxDword;
    s.rxBits = rxBits;
    s.rxInvert = rxInvert;
    s.rxOos = rxOos;
    return s;
}

void CLoopSettings::Save()
{
#define LOOP_SETTING(Member, Parameter, Preconfigured, Swapped) \
    if (m_bound.Member != nullptr)                              \
        m_saved.Member = m_bound.Member->Read(0);
#include "engine/blocks/sequence/LoopSettings.def"
}

void CLoopSettings::WritePreconfiguration(uint32_t word, uint8_t bits, uint8_t group) const
{
// The Preconfigured column is pasted in as an expression and evaluated here, which is how word and
// bits reach the rows. The parameter names are therefore part of the table's contract.
#define LOOP_SETTING(Member, Parameter, Preconfigured, Swapped) \
    if (m_bound.Member != nullptr)                              \
        m_bound.Member->Write(Preconfigured, group);
#include "engine/blocks/sequence/LoopSettings.def"
}

void CLoopSettings::WriteWord(uint32_t word, uint8_t bits, uint8_t group) const
{
// A row whose Swapped column is false is passed over and keeps what the pre-configuration wrote.
// The others get the same Preconfigured expression, evaluated with the new word and bits.
#define LOOP_SETTING(Member, Parameter, Preconfigured, Swapped) \
    if ((Swapped) && m_bound.Member != nullptr)                 \
        m_bound.Member->Write(Preconfigured, group);
#include "engine/blocks/sequence/LoopSettings.def"
}

void CLoopSettings::WriteSaved(uint8_t group) const
{
#define LOOP_SETTING(Member, Parameter, Preconfigured, Swapped) \
    if (m_bound.Member != nullptr)                              \
        m_bound.Member->Write(m_saved.Member, group);
#include "engine/blocks/sequence/LoopSettings.def"
}

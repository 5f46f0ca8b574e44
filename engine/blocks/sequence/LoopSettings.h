// The pattern settings a loop-code sequence replaces by its loop word while
// it runs (LoopSettings.def), saved when it starts and written back at its
// end. Threads: Save on the tick thread before the first worker starts; the
// writes on the worker inside its open transaction; the saved values are
// not touched while a worker runs.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Parameter.h"

// The bound settings; a null one is neither saved nor written (the E1 loop
// has no low-order rates and no quick test, a send has no receiver).
struct SLoopSettings {
#define LOOP_SETTING(Member, Parameter, Preconfigured, Swapped) Parameter* Member = nullptr;
#include "engine/blocks/sequence/LoopSettings.def"

    // Every setting, as the DS1 and DS3 loops take them over.
    static SLoopSettings All(CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txDword,
                             CUint8Parameter* txBits, CBoolParameter* txInvert, CEnumParameter* rxRate,
                             CEnumParameter* rxPatt, CUint32Parameter* rxDword, CUint8Parameter* rxBits,
                             CBoolParameter* rxInvert, CBoolParameter* rxOos, CBoolParameter* quick);
    // The transmitter's and the quick test, as a send takes them over.
    static SLoopSettings Transmit(CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txDword,
                                  CUint8Parameter* txBits, CBoolParameter* txInvert, CBoolParameter* quick);
    // The patterns alone, as the E1 loop takes them over.
    static SLoopSettings Patterns(CEnumParameter* txPatt, CUint32Parameter* txDword, CUint8Parameter* txBits,
                                  CBoolParameter* txInvert, CEnumParameter* rxPatt, CUint32Parameter* rxDword,
                                  CUint8Parameter* rxBits, CBoolParameter* rxInvert, CBoolParameter* rxOos);
};

class CLoopSettings {
public:
    explicit CLoopSettings(const SLoopSettings& bound) : m_bound(bound) {}

    // Keeps the current values.
    void Save();
    // The pre-configuration with the word of so many bits: low-order rates
    // 1M5, pattern DWORD, no inversion, receiver out of service, no quick test.
    void WritePreconfiguration(uint32_t word, uint8_t bits, uint8_t group) const;
    // Only the words and their lengths.
    void WriteWord(uint32_t word, uint8_t bits, uint8_t group) const;
    // The values Save kept.
    void WriteSaved(uint8_t group) const;

    const SLoopSettings& Bound() const { return m_bound; }

private:
    SLoopSettings m_bound;
    struct SSaved {
#define LOOP_SETTING(Member, Parameter, Preconfigured, Swapped) \
    decltype(std::declval<const Parameter&>().Read(0)) Member{};
#include "engine/blocks/sequence/LoopSettings.def"
    } m_saved;
};

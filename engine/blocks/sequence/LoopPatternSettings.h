// The pattern settings a loop-code sequence replaces by its word while it
// runs (LoopPatternSettings.def), saved when it starts and written back at
// its end. Threads: Save on the tick thread before the first worker
// starts; the writes on the worker inside its open transaction; the saved
// values are not touched while a worker runs.
#pragma once

#include <cstdint>

class CBoolParameter;
class CEnumParameter;
class CUint8Parameter;
class CUint32Parameter;

// The bound parameters; a null one is neither saved nor written.
struct SLoopPatternBinding {
#define LOOP_SETTING(Member, Parameter, Type, SetUpValue, Swapped) Parameter* Member = nullptr;
#include "engine/blocks/sequence/LoopPatternSettings.def"

    // Every setting, as the DS1 and DS3 loops take them over.
    static SLoopPatternBinding All(CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txWord,
                                   CUint8Parameter* txBits, CBoolParameter* txInvert, CEnumParameter* rxRate,
                                   CEnumParameter* rxPatt, CUint32Parameter* rxWord, CUint8Parameter* rxBits,
                                   CBoolParameter* rxInvert, CBoolParameter* rxOos, CBoolParameter* quick);
    // The transmitter's and the quick test, as a send takes them over.
    static SLoopPatternBinding Transmit(CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txWord,
                                        CUint8Parameter* txBits, CBoolParameter* txInvert, CBoolParameter* quick);
    // The patterns alone, as the E1 loop takes them over.
    static SLoopPatternBinding Patterns(CEnumParameter* txPatt, CUint32Parameter* txWord, CUint8Parameter* txBits,
                                        CBoolParameter* txInvert, CEnumParameter* rxPatt, CUint32Parameter* rxWord,
                                        CUint8Parameter* rxBits, CBoolParameter* rxInvert, CBoolParameter* rxOos);
};

class CLoopPatternSettings {
public:
    explicit CLoopPatternSettings(const SLoopPatternBinding& binding) : m_bound(binding) {}

    // Keeps the current values.
    void Save();
    // The word w of n bits on the bound pattern settings: low-order rates
    // 1M5, pattern DWORD, no inversion, receiver out of service, no quick test.
    void WriteSetUp(uint32_t w, uint8_t n, uint8_t group) const;
    // Only the words and their lengths.
    void WriteWordSwap(uint32_t w, uint8_t n, uint8_t group) const;
    // The values Save kept.
    void WriteSaved(uint8_t group) const;

    const SLoopPatternBinding& Bound() const { return m_bound; }

private:
    SLoopPatternBinding m_bound;
    struct SSaved {
#define LOOP_SETTING(Member, Parameter, Type, SetUpValue, Swapped) Type Member{};
#include "engine/blocks/sequence/LoopPatternSettings.def"
    } m_saved;
};

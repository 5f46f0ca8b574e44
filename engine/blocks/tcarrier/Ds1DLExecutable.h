// The ESF data-link writer. The base sends the idle pattern and loads a
// 16-bit bit-oriented word (message byte high, 0xFF low) into both halves
// of the 32-cell pattern. The transmitter's own one sends, in this order of
// precedence: the yellow alarm while an alarm indicator is on, the FDL
// loop-up word while the up request is on, the loop-down word while the
// down request is on, else idle; the words are those of the FDL mode
// (LINE or PAYL). Registers on the mode and both requests.
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CBoolParameter;
class CDs1DLDriver;
class CEnumParameter;

class CDs1DLExecutable : public CExecWithAlarmsExecutable {
public:
    // The bit-oriented words of the data link, in the 16-bit form.
    static constexpr uint16_t kLineUp = 0x0EFF;
    static constexpr uint16_t kPayloadUp = 0x14FF;
    static constexpr uint16_t kLineDown = 0x38FF;
    static constexpr uint16_t kPayloadDown = 0x32FF;
    static constexpr uint16_t kYellow = 0x00FF;

    explicit CDs1DLExecutable(CDs1DLDriver* driver);
    bool Execute() override;
    // Bit k of the word to cells k and k + 16, for k = 0 to 15, cell k first.
    void Set(uint16_t word);

protected:
    // The word in both halves cell by cell, 0 to 31 (the yellow alarm's order).
    void Fill(uint16_t word);

    CDs1DLDriver* m_pDriver;
};

class CDs1TxDLExecutable : public CDs1DLExecutable {
public:
    CDs1TxDLExecutable(CEnumParameter* mode, CBoolParameter* up, CBoolParameter* down, CDs1DLDriver* driver);
    bool Execute() override;

private:
    CEnumParameter* m_pMode;
    CBoolParameter* m_pUp;
    CBoolParameter* m_pDown;
    CRegistration m_registration;
};

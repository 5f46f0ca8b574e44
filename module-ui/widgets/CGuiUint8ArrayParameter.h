// CGuiUint8ArrayParameter: one bit field of one byte of a byte-array
// setting, edited as a decimal number. A typed value with a bit outside the
// field's mask is refused (it would have spilled into the neighbouring bits'
// place only to be masked away); the other bytes and bits are never touched.
#pragma once

#include "module-ui/widgets/CGuiEditParameter.h"

#include <cstdint>

class CUint8ArrayParameter;

class CGuiUint8ArrayParameter : public CGuiEditParameter {
public:
    static constexpr int CONTROL_ID = 40508;

    CGuiUint8ArrayParameter(CUint8ArrayParameter* parameter, const char* title, uint8_t byteIndex, int shift,
                            uint8_t mask);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    void updateData() override;
    void onPrint() override;

    // (byte >> shift) & mask.
    uint8_t getValue() const;
    // False when already held or refused.
    bool setValue(uint8_t value);

protected:
    CUint8ArrayParameter* m_pArray;
    int m_nShift;
    uint8_t m_nMask;
    uint8_t m_nByteIndex;
};

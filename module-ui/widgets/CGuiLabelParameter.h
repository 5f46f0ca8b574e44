// CGuiLabelParameter: a coded byte (a signal label, a payload type) as a
// choice of its known values with their meanings; a value outside the table
// shows as "Unknown", which cannot be chosen back. Bound to a whole 8-bit
// parameter or to a bit field of one byte of a byte array. The table is the
// caller's and must outlive the widget. A refresh shows a value changed
// elsewhere; a refused choice springs back.
#pragma once

#include "module-ui/widgets/CGuiParameter.h"

#include <cstdint>
#include <vector>

class CComboBox;
class CUint8Parameter;
class CUint8ArrayParameter;

struct tKnownValues {
    uint8_t value;
    const char* meaning;
};

class CGuiLabelParameter : public CGuiParameter {
public:
    static constexpr int UNKNOWN_ID = 256;
    static constexpr int CONTROL_ID = 0;

    // Byte mode.
    CGuiLabelParameter(CUint8Parameter* parameter, const char* title, const tKnownValues* table, int count,
                       CBoolParameter* condition);
    // Bit-field mode: (byte >> shift) & mask of the byte at the index.
    CGuiLabelParameter(CUint8ArrayParameter* parameter, int shift, uint8_t mask, uint8_t byteIndex, const char* title,
                       const tKnownValues* table, int count, CBoolParameter* condition);
    ~CGuiLabelParameter() override;

    int destroyWindow(int flag) override;
    int onDeleteChild(int deleteAll) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    bool HasDataChanged() override;
    void updateData() override;
    void onPrint() override;

    virtual bool setValue(uint8_t value);
    int getValue() const;
    bool IsKnown(uint8_t value) const;
    // The first entry with the value; the count when none.
    int GetPos(uint8_t value) const;
    CComboBox* getComboBox() const { return m_pCombo; }
    bool isKnownShown() const { return m_bKnown; }

private:
    void Init();
    // "Unknown" in or out as the value needs, then the value's item selected.
    void showValue(bool relist);

    CUint8Parameter* m_pByte = nullptr;
    CUint8ArrayParameter* m_pArray = nullptr;
    int m_nShift = 0;
    uint8_t m_nMask = 0xFF;
    uint8_t m_nByteIndex = 0;
    bool m_bKnown = false;
    std::vector<_QUORCTRL_COMBOBOXITEM> m_items;
    CComboBox* m_pCombo = nullptr;
    const tKnownValues* m_pTable;
    int m_nCount;
};

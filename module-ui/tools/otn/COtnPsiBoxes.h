// The PSI byte boxes of the OTN overhead pages: the OPU payload type with its
// meaning from the payload-type table, read once when the box opens.
// "Byte Analyzer" (44011) shows the received PSI byte of the received
// overhead ("**" and "Unknown" while the overhead is not valid); "Byte
// Generator" (44012) the payload type the transmitter sends. Neither edits.
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>

class CUint8ArrayResult;
class CUint8Parameter;

class COtnPsiBox : public CMainPage {
public:
    enum { ID_VALUE = 51, ID_DECODE = 52 };

    COtnPsiBox(const char* name, const char* title);
    ~COtnPsiBox() override = default;

    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    const char* getTitle() const { return m_pTitle; }

protected:
    // The value and decode fields for a byte; "**" and "Unknown" when not `valid`.
    void showByte(uint8_t value, bool valid);

    const char* m_pTitle;
};

class COtnPsiResultBox : public COtnPsiBox {
public:
    static constexpr int PAGE_ID = 44011;

    COtnPsiResultBox(const char* title, CUint8ArrayResult* overhead, uint32_t index);
    int onInitChild() override;

private:
    CUint8ArrayResult* m_pOverhead;
    uint32_t m_nIndex;
};

class COtnPsiParamBox : public COtnPsiBox {
public:
    static constexpr int PAGE_ID = 44012;

    COtnPsiParamBox(const char* title, CUint8Parameter* payloadType);
    int onInitChild() override;

private:
    CUint8Parameter* m_pPayloadType;
};

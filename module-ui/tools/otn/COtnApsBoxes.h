// The APS/PCC byte boxes of the OTN overhead pages: the byte's value in
// hexadecimal, its request (bits 1 to 4) in binary and in words and bits 5
// to 8 in words. "Byte Analyzer" (44006) shows the received byte as read
// when it opens ("**" and "Unknown" while the overhead is not valid);
// "Byte Generator" (44007) edits the transmitted byte by hexadecimal digits,
// by the request's binary digits or field by field from lists, writing a
// changed byte in one transaction and showing the byte the engine then holds.
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>

class CUint8ArrayResult;
class CUint8MultiArrayParameter;

class COtnApsBox : public CMainPage {
public:
    enum {
        ID_VALUE = 51,
        ID_REQUEST_BITS = 52,
        ID_REQUEST_LIST = 53,
        ID_REQUEST_TEXT = 54,
        ID_A_LIST = 55,
        ID_A_TEXT = 56,
        ID_B_LIST = 57,
        ID_B_TEXT = 58,
        ID_C_LIST = 59,
        ID_C_TEXT = 60,
        ID_D_LIST = 61,
        ID_D_TEXT = 62
    };

    COtnApsBox(const char* caption, const char* byteName, bool editable);
    ~COtnApsBox() override = default;

    int onPaint(CDC* dc) override;
    const char* getByteName() const { return m_pByteName; }
    bool isEditable() const { return m_bEditable; }

protected:
    const char* m_pByteName;
    bool m_bEditable;
};

class COtnApsResultBox : public COtnApsBox {
public:
    static constexpr int PAGE_ID = 44006;

    COtnApsResultBox(const char* byteName, CUint8ArrayResult* overhead, uint32_t index);
    int onCreateChild() override;
    int onInitChild() override;

private:
    CUint8ArrayResult* m_pOverhead;
    uint32_t m_nIndex;
};

class COtnApsParamBox : public COtnApsBox {
public:
    static constexpr int PAGE_ID = 44007;

    COtnApsParamBox(const char* byteName, CUint8MultiArrayParameter* overhead, uint32_t row, uint32_t column);
    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

private:
    void show(uint8_t byte);

    CUint8MultiArrayParameter* m_pOverhead;
    uint32_t m_nRow, m_nColumn;
};

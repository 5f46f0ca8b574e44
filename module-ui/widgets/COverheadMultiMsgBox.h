// The byte box pages of the overhead sheets: the byte's name, its number
// (when above 0) and its value in hexadecimal (edit 51) and binary (edit
// 52). "Byte Analyzer" shows a result byte; "Byte Generator" shows a
// parameter byte and, when editable, writes what is typed: the hexadecimal
// edit takes up to two digits, the binary one up to eight, each read up to
// the first character outside its base. A refused value springs back.
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>

class CUint8ArrayResult;
class CUint8MultiArrayParameter;

class COverheadMultiMsgBox : public CMainPage {
public:
    enum { ID_HEX = 51, ID_BINARY = 52 };
    static constexpr int HEADER = 40;
    static constexpr int ROW = 30;
    static constexpr int FIRST_ROW = 50;

    COverheadMultiMsgBox(const char* title, const char* byteName, int byteNumber, bool editable);
    ~COverheadMultiMsgBox() override = default;

    int onCreateChild() override;
    int onPaint(CDC* dc) override;

protected:
    // Both edits show the byte.
    void showByte(uint8_t value);

    const char* m_pTitle;
    const char* m_pByteName;
    int32_t m_nByteNumber;
    bool m_bEditable;

private:
    char m_szNumber[16] = "";
};

class COverheadMultiResultMsgBox : public COverheadMultiMsgBox {
public:
    COverheadMultiResultMsgBox(const char* byteName, int byteNumber, CUint8ArrayResult* result, uint32_t index);
    int onInitChild() override;

private:
    CUint8ArrayResult* m_pResult;
    uint32_t m_nIndex;
};

class COverheadMultiParamMsgBox : public COverheadMultiMsgBox {
public:
    COverheadMultiParamMsgBox(const char* byteName, int byteNumber, CUint8MultiArrayParameter* parameter,
                              uint32_t first, uint32_t second, bool editable);
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

private:
    uint8_t current() const;

    CUint8MultiArrayParameter* m_pParameter;
    uint32_t m_nFirst;
    uint32_t m_nSecond;
};

namespace bytebox {
// Reads at most `digits` digits of `base` (2 or 16) up to the first
// character outside the base; false when there is none.
bool parseByte(const char* text, int base, uint8_t* value);
// Eight binary digits, most significant first.
void binaryText(uint8_t value, char out[9]);
}  // namespace bytebox

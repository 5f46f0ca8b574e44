// The status byte boxes of the OTN overhead analyser: the third byte of the
// SM (44009), PM (44010) and TCM1 to TCM6 (44008) fields in hexadecimal,
// field by field in binary and, for PM and TCM, the status in words. Each
// reads the received byte once when it opens ("**" and "Unknown" while the
// overhead is not valid); nothing in them takes input.
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>

class CUint8ArrayResult;

class COtnBeiBox : public CMainPage {
public:
    enum { ID_VALUE = 51, ID_BEI = 52, ID_BDI = 53, ID_STAT = 54, ID_STAT_TEXT = 56, ID_IAE = 57, ID_RESERVED = 58 };

    COtnBeiBox(const char* caption, const char* byteName);
    ~COtnBeiBox() override = default;

    int onPaint(CDC* dc) override;
    const char* getByteName() const { return m_pByteName; }

protected:
    const char* m_pByteName;
};

// The three analyser boxes differ only in their rows and the fields of bits
// 6 to 8; this holds what they share.
class COtnBeiResultBoxBase : public COtnBeiBox {
public:
    COtnBeiResultBoxBase(const char* byteName, CUint8ArrayResult* overhead, uint32_t index);
    int onInitChild() override;

protected:
    // The received byte; false while it is not valid.
    bool readByte(uint8_t* byte) const;
    // Bits 6 to 8 of the byte, or of none when `byte` is null.
    virtual void showLowBits(const uint8_t* byte) = 0;

    CUint8ArrayResult* m_pOverhead;
    uint32_t m_nIndex;
};

class COtnSmBeiResultBox : public COtnBeiResultBoxBase {
public:
    static constexpr int PAGE_ID = 44009;

    using COtnBeiResultBoxBase::COtnBeiResultBoxBase;
    int onCreateChild() override;

private:
    void showLowBits(const uint8_t* byte) override;
};

class COtnPmBeiResultBox : public COtnBeiResultBoxBase {
public:
    static constexpr int PAGE_ID = 44010;

    using COtnBeiResultBoxBase::COtnBeiResultBoxBase;
    int onCreateChild() override;

private:
    void showLowBits(const uint8_t* byte) override;
};

class COtnTcmBeiResultBox : public COtnBeiResultBoxBase {
public:
    static constexpr int PAGE_ID = 44008;

    using COtnBeiResultBoxBase::COtnBeiResultBoxBase;
    int onCreateChild() override;

private:
    void showLowBits(const uint8_t* byte) override;
};

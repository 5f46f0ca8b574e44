// The boxes of an overhead sheet: a caption in the upper half and, for the
// result and parameter boxes, the byte in hexadecimal in the lower half.
// They are drawn by their sheet and are not windows. A touch on a value box
// opens its byte box page (44000 for results, 44001 for parameters) with the
// byte's record.
#pragma once

#include "kit/kit.h"

#include <cstdint>

class CDC;
class CWnd;
class CUint8ArrayResult;
class CUint8MultiArrayParameter;

// The records handed to the byte box pages, in the pages' field order.
struct SOverheadResultByte {
    const char* byteName;
    int32_t byteNumber;
    CUint8ArrayResult* result;
    uint32_t index;
};
struct SOverheadParamByte {
    const char* byteName;
    int32_t byteNumber;
    CUint8MultiArrayParameter* parameter;
    uint32_t first;
    uint32_t second;
    bool editable;
};

class COverheadBox {
public:
    static constexpr int PAGE_RESULT = 44000;
    static constexpr int PAGE_PARAMETER = 44001;

    COverheadBox(const char* caption, const char* byteName, gal_pixel background, gal_pixel text, int byteNumber,
                 int pageId, int width);
    virtual ~COverheadBox() = default;

    // ---- in slot order ----
    virtual void onPaintGrid(CDC* dc);
    virtual void onPaintData(CDC*) {}
    virtual void onPaintLabels(CDC* dc);
    // Redraws the value area when the value shown is out of date; true when it drew.
    virtual bool updateData(CDC* dc) = 0;
    virtual void onLeftButtonDown(unsigned int flags, int x, int y);

    void create(CWnd* parent, int x, int y, int height);
    int getWidth() const { return m_nWidth; }
    const RECT& getRect() const { return m_rect; }

protected:
    // Asks the frame for the box's page with this record.
    void openPage(const void* record, int size);
    // The lower half, where the value is drawn.
    RECT valueRect() const;
    void drawValue(CDC* dc, const char* text);

    const char* m_pCaption;
    const char* m_pByteName;
    gal_pixel m_background;
    gal_pixel m_text;
    int32_t m_nWidth;
    RECT m_rect{0, 0, 0, 0};
    CWnd* m_pParent = nullptr;
    int32_t m_nByteNumber;
    int32_t m_nPageId;
};

// A caption over the whole box; no value, no page.
class COverheadBoxLabel : public COverheadBox {
public:
    COverheadBoxLabel(const char* caption, gal_pixel background, gal_pixel text, int width);
    void onPaintLabels(CDC* dc) override;
    bool updateData(CDC*) override { return false; }
    void onLeftButtonDown(unsigned int, int, int) override {}
};

// One byte of a result array; "**" while the result is not valid.
class COverheadBoxResultMultiArray : public COverheadBox {
public:
    COverheadBoxResultMultiArray(const char* caption, const char* byteName, gal_pixel background, gal_pixel text,
                                 CUint8ArrayResult* result, uint32_t index, int byteNumber, int pageId, int width);
    void onPaintData(CDC* dc) override;
    bool updateData(CDC* dc) override;
    void onLeftButtonDown(unsigned int flags, int x, int y) override;
    // What the value area shows now: "**" or the byte as "%02X".
    void valueText(char out[4]) const;

private:
    CUint8ArrayResult* m_pResult;
    uint32_t m_nIndex;
    uint8_t m_nLastValue = 0;
    bool m_bLastValid = false;
};

// One byte of a two-index parameter array; drawn by paint only.
class COverheadBoxParameterMultiArray : public COverheadBox {
public:
    COverheadBoxParameterMultiArray(const char* caption, const char* byteName, gal_pixel background, gal_pixel text,
                                    CUint8MultiArrayParameter* parameter, uint32_t first, uint32_t second,
                                    int byteNumber, bool editable, int pageId, int width);
    void onPaintData(CDC* dc) override;
    bool updateData(CDC*) override { return false; }
    void onLeftButtonDown(unsigned int flags, int x, int y) override;

private:
    CUint8MultiArrayParameter* m_pParameter;
    uint32_t m_nFirst;
    uint32_t m_nSecond;
    bool m_bEditable;
};

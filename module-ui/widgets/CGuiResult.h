// CGuiResult: one read-only row of a result page: the caption left, a framed
// value box right of it that shows one measured result of the page's port.
// The row is shown while its condition reads true; the typed members format
// the value (onDraw) into a 40-character text, cut when longer. The grid's
// 0.5 s timer calls updateResult, which only asks for the value box to be
// drawn again, without erasing. User-interface thread only; the results are
// read without a lock.
#pragma once

#include "module-ui/widgets/CGuiObject.h"

#include <cstdint>

class CBoolParameter;

enum eResultBase { RESULT_BASE_DEC = 0, RESULT_BASE_HEX = 1, RESULT_BASE_BIN = 2 };

class CGuiResult : public CGuiObject {
public:
    static constexpr int TEXT_SIZE = 41;

    CGuiResult(CBoolParameter* condition, const char* title, bool alarm);
    ~CGuiResult() override = default;

    void setBase(eResultBase base) { m_eBase = base; }
    // Digit counts outside 1 to 32 are taken as 8.
    void setBase(eResultBase base, int digits);

    int onPaint(CDC* dc) override;
    bool IsValid() override;
    bool CanFocus() override { return false; }
    // A third of the width with any title (the empty one too), else the base's.
    int getLabelWidth() override;
    void updateData() override {}
    void updateResult() override;

    // ---- the result's own operations, in slot order ----
    virtual void onDraw(CDC* dc) = 0;
    virtual void setSuffix(const char* suffix) { m_pSuffix = suffix; }

    // The text the value box showed last.
    const char* getText() const { return m_szText; }

protected:
    // The value box inside the frame: (W + 1, T + 1) to (R - 1, B - 1).
    RECT valueBox();
    // Sets the text, cut to the buffer.
    void setText(const char* text);
    void formatText(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // An unsigned value by the base (decimal when `useBase` is false), then
    // " suffix" when `withSuffix` and a suffix is set.
    void formatUnsigned(uint64_t value, bool useBase, bool withSuffix);
    void formatSigned(int64_t value, bool withSuffix);
    // The common box: red when `red`, otherwise white; the text right-aligned
    // from the top one pixel inside; the brush left white.
    void drawCommon(CDC* dc, bool red);
    // The narrower box of the verdict and name members: (W + 1, T + 1) to
    // (R - 2, B - 2), white, the text in `colour`.
    void drawNamed(CDC* dc, gal_pixel colour);

    CBoolParameter* m_pCondition;
    bool m_bAlarm;
    int m_nDigits = 8;
    eResultBase m_eBase = RESULT_BASE_DEC;
    const char* m_pSuffix = nullptr;
    char m_szText[TEXT_SIZE] = "";
};

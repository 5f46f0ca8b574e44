// Result rows that draw more than one number: CGuiTimeResult (a second
// count as "dd/hh:mm:ss", drawn again only when it changed), CGuiProgressResult
// (a grey bar of count / maximum; the count is clamped to 0 to maximum, and a
// maximum of 0 draws an empty box) and CGuiFrequencyResult (a +-50 ppm
// scale with a pointer at the measured frequency).
#pragma once

#include "module-ui/widgets/CGuiResult.h"

#include <cstdint>

class CUint32Result;

class CGuiTimeResult : public CGuiResult {
public:
    CGuiTimeResult(CBoolParameter* condition, const char* title, CUint32Result* seconds);
    void onDraw(CDC* dc) override;
    void onPrint() override {}
    void updateResult() override;

private:
    CUint32Result* m_pResult;
    bool m_bLastValid = false;
    uint32_t m_nLastSeconds = 0;
};

class CGuiProgressResult : public CGuiResult {
public:
    CGuiProgressResult(CBoolParameter* condition, const char* title, CUint32Result* count, unsigned maximum);
    void onDraw(CDC* dc) override;
    void onPrint() override;
    // The bar's width in a box `width` pixels wide.
    int barWidth(int width) const;

private:
    CUint32Result* m_pResult;
    unsigned m_nMaximum;
};

class CGuiFrequencyResult : public CGuiResult {
public:
    CGuiFrequencyResult(CBoolParameter* condition, const char* title, CUint32Result* frequency, uint32_t nominal,
                        uint32_t lower, uint32_t upper);
    int onPaint(CDC* dc) override;
    void onDraw(CDC* dc) override;
    void updateResult() override;
    // Where the pointer stands in a client area from `left` to `right`; -1 for none.
    int pointerX(int left, int right) const;

private:
    CUint32Result* m_pResult;
    uint32_t m_nNominal, m_nLower, m_nUpper;
};

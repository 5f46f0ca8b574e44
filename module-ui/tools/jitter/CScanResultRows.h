// The table rows of the jitter scan pages: a header row (frequency, value,
// mask, status) and one row per scan point. The label area is a third of
// the width, the rest three equal columns. A point's value and verdict show
// once the scan's count has passed the row's index, "*" before. The
// transfer rows pass below the mask, the tolerance rows above it (and for
// the largest float, which stands for the generator's limit).
#pragma once

#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiResult.h"

class CFloatArrayResult;
class CUint32Result;

class CGuiScanResultLabel : public CGuiLabel {
public:
    // The four column headers, not owned.
    CGuiScanResultLabel(const char* frequency, const char* value, const char* mask, const char* status);
    int getLabelWidth() override;
    int onPaint(CDC* dc) override;

private:
    const char* m_headers[4];
};

class CGuiScanResult : public CGuiResult {
public:
    CGuiScanResult(unsigned frequency, CFloatArrayResult* values, unsigned index, CUint32Result* count, float mask);

    int getLabelWidth() override;
    int onPaint(CDC* dc) override;
    void onDraw(CDC* dc) override;
    void onPrint() override {}

    // The row's verdict on a value, and the text of its value column.
    virtual bool passes(float value) const = 0;
    virtual void valueText(char* buffer, size_t size, float value) const;

    // True with the value once the count has passed the index.
    bool current(float* value) const;
    unsigned getFrequency() const { return m_nFrequency; }
    float getMask() const { return m_fMask; }
    // The last texts of the value and status columns.
    const char* valueShown() const { return m_szValue; }
    const char* statusShown() const { return m_szStatus; }

protected:
    static constexpr const char* FORMAT = "%.2f";

private:
    unsigned m_nFrequency;
    CFloatArrayResult* m_pValues;
    unsigned m_nIndex;
    CUint32Result* m_pCount;
    float m_fMask;
    char m_szValue[TEXT_SIZE] = "";
    char m_szStatus[TEXT_SIZE] = "";
};

class CGuiJtfResultLabel : public CGuiScanResultLabel {
public:
    CGuiJtfResultLabel();
};

class CGuiJtfResult : public CGuiScanResult {
public:
    using CGuiScanResult::CGuiScanResult;
    // A gain that does not exceed the mask passes.
    bool passes(float value) const override { return value <= getMask(); }
};

class CGuiMtjResultLabel : public CGuiScanResultLabel {
public:
    CGuiMtjResultLabel();
};

class CGuiMtjResult : public CGuiScanResult {
public:
    CGuiMtjResult(unsigned frequency, CFloatArrayResult* values, unsigned index, CUint32Result* count, float limit,
                  float mask);
    bool passes(float value) const override;
    // ">limit" for the largest float.
    void valueText(char* buffer, size_t size, float value) const override;
    float getLimit() const { return m_fLimit; }

private:
    float m_fLimit;
};

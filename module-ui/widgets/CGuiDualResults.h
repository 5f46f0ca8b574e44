// The dual result rows: two results of one quantity side by side in one
// value box, split by a divider: a count and its ratio, or two counters.
// Each side shows "*" while its result is invalid and "NA" for a float that
// is not a number; the alarm flag turns a side red while its value is valid
// and non-zero, on the sides the member applies it to.
#pragma once

#include "module-ui/widgets/CGuiResult.h"

#include "engine/measure/Result.h"

class CGuiDualResult : public CGuiResult {
public:
    CGuiDualResult(CBoolParameter* condition, const char* title, bool alarm);

    // Half the value box; the count-and-ratio rows give the ratio 60 pixels.
    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    void onDraw(CDC* dc) override;

    int getSplit() const { return m_nSplit; }
    const char* getRightText() const { return m_szRight; }

protected:
    // Each fills its text and says whether the side is red.
    virtual bool formatLeft() = 0;
    virtual bool formatRight() = 0;
    virtual gal_pixel rightBrush() const { return PIXEL_lightwhite; }
    virtual bool ratioColumn() const { return false; }

    // A side's text for an unsigned count, a 64-bit count or a ratio.
    void unsignedText(char* out, const CResult* result, uint64_t value, bool withSuffix, size_t size);
    void ratioText(char* out, const CFloatResult* result, double scale, size_t size);

    int m_nSplit = 0;
    char m_szRight[TEXT_SIZE] = "";
};

// TLeft and TRight: the two results; the flags say where the suffix and the
// alarm flag apply and whether the right side is a ratio on grey.
template <class TLeft, class TRight, bool kLeftSuffix, bool kAlarmRight, bool kRatioColumn>
class CGuiDualTemplate : public CGuiDualResult {
public:
    CGuiDualTemplate(CBoolParameter* condition, const char* title, TLeft* left, TRight* right, bool alarm)
        : CGuiDualResult(condition, title, alarm), m_pLeft(left), m_pRight(right)
    {
    }
    void onPrint() override;

protected:
    bool formatLeft() override;
    bool formatRight() override;
    gal_pixel rightBrush() const override { return kRatioColumn ? PIXEL_lightgray : PIXEL_lightwhite; }
    bool ratioColumn() const override { return kRatioColumn; }

    TLeft* m_pLeft;
    TRight* m_pRight;
};

using CGuiDualUint32Base = CGuiDualTemplate<CUint32Result, CUint32Result, true, true, false>;
using CGuiDualFloatBase = CGuiDualTemplate<CFloatResult, CFloatResult, false, false, false>;
using CGuiUint32AndFloatBase = CGuiDualTemplate<CUint32Result, CFloatResult, false, false, true>;
using CGuiUint64AndFloatBase = CGuiDualTemplate<CUint64Result, CFloatResult, false, false, true>;
using CGuiUint32AndUint64Base = CGuiDualTemplate<CUint32Result, CUint64Result, true, true, false>;

extern template class CGuiDualTemplate<CUint32Result, CUint32Result, true, true, false>;
extern template class CGuiDualTemplate<CFloatResult, CFloatResult, false, false, false>;
extern template class CGuiDualTemplate<CUint32Result, CFloatResult, false, false, true>;
extern template class CGuiDualTemplate<CUint64Result, CFloatResult, false, false, true>;
extern template class CGuiDualTemplate<CUint32Result, CUint64Result, true, true, false>;

class CGuiDualUint32Result : public CGuiDualUint32Base {
public:
    using CGuiDualUint32Base::CGuiDualUint32Base;
};
class CGuiDualFloatResult : public CGuiDualFloatBase {
public:
    using CGuiDualFloatBase::CGuiDualFloatBase;
};
class CGuiUint32AndFloatResult : public CGuiUint32AndFloatBase {
public:
    using CGuiUint32AndFloatBase::CGuiUint32AndFloatBase;
};
class CGuiUint64AndFloatResult : public CGuiUint64AndFloatBase {
public:
    using CGuiUint64AndFloatBase::CGuiUint64AndFloatBase;
};
class CGuiUint32AndUint64Result : public CGuiUint32AndUint64Base {
public:
    using CGuiUint32AndUint64Base::CGuiUint32AndUint64Base;
};

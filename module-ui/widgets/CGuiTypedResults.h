// The typed result rows: one engine result (or a setting shown read-only)
// each, formatted into the value box of CGuiResult. An invalid result shows
// "*", a float that is not a number "NA". A name or colour table is indexed
// only after a range check: a value outside it shows "?" in black.
#pragma once

#include "module-ui/widgets/CGuiResult.h"

#include "engine/measure/Result.h"
#include "engine/measure/ResultDisplay.h"

#include <cstddef>
#include <cstdint>

class CBoolParameter;
class CEnumParameter;
class CUint8Parameter;

// The integer rows: TResult's value in decimal (CGuiUint8Result also in
// hexadecimal or base 2), the suffix after it, the box red while the alarm
// flag is set and the value is valid and non-zero. Each kind takes the
// template's constructor.
template <class TResult>
class CGuiIntegerResult : public CGuiResult {
public:
    CGuiIntegerResult(CBoolParameter* condition, const char* title, TResult* result, bool alarm)
        : CGuiResult(condition, title, alarm), m_pResult(result)
    {
    }
    void onDraw(CDC* dc) override;
    void onPrint() override;

protected:
    // Whether the base applies; only the 8-bit row honours it.
    virtual bool usesBase() const { return false; }

    TResult* m_pResult;
};

class CGuiInt8Result : public CGuiIntegerResult<CInt8Result> {
public:
    using CGuiIntegerResult::CGuiIntegerResult;
};

class CGuiInt32Result : public CGuiIntegerResult<CInt32Result> {
public:
    using CGuiIntegerResult::CGuiIntegerResult;
};

class CGuiUint8Result : public CGuiIntegerResult<CUint8Result> {
public:
    using CGuiIntegerResult::CGuiIntegerResult;

protected:
    bool usesBase() const override { return true; }
};

class CGuiUint16Result : public CGuiIntegerResult<CUint16Result> {
public:
    using CGuiIntegerResult::CGuiIntegerResult;
};

class CGuiUint32Result : public CGuiIntegerResult<CUint32Result> {
public:
    using CGuiIntegerResult::CGuiIntegerResult;
};

class CGuiUint64Result : public CGuiIntegerResult<CUint64Result> {
public:
    using CGuiIntegerResult::CGuiIntegerResult;
};

extern template class CGuiIntegerResult<CInt8Result>;
extern template class CGuiIntegerResult<CInt32Result>;
extern template class CGuiIntegerResult<CUint8Result>;
extern template class CGuiIntegerResult<CUint16Result>;
extern template class CGuiIntegerResult<CUint32Result>;
extern template class CGuiIntegerResult<CUint64Result>;

// The value through the format (kRatioFormat at first); the alarm flag is not used.
class CGuiFloatResult : public CGuiResult {
public:
    CGuiFloatResult(CBoolParameter* condition, const char* title, CFloatResult* result, bool alarm);
    // The pointer is kept; a format takes one double.
    void setFormat(const char* format) { m_pFormat = format; }
    void onDraw(CDC* dc) override;
    void onPrint() override;

protected:
    // What the value is multiplied by before the format.
    virtual double scale() const { return 1.0; }
    // The value's text, or "*" or "NA", into `out` (ResultDisplay.h).
    void format(char* out, size_t size);

    CFloatResult* m_pResult;
    const char* m_pFormat = kRatioFormat;
};

// The ratio as a percentage (kPercentFormat).
class CGuiPercentResult : public CGuiFloatResult {
public:
    CGuiPercentResult(CBoolParameter* condition, const char* title, CFloatResult* result, bool alarm);

protected:
    double scale() const override { return 100.0; }
};

// A level in dB and in dBm: "<dB>dB/<dBm>dBm", each half through one format.
class CGuiLevelDbResult : public CGuiResult {
public:
    CGuiLevelDbResult(CBoolParameter* condition, const char* title, CFloatResult* db, CFloatResult* dbm, bool alarm);
    void setFormat(const char* format) { m_pFormat = format; }
    void onDraw(CDC* dc) override;
    void onPrint() override;

private:
    void half(CFloatResult* result, char* out, size_t size);

    CFloatResult* m_pDb;
    CFloatResult* m_pDbm;
    const char* m_pFormat = kRatioFormat;
};

// "Pass" in green or "Fail" in red.
class CGuiPassResult : public CGuiResult {
public:
    CGuiPassResult(CBoolParameter* condition, const char* title, CBoolResult* result, bool alarm);
    void onDraw(CDC* dc) override;
    void onPrint() override;

private:
    CBoolResult* m_pResult;
};

// A value's name from a table of `count` names, in its colour from a table
// of as many colours when one is given (black otherwise).
class CGuiEnumResult : public CGuiResult {
public:
    CGuiEnumResult(CBoolParameter* condition, const char* title, CEnumResult* result, const char* const* names,
                   int count, const gal_pixel* colours);
    // The tables' sizes from the arrays themselves.
    template <size_t N>
    CGuiEnumResult(CBoolParameter* condition, const char* title, CEnumResult* result, const char* const (&names)[N],
                   std::nullptr_t = nullptr)
        : CGuiEnumResult(condition, title, result, names, static_cast<int>(N), nullptr)
    {
    }
    template <size_t N, size_t M>
    CGuiEnumResult(CBoolParameter* condition, const char* title, CEnumResult* result, const char* const (&names)[N],
                   const gal_pixel (&colours)[M])
        : CGuiEnumResult(condition, title, result, names, static_cast<int>(N < M ? N : M), colours)
    {
    }
    void onDraw(CDC* dc) override;
    void onPrint() override;

private:
    CEnumResult* m_pResult;
    const char* const* m_pNames;
    int m_nCount;
    const gal_pixel* m_pColours;
};

// One byte of an array result, by the base; red with the flag while non-zero.
class CGuiUint8InArrayResult : public CGuiResult {
public:
    CGuiUint8InArrayResult(CBoolParameter* condition, const char* title, CUint8ArrayResult* result, unsigned index,
                           bool alarm);
    void onDraw(CDC* dc) override;
    void onPrint() override;

private:
    bool holdsElement();

    CUint8ArrayResult* m_pResult;
    unsigned m_nIndex;
};

// A setting's value name, shown whenever the row is: valid only while the
// setting is.
class CGuiEnumParameterResult : public CGuiResult {
public:
    CGuiEnumParameterResult(CBoolParameter* condition, const char* title, CEnumParameter* parameter,
                            const char* const* names, int count);
    template <size_t N>
    CGuiEnumParameterResult(CBoolParameter* condition, const char* title, CEnumParameter* parameter,
                            const char* const (&names)[N])
        : CGuiEnumParameterResult(condition, title, parameter, names, static_cast<int>(N))
    {
    }
    bool IsValid() override;
    void onDraw(CDC* dc) override;
    void onPrint() override;

private:
    CEnumParameter* m_pParameter;
    const char* const* m_pNames;
    int m_nCount;
};

class CGuiUint8ParameterResult : public CGuiResult {
public:
    CGuiUint8ParameterResult(CBoolParameter* condition, const char* title, CUint8Parameter* parameter);
    bool IsValid() override;
    void onDraw(CDC* dc) override;
    void onPrint() override;

private:
    CUint8Parameter* m_pParameter;
};

// names[0] for false, names[1] for true.
class CGuiBoolParameterResult : public CGuiResult {
public:
    CGuiBoolParameterResult(CBoolParameter* condition, const char* title, CBoolParameter* parameter,
                            const char* const (&names)[2]);
    bool IsValid() override;
    void onDraw(CDC* dc) override;
    void onPrint() override;

private:
    CBoolParameter* m_pParameter;
    const char* const* m_pNames;
};

// The numeric edit widgets: one unsigned, binary or float engine parameter
// in an edit box. The typed text is checked before anything is written
// (NumberText.h): a text that is not a whole number of the field's width is
// refused like a vote refusal, and the edit shows the engine's value again,
// as it does after a refusal or an unchanged value.
//   CGuiUint8Parameter   decimal, limits of the engine re-read every refresh
//   CGuiUint32Parameter  decimal, limits read once
//   CGuiBinaryUint8/32   binary digits, limits {1, number of bits}
//   CGuiFloatParameter   "%04.2f", limits of the engine re-read every refresh
#pragma once

#include "module-ui/widgets/CGuiEditParameter.h"

#include <cstdint>

class CUint8Parameter;
class CUint32Parameter;
class CFloatParameter;

class CGuiUint8Parameter : public CGuiEditParameter {
public:
    static constexpr int CONTROL_ID = 40506;

    CGuiUint8Parameter(CUint8Parameter* parameter, const char* title, CBoolParameter* condition);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    bool HasDataChanged() override;
    void updateData() override;
    void onPrint() override;

    // False when the value is already held or the vote refused it.
    virtual bool setValue(uint8_t value);
    uint8_t getValue() const;
    uint32_t getMinimum() const { return m_nMin; }
    uint32_t getMaximum() const { return m_nMax; }

protected:
    void showValue();

    CUint8Parameter* m_pUint8;
    uint32_t m_nMin = 0;
    uint32_t m_nMax = 0;
};

// Two parameters written together with the same value; the first decides
// whether it is a change.
class CGuiDualUint8Parameter : public CGuiUint8Parameter {
public:
    CGuiDualUint8Parameter(CUint8Parameter* first, CUint8Parameter* second, const char* title);
    bool setValue(uint8_t value) override;

protected:
    CUint8Parameter* m_pSecond;
};

// The unsigned edit kinds whose limits are fixed when the edit is first
// made: a typed text is taken in the kind's radix up to its widest value.
class CGuiFixedUnsignedParameter : public CGuiEditParameter {
public:
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // False when the value is already held or the vote refused it.
    virtual bool setValue(uint32_t value) = 0;

protected:
    CGuiFixedUnsignedParameter(CParameter* parameter, const char* title, CBoolParameter* condition, int controlId,
                               eEdit_type type, int radix);
    // The edit's limits, read when the edit is made.
    virtual void getLimits(uint32_t limits[2]) const = 0;
    virtual uint32_t getWidest() const { return 0xFFFFFFFFu; }

private:
    eEdit_type m_type;
    int m_nRadix;
};

class CGuiUint32Parameter : public CGuiFixedUnsignedParameter {
public:
    static constexpr int CONTROL_ID = 40505;

    CGuiUint32Parameter(CUint32Parameter* parameter, const char* title);

    void updateData() override;
    void onPrint() override;

    bool setValue(uint32_t value) override;
    uint32_t getValue() const;

protected:
    void getLimits(uint32_t limits[2]) const override;

    CUint32Parameter* m_pUint32;
};

class CGuiBinaryUint8Parameter : public CGuiFixedUnsignedParameter {
public:
    static constexpr int CONTROL_ID = 40507;

    // `bits` 1 to 8 (kept within them).
    CGuiBinaryUint8Parameter(CUint8Parameter* parameter, const char* title, uint8_t bits, CBoolParameter* condition);

    void updateData() override;
    void onPrint() override;

    bool setValue(uint32_t value) override;
    uint8_t getValue() const;

protected:
    void getLimits(uint32_t limits[2]) const override;
    uint32_t getWidest() const override { return (1u << m_nBits) - 1u; }

    CUint8Parameter* m_pUint8;
    uint8_t m_nBits;
};

class CGuiBinaryUint32Parameter : public CGuiFixedUnsignedParameter {
public:
    static constexpr int CONTROL_ID = 40504;

    CGuiBinaryUint32Parameter(CUint32Parameter* parameter, const char* title);

    void updateData() override;
    void onPrint() override;

    bool setValue(uint32_t value) override;
    uint32_t getValue() const;

protected:
    void getLimits(uint32_t limits[2]) const override;

    CUint32Parameter* m_pUint32;
};

class CGuiFloatParameter : public CGuiEditParameter {
public:
    static constexpr int CONTROL_ID = 40509;

    CGuiFloatParameter(CFloatParameter* parameter, const char* title);

    // The unit written right of the edit (a static text, kept), or none.
    void setUnit(const char* unit) { m_pUnit = unit; }
    const char* getUnit() const { return m_pUnit; }

    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    void updateData() override;
    void onPrint() override;

    // Exact comparison with the value held.
    bool setValue(float value);
    float getValue() const;
    float getMinimum() const { return m_fMin; }
    float getMaximum() const { return m_fMax; }

protected:
    void showValue();
    // The value control's place less the unit's, at its right.
    RECT editRect() override;
    int unitWidth();

    float m_fMin = 0;
    float m_fMax = 0;
    CFloatParameter* m_pFloat;
    const char* m_pUnit = nullptr;
};

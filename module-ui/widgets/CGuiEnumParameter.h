// CGuiEnumParameter: one enumerated parameter as a drop-down that offers
// exactly the values whose trial write passes now, in enumeration order
// (subclasses: another order, a second parameter written with the first).
// A refresh repeats the trials and rebuilds the list only when an answer
// changed; a choice runs the write transaction and then shows the engine's
// value again, so a refused choice springs back.
#pragma once

#include "module-ui/widgets/CGuiComboParameter.h"

#include <cstdint>

class CEnumParameter;

class CGuiEnumParameter : public CGuiComboParameter {
public:
    static constexpr int CONTROL_ID = 40501;

    // `names` is indexed by value and must outlive the widget.
    CGuiEnumParameter(CEnumParameter* parameter, const char* title, const char* const* names,
                      CBoolParameter* condition);
    ~CGuiEnumParameter() override;

    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    bool HasDataChanged() override;
    void onPrint() override;

    // ---- the family's own operations, in slot order ----
    virtual bool setValue(int value);
    virtual bool Test(int value);
    void CreateData() override;
    int getCurrentId() override { return getValue(); }

    int getValue();
    bool isOffered(int value) const;

protected:
    // Trials value by value in the order given (`order` null: 0 to N - 1).
    void buildChoices(const int32_t* order);

    CEnumParameter* m_pEnum;
    const char* const* m_ppNames;
};

// The values listed in the order of a table: entry k is the value at position k.
class CGuiReorderEnumParameter : public CGuiEnumParameter {
public:
    CGuiReorderEnumParameter(CEnumParameter* parameter, const char* title, const char* const* names,
                             const int32_t* order, CBoolParameter* condition);
    void CreateData() override;

protected:
    const int32_t* m_pOrder;
};

// Two parameters (receive first, transmit second) written together with the
// same value; only the first decides whether a choice is a change.
class CGuiDualEnumParameter : public CGuiEnumParameter {
public:
    CGuiDualEnumParameter(CEnumParameter* first, CEnumParameter* second, const char* title, const char* const* names,
                          CBoolParameter* condition);
    bool setValue(int value) override;
    bool Test(int value) override;

protected:
    CEnumParameter* m_pSecond;
};

class CGuiDualReorderEnumParameter : public CGuiDualEnumParameter {
public:
    CGuiDualReorderEnumParameter(CEnumParameter* first, CEnumParameter* second, const char* title,
                                 const char* const* names, const int32_t* order, CBoolParameter* condition);
    void CreateData() override;

protected:
    const int32_t* m_pOrder;
};

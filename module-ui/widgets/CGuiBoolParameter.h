// CGuiBoolParameter: one boolean parameter as a two-entry drop-down (id 0
// false, 1 true) offering the values whose trial passes now; the dual form
// writes a second boolean with the first. Otherwise as the enumerated widget.
#pragma once

#include "module-ui/widgets/CGuiComboParameter.h"

class CGuiBoolParameter : public CGuiComboParameter {
public:
    static constexpr int CONTROL_ID = 40502;
    // {"OFF", "ON"}, for plain switches.
    static const char* const m_pStaticText[2];

    // `names` holds the name of false, then of true; it must outlive the widget.
    CGuiBoolParameter(CBoolParameter* parameter, const char* title, const char* const* names,
                      CBoolParameter* condition);
    ~CGuiBoolParameter() override;

    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    bool HasDataChanged() override;
    void onPrint() override;

    // ---- the family's own operations, in slot order ----
    virtual bool setValue(bool value);
    virtual bool Test(bool value);

    bool getValue();
    void CreateData() override;
    int getCurrentId() override { return getValue() ? 1 : 0; }

    bool isOffered(bool value) const { return wasOffered(value ? 1 : 0); }

protected:
    CBoolParameter* m_pBool;
    const char* const* m_ppNames;
};

class CGuiDualBoolParameter : public CGuiBoolParameter {
public:
    CGuiDualBoolParameter(CBoolParameter* first, CBoolParameter* second, const char* title, const char* const* names,
                          CBoolParameter* condition);
    bool setValue(bool value) override;
    bool Test(bool value) override;

protected:
    CBoolParameter* m_pSecond;
};

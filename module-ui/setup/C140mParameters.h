// The hierarchy sheets' network-type and high-rate choices, which keep the
// receiver and transmitter together on the 140M line (PDH at 140M) and in
// OTN: each writes its own and the other direction's settings in one
// transaction, and its trial makes exactly the writes a choice would, so the
// list offers what a choice would be granted. The network type applies its
// change on a worker of its own behind the please-wait box (popup 43012);
// its destructor joins the worker before anything else goes.
#pragma once

#include "engine/core/Thread.h"
#include "module-ui/widgets/CGuiEnumParameter.h"

#include <cstdint>

class CEnumParameter;

namespace rate140m {
constexpr int POPUP_ID = 43012;
constexpr int CLOSE_RESULT = 2;
}  // namespace rate140m

class C140mHiRateParameter : public CGuiReorderEnumParameter {
public:
    C140mHiRateParameter(CEnumParameter* ownHiRate, const char* title, const char* const* names,
                         CEnumParameter* otherLine, CEnumParameter* otherHiRate, const int32_t* order,
                         CBoolParameter* condition);
    ~C140mHiRateParameter() override = default;

    // False for the current value or a refusal (the list springs back).
    bool setValue(int value) override;
    bool Test(int value) override;

private:
    void writeChoice(int value);

    CEnumParameter* m_pOtherLine;
    CEnumParameter* m_pOtherHiRate;
};

class C140mSdhParameter : public CGuiEnumParameter, public CThread {
public:
    C140mSdhParameter(CEnumParameter* ownLine, const char* title, CEnumParameter* ownHiRate, CEnumParameter* otherLine,
                      CEnumParameter* otherHiRate, const char* const* names, CBoolParameter* condition);
    ~C140mSdhParameter() override;

    // Keeps the choice and shows the box that starts the worker; always true.
    bool setValue(int value) override;
    bool Test(int value) override;
    void Run(void* arg) override;
    bool isBusy() override { return IsRunning(); }

    int getRequested() const { return m_nRequested; }

private:
    // The writes of choosing line `r`, inside the open transaction.
    void writeChoice(int r);
    bool onLine140m(CEnumParameter* line, CEnumParameter* hiRate) const;

    CEnumParameter* m_pOwnHiRate;
    CEnumParameter* m_pOtherLine;
    CEnumParameter* m_pOtherHiRate;
    int m_nRequested = 0;
    LPARAM m_nCloseTag = 0;
    int m_nWindowId = 0;
    HWND m_hWindow = HWND_INVALID;
};

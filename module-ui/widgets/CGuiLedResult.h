// CGuiLedResult: an alarm as a lamp with its caption: lit while the alarm
// is on, blinking while it occurred earlier in the measurement (history),
// else dark; as a plain indicator (indicator only) it shows its second icon
// while on. CGuiDualLedResult adds a second lamp shown while its condition
// reads true when the window is made. The lamps are owned.
#pragma once

#include "module-ui/widgets/CGuiResult.h"

class CBoolResult;
class CVLEDControl;

class CGuiLedResult : public CGuiResult {
public:
    static constexpr int LED_ID = 23291;

    CGuiLedResult(CBoolParameter* condition, const char* title, CBoolResult* current, CBoolResult* history);
    ~CGuiLedResult() override;

    void setIndicatorOnly(bool on) { m_bIndicatorOnly = on; }
    CVLEDControl* getLed() const { return m_pLed; }

    int destroyWindow(int flag) override;
    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    void updateResult() override;
    void onPrint() override {}
    void onDraw(CDC*) override {}

protected:
    // 1 dark, 2 indicator on, 3 alarm on, 5 alarm earlier (blinking).
    int stateOf(CBoolResult* current, CBoolResult* history) const;

    CBoolResult* m_pCurrent;
    CBoolResult* m_pHistory;
    CVLEDControl* m_pLed;
    bool m_bIndicatorOnly = false;
};

class CGuiDualLedResult : public CGuiLedResult {
public:
    static constexpr int SECOND_LED_ID = 23292;

    CGuiDualLedResult(CBoolParameter* condition, const char* title, CBoolResult* current, CBoolResult* history,
                      CBoolParameter* secondCondition, CBoolResult* secondCurrent, CBoolResult* secondHistory);
    ~CGuiDualLedResult() override;

    CVLEDControl* getSecondLed() const { return m_pSecondLed; }

    int destroyWindow(int flag) override;
    int onCreateChild() override;
    void updateResult() override;

private:
    CBoolParameter* m_pSecondCondition;
    CBoolResult* m_pSecondCurrent;
    CBoolResult* m_pSecondHistory;
    CVLEDControl* m_pSecondLed;
};

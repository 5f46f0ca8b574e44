// CGuiSpacer: the arrow between two summary boxes of the Signal tab, up
// (towards the transmitter's line) or down, shown while its condition holds.
#pragma once

#include "module-ui/widgets/CGuiObject.h"

class CBoolParameter;

class CGuiSpacer : public CGuiObject {
public:
    static constexpr int HEIGHT = 13;

    CGuiSpacer(bool up, CBoolParameter* shownCondition);

    int onPaint(CDC* dc) override;
    bool IsValid() override;
    bool CanFocus() override { return false; }
    void updateData() override {}
    void onPrint() override {}

    bool isUp() const { return m_bUp; }

private:
    bool m_bUp;
    CBoolParameter* m_pShownCondition;
};

// CGuiLabel: a caption bar, light white on dark blue, centred; shown while
// its condition (if any) reads true.
#pragma once

#include "module-ui/widgets/CGuiObject.h"

class CBoolParameter;

class CGuiLabel : public CGuiObject {
public:
    CGuiLabel(const char* title, CBoolParameter* condition);

    int onPaint(CDC* dc) override;
    bool IsValid() override;
    bool CanFocus() override { return false; }
    void updateData() override {}
    CBoolParameter* getCondition() const { return m_pCondition; }

private:
    CBoolParameter* m_pCondition;
};

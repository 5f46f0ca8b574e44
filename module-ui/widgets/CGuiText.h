// CGuiText: a boxed, word-wrapped text, black on light white from the top
// of the box; shown while its condition (if any) reads the expected value.
#pragma once

#include "module-ui/widgets/CGuiObject.h"

class CBoolParameter;

class CGuiText : public CGuiObject {
public:
    CGuiText(const char* text, CBoolParameter* condition, bool expected);

    int onPaint(CDC* dc) override;
    bool IsValid() override;
    bool CanFocus() override { return false; }
    void updateData() override {}

private:
    CBoolParameter* m_pCondition;
    bool m_bExpected;
};

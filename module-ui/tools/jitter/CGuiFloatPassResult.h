// CGuiFloatPassResult: a float result whose value box shows the pass flag:
// green with black text while it passes, red with light-white text while it
// fails; an invalid or NaN value keeps the plain box.
#pragma once

#include "module-ui/widgets/CGuiTypedResults.h"

class CBoolResult;

class CGuiFloatPassResult : public CGuiFloatResult {
public:
    CGuiFloatPassResult(CBoolParameter* condition, const char* title, CFloatResult* value, CBoolResult* pass);
    ~CGuiFloatPassResult() override = default;

    void onDraw(CDC* dc) override;

    // A jitter page's result row in UI ("%.3f UI", the label 59 pixels
    // wide); null where the port has no such result (the row leaves it out).
    static CGuiFloatPassResult* jitterRow(const char* title, CFloatResult* value, CBoolResult* pass);

private:
    CBoolResult* m_pPass;
};

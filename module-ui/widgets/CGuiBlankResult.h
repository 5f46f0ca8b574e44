// CGuiBlankResult: an empty cell that only takes a column of its row, so
// the cells beside it keep their places; it draws and prints nothing.
#pragma once

#include "module-ui/widgets/CGuiResult.h"

class CGuiBlankResult : public CGuiResult {
public:
    explicit CGuiBlankResult(CBoolParameter* condition) : CGuiResult(condition, "", false) {}

    int onPaint(CDC*) override { return 0; }
    void onDraw(CDC*) override {}
    void onPrint() override {}
};

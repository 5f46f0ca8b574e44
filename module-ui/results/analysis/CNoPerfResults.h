// CNoPerfResults: the analysis tab's page while no analysis runs: one line
// of text in the middle of the page, nothing of the engine.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

class CNoPerfResults : public CGuiTabSheet {
public:
    static constexpr const char* TEXT = "No Performance results selected";

    CNoPerfResults();

    int onPaint(CDC* dc) override;
    bool CanFocus() override { return false; }
    void updateData() override {}
    void onPrint() override {}
};

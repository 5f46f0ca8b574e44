// CGuiBox: a framed summary box of the Signal tab: its title, one summary
// line that the box class draws, and a touch that opens the sheet of that
// layer above the current page. While its open condition reads false the
// box shows only its title, in grey, and ignores touches; while its shown-while
// condition reads false the grid gives it no window. It keeps no copy of a
// value: every paint reads the engine again.
#pragma once

#include "module-ui/widgets/CGuiObject.h"

class CBoolParameter;

class CGuiBox : public CGuiObject {
public:
    static constexpr int HEIGHT = 52;

    // Null conditions: always open, always shown.
    CGuiBox(const char* title, int pageId, CBoolParameter* openCondition, CBoolParameter* shownCondition);
    ~CGuiBox() override = default;

    int onLeftButtonDown(unsigned int flags, int x, int y) override;
    int onPaint(CDC* dc) override;
    bool IsValid() override;
    bool CanFocus() override;
    // Repaints, so the summary is read again.
    void updateData() override;
    // Boxes stay out of a page's text dump.
    void onPrint() override {}

    // ---- the box's own operation ----
    // One line centred in `rect`.
    virtual void drawSummary(CDC* dc, RECT* rect) = 0;

    int getPageId() const { return m_nPageId; }

protected:
    int m_nPageId;
    CBoolParameter* m_pOpenCondition;
    CBoolParameter* m_pShownCondition;
};

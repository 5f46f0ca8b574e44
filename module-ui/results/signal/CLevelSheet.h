// CLevelSheet: the received optical power of the port as a number in dBm
// and as a vertical bar between -30 dBm ("LOS") and +3 dBm ("SAT"). The
// 0.5 s timer repaints only the value and the bar, and only when the
// result's validity or value changed since they were drawn; a value that
// is not a number shows "NA" over an empty bar, once.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

class CDC;
class CFloatResult;

class CLevelSheet : public CGuiTabSheet {
public:
    static constexpr int TIMER_ID = 1033;
    static constexpr int PERIOD = 50;
    static constexpr float TOP = 3.0f, BOTTOM = -30.0f;

    explicit CLevelSheet(CFloatResult* level);
    ~CLevelSheet() override;

    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onTimer(int timerId) override;
    bool CanFocus() override { return false; }
    void updateData() override {}
    void onPrint() override {}

    // ---- the sheet's own operations, in slot order ----
    virtual void onDraw(CDC* dc);
    virtual void updateResult();

    // The value box's text as drawn last ("*", "NA" or the value).
    const char* getText() const { return m_szText; }
    // The value box and the bar, in client coordinates.
    static RECT valueRect();
    RECT barRect();

private:
    // Whether what the result holds now is what was drawn.
    bool drawnAsNow();

    bool m_bLastValid = false;
    float m_fLastValue = 0.0f;
    bool m_bLastNaN = false;
    CFloatResult* m_pLevel;
    char m_szText[16] = "";
};

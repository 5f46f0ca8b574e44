// CGuiDateParameter: a 32-bit setting holding seconds since the epoch, shown
// and edited as local date and time in six integer edits (year, month, day,
// hour, minute, second), right-aligned. Every change starts from the
// engine's value, so the other five fields stay as the engine holds them;
// mktime normalises impossible dates. A field outside its limits, a time
// mktime cannot make or one outside 0 .. 2^32 - 1 is refused and the
// engine's time is shown again.
#pragma once

#include "gui/framework/CEdit.h"
#include "module-ui/widgets/CGuiParameter.h"

#include <cstdint>

class CUint32Parameter;

class CGuiDateParameter : public CGuiParameter {
public:
    enum eField { MONTH, DAY, YEAR, HOUR, MINUTE, SECOND, FIELDS };
    static constexpr int FIRST_ID = 52;  // month 52 .. second 57
    static constexpr int YEAR_MIN = 1970;
    static constexpr int YEAR_MAX = 2105;

    CGuiDateParameter(CUint32Parameter* parameter, const char* title);
    ~CGuiDateParameter() override;

    int destroyWindow(int flag) override;
    int onDeleteChild(int deleteAll) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    void updateData() override;
    int onPaint(CDC* dc) override;

    CEdit* getEdit(eField field) const { return field >= 0 && field < FIELDS ? m_pEdits[field] : nullptr; }
    // The time for the field's typed value applied to the engine's time;
    // -1 when refused.
    int64_t timeFor(int field, const char* text) const;

protected:
    void showTime();

    CEdit* m_pEdits[FIELDS] = {};
    CUint32Parameter* m_pTime;
};

// CMeasurementSetup: the Measurements tab of the setup page: one column of
// the port's measurement timing (manual, for a duration, or from a start
// time for a duration). Rows follow the engine's validity; a slot whose
// engine object is not built stays null.
#pragma once

#include "module-ui/widgets/CConfigGridPage.h"

class CMeasurementSetup : public CConfigGridPage {
public:
    static constexpr int ROWS = 20;
    enum { MODE, START, START_TIME, DURATION, DURATION_NUMBER, UNITS, ANALYSIS };

    explicit CMeasurementSetup(int port);
    ~CMeasurementSetup() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
};

namespace measurementsetup {
// By engine value.
extern const char* const kTriggerMode[3];
extern const char* const kDurationUnit[4];
}  // namespace measurementsetup

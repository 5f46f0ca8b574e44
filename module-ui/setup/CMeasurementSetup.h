// CMeasurementSetup: the Measurements tab of the setup page: one column of
// the port's measurement timing (manual, for a duration, or from a start
// time for a duration) and of the error-performance evaluation that runs
// during it. Rows follow the engine's validity; a slot whose engine object
// is not built stays null. The level lists take the port's SDH or SONET
// naming when the sheet is built.
#pragma once

#include "module-ui/widgets/CConfigGridPage.h"

class CMeasurementSetup : public CConfigGridPage {
public:
    static constexpr int ROWS = 20;
    enum {
        MODE,
        START,
        START_TIME,
        DURATION,
        DURATION_NUMBER,
        UNITS,
        ANALYSIS,
        G821_ALLOC,
        PERF_TYPE,
        G826_TYPE,
        G826_ALLOC,
        G828_TYPE,
        G828_ALLOC,
        G829_TYPE,
        M2100_TYPE,
        M2100_ALLOC,
        M2100_BISO,
        M2101_TYPE,
        M2101_ALLOC,
        M2101_BISO
    };

    explicit CMeasurementSetup(int port);
    ~CMeasurementSetup() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
};

namespace measurementsetup {
// By engine value; the texts are the string table's.
extern const char* const kTriggerMode[3];
extern const char* const kDurationUnit[4];
}  // namespace measurementsetup

// The two grids of the APS timing sheet of one port: CApsTimingSetupGrid with
// the sensor, the switch limit, the gate time and repeat mode, and
// CApsTimingResultsGrid with the last, largest and smallest switch time
// (the last two in repeat mode only) and the verdict. The sensor names are
// the SONET ones when the port is in SONET mode as the grid is built, and
// stay so until it is built again. Each grid owns its widgets.
#pragma once

#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CGuiResultGrid.h"

#include <cstdint>

class CApsTimingSetupGrid : public CGuiObjectGrid {
public:
    static constexpr int ROWS = 5;
    static constexpr int SENSORS = 19;
    // The order in which the sensor list offers the values.
    static const int32_t nApsSensorOrder[SENSORS];

    explicit CApsTimingSetupGrid(int port);
    ~CApsTimingSetupGrid() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }
    // The name of a sensor value in one naming; null outside the table.
    static const char* sensorName(int value, bool sonet);

private:
    CGuiObject* m_pRows[ROWS];
    const char* m_pNames[SENSORS];
};

class CApsTimingResultsGrid : public CGuiResultGrid {
public:
    static constexpr int ROWS = 5;
    static constexpr int VERDICTS = 6;

    explicit CApsTimingResultsGrid(int port);
    ~CApsTimingResultsGrid() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
    const char* m_pVerdicts[VERDICTS];
    gal_pixel m_colours[VERDICTS];
};

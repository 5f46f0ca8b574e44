// The edition's alarm and error insertion box (dialog 43014): the port's
// alarm settings in the left half, its error settings in the right half.
// Each widget writes the engine as it is changed; "OK" only closes the box.
// Starting and stopping the insertion stays with the frame's commands.
#pragma once

#include "gui/framework/CSkinDialog.h"
#include "module-ui/widgets/CGuiObjectGrid.h"

class CGuiObject;

class CWexaInjectBox : public CSkinDialog {
public:
    static constexpr int DIALOG_ID = 43014;
    static constexpr unsigned long DIALOG_FLAGS = 0x3020;
    static constexpr int ALARM_GRID_ID = 90, ERROR_GRID_ID = 91;
    static constexpr int ALARM_ROWS = 13, ERROR_ROWS = 15;
    static constexpr int OK_ID = 1;

    explicit CWexaInjectBox(int port);
    ~CWexaInjectBox() override;

    // The grids' windows go first: the framework deletes the objects of the
    // children a window still has, and the grids are members.
    int destroyWindow(int erase) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    CGuiObjectGrid& getAlarmGrid() { return m_alarms; }
    CGuiObjectGrid& getErrorGrid() { return m_errors; }
    CGuiObject* getAlarmWidget(int i) const { return i >= 0 && i < ALARM_ROWS ? m_pAlarms[i] : nullptr; }
    CGuiObject* getErrorWidget(int i) const { return i >= 0 && i < ERROR_ROWS ? m_pErrors[i] : nullptr; }

    // The names the box offers for a rate value, null outside the list.
    static const char* rateName(int value);

private:
    CGuiObjectGrid m_alarms;
    CGuiObjectGrid m_errors;
    CGuiObject* m_pAlarms[ALARM_ROWS] = {};
    CGuiObject* m_pErrors[ERROR_ROWS] = {};
};

// CScanToolBox: the tool box of the jitter and wander pages, a Start and a
// Stop button in one place, one shown as the port's measurement switch reads.
#pragma once

#include "gui/framework/CToolBox.h"

class CBoolParameter;

class CScanToolBox : public CToolBox {
public:
    int createTools() override;
    int resetContent(int id) override;

protected:
    // The switch is looked up in `measures` on each read: the engine may
    // make it anew, or be gone, while the box is shown.
    CScanToolBox(const char* name, CWnd* target, CBoolParameter* const* measures, int port, int startId, int stopId);

private:
    CBoolParameter* const* m_ppMeasures;
    int m_nPort;
    int m_nStart;
    int m_nStop;
};

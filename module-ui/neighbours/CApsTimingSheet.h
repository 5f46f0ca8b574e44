// CApsTimingSheet: stand-in of the APS switch-time measurement sheet of one
// port, shown under the APS Tasks page's "APS Timing" tab: a black title
// band with the tab's title and "not built yet" under it. It reads nothing
// of the engine.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

class CApsTimingSheet : public CGuiTabSheet {
public:
    static constexpr int BAND_HEIGHT = 20;

    explicit CApsTimingSheet(int port);

    int onPaint(CDC* dc) override;
    bool CanFocus() override { return false; }
    void updateData() override {}

    int getPort() const { return m_nPort; }

private:
    int m_nPort;
};

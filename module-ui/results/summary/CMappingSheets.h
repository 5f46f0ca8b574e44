// CSdhMappingSheet, CSonetMappingSheet: the multiplex structure of one
// direction of a port as a tree of boxes, the path the configuration uses
// in dark yellow (MappingDiagram.h). They read the parameters on every
// paint and have no timer and no controls.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

// What both diagrams' sheets share: the port and direction they draw.
class CMappingSheet : public CGuiTabSheet {
public:
    bool CanFocus() override { return false; }
    void updateData() override {}

    bool isReceive() const { return m_bReceive; }
    int getPort() const { return m_nPort; }

protected:
    // Any port other than 0 is taken as 1.
    CMappingSheet(const char* name, int port, bool receive);

    bool m_bReceive;
    int m_nPort;
};

class CSdhMappingSheet : public CMappingSheet {
public:
    CSdhMappingSheet(int port, bool receive);
    int onPaint(CDC* dc) override;
};

class CSonetMappingSheet : public CMappingSheet {
public:
    CSonetMappingSheet(int port, bool receive);
    int onPaint(CDC* dc) override;
};

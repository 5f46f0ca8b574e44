// CSdhMappingSheet, CSonetMappingSheet: the multiplex structure of one
// direction of a port as a tree of boxes, the path the configuration uses
// in dark yellow (MappingDiagram.h). They read the parameters on every
// paint and have no timer and no controls.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

class CSdhMappingSheet : public CGuiTabSheet {
public:
    // Any port other than 0 is taken as 1.
    CSdhMappingSheet(int port, bool receive);
    int onPaint(CDC* dc) override;
    bool CanFocus() override { return false; }
    void updateData() override {}

    bool isReceive() const { return m_bReceive; }
    int getPort() const { return m_nPort; }

private:
    bool m_bReceive;
    int m_nPort;
};

class CSonetMappingSheet : public CGuiTabSheet {
public:
    CSonetMappingSheet(int port, bool receive);
    int onPaint(CDC* dc) override;
    bool CanFocus() override { return false; }
    void updateData() override {}

    bool isReceive() const { return m_bReceive; }
    int getPort() const { return m_nPort; }

private:
    bool m_bReceive;
    int m_nPort;
};

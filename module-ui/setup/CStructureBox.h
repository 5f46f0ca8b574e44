// The structure summary boxes of the Signal tab: the mapping and the
// selected channel of each valid level ("AU-4 VC12, 2.1.7.3"). Drawn and
// opened only while the direction's signal contains SDH.
#pragma once

#include "module-ui/setup/CGuiBox.h"

class CStructureBox : public CGuiBox {
public:
    static constexpr int SUMMARY_SIZE = 64;

    // Opens the structure diagram of the direction (41545 receive, 41544 transmit).
    CStructureBox(int port, bool rx, CBoolParameter* condition);
    CStructureBox(int port, bool rx, int pageId, CBoolParameter* condition);

    void drawSummary(CDC* dc, RECT* rect) override;
    // Into `dst` (`size` bytes, SUMMARY_SIZE for the whole text).
    static void getSummaryString(char* dst, int port, bool rx, size_t size);

protected:
    bool m_bRx;
    int m_nPort;
};

class CCoupledStructureBox : public CStructureBox {
public:
    explicit CCoupledStructureBox(int port);
};

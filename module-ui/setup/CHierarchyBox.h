// The hierarchy summary boxes of the Signal tab: the operating mode or the
// line and its rate of one direction, or of the coupled port.
#pragma once

#include "module-ui/setup/CGuiBox.h"

class CHierarchyBox : public CGuiBox {
public:
    // Room a summary needs, the end included (the longest is 20 characters).
    static constexpr int SUMMARY_SIZE = 48;

    CHierarchyBox(int port, bool receive);
    CHierarchyBox(int port, bool receive, int pageId);

    void drawSummary(CDC* dc, RECT* rect) override;

    // The summary of one direction into `out` (`size` bytes, SUMMARY_SIZE for the whole text); its length.
    static int getSummaryString(char* out, int port, bool receive, size_t size);

protected:
    int m_nPort;
    bool m_bReceive;
};

class CCoupledHierarchyBox : public CHierarchyBox {
public:
    explicit CCoupledHierarchyBox(int port);

    void drawSummary(CDC* dc, RECT* rect) override;

    // The coupled summary, from the receiver (never "Monitor only").
    static int getCoupledSummaryString(char* out, int port, size_t size);
};

// The payload summary boxes of the Signal tab: the low rate and the framing
// of its level ("2M,PCM31C"), or "Bulk" while the container is filled in
// bulk. Always drawn; a touch opens the payload sheet of the direction
// (41532 receive, 41531 transmit) or the coupled one (41533).
#pragma once

#include "module-ui/setup/CGuiBox.h"

class CPayloadBox : public CGuiBox {
public:
    static constexpr int SUMMARY_SIZE = 64;

    CPayloadBox(int port, bool rx, CBoolParameter* condition);
    CPayloadBox(int port, bool rx, int pageId, CBoolParameter* condition);

    void drawSummary(CDC* dc, RECT* rect) override;
    // Into `dst` (`size` bytes, SUMMARY_SIZE for the whole text).
    static void getSummaryString(char* dst, int port, bool rx, size_t size);

protected:
    bool m_bRx;
    int m_nPort;
};

class CCoupledPayloadBox : public CPayloadBox {
public:
    explicit CCoupledPayloadBox(int port);
};

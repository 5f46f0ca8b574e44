// The interface summary boxes of the Signal tab: the test port, and for an
// electrical PDH signal the connector ("BNC" or "Balanced").
#pragma once

#include "module-ui/setup/CGuiBox.h"

class CInterfaceRxBox : public CGuiBox {
public:
    static constexpr int SUMMARY_SIZE = 32;

    explicit CInterfaceRxBox(int port);
    void drawSummary(CDC* dc, RECT* rect) override;
    // Into `out` (`size` bytes, SUMMARY_SIZE for the whole text); the length.
    static int getSummaryString(char* out, int port, size_t size);

private:
    int m_nPort;
};

class CInterfaceTxBox : public CGuiBox {
public:
    static constexpr int SUMMARY_SIZE = CInterfaceRxBox::SUMMARY_SIZE;

    CInterfaceTxBox(int port, CBoolParameter* shownCondition);
    void drawSummary(CDC* dc, RECT* rect) override;
    static int getSummaryString(char* out, int port, size_t size);

private:
    int m_nPort;
};

class CInterfaceCoupledBox : public CGuiBox {
public:
    static constexpr int SUMMARY_SIZE = CInterfaceRxBox::SUMMARY_SIZE;

    explicit CInterfaceCoupledBox(int port);
    void drawSummary(CDC* dc, RECT* rect) override;
    // The transmitter's port and connector, the receiver's PDH flag.
    static int getSummaryString(char* out, int port, size_t size);

private:
    int m_nPort;
};

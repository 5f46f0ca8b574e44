// The pattern summary boxes of the Signal tab: the pattern and "Inv" when
// inverted ("2^15-1 Inv"), "In Service" while the receiver analyses no
// pattern, and both directions in the coupled box. Always drawn; a touch
// opens the pattern sheet (41542 receive, 41541 transmit, 41543 coupled).
#pragma once

#include "module-ui/setup/CGuiBox.h"

class CPatternBox : public CGuiBox {
public:
    static constexpr int SUMMARY_SIZE = 64;

    CPatternBox(int port, bool rx, CBoolParameter* condition);

    void drawSummary(CDC* dc, RECT* rect) override;
    // Into `dst` (`size` bytes, SUMMARY_SIZE for the whole text).
    static void getSummaryString(char* dst, int port, bool rx, size_t size);

protected:
    bool m_bRx;
    int m_nPort;
};

class CCoupledPatternBox : public CGuiBox {
public:
    static constexpr int SUMMARY_SIZE = 2 * CPatternBox::SUMMARY_SIZE;

    explicit CCoupledPatternBox(int port);

    void drawSummary(CDC* dc, RECT* rect) override;
    // Into `dst` (`size` bytes, SUMMARY_SIZE for the whole text).
    static void getSummaryString(char* dst, int port, size_t size);

private:
    int m_nPort;
};

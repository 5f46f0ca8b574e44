// CBrennBottomBar: the platform's bottom bar with the module's TX and RX
// buttons, which name the line rate of each direction of the current port
// (BrennRates.def). A tap on either refreshes both. User-interface thread.
#pragma once

#include "platform-ui/shell/bars/KestaBottomBar.h"

class CPushButton;

class CBrennBottomBar : public CKestaBottomBar {
public:
    static constexpr int IDC_TX = 40401;
    static constexpr int IDC_RX = 40402;

    explicit CBrennBottomBar(const char* name);
    ~CBrennBottomBar() override;

    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    // The platform's controls, then the TX (id below 0 or 40401) and RX
    // (below 0 or 40402) buttons. 0.
    int resetContent(int id) override;
    // The platform's controls and the two buttons: -1 when a button cannot
    // be made, else 0.
    int createTools() override;

    // A button's caption from the port's settings, pushed. 0.
    virtual int resetContent(bool rx, CPushButton* button);

    // The rate text of a direction of a port: empty (TX in monitor mode),
    // "Through" (TX in a thru mode), the rate's name, or "?" for a value
    // outside its table.
    static const char* rateText(bool rx, int port);
};

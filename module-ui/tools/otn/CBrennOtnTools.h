// The OTN Tools menu (41118) of a port: five skin buttons leading to the OTN
// overhead analyser and generator, the payload label, trace identifier and
// TCM pages. A press opens its page above the menu while the port's line the
// button needs is OTN, and does nothing at all otherwise. UI thread only.
#pragma once

#include "module-ui/widgets/CToolsMenuPage.h"

#include <cstddef>
#include <cstdint>

class CBrennOtnTools : public CToolsMenuPage {
public:
    enum ELine { kRx, kTx, kEither };
    struct SButton {
        int id;  // also the page it opens
        int row, column;
        const char* caption;
        uint16_t colour;  // RGB565
        ELine line;
    };
    static constexpr int BUTTONS = 5;

    CBrennOtnTools(const char* name, int port);

    int onCreateChild() override;
    // A press (code 0) of a button whose line is OTN goes to its page. 0.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int getTopNavigationText(char* buf, size_t size) override;
    static const SButton* buttons(size_t* count);
    // Whether the button's line is OTN on the port (current values).
    static bool lineAllows(const SButton& button, int port);
};

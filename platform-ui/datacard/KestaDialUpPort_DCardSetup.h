// CKestaDialUpPort_DCardSetup: the data card's port set-up tab on port 1005,
// one row "HSO Port". The field is tied to no setting: it shows empty and
// what is typed there is kept nowhere.
#pragma once

#include "platform-ui/iptools/KestaDialUpPort_Setup.h"

class CKestaDialUpPort_DCardSetup : public CKestaDialUpPort_Setup {
public:
    CKestaDialUpPort_DCardSetup(const char* name, int portId);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    static constexpr int IDC_HSO_PORT = 101;
};

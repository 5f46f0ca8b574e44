// CKestaDCardGPS_Status: the data card page's status sub-tab on port 1005.
// Its rows follow the device status (KestaDCardGPSStatusRows.def): the
// broadband rows with a data card, the GPS rows with a GPS receiver, none
// without a device; with a card in a program that has no dial-up port, a row
// that says so (the tool box then offers no Dial Up). Each maintain message
// refreshes the card's signal text and rebuilds the rows when a section came
// or went.
#pragma once

#include "client/KestaDataCard.h"
#include "platform-ui/datacard/KestaDCardGPS_Base.h"

class CKestaDCardGPS_Status : public CKestaDCardGPS_Base {
public:
    enum { IDC_BROADBAND = 101, IDC_SIGNAL, IDC_CONNECTION, IDC_GPS, IDC_NO_DIALUP = 110 };

    CKestaDCardGPS_Status(const char* name, int port);

    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;

    // The card's hardware and signal text, shared by every status tab.
    static char stHWInfo[KESTA_DCARD_INFO_SIZE];
};

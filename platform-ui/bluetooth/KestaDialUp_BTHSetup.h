// The IP tools page's two set-up tabs of the Bluetooth dial-up port 1004.
// CKestaDialUpNet_BTHSetup adds the provider box (the carrier presets of
// KestaBthDialUpPresets.def, then "Custom") to the dial-up network tab and
// applies the pairing again when a stored profile is loaded.
// CKestaDialUpPort_BTHSetup edits the phone's RFCOMM channel and address;
// it does not mark the profile modified. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaDialUpNet_Setup.h"
#include "platform-ui/iptools/KestaDialUpPort_Setup.h"

#include <string>

class CKestaDialUpNet_BTHSetup : public CKestaDialUpNet_Setup {
public:
    static constexpr int PRESETS = 5;
    // The packet-data dial string every preset uses.
    static constexpr const char* DIAL_STRING = "*99***1#";

    CKestaDialUpNet_BTHSetup(const char* caption, int port);

    CWnd* allocProviderBox() override;
    int onInitProviderBox(CWnd* box) override;
    int onProviderChange(int value, int* pModified, int* pRecreate) override;
    int onProfileChange(int* pModified, int* pRecreate) override;

    // The provider item the block shows: the first item whose name is the
    // block's provider name while its custom flag is 0, else 0 ("Custom").
    int providerValue() const;

    // Preset value (1 to PRESETS): its provider name, APN and user text.
    struct SPreset {
        std::string provider, apn, user;
    };
    static SPreset preset(int value);
};

class CKestaDialUpPort_BTHSetup : public CKestaDialUpPort_Setup {
public:
    enum { IDC_CHANNEL = 101, IDC_ADDRESS = 102 };
    // The RFCOMM channels a phone may offer.
    static constexpr int MAX_CHANNEL = 30;

    CKestaDialUpPort_BTHSetup(const char* caption, int port);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
};

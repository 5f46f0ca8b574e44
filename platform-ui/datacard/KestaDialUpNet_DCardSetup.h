// CKestaDialUpNet_DCardSetup: the data card's dial-up network set-up tab on
// port 1005. Below the profile box: the service provider
// (KestaDCardProviders.def), APN, user name and password, each stored into
// the profile's dial-up block at once (at most 63 characters, as typed).
// Choosing a provider writes its presets. A stored provider name that is
// not one of the carriers' (exact comparison) shows as the custom entry.
// The password is a masked edit and never logged.
//
// Without a profile the tab shows no rows and stores nothing. User-interface
// thread only.
#pragma once

#include "platform-ui/iptools/KestaDialUpNet_Setup.h"

class CKestaDialUpNet_DCardSetup : public CKestaDialUpNet_Setup {
public:
    CKestaDialUpNet_DCardSetup(const char* name, int portId);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The provider box is this tab's own row: the base's hook changes
    // nothing.
    int onProviderChange(int item, int* pModified, int* pRecreate) override;

    int getProviderIndex() const { return m_iProvider; }
    // The entry (1 to 7) of a stored provider name: its position among the
    // carriers, else the custom entry.
    static int providerIndexOf(const char* name);

    static constexpr int IDC_APN = 103;
    static constexpr int IDC_USER = 104;
    static constexpr int IDC_PASSWORD = 105;

private:
    int32_t m_iProvider = 7;
};

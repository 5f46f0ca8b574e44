// CKestaDialUpNet_Setup: the network set-up tab of a dial-up connection,
// the base of the Bluetooth and data-card tabs. A profile box over the
// port's network-setup profile, a provider box when a subclass gives one,
// then APN, user name, password and DNS (KestaDialUpSetupRows.def), each
// report stored into the profile's dial-up block at once. The password is
// shown masked and never logged.
//
// Without a network client or profile the tab has no block: no profile box,
// nothing read or written. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

#include <cstddef>

class CKestaProfile_NetSetup;
struct stIPC_DialUp_setup;

class CKestaDialUpNet_Setup : public CKestaIpTools_Base {
public:
    CKestaDialUpNet_Setup(const char* name, int portId);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // ---- the tab's operations, in slot order ----
    // Fills the provider box; 0.
    virtual int onInitProviderBox(CWnd* box);
    // A stored profile was loaded: the base asks for a rebuild, no mark.
    virtual int onProfileChange(int* pModified, int* pRecreate);
    // The provider box reported code: the base changes nothing.
    virtual int onProviderChange(int code, int* pModified, int* pRecreate);
    // The profile selector over the network-setup profile, or null.
    virtual CWnd* allocStoreBox(const char* title);
    // The provider selector; the base has none and no provider row.
    virtual CWnd* allocProviderBox() { return nullptr; }

    // The network set-up tab that holds this tab already shows the box of the
    // same profile on its own row: the tab then makes none of its own, which
    // would list "Profile" twice.
    int isProfileBoxAbove();

    CKestaProfile_NetSetup* getProfile() const { return m_pProfile; }
    stIPC_DialUp_setup* getDialUp() const { return m_pDialUp; }

    static constexpr int IDC_PROFILE = 101;
    static constexpr int IDC_PROVIDER = 102;

protected:
    // An edit's text on its change notification; 0, or -1 for another
    // notification or no text.
    int editedText(unsigned int id, unsigned int code, char* text, size_t size);
    // The end of a command: the profile marked modified when `modified`,
    // then the tab rebuilt (`recreate`) or refilled; 0.
    int endCommand(int modified, int recreate);

    CKestaProfile_NetSetup* const m_pProfile;  // borrowed, may be null
    stIPC_DialUp_setup* const m_pDialUp;       // the profile's block, or null
};

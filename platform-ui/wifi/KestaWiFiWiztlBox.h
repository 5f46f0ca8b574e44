// CKestaWiFiWiztlBox: the WiFi wizard's tool box. Two rows of WiFi buttons
// (Scan or Stop, Connect AP or Disconnect AP; KestaWiFiWizButtons.def) above
// the IP tools buttons, which move down a row and call the IP connection
// "Connect IP" and "Disconnect IP". Each WiFi button is shown while the
// owner page's question holds.
#pragma once

#include "platform-ui/iptools/KestaIptlBox.h"

class CKestaWiFiWizPage;

class CKestaWiFiWiztlBox : public CKestaIptlBox {
public:
    CKestaWiFiWiztlBox(const char* name, CKestaWiFiWizPage* owner);

    // -1 when a WiFi button cannot be made (those made stay).
    int createTools() override;
    int resetContent(int id) override;
    int isWithChildCtrl(int id, char* caption, size_t size) override;
    int getCommChildTop() override;

private:
    CKestaWiFiWizPage* m_pOwner;
};

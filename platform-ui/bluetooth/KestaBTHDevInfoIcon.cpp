#include "platform-ui/bluetooth/KestaBTHDevInfoIcon.h"

#include "client/KestaClient.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "client/KestaNetClient.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"

namespace {

struct SState {
    int ready, paired, connected, image;
};

const SState kStates[] = {
#define KESTA_BTH_ICON_STATE(ready, paired, connected, image) {ready, paired, connected, image},
#include "platform-ui/bluetooth/KestaDevInfoIconStates.def"
#undef KESTA_BTH_ICON_STATE
};

bool matches(int want, int value)
{
    return want < 0 || want == value;
}

int connectedOf(int port)
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
    return net && net->isNetConnected() ? 1 : 0;
}

}  // namespace

int CKestaBTHDevInfoIcon::iconIndexOf(int valid, int ready, int paired, int connected)
{
    if (!valid)
        return -1;
    for (const SState& s : kStates)
        if (matches(s.ready, ready ? 1 : 0) && matches(s.paired, paired ? 1 : 0) &&
            matches(s.connected, connected ? 1 : 0))
            return s.image;
    return -1;
}

int CKestaBTHDevInfoIcon::onGetPaintIconIndex()
{
    return iconIndexOf(m_bValid, m_bReady, m_bPaired, m_bConnected);
}

int CKestaBTHDevInfoIcon::onMaintain(int)
{
    CKestaClientOBJ_Bluetooth* client = CKestaBlueTooth_Base::bthClient();
    const int ready = client ? client->isDeviceReady() : 0;
    const int paired = client ? client->isDevicePaired() : 0;
    // Port 1006 counts only when it exists and 1004 is not connected.
    const int connected = connectedOf(1004) || connectedOf(1006);
    setStatus(ready, paired, connected);
    return 0;
}

int CKestaBTHDevInfoIcon::setStatus(int ready, int paired, int connected)
{
    ready = ready ? 1 : 0;
    paired = paired ? 1 : 0;
    connected = connected ? 1 : 0;
    if (m_bValid && ready == m_bReady && paired == m_bPaired && connected == m_bConnected)
        return 0;
    m_bReady = ready;
    m_bPaired = paired;
    m_bConnected = connected;
    m_bValid = 1;
    showOrRepaint(ready);
    return 0;
}

#include "platform-ui/bluetooth/KestaBlueTooth_Device.h"

#include "client/KestaClientOBJ_Bluetooth.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaChildUpdate.h"
#include "store/StoreWire.h"
#include "store/features/KestaBthHelpers.h"

#include <cstring>
#include <string>

namespace {

constexpr DWORD kStyle = 0x8000000;
constexpr DWORD kOverParent = 0x100;
constexpr gal_pixel kRed = 0xF800;

// The device status record.
constexpr int kKind = 12;
constexpr int kAddress = 16;
constexpr int kName = 36;
constexpr int kManufacturer = 292;
constexpr int kTextSize = 256;
constexpr int kUsb = 1;
constexpr int kPasscodeSize = 64;

struct SRow {
    int row;  // from 0
    const char* label;
    int id;
};
constexpr SRow kRows[] = {
    {0, "Status", CKestaBlueTooth_Device::IDC_STATUS},
    {1, "Type", CKestaBlueTooth_Device::IDC_TYPE},
    {2, "Name", CKestaBlueTooth_Device::IDC_NAME},
    {3, "Mac", CKestaBlueTooth_Device::IDC_MAC},
    {4, "Manufacturer", CKestaBlueTooth_Device::IDC_MANUFACTURER},
    {6, "Pairing Passcode", CKestaBlueTooth_Device::IDC_PASSCODE},
};
constexpr int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);

// A report's text field up to its zero, never past the field.
std::string fieldText(const unsigned char* at)
{
    const char* text = reinterpret_cast<const char*>(at);
    return std::string(text, strnlen(text, kTextSize));
}

}  // namespace

CKestaBlueTooth_Device::CKestaBlueTooth_Device(const char* caption, int port)
    : CKestaBlueTooth_Base(caption, port, 0, nullptr)
{
}

int CKestaBlueTooth_Device::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int R = g_stUIScheme.rowHeight;
    const int W = (rc.right - rc.left - 2 * R) / 2;
    const int lx = rc.left + R, vx = lx + W;
    const DWORD st = kStyle | (getWindowBkColor() == g_stUIScheme.transparentBkColor ? kOverParent : 0);
    _QUOR_CTRLDATA table[2 * kRowCount + 1] = {};
    for (int k = 0; k < kRowCount; ++k) {
        const int y = rc.top + R / 2 + kRows[k].row * R;
        table[2 * k] = {"quorstatic",   st,      lx,      y, W,      R, kRows[k].id + IDC_LABEL,
                        kRows[k].label, nullptr, nullptr, 0, nullptr};
        table[2 * k + 1] = {"quorstatic", st, vx, y, W, R, kRows[k].id, "", nullptr, nullptr, 0, nullptr};
    }
    table[2 * kRowCount] = {"quorstatic",
                            kStyle,
                            lx,
                            rc.bottom - 3 * R,
                            2 * W,
                            2 * R,
                            IDC_NODEVICE,
                            "No Bluetooth Device Detected!",
                            nullptr,
                            nullptr,
                            0,
                            nullptr};
    createChildWindows(2 * kRowCount + 1, table);
    setChildFgColor(IDC_PASSCODE, kRed, 1, 1);
    setChildBkColor(IDC_NODEVICE, kRed, 1, 1);
    if (g_stUIScheme.fonts[3])
        setChildFont(IDC_NODEVICE, g_stUIScheme.fonts[3]);
    return 0;
}

int CKestaBlueTooth_Device::onInitChild()
{
    CKestaClientOBJ_Bluetooth* client = getBthClient();
    if (!client)
        return 0;
    const int plugged = client->isDevicePlugged();
    if (plugged) {
        const unsigned char* status = client->getDeviceStatus();
        char passcode[kPasscodeSize] = "";
        client->getDeviceDefs(nullptr, passcode);
        kestaSetChildText(this, IDC_STATUS, "OK");
        kestaSetChildText(this, IDC_TYPE, qostore_get32(status + kKind) == kUsb ? "USB" : "N/A");
        kestaSetChildText(this, IDC_NAME, fieldText(status + kName).c_str());
        kestaSetChildText(this, IDC_MAC, _bth_bdaddr_to_str(status + kAddress));
        kestaSetChildText(this, IDC_MANUFACTURER, fieldText(status + kManufacturer).c_str());
        kestaSetChildText(this, IDC_PASSCODE, passcode);
    } else {
        for (int id = IDC_STATUS; id <= IDC_PASSCODE; ++id)
            kestaSetChildText(this, id, "");
    }
    // A tab not shown yet (just made) takes the state without a repaint:
    // the show command would see it hidden already.
    if (isWindowVisible(1))
        kestaShowChild(this, IDC_NODEVICE, plugged ? SW_HIDE : SW_SHOW);
    else if (CWnd* notice = getChild(IDC_NODEVICE))
        notice->markWindowVisible(!plugged);
    return 0;
}

int CKestaBlueTooth_Device::onMaintain(int)
{
    return onInitChild();
}

int CKestaBlueTooth_Device::onCommand(unsigned int, unsigned int, CWnd*)
{
    return 0;
}

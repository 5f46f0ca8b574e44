#include "platform-ui/datacard/KestaDCardGPS_Status.h"

#include "client/KestaClient.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "gui/scheme/UIScheme.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>
#include <vector>

char CKestaDCardGPS_Status::stHWInfo[KESTA_DCARD_INFO_SIZE] = {};

namespace {

constexpr int kPort = 1005;
constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kValueStyle = 0x8400000;
const char* const kDialUpCaption = "Dial Up";
const char* const kNoDialUpPort = "No dial-up port in this program";

struct SRow {
    int section;
    const char* const* caption;
    int id;
    int heading;
};
const SRow kRows[] = {
#define KESTA_DGPS_ROW(section, caption, id, heading) {section, &caption, id, heading},
#include "platform-ui/datacard/KestaDCardGPSStatusRows.def"
#undef KESTA_DGPS_ROW
};

int connected()
{
    return g_pKestaClient && g_pKestaClient->isNetConnected(kPort) ? 1 : 0;
}

}  // namespace

CKestaDCardGPS_Status::CKestaDCardGPS_Status(const char* name, int port) : CKestaDCardGPS_Base(name, port)
{
    std::memset(stHWInfo, 0, sizeof stHWInfo);
}

int CKestaDCardGPS_Status::onCreateChild()
{
    CKestaClientOBJ_DataGPS* client = getDataGPSClient();
    const int32_t* status = client ? client->getDeviceStatus() : nullptr;
    const bool card = status && status[1] != 0;
    const bool gps = status && status[2] != 0;
    const bool noDialUp = card && !hasDialUpPort();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left, half = width / 2;
    const int row = g_stUIScheme.rowHeight;
    int y = rc.top;
    std::vector<_QUOR_CTRLDATA> table;
    for (const SRow& r : kRows) {
        if ((r.section == 1 && !card) || (r.section == 2 && !gps) || (r.section == 3 && !noDialUp))
            continue;
        if (r.heading) {
            table.push_back(
                {"quorstatic", kLabelStyle, rc.left, y, width, row, r.id, *r.caption, nullptr, nullptr, 0, nullptr});
        } else {
            table.push_back(
                {"quorstatic", kLabelStyle, rc.left, y, half, row, 0, *r.caption, nullptr, nullptr, 0, nullptr});
            table.push_back({"quorstatic", kValueStyle, rc.left + half, y, width - half, row, r.id, "", nullptr,
                             nullptr, 0, nullptr});
        }
        y += row;
    }
    if (!table.empty())
        createChildWindows(static_cast<int>(table.size()), table.data());
    return 0;
}

int CKestaDCardGPS_Status::onInitChild()
{
    if (connected()) {
        setChildCaption(IDC_SIGNAL, "N/A");
        setChildCaption(IDC_CONNECTION, "Connected");
    } else {
        setChildCaption(IDC_SIGNAL, stHWInfo);
        setChildCaption(IDC_CONNECTION, "Not Connected");
    }
    if (getChild(IDC_NO_DIALUP))
        setChildCaption(IDC_NO_DIALUP, kNoDialUpPort);
    return 0;
}

int CKestaDCardGPS_Status::onMaintain(int)
{
    const bool card = isWithDCardDevice() != 0, gps = isWithGPSDevice() != 0;
    const bool noDialUp = card && !hasDialUpPort();
    const bool stale = card != (getChild(IDC_BROADBAND) != nullptr) || gps != (getChild(IDC_GPS) != nullptr) ||
                       noDialUp != (getChild(IDC_NO_DIALUP) != nullptr);
    std::memset(stHWInfo, 0, sizeof stHWInfo);
    CKestaClientOBJ_DataGPS* client = getDataGPSClient();
    if (client)
        qospec_datagps_readinfo(client->getDeviceStatus(), stHWInfo);
    if (stale)
        onRecreateChild(0);
    else
        onInitChild();
    return 0;
}

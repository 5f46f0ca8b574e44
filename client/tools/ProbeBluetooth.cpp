#include "client/tools/ProbeBluetooth.h"

#include "client/KestaClientOBJ_Bluetooth.h"
#include "client/KestaResultOBJ_BTHList.h"
#include "client/tools/ProbeClient.h"
#include "client/tools/ProbeFrame.h"
#include "store/StoreWire.h"
#include "store/features/KestaBthHelpers.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The device status record: ready word, interface kind, address, name,
// manufacturer.
constexpr int kReady = 8, kKind = 12, kAddress = 16, kName = 36, kManufacturer = 292, kText = 256;
// The pair result record: remote address, service count and index.
constexpr int kRemote = 36, kCount = 108, kIndex = 112;

std::string fieldText(const unsigned char* at, size_t width)
{
    const char* text = reinterpret_cast<const char*>(at);
    return std::string(text, strnlen(text, width));
}

void printStatus(CKestaClientOBJ_Bluetooth& bth)
{
    const unsigned char* s = bth.getDeviceStatus();
    std::printf("adapter: %s\n", bth.isDevicePlugged() ? "plugged" : "unplugged");
    std::printf("  ready %s\n", bth.isDeviceReady() ? "yes" : "no");
    std::printf("  kind %d\n", static_cast<int>(qostore_get32(s + kKind)));
    std::printf("  address %s\n", _bth_bdaddr_to_str(s + kAddress));
    std::printf("  name \"%s\"\n", fieldText(s + kName, kText).c_str());
    std::printf("  manufacturer \"%s\"\n", fieldText(s + kManufacturer, kText).c_str());
}

void printService(int index, const qo_sdpsrv_record& r)
{
    std::printf("service %d \"%s\"\n", index, r.srv_name().c_str());
    const int count = r.uuid_num() < 0 ? 0 : r.uuid_num() > 4 ? 4 : r.uuid_num();
    for (int k = 0; k < count; ++k)
        std::printf("  class %s\n", _bth_srvclass2str(r.uuids(k)));
    int channel = -1;
    const int dialup = _bthsrv_is_dialupsrv(&r, &channel);
    std::printf("  dial-up %s (channel %d)\n", dialup ? "yes" : "no", channel);
}

}  // namespace

int probeBluetooth(int seconds)
{
    CProbeClient root;
    CProbeFrame frame;
    stKestaClient_InitArgs args = {0, 0, nullptr, nullptr, nullptr};
    g_pKestaClient = &root;
    root.initOBJ(&args);
    auto* bth = dynamic_cast<CKestaClientOBJ_Bluetooth*>(root.getBthClientOBJ());
    int status = bth ? 0 : 1;
    if (!bth)
        std::printf("no Bluetooth client\n");
    frame.sendHeartbeat();
    const int ms = seconds * 1000;
    // Each status that changes the adapter, until it is gone.
    int32_t shownKind = -1, shownReady = -1;
    bool gone = false;
    while (bth && !gone) {
        if (!frame.pump(ms, [](const CProbeFrame::SArrival& a) { return a.type == 20500; })) {
            std::printf("no adapter status within %d s\n", seconds);
            status = 1;
            break;
        }
        const int32_t kind = qostore_get32(bth->getDeviceStatus() + kKind);
        const int32_t ready = qostore_get32(bth->getDeviceStatus() + kReady);
        if (kind == shownKind && ready == shownReady)
            continue;
        printStatus(*bth);
        shownKind = kind;
        shownReady = ready;
        gone = !bth->isDevicePlugged();
    }
    // The service records of the pair results, up to the last announced.
    bool last = false;
    while (bth && status == 0 && !last) {
        if (!frame.pump(ms, [](const CProbeFrame::SArrival& a) { return a.type == 20503; })) {
            std::printf("no pair result within %d s\n", seconds);
            status = 1;
            break;
        }
        const CProbeFrame::SArrival& a = frame.arrivals().back();
        if (a.payload.size() < KESTA_BTH_PAIR_SIZE)
            continue;
        const int32_t count = qostore_get32(a.payload.data() + kCount);
        const int32_t index = qostore_get32(a.payload.data() + kIndex);
        if (index == 0)
            std::printf("pair result: remote %s, %d services\n", _bth_bdaddr_to_str(a.payload.data() + kRemote),
                        static_cast<int>(count));
        const auto* record = reinterpret_cast<const qo_sdpsrv_record*>(bth->getPairRetOBJ()->getPairSrvRetData(index));
        if (record)
            printService(index, *record);
        last = index + 1 >= count;
    }
    root.cleanOBJ();
    g_pKestaClient = nullptr;
    return status;
}

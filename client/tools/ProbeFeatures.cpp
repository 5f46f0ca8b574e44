#include "client/tools/ProbeFeatures.h"

#include "base/kestacfg.h"
#include "client/ClientStore_base.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "client/KestaDataCard.h"
#include "client/KestaNetClient.h"
#include "client/tools/ProbeClient.h"
#include "store/KestaIpRecords.h"
#include "store/KestaRecords.h"
#include "store/KestaSampleStores.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

// A store control's answer: where the root client says.
class CProbeStoreClient : public CClientStore_base {
public:
    using CClientStore_base::CClientStore_base;
    int isStoreOnServer(int port, int type, sockaddr_in* address) override
    {
        return g_pKestaClient ? g_pKestaClient->isStoreOnServer(port, type, address) : 0;
    }
    int notifyStoreLoaded() override { return note("loaded"); }
    int notifyStoreSaved() override { return note("saved"); }
    int notifyStoreListed() override { return note("listed"); }
    int note(const char* what)
    {
        last = what;
        return 0;
    }
    std::string last;
};

void startRoot(CProbeClient& root)
{
    stKestaClient_InitArgs args = {0, 0, nullptr, nullptr, nullptr};
    g_pKestaClient = &root;
    root.initOBJ(&args);
}

std::string textOf(CStoreOBJ_base& sample)
{
    const auto* record = static_cast<const stKesta_sample_text*>(sample.getStoreBuffPtr());
    return std::string(record->text, strnlen(record->text, sizeof record->text));
}

}  // namespace

int probeStore(const std::string& name, const std::string& text)
{
    CProbeClient root;
    startRoot(root);
    int status = 1;
    {
        CKestaProfile_XmlSample sample;
        sample.initDefault();
        auto* record = static_cast<stKesta_sample_text*>(sample.getStoreBuffPtr());
        std::snprintf(record->text, sizeof record->text, "%s", text.c_str());
        record->length = static_cast<int32_t>(std::strlen(record->text));
        CProbeStoreClient client(&sample);
        client.saveStore(name.c_str());
        std::printf("save \"%s\": %s\n", name.c_str(),
                    client.last == "saved" ? "saved on the store service" : "failed");
        client.last.clear();
        client.listStore();
        std::printf("list:%s\n", client.last == "listed" ? "" : " failed");
        for (int i = 0; i < sample.getListSize(); ++i) {
            qostore_list_unit unit{};
            sample.getListUnit(i, &unit);
            std::printf("  %s\n", unit.name);
        }
        CKestaProfile_XmlSample loaded;
        CProbeStoreClient reader(&loaded);
        reader.loadStore(name.c_str());
        std::printf("load \"%s\": \"%s\" as \"%s\"\n", name.c_str(), textOf(loaded).c_str(), reader.getCurrentName());
        status = textOf(loaded) == record->text && name == reader.getCurrentName() ? 0 : 1;
    }
    root.cleanOBJ();
    g_pKestaClient = nullptr;
    return status;
}

int probeDataCard(const std::string& apn, const std::string& user, const std::string& password)
{
    CProbeClient root;
    startRoot(root);
    root.addNetClient(1005, 0);
    auto* client = dynamic_cast<CKestaClientOBJ_DataGPS*>(root.getDataGPSClientOBJ());
    CKestaNetClient* net = root.getNetClientOBJ(1005);
    int status = 1;
    if (client && net && net->getStoreOBJ_NetSetup()) {
        stIPC_DialUp_setup* setup = net->getStoreOBJ_NetSetup()->getPtr_DialUp();
        setup->set_apn(apn.c_str());
        setup->set_username(user.c_str());
        setup->set_password(password.c_str());
        const int type = qospec_datagps_detect(client->getDeviceStatus());
        client->detectDeviceStatus();
        char info[KESTA_DCARD_INFO_SIZE];
        qospec_datagps_readinfo(client->getDeviceStatus(), info);
        std::printf("card type: %d\n", type);
        std::printf("signal: %s\n", info);
        const int scripts = type ? client->genDialUpScripts(1005) : -1;
        std::printf("dial-up scripts: %s\n", scripts == 0 ? "written" : scripts == 1 ? "refused setup" : "none");
        if (scripts == 0) {
            std::printf("  %s/usr/etc/ppp/peers/dial-1005\n", kesta_fakeroot);
            std::printf("  %s/usr/etc/ppp/dial-chat-1005\n", kesta_fakeroot);
            std::ifstream chat(std::string(kesta_fakeroot) + "/usr/etc/ppp/dial-chat-1005");
            for (std::string line; std::getline(chat, line);)
                std::printf("    %s\n", line.c_str());
            status = 0;
        }
    }
    qospec_datagps_reset();
    root.cleanOBJ();
    g_pKestaClient = nullptr;
    return status;
}

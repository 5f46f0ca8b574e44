#include "store/iptools/IpTcpXml.h"

#include "store/KestaMxml.h"
#include "store/iptools/IpXmlParts.h"

#include <cinttypes>

namespace {

#define IP_DEFAULT(name, text) [[maybe_unused]] constexpr char name[] = text;
#include "store/iptools/IpDefaults.def"
#undef IP_DEFAULT

constexpr int32_t kTcpPort = 5001;
constexpr int32_t kTestTime = 3;

}  // namespace

int kestainit_iptools_tcpthrptset(stIPC_TCPTHRPT_setup* setup)
{
    if (!setup)
        return -1;
    setup->set_use_client(0);
    setup->set_server_locport(kTcpPort);
    setup->set_client_remhost(kIpTcpRemoteHost);
    setup->set_client_remport(kTcpPort);
    setup->set_client_testtime(kTestTime);
    return 0;
}

int mxml_loadsetup_iptcpthrpt_v1(mxml_node_t* node, stIPC_TCPTHRPT_setup* setup)
{
    mxml_node_t* e = setup ? kestamxml_find(node, "tcpthrptsetup") : nullptr;
    if (!e)
        return 0;
    stIPC_TCPTHRPT_setup& s = *setup;
    s = {};
    int client = 0;
    kestamxml_load_yesnosel(mxmlElementGetAttr(e, "use_client"), &client);
    s.set_use_client(client);
    s.set_server_locport(kestamxml_load_int(e, "server_locport", kTcpPort));
    const char* host = mxmlElementGetAttr(e, "client_remhost");
    s.set_client_remhost(host ? host : kIpTcpRemoteHost);
    s.set_client_remport(kestamxml_load_int(e, "client_remport", kTcpPort));
    s.set_client_testtime(kestamxml_load_int(e, "client_testtime", kTestTime));
    return 0;
}

int mxml_savesetup_iptcpthrpt(mxml_node_t* node, const stIPC_TCPTHRPT_setup* setup)
{
    mxml_node_t* e = setup && node ? ip_new(node, "tcpthrptsetup") : nullptr;
    if (!e)
        return -1;
    char text[8] = "";
    kestamxml_save_yesnosel(setup->use_client(), text);
    mxmlElementSetAttr(e, "use_client", text);
    mxmlElementSetAttrf(e, "server_locport", "%" PRIu32, static_cast<uint32_t>(setup->server_locport()));
    mxmlElementSetAttr(e, "client_remhost", setup->client_remhost().c_str());
    mxmlElementSetAttrf(e, "client_remport", "%" PRIu32, static_cast<uint32_t>(setup->client_remport()));
    mxmlElementSetAttrf(e, "client_testtime", "%" PRIu32, static_cast<uint32_t>(setup->client_testtime()));
    return 0;
}

int mxml_load_iptcpthrptresult_v1(mxml_node_t* node, stIPC_TCPTHRPT_result* result)
{
    if (result && kestamxml_find(node, "tcpthrptresult"))
        *result = {};
    return 0;
}

int mxml_save_iptcpthrptresult_v1(mxml_node_t* node, const stIPC_TCPTHRPT_result* result)
{
    return result && node && ip_new(node, "tcpthrptresult") ? 0 : -1;
}

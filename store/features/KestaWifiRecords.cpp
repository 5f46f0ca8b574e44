#include "store/features/KestaWifiRecords.h"

#include "store/KestaMxml.h"
#include "store/features/KestaWifiXml.h"
#include "store/iptools/IpHtml.h"

#include <cstring>

namespace {

constexpr int kSectionSize = 4;

}  // namespace

int CKestaProfile_WiFiScanSetup::onInitImpl()
{
    m_record = stIPC_WIFISCAN_setup();
    return 0;
}

int CKestaProfile_WiFiScanSetup::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)
{
    if (!data || !type || !*type || !version || !*version)
        return -1;
    if (std::strcmp(type, "wifiscansetup") != 0 || std::strcmp(version, "1.0") != 0)
        return -1;
    return mxml_load_scansetup_v1(data, &m_record);
}

int CKestaProfile_WiFiScanSetup::onSaveImpl(mxml_node_t* data, const char*)
{
    if (!data)
        return -1;
    mxmlElementSetAttr(data, "type", "wifiscansetup");
    mxmlElementSetAttr(data, "version", "1.0");
    return mxml_save_scansetup_v1(data, &m_record);
}

int CKestaProfile_NetSetup_wifi::onCleanOBJMembers()
{
    CKestaProfile_NetSetup::onCleanOBJMembers();
    m_portSet = stIPC_WIFICONN_setup();
    return 0;
}

int CKestaProfile_NetSetup_wifi::onInitImpl()
{
    const int ret = CKestaProfile_NetSetup::onInitImpl();
    m_portSet = stIPC_WIFICONN_setup();
    return ret;
}

int CKestaProfile_NetSetup_wifi::onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version)
{
    if (mxml_node_t* conn = kestamxml_find(data, "wificonn"))
        mxml_load_connsetup_v1(conn, &m_portSet);
    CKestaProfile_NetSetup::onLoadImpl(data, name, type, version);
    return 0;
}

int CKestaProfile_NetSetup_wifi::onSaveImpl(mxml_node_t* data, const char* name)
{
    mxml_node_t* conn = data ? mxmlNewElement(data, "wificonn") : nullptr;
    if (!conn || mxml_save_connsetup_v1(conn, &m_portSet) != 0)
        return -1;
    return CKestaProfile_NetSetup::onSaveImpl(data, name);
}

int CKestaProfile_NetSetup_wifi::getDocIndexTitle(char* out)
{
    if (out)
        out[0] = '\0';
    return -1;
}

int CKestaProfile_NetSetup_wifi::onDumpImpl_body(FILE*, const char*)
{
    return 0;
}

int CKestaResult_NetStat_wifi::onCleanOBJMembers()
{
    CKestaResult_NetStat::onCleanOBJMembers();
    m_portSetup = stIPC_WIFICONN_setup();
    m_portStat = stIPC_WIFICONN_result();
    return 0;
}

int CKestaResult_NetStat_wifi::onFillImpl_portsetup(CKestaProfile_NetSetup* profile)
{
    CKestaResult_NetStat::onFillImpl_portsetup(profile);
    if (auto* wifi = dynamic_cast<CKestaProfile_NetSetup_wifi*>(profile))
        m_portSetup = *wifi->getPtr_WiFiPortSet();
    return 0;
}

int CKestaResult_NetStat_wifi::onFillImpl_portresult(CKestaResult_NetStat* other)
{
    CKestaResult_NetStat::onFillImpl_portresult(other);
    if (auto* wifi = dynamic_cast<CKestaResult_NetStat_wifi*>(other))
        m_portStat = *wifi->getPtr_WiFiPortStat();
    return 0;
}

int CKestaResult_NetStat_wifi::onLoadImpl_portsetup(mxml_node_t* data, const char*, const char*)
{
    mxml_load_connsetup_v1(data, &m_portSetup);
    return 0;
}

int CKestaResult_NetStat_wifi::onLoadImpl_portresult(mxml_node_t* data, const char*, const char*)
{
    mxml_load_wificonnresult_v1(data, &m_portStat);
    return 0;
}

int CKestaResult_NetStat_wifi::onSaveImpl_portsetup(mxml_node_t* data, const char*)
{
    // A result is shared with others and never needs the key again: its
    // copy goes without it, as the PPPoE copy goes without the password.
    stIPC_WIFICONN_setup shared = m_portSetup;
    shared.set_enckey(nullptr);
    mxml_save_connsetup_v1(data, &shared);
    return 0;
}

int CKestaResult_NetStat_wifi::onSaveImpl_portresult(mxml_node_t* data, const char*)
{
    mxml_save_wificonnresult_v1(data, &m_portStat);
    return 0;
}

int CKestaResult_NetStat_wifi::onDumpImpl_body_portsetup(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kSectionSize, ip_html_anchor(anchor, "wificonnset"), "WiFi Connect Setup");
    html_dumpsetup_wificonn(&m_portSetup, out, anchor, kSectionSize);
    return 0;
}

int CKestaResult_NetStat_wifi::onDumpImpl_body_portresult(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kSectionSize, ip_html_anchor(anchor, "wificonnstat"), "WiFi Connect Status");
    html_dumpresult_wificonn(&m_portStat, out, anchor, kSectionSize);
    return 0;
}

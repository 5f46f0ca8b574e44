#include "store/iptools/KestaResult_IpArpWiz.h"

#include "store/iptools/IpArpWizHtml.h"
#include "store/iptools/IpArpWizXml.h"
#include "store/iptools/IpHtml.h"
#include "store/iptools/IpXmlParts.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>
#include <new>

namespace {

constexpr int kFontSize = 4;
constexpr char kTable[] = "arpwiz-result";

}  // namespace

CKestaResult_IpArpWiz::CKestaResult_IpArpWiz(int port) : CKestaResult_IpTools(port) {}

// clang-format off
int CKestaResult_IpArpWiz::getStoreType() { return 12103; }
// clang-format on

int CKestaResult_IpArpWiz::onCleanOBJMembers()
{
    CKestaResult_IpTools::onCleanOBJMembers();
    m_setup = {};
    m_pRecords.reset();
    m_iCapacity = m_iValid = 0;
    return 0;
}

int CKestaResult_IpArpWiz::resetArpRecords(int count)
{
    m_pRecords.reset();
    m_iCapacity = m_iValid = 0;
    if (count < 0 || count > KESTA_ARPWIZ_MAX_RECORDS)
        return 0;
    const int64_t capacity = count <= 3 ? 4 : (int64_t{count} / 4 + 1) * 4;
    // Value-initialised: every record zero.
    m_pRecords.reset(new (std::nothrow) stIPC_ARPWIZ_record[static_cast<size_t>(capacity)]());
    if (m_pRecords)
        m_iCapacity = static_cast<int32_t>(capacity);
    return 0;
}

stIPC_ARPWIZ_record* CKestaResult_IpArpWiz::getArpRecord(int index)
{
    return index >= 0 && index < m_iValid ? &m_pRecords[index] : nullptr;
}

int CKestaResult_IpArpWiz::addArpRecord(int index, const void* record)
{
    // A record outside the table is dropped, as the test tab expects.
    if (!record || index < 0 || index >= m_iCapacity)
        return 0;
    std::memcpy(m_pRecords[index].data(), record, stIPC_ARPWIZ_record::kSize);
    if (index >= m_iValid)
        m_iValid = index + 1;
    return 0;
}

int CKestaResult_IpArpWiz::setResult_meassetup(const void* setup)
{
    if (setup)
        std::memcpy(m_setup.data(), setup, stIPC_ARPWIZ_setup::kSize);
    return 0;
}

int CKestaResult_IpArpWiz::onLoadImpl_meassetup(mxml_node_t* data, const char*, const char*)
{
    mxml_load_arpreqsetup_v1(data, &m_setup);
    return 0;
}

int CKestaResult_IpArpWiz::onLoadImpl_measresult(mxml_node_t* data, const char*, const char*)
{
    mxml_node_t* e = kestamxml_find(data, kTable);
    if (!e)
        return -1;
    const int count = kestamxml_load_int(e, "result_num", 0);
    if (count < 0 || count > KESTA_ARPWIZ_MAX_RECORDS)
        return -1;
    resetArpRecords(count);
    if (!m_pRecords)
        return -1;
    for (int i = 0; i < count; ++i) {
        stIPC_ARPWIZ_record r;
        if (kesta_arp_load_record(e, i, &r) != 0)
            return -1;
        addArpRecord(i, r.data());
    }
    return 0;
}

int CKestaResult_IpArpWiz::onSaveImpl_meassetup(mxml_node_t* data, const char*)
{
    mxml_save_arpreqsetup_v1(data, &m_setup);
    return 0;
}

int CKestaResult_IpArpWiz::onSaveImpl_measresult(mxml_node_t* data, const char*)
{
    mxml_node_t* e = ip_new(data, kTable);
    if (!e)
        return -1;
    ip_set_int(e, "result_num", m_iValid);
    for (int i = 0; m_pRecords && i < m_iValid; ++i)
        if (kesta_arp_save_record(e, i, &m_pRecords[i]) != 0)
            return -1;
    return 0;
}

int CKestaResult_IpArpWiz::getDocTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLARPWizResult);
    return 0;
}

int CKestaResult_IpArpWiz::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLARPWizResultIndex);
    return 0;
}

int CKestaResult_IpArpWiz::onDumpImpl_index_meassetup(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "meassetup"), g_strDocIPTLARPWizSetup);
    return 0;
}

int CKestaResult_IpArpWiz::onDumpImpl_index_measresult(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "measresult"), g_strDocIPTLARPWizResult);
    return 0;
}

int CKestaResult_IpArpWiz::onDumpImpl_body_meassetup(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "meassetup"), g_strDocIPTLARPWizSetup);
    // The report never makes a status object of its own.
    CKestaResult_NetStat* status = getNetStatOBJ(0);
    html_dumpsetup_iparpwiz(&m_setup, status ? status->getPtr_IPv4() : nullptr, out, anchor, kFontSize);
    return 0;
}

int CKestaResult_IpArpWiz::onDumpImpl_body_measresult(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "measresult"), g_strDocIPTLARPWizResult);
    html_dumpresult_iparpwiz1(m_iValid, m_pRecords.get(), out, anchor, kFontSize);
    return 0;
}

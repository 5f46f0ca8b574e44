#include "store/features/KestaIptvRecords.h"

#include "store/KestaHtml.h"
#include "store/features/FeatureDocHtml.h"
#include "store/features/KestaIptvXml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

constexpr const char* kAnalysSetupType = "iptv-analys-setup";

int copyWhole(uint8_t* record, uint32_t size, const void* data, int length)
{
    if (data && length >= static_cast<int>(size))
        std::memcpy(record, data, size);
    return 0;
}

}  // namespace

int CKestaProfile_IpIPTV_Probe::onLoadImpl(mxml_node_t*, const char*, const char*, const char*)
{
    return 0;
}

int CKestaProfile_IpIPTV_Probe::onSaveImpl(mxml_node_t*, const char*)
{
    return 0;
}

int CKestaProfile_IpIPTV_Analys::onInitImpl()
{
    kestainit_iptvanalys_setup(&m_record);
    return 0;
}

int CKestaProfile_IpIPTV_Analys::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)
{
    if (!data || !type || !*type || !version || !*version)
        return -1;
    if (std::strcmp(type, kAnalysSetupType) != 0 || std::strcmp(version, "1.0") != 0)
        return -1;
    return mxml_load_iptvanalys_setup_v1(data, &m_record);
}

int CKestaProfile_IpIPTV_Analys::onSaveImpl(mxml_node_t* data, const char*)
{
    if (!data)
        return -1;
    mxmlElementSetAttr(data, "type", kAnalysSetupType);
    mxmlElementSetAttr(data, "version", "1.0");
    return mxml_save_iptvanalys_setup_v1(data, &m_record);
}

int CKestaResult_IpIPTV_Probe::onLoadImpl_meassetup(mxml_node_t* data, const char*, const char*)
{
    mxml_load_iptvprobe_setup_v1(data, &m_record);
    return 0;
}

int CKestaResult_IpIPTV_Probe::onLoadImpl_measresult(mxml_node_t* data, const char*, const char*)
{
    mxml_load_iptvprobe_result_v1(data, &m_record);
    return 0;
}

int CKestaResult_IpIPTV_Probe::onSaveImpl_meassetup(mxml_node_t* data, const char*)
{
    return mxml_save_iptvprobe_setup_v1(data, &m_record);
}

int CKestaResult_IpIPTV_Probe::onSaveImpl_measresult(mxml_node_t* data, const char*)
{
    return mxml_save_iptvprobe_result_v1(data, &m_record);
}

void CKestaResult_IpIPTV_Probe::onDumpSetupTable(FILE* out, const char* id, int size)
{
    html_dumpsetup_ipiptv_probe(&m_record, out, id, size);
}

void CKestaResult_IpIPTV_Probe::onDumpResultTable(FILE* out, const char* id, int size)
{
    html_dumpresult_ipiptv_probe(&m_record, out, id, size);
}

int CKestaResult_IpIPTV_Probe::addProbeReport(const void* data, int length)
{
    return copyWhole(m_record.data(), m_record.kSize, data, length);
}

int CKestaResult_IpIPTV_Probe::cleanTestResult()
{
    m_record = stIPC_IPTV_probe();
    return 0;
}

int CKestaResult_IpIPTV_Analys::onCleanOBJMembers()
{
    CKestaFeatureResult::onCleanOBJMembers();
    m_form = stIPTV_analys_result();
    return 0;
}

int CKestaResult_IpIPTV_Analys::setResult_meassetup(const void* setup)
{
    if (setup)
        std::memcpy(m_setup.data(), setup, stIPTV_analys_setup::kSize);
    return 0;
}

int CKestaResult_IpIPTV_Analys::onLoadImpl_meassetup(mxml_node_t* data, const char*, const char*)
{
    mxml_load_iptvanalys_setup_v1(data, &m_setup);
    return 0;
}

int CKestaResult_IpIPTV_Analys::onLoadImpl_measresult(mxml_node_t* data, const char*, const char*)
{
    mxml_load_iptvanalys_result_v1(data, &m_form);
    return 0;
}

int CKestaResult_IpIPTV_Analys::onSaveImpl_meassetup(mxml_node_t* data, const char*)
{
    return mxml_save_iptvanalys_setup_v1(data, &m_setup);
}

int CKestaResult_IpIPTV_Analys::onSaveImpl_measresult(mxml_node_t* data, const char*)
{
    if (mxml_save_iptvanalys_result_v1(data, &m_record) != 0)
        return -1;
    kesta_iptv_fill_result(&m_record, &m_form);
    return 0;
}

void CKestaResult_IpIPTV_Analys::onDumpSetupTable(FILE* out, const char* id, int size)
{
    html_dumpsetup_ipiptv_analys(&m_setup, out, id, size);
}

void CKestaResult_IpIPTV_Analys::onDumpResultTable(FILE* out, const char* id, int size)
{
    html_dumpresult_ipiptv_analys(&m_form, out, id, size);
}

int CKestaResult_IpIPTV_Analys::addAnalysReport(const void* data, int length)
{
    return copyWhole(m_record.data(), m_record.kSize, data, length);
}

int CKestaResult_IpIPTV_Analys::cleanTestResult()
{
    m_record = stIPC_IPTV_analys();
    m_form = stIPTV_analys_result();
    return 0;
}

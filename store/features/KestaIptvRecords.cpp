#include "store/features/KestaIptvRecords.h"

#include <cstring>

namespace {

int copyWhole(uint8_t* record, uint32_t size, const void* data, int length)
{
    if (data && length >= static_cast<int>(size))
        std::memcpy(record, data, size);
    return 0;
}

}  // namespace

int CKestaResult_IpIPTV_Probe::addProbeReport(const void* data, int length)
{
    return copyWhole(m_record.data(), m_record.kSize, data, length);
}

int CKestaResult_IpIPTV_Analys::addAnalysReport(const void* data, int length)
{
    return copyWhole(m_record.data(), m_record.kSize, data, length);
}

int CKestaResult_IpIPTV_Analys::onCleanOBJMembers()
{
    CKestaFeatureResult::onCleanOBJMembers();
    m_form = stIPTV_analys_result();
    return 0;
}

#include "store/KestaIpRecords.h"

#include <cstring>
#include <new>

CKestaResult_IpArpWiz::~CKestaResult_IpArpWiz()
{
    delete[] m_pRecords;
}

int CKestaResult_IpArpWiz::onCleanOBJMembers()
{
    CKestaStore_Result::onCleanOBJMembers();
    resetArpRecords(0);
    return 0;
}

int CKestaResult_IpArpWiz::resetArpRecords(int count)
{
    delete[] m_pRecords;
    m_pRecords = nullptr;
    m_iCount = m_iValid = 0;
    if (count < 1 || count > 65536)
        return 0;
    m_pRecords = new (std::nothrow) unsigned char[static_cast<size_t>(count) * KESTA_ARPWIZ_RECORD_SIZE]();
    m_iCount = m_pRecords ? count : 0;
    return 0;
}

void* CKestaResult_IpArpWiz::getArpRecord(int index)
{
    return index >= 0 && index < m_iValid ? m_pRecords + static_cast<size_t>(index) * KESTA_ARPWIZ_RECORD_SIZE
                                          : nullptr;
}

int CKestaResult_IpArpWiz::addArpRecord(int index, const void* record)
{
    if (!record || index < 0 || index >= m_iCount)
        return -1;
    std::memcpy(m_pRecords + static_cast<size_t>(index) * KESTA_ARPWIZ_RECORD_SIZE, record, KESTA_ARPWIZ_RECORD_SIZE);
    if (index >= m_iValid)
        m_iValid = index + 1;
    return 0;
}

int CKestaResult_DarAdaDisc::onCleanOBJMembers()
{
    CKestaStore_Result::onCleanOBJMembers();
    cleanTestResult();
    return 0;
}

int CKestaResult_DarAdaDisc::cleanTestResult()
{
    std::memset(m_discover, 0, sizeof m_discover);
    m_ethStat = {};
    return 0;
}

int CKestaResult_DarAdaDisc::addDiscoverReport(const void* data, int size)
{
    if (data && size > 0)
        std::memcpy(m_discover, data,
                    static_cast<size_t>(size < KESTA_DARADA_REPORT_SIZE ? size : KESTA_DARADA_REPORT_SIZE));
    return 0;
}

int CKestaResult_DarAdaDisc::addEthStatReport(const void* data, int size)
{
    if (data && size >= static_cast<int>(sizeof m_ethStat))
        std::memcpy(m_ethStat.data(), data, sizeof m_ethStat);
    return 0;
}

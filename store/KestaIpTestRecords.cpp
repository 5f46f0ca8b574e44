#include "store/KestaIpRecords.h"

#include <cstring>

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

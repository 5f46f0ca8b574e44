#include "platform-ui/shell/bars/KestaPowerInfoIcon.h"

#include "client/KestaClient.h"

int CKestaPowerInfoIcon::onGetPaintIconIndex()
{
    if (!m_bStatus)
        return -1;
    int row = -1;
    switch (m_iLevel) {
    case 100: row = 0; break;
    case 75: row = 2; break;
    case 50: row = 4; break;
    case 25: row = 6; break;
    case 10: row = 8; break;
    case 0: row = 10; break;
    default: return -1;
    }
    if (!m_bOnAC)
        return row + 1;
    return m_bWithBattery ? row : 0;
}

int CKestaPowerInfoIcon::updateStatus(const stIPC_powerstat_status* record)
{
    if (!record && g_pKestaClient)
        record = g_pKestaClient->getGlobalStatus_power();
    if (!record || (record->info(0) == 0 && record->info(1) == 0))
        return 0;
    int percent = 0;
    if (record->fully_charged())
        percent = 100;
    else if (record->full_capacity() <= 0)
        percent = 0;
    else if (record->remain_capacity() >= record->full_capacity())
        percent = 100;
    else
        percent = static_cast<int>(static_cast<int64_t>(record->remain_capacity()) * 100 / record->full_capacity());
    setStatus(record->ac_present() ? 1 : 0, record->battery_present() ? 1 : 0, record->fully_charged() ? 1 : 0,
              percent);
    return 1;
}

int CKestaPowerInfoIcon::setStatus(int onAC, int withBattery, int fullyCharged, int percent)
{
    const int level = percent > 99    ? 100
                      : percent >= 70 ? 75
                      : percent >= 40 ? 50
                      : percent >= 20 ? 25
                      : percent >= 8  ? 10
                                      : 0;
    if (m_bStatus && onAC == m_bOnAC && withBattery == m_bWithBattery && fullyCharged == m_bFullyCharged &&
        level == m_iLevel)
        return 0;
    m_bStatus = 1;
    m_bOnAC = onAC;
    m_bWithBattery = withBattery;
    m_bFullyCharged = fullyCharged;
    m_iLevel = level;
    invalidateRect(nullptr, 1, 0);
    return 0;
}

#include "platform-ui/shell/bars/KestaStorageInfoIcon.h"

#include "client/KestaClient.h"

int CKestaStorageInfoIcon::onGetPaintIconIndex()
{
    if (!m_bStatusSet)
        return -1;
    return m_iLevel / 25 * 2 + (m_iFlag ? 1 : 0);
}

int CKestaStorageInfoIcon::updateStatus()
{
    const int32_t* chassis = g_pKestaClient ? g_pKestaClient->getGlobalStatus_lumospec() : nullptr;
    return setStatus(chassis ? chassis[4] : 0, chassis ? chassis[5] : 0);
}

int CKestaStorageInfoIcon::setStatus(int percent, int flag)
{
    const int level = percent >= 75 ? 75 : percent >= 50 ? 50 : percent >= 25 ? 25 : 0;
    const int on = flag ? 1 : 0;
    if (m_bStatusSet && level == m_iLevel && on == m_iFlag)
        return 0;
    m_bStatusSet = 1;
    m_iLevel = level;
    m_iFlag = on;
    invalidateRect(nullptr, 1, 0);
    return 0;
}

#include "client/KestaClientOBJ_LumoPortSet.h"

#include "base/qolog.h"
#include "client/KestaClientOBJ_LumoBoard.h"
#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/LumoBoardRes.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <ctime>

int32_t CKestaClientOBJ_LumoPortSet::LUMOPORTSET_DBGLEVEL = -1;

CKestaClientOBJ_LumoPortSet::CKestaClientOBJ_LumoPortSet(CKestaClientOBJ_LumoBoard* board, int index)
    : CKestaClientOBJ_base(0), m_pBoard(board), m_iIndex(index)
{
}

int CKestaClientOBJ_LumoPortSet::onInitOBJ(const void* init)
{
    CKestaClientOBJ_base::onInitOBJ(init);
    if (m_pBoard && m_pBoard->getLumoPanelOBJ())
        m_pLock = m_pBoard->getLumoPanelOBJ()->getLockPtr_PortSet(m_pBoard->getBoardIndex(), m_iIndex);
    if (init)
        m_pRes = static_cast<unsigned char*>(const_cast<void*>(init));
    return 0;
}

int CKestaClientOBJ_LumoPortSet::getAppIndex(int* index)
{
    if (index)
        *index = -1;
    if (!m_pRes)
        return -1;
    if (index)
        *index = static_cast<int32_t>(lumo_res_get32(m_pRes, LUMO_PORTSETRES_APPINDEX));
    return 0;
}

int CKestaClientOBJ_LumoPortSet::setAppIndex(int index)
{
    if (!m_pRes)
        return -1;
    lumo_res_put32(m_pRes, LUMO_PORTSETRES_APPINDEX, static_cast<uint32_t>(index));
    return 0;
}

const char* CKestaClientOBJ_LumoPortSet::getPortSet_LocStr()
{
    m_strLoc[0] = '\0';
    if (m_pBoard)
        std::snprintf(m_strLoc, sizeof m_strLoc, "%s-%d", m_pBoard->getBoard_LocStr(), m_iIndex + 1);
    return m_strLoc;
}

const char* CKestaClientOBJ_LumoPortSet::getPortSet_RateStr()
{
    m_strRate[0] = '\0';
    if (m_pRes) {
        std::memcpy(m_strRate, m_pRes + LUMO_PORTSETRES_RATE, 16);
        m_strRate[16] = '\0';
    }
    return m_strRate;
}

int CKestaClientOBJ_LumoPortSet::getPortSet_StatType()
{
    return m_pRes ? lumo_res_get16(m_pRes, LUMO_PORTSETRES_STATTYPE) : 0;
}

const char* CKestaClientOBJ_LumoPortSet::getPortSet_StatStr()
{
    // Outside 1 to 7 the text is empty in every language.
    const char* const texts[] = {"",
                                 g_strAppStat_progress,
                                 g_strAppStat_progress_err,
                                 g_strAppStat_progress_alm,
                                 g_strAppStat_complete,
                                 g_strAppStat_complete_err,
                                 g_strAppStat_complete_alm,
                                 g_strAppStat_idle};
    const int type = getPortSet_StatType();
    std::snprintf(m_strStat, sizeof m_strStat, "%s", type >= 1 && type <= 7 ? texts[type] : "");
    return m_strStat;
}

const char* CKestaClientOBJ_LumoPortSet::getPortSet_StatSTStr()
{
    m_strST[0] = '\0';
    if (m_pRes && m_pRes[LUMO_PORTSETRES_ST_FLAG]) {
        const time_t start = static_cast<time_t>(static_cast<int32_t>(lumo_res_get32(m_pRes, LUMO_PORTSETRES_ST)));
        tm local{};
        if (localtime_r(&start, &local))
            std::snprintf(m_strST, sizeof m_strST, "%.4d-%.2d-%.2d %.2d:%.2d:%.2d", local.tm_year + 1900,
                          local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    }
    return m_strST;
}

const char* CKestaClientOBJ_LumoPortSet::getPortSet_StatETStr()
{
    m_strET[0] = '\0';
    if (m_pRes && m_pRes[LUMO_PORTSETRES_ET_FLAG]) {
        uint32_t s = lumo_res_get32(m_pRes, LUMO_PORTSETRES_ET);
        const unsigned years = s / 31536000u;
        s %= 31536000u;
        const unsigned months = s / 2592000u;
        s %= 2592000u;
        const unsigned days = s / 86400u;
        s %= 86400u;
        std::snprintf(m_strET, sizeof m_strET, "%.2u-%.2u-%.2u %.2u:%.2u:%.2u", years, months, days, s / 3600u,
                      s / 60u % 60u, s % 60u);
    }
    return m_strET;
}

unsigned char* CKestaClientOBJ_LumoPortSet::getPortSet_HealthCheckPtr()
{
    return m_pRes ? m_pRes + LUMO_PORTSETRES_HEALTH : nullptr;
}

int CKestaClientOBJ_LumoPortSet::setResetCause(int cause)
{
    if (!m_pRes)
        return -1;
    lumo_res_put32(m_pRes, LUMO_PORTSETRES_RESETCAUSE, static_cast<uint32_t>(cause));
    return 0;
}

int CKestaClientOBJ_LumoPortSet::addHealthCheck()
{
    if (!m_pRes)
        return -1;
    lumo_res_put32(m_pRes, LUMO_PORTSETRES_HEALTH, lumo_res_get32(m_pRes, LUMO_PORTSETRES_HEALTH) + 1u);
    return 0;
}

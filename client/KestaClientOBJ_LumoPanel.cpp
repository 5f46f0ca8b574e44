#include "client/KestaClientOBJ_LumoPanel.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/LumoBoardRes.h"

#include <cstdlib>
#include <cstring>

int32_t CKestaClientOBJ_LumoPanel::LUMOPANEL_DBGLEVEL = -1;

namespace {

constexpr int kPanelReportSize = 268;
constexpr int kBoardReportSize = 8 + LUMO_BOARDRES_SIZE;

}  // namespace

CKestaClientOBJ_LumoPanel* lumo_panel_client()
{
    return dynamic_cast<CKestaClientOBJ_LumoPanel*>(g_pLumoClientPanel);
}

CKestaClientOBJ_LumoPanel::CKestaClientOBJ_LumoPanel() : CKestaClientOBJ_base(0)
{
    LUMOPANEL_DBGLEVEL = quorlog_str2level(std::getenv("LUMOPANEL_DBGLEVEL"));
    CKestaClientOBJ_LumoBoard::LUMOBOARD_DBGLEVEL = quorlog_str2level(std::getenv("LUMOBOARD_DBGLEVEL"));
    CKestaClientOBJ_LumoPortSet::LUMOPORTSET_DBGLEVEL = quorlog_str2level(std::getenv("LUMOPORTSET_DBGLEVEL"));
}

CKestaClientOBJ_LumoPanel::~CKestaClientOBJ_LumoPanel()
{
    for (auto*& b : m_ppBoards)
        cleanSubOBJ(&b);
    if (m_pRes)
        detachPanelRes(m_pRes);
}

int CKestaClientOBJ_LumoPanel::onInitOBJ(const void* init)
{
    CKestaClientOBJ_base::onInitOBJ(init);
    if (!m_pRes)
        m_pRes = static_cast<unsigned char*>(attachPanelRes());
    if (m_pRes)
        onInitPanelRes();
    for (int slot = 0; slot < LUMO_BOARD_NUMBER; ++slot)
        recreateSubOBJ_Board(slot);
    return 0;
}

int CKestaClientOBJ_LumoPanel::onCleanOBJ()
{
    for (int slot = LUMO_BOARD_NUMBER - 1; slot >= 0; --slot)
        cleanSubOBJ(&m_ppBoards[slot]);
    if (m_pRes) {
        detachPanelRes(m_pRes);
        m_pRes = nullptr;
    }
    return 0;
}

void* CKestaClientOBJ_LumoPanel::attachPanelRes()
{
    void* addr = lumo_panelres_shmat();
    quorlog(LUMOPANEL_DBGLEVEL, "Lumo panel resource memory(slave) have been attached to %p!", addr);
    return addr;
}

void CKestaClientOBJ_LumoPanel::detachPanelRes(void* resource)
{
    lumo_panelres_shmdt(resource);
}

int CKestaClientOBJ_LumoPanel::onInitPanelRes()
{
    return 0;
}

CKestaClientOBJ_LumoBoard* CKestaClientOBJ_LumoPanel::allocSubOBJ_Board(int type, int slot)
{
    switch (type) {
#define LUMO_BOARD_TYPE(Type, Name) \
    case Type:                      \
        return new CKestaClientOBJ_LumoBoard_##Name(this, slot);
#include "client/LumoBoards.def"
#undef LUMO_BOARD_TYPE
    default: return nullptr;
    }
}

int CKestaClientOBJ_LumoPanel::recreateSubOBJ_Board(int slot)
{
    if (slot < 0 || slot >= 64)
        return -1;
    if (m_ppBoards[slot]) {
        quorlog(LUMOPANEL_DBGLEVEL, "clean old board object(index=%d)", slot);
        cleanSubOBJ(&m_ppBoards[slot]);
    }
    if (!m_pRes)
        return -1;
    if (slot >= LUMO_BOARD_NUMBER)
        return 0;
    unsigned char* record = lumo_panelres_board(m_pRes, slot);
    m_ppBoards[slot] = allocSubOBJ_Board(static_cast<int32_t>(lumo_res_get32(record, LUMO_BOARDRES_TYPE)), slot);
    if (m_ppBoards[slot]) {
        quorlog(LUMOPANEL_DBGLEVEL, "init new board object(index=%d)", slot);
        m_ppBoards[slot]->initOBJ(record);
    }
    return 0;
}

CKestaClientOBJ_LumoBoard* CKestaClientOBJ_LumoPanel::getSubOBJ_Board(int slot) const
{
    return slot >= 0 && slot < 64 ? m_ppBoards[slot] : nullptr;
}

CKestaClientOBJ_LumoPortSet* CKestaClientOBJ_LumoPanel::getSubOBJ_PortSet(int slot, int index) const
{
    CKestaClientOBJ_LumoBoard* board = getSubOBJ_Board(slot);
    return board ? board->getSubOBJ_PortSet(index) : nullptr;
}

int CKestaClientOBJ_LumoPanel::isWithBoard(int slot, int* type) const
{
    CKestaClientOBJ_LumoBoard* board = getSubOBJ_Board(slot);
    const int t = board ? board->getBoardType(nullptr) : 0;
    if (type)
        *type = t;
    return t != 0 ? 1 : 0;
}

int CKestaClientOBJ_LumoPanel::isPanelResValid() const
{
    return m_pRes && lumo_res_get32(m_pRes, LUMO_PANELRES_VALID) != 0 ? 1 : 0;
}

int CKestaClientOBJ_LumoPanel::isBoardResValid(int slot, int* type, char* serial) const
{
    if (type)
        *type = 0;
    if (!m_pRes || slot < 0 || slot >= LUMO_BOARD_NUMBER)
        return 0;
    const unsigned char* record = lumo_panelres_board(m_pRes, slot);
    if (lumo_res_get32(record, LUMO_BOARDRES_PRESENT) == 0)
        return 0;
    if (type)
        *type = static_cast<int32_t>(lumo_res_get32(record, LUMO_BOARDRES_TYPE));
    if (serial) {
        std::memcpy(serial, record + LUMO_BOARDRES_SN, LUMO_SN_SIZE);
        serial[LUMO_SN_SIZE] = '\0';
    }
    return 1;
}

int CKestaClientOBJ_LumoPanel::setBoardResValid(int, int slot)
{
    if (!m_pRes || slot < 0 || slot >= LUMO_BOARD_NUMBER)
        return -1;
    unsigned char* record = lumo_panelres_board(m_pRes, slot);
    record[LUMO_BOARDRES_SN] = '\0';
    lumo_res_put32(record, LUMO_BOARDRES_TYPE, 0);
    recreateSubOBJ_Board(slot);
    return 0;
}

void* CKestaClientOBJ_LumoPanel::getLockPtr_Panel() const
{
    return m_pRes ? m_pRes + LUMO_PANELRES_LOCK_PANEL : nullptr;
}

void* CKestaClientOBJ_LumoPanel::getLockPtr_Board(int slot) const
{
    if (!m_pRes || slot < 0 || slot >= LUMO_BOARD_NUMBER)
        return nullptr;
    return m_pRes + LUMO_PANELRES_LOCK_BOARD + LUMO_PANELRES_LOCK_SIZE * slot;
}

void* CKestaClientOBJ_LumoPanel::getLockPtr_PortSet(int slot, int index) const
{
    if (!m_pRes || slot < 0 || slot >= LUMO_BOARD_NUMBER || index < 0 || index >= LUMO_PORTSET_MAX)
        return nullptr;
    return m_pRes + LUMO_PANELRES_LOCK_PORTSET + LUMO_PANELRES_LOCK_SIZE * (LUMO_PORTSET_MAX * slot + index);
}

CKestaClientOBJ_LumoBoard* CKestaClientOBJ_LumoPanel::findSubOBJ_Board(const char* serial) const
{
    if (!serial || !*serial)
        return nullptr;
    char want[LUMO_SN_SIZE] = {};
    std::memcpy(want, serial, strnlen(serial, LUMO_SN_SIZE));
    for (int slot = 0; slot < LUMO_BOARD_NUMBER; ++slot) {
        char own[LUMO_SN_SIZE + 1] = {};
        if (m_ppBoards[slot]) {
            m_ppBoards[slot]->getBoardType(own);
            if (std::memcmp(own, want, LUMO_SN_SIZE) == 0)
                return m_ppBoards[slot];
        }
    }
    return nullptr;
}

CKestaClientOBJ_LumoPortSet* CKestaClientOBJ_LumoPanel::findSubOBJ_PortSet(int appIndex,
                                                                           CKestaClientOBJ_LumoPortSet* previous) const
{
    if (appIndex <= 0)
        return nullptr;
    bool passed = previous == nullptr;
    for (int slot = 0; slot < LUMO_BOARD_NUMBER; ++slot) {
        CKestaClientOBJ_LumoBoard* board = m_ppBoards[slot];
        if (!board)
            continue;
        const int n = board->getPortSetNumber();
        for (int i = 0; i < n; ++i) {
            CKestaClientOBJ_LumoPortSet* set = board->getSubOBJ_PortSet(i);
            if (!set)
                continue;
            if (set == previous) {
                passed = true;
                continue;
            }
            int app = -1;
            if (passed && set->getAppIndex(&app) == 0 && app == appIndex)
                return set;
        }
    }
    return nullptr;
}

int CKestaClientOBJ_LumoPanel::findModIndex(const char* location, int* slot, int* index) const
{
    return lumo_boardres_locstr2ind(location, slot, index);
}

int CKestaClientOBJ_LumoPanel::addDataReport(int, int type, const void* data, int size)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    if (!m_pRes || !p)
        return 0;
    if (type == 20080 && size >= kPanelReportSize) {
        lumo_res_put32(m_pRes, LUMO_PANELRES_WORD0, lumo_res_get32(p, 0));
        lumo_res_put32(m_pRes, LUMO_PANELRES_VALID, lumo_res_get32(p, 4) != 0 ? 1 : 0);
        std::memcpy(m_pRes + LUMO_PANELRES_INFO, p + 8, LUMO_PANELRES_INFO_SIZE);
        lumo_res_put32(m_pRes, LUMO_PANELRES_WORD760, lumo_res_get32(p, 264));
        quorlog(LUMOPANEL_DBGLEVEL, "Lumo Panel resource stat recorded!");
    } else if (type == 20081 && size >= kBoardReportSize) {
        const int32_t slot = static_cast<int32_t>(lumo_res_get32(p, 0));
        if (slot < 0 || slot >= LUMO_BOARD_NUMBER || lumo_res_get32(p, 4) == 0)
            return 0;
        std::memcpy(lumo_panelres_board(m_pRes, slot), p + 8, LUMO_BOARDRES_SIZE);
        quorlog(LUMOPANEL_DBGLEVEL, "Lumo Board resource(board_index=%d) stat recorded!", slot);
    }
    return 0;
}

#include "client/KestaClientOBJ_LumoBoard.h"

#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/LumoBoardRes.h"

#include <cstring>

int32_t CKestaClientOBJ_LumoBoard::LUMOBOARD_DBGLEVEL = -1;

CKestaClientOBJ_LumoBoard::CKestaClientOBJ_LumoBoard(CKestaClientOBJ_LumoPanel* panel, int slot)
    : CKestaClientOBJ_base(0), m_pPanel(panel), m_iSlot(slot)
{
}

CKestaClientOBJ_LumoBoard::~CKestaClientOBJ_LumoBoard()
{
    for (auto*& p : m_ppPortSets)
        cleanSubOBJ(&p);
}

int CKestaClientOBJ_LumoBoard::onInitOBJ(const void* init)
{
    CKestaClientOBJ_base::onInitOBJ(init);
    if (m_pPanel)
        m_pLock = m_pPanel->getLockPtr_Board(m_iSlot);
    if (init)
        m_pRes = static_cast<unsigned char*>(const_cast<void*>(init));
    const int n = getPortSetNumber();
    for (int i = 0; i < n; ++i) {
        cleanSubOBJ(&m_ppPortSets[i]);
        m_ppPortSets[i] = allocSubOBJ_PortSet(i);
        if (m_ppPortSets[i])
            m_ppPortSets[i]->initOBJ(m_pRes ? lumo_boardres_portset(m_pRes, i) : nullptr);
    }
    return 0;
}

int CKestaClientOBJ_LumoBoard::onCleanOBJ()
{
    for (int i = 63; i >= 0; --i)
        cleanSubOBJ(&m_ppPortSets[i]);
    return CKestaClientOBJ_base::onCleanOBJ();
}

int CKestaClientOBJ_LumoBoard::getBoardType(void* serial)
{
    if (serial) {
        char* out = static_cast<char*>(serial);
        if (m_pRes) {
            std::memcpy(out, m_pRes + LUMO_BOARDRES_SN, LUMO_SN_SIZE);
            out[LUMO_SN_SIZE] = '\0';
        } else {
            std::memset(out, 0, LUMO_SN_SIZE);
        }
    }
    return 0;
}

// clang-format off
int CKestaClientOBJ_LumoBoard::isBoard_MultiSlots() { return 0; }
int CKestaClientOBJ_LumoBoard::getBoard_PowerWatt() { return 0; }
CKestaClientOBJ_LumoPortSet* CKestaClientOBJ_LumoBoard::allocSubOBJ_PortSet(int) { return nullptr; }
// clang-format on

int CKestaClientOBJ_LumoBoard::isBoard_SubAssigned()
{
    for (auto* p : m_ppPortSets) {
        int app = -1;
        if (p && p->getAppIndex(&app) == 0 && app > 0)
            return 1;
    }
    return 0;
}

CKestaClientOBJ_LumoPortSet* CKestaClientOBJ_LumoBoard::getSubOBJ_PortSet(int index) const
{
    return index >= 0 && index < 64 ? m_ppPortSets[index] : nullptr;
}

int CKestaClientOBJ_LumoBoard::getPortSetNumber() const
{
    if (!m_pRes)
        return 0;
    const int32_t n = static_cast<int32_t>(lumo_res_get32(m_pRes, LUMO_BOARDRES_PORTSETS));
    return n < 0 ? 0 : n > LUMO_PORTSET_MAX ? LUMO_PORTSET_MAX : n;
}

const char* CKestaClientOBJ_LumoBoard::getBoard_LocStr()
{
    lumo_boardres_ind2locstr(m_iSlot, -1, m_strLoc);
    return m_strLoc;
}

// The family: the type answered after the base's serial copy, the power, and
// the port-set classes by index.
#define LUMO_PS_none(i) nullptr
#define LUMO_PS_CLASS(Suffix, i) \
    static_cast<CKestaClientOBJ_LumoPortSet*>(new CKestaClientOBJ_LumoPortSet_##Suffix(this, i))
#define LUMO_BOARD(Name, Answer, Watt, Multi, PS0, PS1)                                           \
    int CKestaClientOBJ_LumoBoard_##Name::getBoardType(void* serial)                              \
    {                                                                                             \
        char own[LUMO_SN_SIZE + 1];                                                               \
        CKestaClientOBJ_LumoBoard::getBoardType(serial ? serial : own);                           \
        return answerOf_##Name(serial ? serial : own, Answer);                                    \
    }                                                                                             \
    int CKestaClientOBJ_LumoBoard_##Name::isBoard_MultiSlots()                                    \
    {                                                                                             \
        return Multi;                                                                             \
    }                                                                                             \
    int CKestaClientOBJ_LumoBoard_##Name::getBoard_PowerWatt()                                    \
    {                                                                                             \
        return Watt;                                                                              \
    }                                                                                             \
    CKestaClientOBJ_LumoPortSet* CKestaClientOBJ_LumoBoard_##Name::allocSubOBJ_PortSet(int index) \
    {                                                                                             \
        return index == 0 ? LUMO_PS_##PS0(0) : index == 1 ? LUMO_PS_##PS1(1) : nullptr;           \
    }

namespace {
// clang-format off
#define ANSWER_FIXED(Name) inline int answerOf_##Name(const void*, int answer) { return answer; }
ANSWER_FIXED(40g) ANSWER_FIXED(10g) ANSWER_FIXED(2g5) ANSWER_FIXED(1ge) ANSWER_FIXED(16g) ANSWER_FIXED(combo)
ANSWER_FIXED(osa)
#undef ANSWER_FIXED
    // clang-format on
    // One class for the 40GE and 100GE boards: the serial tells them apart.
    inline int answerOf_100ge(const void* serial, int)
{
    const char* s = static_cast<const char*>(serial);
    if (s[2] == 'U' && s[3] == 'H')
        return 6;
    if (s[2] == 'U' && s[3] == 'M')
        return 2;
    return 0;
}
}  // namespace

#define LUMO_PS_40g(i) LUMO_PS_CLASS(40g, i)
#define LUMO_PS_100ge(i) LUMO_PS_CLASS(100ge, i)
#define LUMO_PS_10g1(i) LUMO_PS_CLASS(10g1, i)
#define LUMO_PS_10g2(i) LUMO_PS_CLASS(10g2, i)
#define LUMO_PS_2g51(i) LUMO_PS_CLASS(2g51, i)
#define LUMO_PS_2g52(i) LUMO_PS_CLASS(2g52, i)
#define LUMO_PS_1ge1(i) LUMO_PS_CLASS(1ge1, i)
#define LUMO_PS_1ge2(i) LUMO_PS_CLASS(1ge2, i)
#define LUMO_PS_16g(i) LUMO_PS_CLASS(16g, i)
#define LUMO_PS_combo(i) LUMO_PS_CLASS(combo, i)
#define LUMO_PS_osa(i) LUMO_PS_CLASS(osa, i)
#include "client/LumoBoards.def"

#include "platform-ui/shell/pages/KestaSetAboutPage.h"

#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/LumoClientOBJ_ModsList.h"
#include "gui/framework/FrameworkLog.h"
#include "platform-ui/shell/pages/KestaAboutTabs.h"
#include "store/KestaUnitOptions.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <ctime>

int CLumoSetAboutPage::QUERY_WAIT_MS = 2000;

namespace {

constexpr DWORD kSubStyle = 0x8000000 | WS_VISIBLE;
constexpr int kTimerTicks = 20;  // 200 ms
constexpr int kQueryBytes = 40;
constexpr int kSerialAt = 8, kSerialChars = 16;

int64_t nowUs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

}  // namespace

// ---- base ----

int CKestaSetAboutPage_base::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s->%s->%s->%s", g_strHomePage, g_strMenuEntry_Utilities, g_strMenuEntry_Settings,
                      g_strSet_About);
    return 1;
}

int CKestaSetAboutPage_base::getSubHBoxInfo(int* current, int* count)
{
    const int total = getInfoPagenum() + getBoardPagenum();
    if (m_iSubPage >= total)
        m_iSubPage = total > 0 ? total - 1 : 0;
    if (current)
        *current = m_iSubPage;
    if (count)
        *count = total;
    return 0;
}

int CKestaSetAboutPage_base::onCreateChild()
{
    CMainPage::onCreateChild();
    getSubHBoxInfo(nullptr, nullptr);
    const int infos = getInfoPagenum();
    CTabControl* sub = m_iSubPage < infos ? allocInfoSub(m_iSubPage) : allocBoardSub(m_iSubPage - infos);
    placeChild(sub, SUBPAGE_ID, kSubStyle, 30);
    return 0;
}

int CKestaSetAboutPage_base::onSubHBoxChange(int, int selected)
{
    if (selected == m_iSubPage)
        return 0;
    m_iSubPage = selected < 0 ? 0 : selected;
    recreateChild(1);
    return 0;
}

// ---- a unit of the Kesta family ----

int CKestaSetAboutPage::getInfoPagenum()
{
    return g_pKestaUnitOptions && g_pKestaUnitOptions->isBrennmBoard() ? 2 : 1;
}

CTabControl* CKestaSetAboutPage::allocInfoSub(int n)
{
    const bool brennm = g_pKestaUnitOptions && g_pKestaUnitOptions->isBrennmBoard();
    if (n == 0 && brennm)
        return new CKestaAboutTab_info_brennm("info");
    if (n == 0 && g_pKestaUnitOptions && g_pKestaUnitOptions->isKestaSeries())
        return new CKestaAboutTab_info("info");
    if (n == 1 && brennm)
        return new CKestaAboutTab_barcode_brennm("barcode");
    return nullptr;
}

// ---- the chassis ----

bool CLumoSetAboutPage::qualifies(int slot)
{
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    CLumoClientOBJ_ModsList* modes = lumo_modslist_client();
    return panel && modes && panel->isWithBoard(slot) && modes->getListOBJ_Board(slot);
}

CTabControl* CLumoSetAboutPage::allocInfoSub(int n)
{
    return n == 0 ? new CKestaAboutTab_info("info") : nullptr;
}

int CLumoSetAboutPage::getBoardPagenum()
{
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    int n = 0;
    for (int s = 0; panel && s < panel->getBoardNumber(); ++s)
        if (qualifies(s))
            ++n;
    return n;
}

CTabControl* CLumoSetAboutPage::allocBoardSub(int n)
{
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    for (int s = 0, k = 0; panel && s < panel->getBoardNumber(); ++s) {
        if (!qualifies(s))
            continue;
        if (k++ == n)
            return new CLumoModAboutTab_sum("summary", s);
    }
    return nullptr;
}

int CLumoSetAboutPage::onCreateSpecs()
{
    CKestaSetAboutPage_base::onCreateSpecs();
    setTimer(getID(), kTimerTicks);
    onTimer(getID());
    return 0;
}

int CLumoSetAboutPage::onTimer(int timerId)
{
    if (timerId != getID())
        return CKestaSetAboutPage_base::onTimer(timerId);
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    const int count = panel ? panel->getBoardNumber() : 0;
    if (m_iQueryBoard < 0)
        m_iQueryBoard = 0;
    while (m_iQueryBoard < count) {
        if (!qualifies(m_iQueryBoard)) {
            ++m_iQueryBoard;
            m_querySentAtUs = 0;
            continue;
        }
        if (m_querySentAtUs == 0) {
            unsigned char query[kQueryBytes] = {};
            const uint32_t magic = static_cast<uint32_t>(m_iQueryBoard) << 16;
            for (int i = 0; i < 4; ++i) {
                query[i] = static_cast<unsigned char>(magic >> (8 * i));
                query[4 + i] = static_cast<unsigned char>(static_cast<uint32_t>(m_iQueryBoard) >> (8 * i));
            }
            if (CKestaClientOBJ_LumoBoard* board = panel->getSubOBJ_Board(m_iQueryBoard)) {
                char serial[kSerialChars + 8] = {};
                board->getBoardType(serial);
                std::memcpy(query + kSerialAt, serial, kSerialChars);
            }
            sendTestCommand(10082, 0, query, sizeof query, this);
            quorlog(2, "query about command(board=%d) sent!", m_iQueryBoard);
            m_querySentAtUs = nowUs();
            return 0;
        }
        if (nowUs() - m_querySentAtUs > static_cast<int64_t>(QUERY_WAIT_MS) * 1000) {
            ++m_iQueryBoard;
            m_querySentAtUs = 0;
            continue;
        }
        return 0;
    }
    killTimer(getID());
    return 0;
}

int CLumoSetAboutPage::onTestReport(int type, int port, void* data, int size)
{
    CLumoClientOBJ_ModsList* modes = lumo_modslist_client();
    if (type != 20082 || !data || size < LUMO_ABOUT_RET_SIZE || !modes)
        return 0;
    int32_t magic = 0;
    std::memcpy(&magic, data, sizeof magic);
    if (magic != static_cast<int32_t>(static_cast<uint32_t>(m_iQueryBoard) << 16))
        return 0;
    quorlog(2, "about info report(board=%d) received!", m_iQueryBoard);
    modes->addDataReport(port, type, data, size);
    return 0;
}

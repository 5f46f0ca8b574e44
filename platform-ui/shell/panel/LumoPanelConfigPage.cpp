#include "platform-ui/shell/panel/LumoPanelConfigPage.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/LumoBoardRes.h"
#include "client/LumoClientOBJ_ModsList.h"
#include "gui/framework/CBitMap.h"
#include "gui/framework/CDC.h"
#include "platform-ui/shell/controls/KestaToolColumn.h"
#include "platform-ui/shell/panel/LumoPanelBoardControl.h"
#include "platform-ui/shell/panel/LumoPanelPortSetControl.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

constexpr int kTimerTicks = 20;  // 200 ms

bool isZero(const qo_timeval& t)
{
    return t.tv_sec == 0 && t.tv_usec == 0;
}

int64_t usBetween(const qo_timeval& from, const qo_timeval& to)
{
    return (static_cast<int64_t>(to.tv_sec) - from.tv_sec) * 1000000 + (to.tv_usec - from.tv_usec);
}

}  // namespace

CLumoPanelConfigPage::CLumoPanelConfigPage(const char* name, int appIndex)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iAppIndex(appIndex)
{
}

CLumoPanelConfigPage::~CLumoPanelConfigPage()
{
    for (CBitMap** b : {&m_pBorderTop, &m_pBorderSides, &m_pBorderBottom}) {
        if (*b)
            CBitMap::UnloadBitMap(*b);
        *b = nullptr;
    }
}

qo_timeval CLumoPanelConfigPage::now()
{
    qo_timeval t{0, 0};
    qo_get_clock(&t);
    return t;
}

CLumoPanelBoardControl* CLumoPanelConfigPage::allocBoardCtrl(int type, int slot)
{
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    CKestaClientOBJ_LumoBoard* board = panel ? panel->getSubOBJ_Board(slot) : nullptr;
    switch (type) {
    case 1: return new CLumoPanelBoardControl_40g("40G", slot, board);
    case 2: return new CLumoPanelBoardControl_100ge("40GE", slot, board);
    case 3: return new CLumoPanelBoardControl_10g("10G", slot, board);
    case 4: return new CLumoPanelBoardControl_2g5("2.5G", slot, board);
    case 5: return new CLumoPanelBoardControl_1ge("1GE", slot, board);
    case 6: return new CLumoPanelBoardControl_100ge("100GE", slot, board);
    case 7: return new CLumoPanelBoardControl_16g("16G", slot, board);
    case 8: return new CLumoPanelBoardControl_combo("COMBO", slot, board);
    case 9: return new CLumoPanelBoardControl_osa("OSA", slot, board);
    default: return new CLumoPanelBoardControl_null("NULL", slot, board);
    }
}

int CLumoPanelConfigPage::getPanelRect_Border(RECT* rc)
{
    if (!rc || !getClientRect(rc))
        return -1;
    const int w = rc->right - rc->left, h = rc->bottom - rc->top;
    if (w > 509) {
        rc->left += (w - 510) / 2;
        rc->right = rc->left + 510;
    }
    if (h > 269) {
        rc->top += (h - 270) / 2;
        rc->bottom = rc->top + 270;
    }
    return 0;
}

int CLumoPanelConfigPage::getBoardRect(int, int slot, RECT* rc)
{
    if (!rc || slot < 0 || slot >= 6)
        return -1;
    RECT panel{0, 0, 0, 0};
    getPanelRect_Border(&panel);
    const int w = (panel.right - panel.left) / 2, h = (panel.bottom - panel.top) / 3;
    const int col = slot % 2, row = slot / 2;
    RECT cell{panel.left + col * w, panel.top + row * h, panel.left + col * w + w, panel.top + row * h + h};
    if (col == 0)
        cell.right -= 1;
    if (row < 2)
        cell.bottom -= 1;
    CKestaClientOBJ_LumoPanel* client = lumo_panel_client();
    CKestaClientOBJ_LumoBoard* board = client ? client->getSubOBJ_Board(slot) : nullptr;
    if (board) {
        if (board->isBoard_MultiSlots()) {
            cell.left = panel.left;
            cell.right = panel.right;
        } else if (col == 1) {
            int leftType = 0;
            client->isWithBoard(2 * row, &leftType);
            RECT left{0, 0, 0, 0};
            if (client->getSubOBJ_Board(2 * row) && getBoardRect(leftType, 2 * row, &left) == 0 &&
                left.right >= cell.right)
                cell.left = cell.right = left.right;
        }
    }
    *rc = cell;
    return 0;
}

int CLumoPanelConfigPage::onCreatePrepare()
{
    const int ret = CMainPage::onCreatePrepare();
    if (!m_pBorderTop)
        m_pBorderTop = CBitMap::LoadBitMap("LUMO_PANEL_bdr01.png", this, -1, -1);
    if (!m_pBorderSides)
        m_pBorderSides = CBitMap::LoadBitMap("LUMO_PANEL_bdr02.png", this, -1, -1);
    if (!m_pBorderBottom)
        m_pBorderBottom = CBitMap::LoadBitMap("LUMO_PANEL_bdr03.png", this, -1, -1);
    return ret;
}

int CLumoPanelConfigPage::onCreateChild()
{
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    const int n = panel ? panel->getBoardNumber() : 0;
    for (int slot = 0; slot < n; ++slot) {
        int type = 0;
        panel->isWithBoard(slot, &type);
        CLumoPanelBoardControl* board = allocBoardCtrl(type, slot);
        RECT rc{0, 0, 0, 0};
        getBoardRect(type, slot, &rc);
        board->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, 200 + slot, this, WS_VISIBLE, 0);
    }
    return 0;
}

int CLumoPanelConfigPage::onCreateSpecs()
{
    const int ret = CMainPage::onCreateSpecs();
    m_bTimer = setTimer(getID(), kTimerTicks) ? 1 : 0;
    onTimer(getID());
    return ret;
}

int CLumoPanelConfigPage::onPaint(CDC* dc)
{
    const int ret = CMainPage::onPaint(dc);
    RECT client{0, 0, 0, 0}, panel{0, 0, 0, 0};
    getClientRect(&client);
    getPanelRect_Border(&panel);
    const int cx = (panel.left + panel.right) / 2, cy = (panel.top + panel.bottom) / 2;
    auto bitmapOf = [](CBitMap* b) { return b ? static_cast<BITMAP*>(*b) : nullptr; };
    if (BITMAP* top = bitmapOf(m_pBorderTop))
        dc->fillBoxWithBitmap(top, cx - static_cast<int>(top->bmWidth) / 2, panel.top - static_cast<int>(top->bmHeight),
                              0, 0);
    if (BITMAP* sides = bitmapOf(m_pBorderSides)) {
        const int half = static_cast<int>(sides->bmWidth) / 2, h = static_cast<int>(sides->bmHeight);
        const int y = cy - h / 2 - 1;
        dc->fillBoxWithBitmapPart(panel.left - half, y, half, h, 0, 0, sides, 0, 0);
        dc->fillBoxWithBitmapPart(panel.right, y, half, h, 0, 0, sides, half, 0);
    }
    if (BITMAP* bottom = bitmapOf(m_pBorderBottom)) {
        const int h = static_cast<int>(bottom->bmHeight);
        const int y = panel.bottom + (client.bottom - panel.bottom - h) / 2;
        dc->fillBoxWithBitmap(bottom, cx - static_cast<int>(bottom->bmWidth) / 2, y, 0, 0);
    }
    return ret;
}

int CLumoPanelConfigPage::onSpecialData1(int kind, void* data)
{
    if (kind != 0 || !data)
        return -1;
    const auto* select = static_cast<const stLumoPanelSelect*>(data);
    quorlog(2, "portset(board=%d, portset=%d) clicked!", select->slot, select->portset);
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    if (!panel || !panel->getSubOBJ_PortSet(select->slot, select->portset))
        return -1;
    m_bNoUserAction = 0;
    onCommand_assign(select->slot, select->portset);
    return 0;
}

int CLumoPanelConfigPage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_RELEASE && code == 0) {
        m_bNoUserAction = 0;
        onCommand_release();
    }
    return 0;
}

int CLumoPanelConfigPage::isAble_PortSetRelease()
{
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    return panel && panel->findSubOBJ_PortSet(m_iAppIndex, nullptr) ? 1 : 0;
}

// clang-format off
int CLumoPanelConfigPage::onSpecEvent_listdone(int) { return 0; }
int CLumoPanelConfigPage::onCommand_assign(int, int) { return 0; }
int CLumoPanelConfigPage::onCommand_release() { return 0; }
int CLumoPanelConfigPage::resetToolBox(int id) { return CMainPage::resetToolBox(id); }
// clang-format on

CToolBox* CLumoPanelConfigPage::allocToolBox()
{
    return new CLumoPanelConfigBox(this);
}

void CLumoPanelConfigPage::advance()
{
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    CKestaClientOBJ_LumoBoard* board = panel ? panel->getSubOBJ_Board(m_iBoardCursor) : nullptr;
    const int count = board ? board->getPortSetNumber() : 0;
    if (m_iPortSetCursor + 1 >= count) {
        ++m_iBoardCursor;
        m_iPortSetCursor = 0;
    } else {
        ++m_iPortSetCursor;
    }
    m_tvQuery = qo_timeval{0, 0};
    m_tvReport = qo_timeval{0, 0};
}

void CLumoPanelConfigPage::sendQuery(const qo_timeval& at)
{
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    CKestaClientOBJ_LumoBoard* board = panel ? panel->getSubOBJ_Board(m_iBoardCursor) : nullptr;
    stLumo_ListMode_cmd query{};
    query.magic = m_iPortSetCursor | (m_iBoardCursor << 16);
    query.app_index = m_iAppIndex;
    query.board_index = m_iBoardCursor;
    query.portset_index = m_iPortSetCursor;
    char serial[17] = {};
    if (board)
        board->getBoardType(serial);
    std::memcpy(query.board_sn, serial, 16);
    unsigned char wire[LUMO_LISTMODE_CMD_SIZE];
    lumo_listmode_cmd_to_wire(query, wire);
    sendTestCommand(10084, 0, wire, sizeof wire, this);
    m_tvQuery = at;
    m_tvReport = qo_timeval{0, 0};
    quorlog(2, "query list command(board=%d, portset=%d) sent!", m_iBoardCursor, m_iPortSetCursor);
}

int CLumoPanelConfigPage::onTimer(int)
{
    const qo_timeval t = now();
    CLumoClientOBJ_ModsList* modes = lumo_modslist_client();
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    const int boards = modes ? modes->getBoardNumber() : 0;
    if (m_iBoardCursor < 0)
        m_iBoardCursor = 0;
    if (m_iPortSetCursor < 0)
        m_iPortSetCursor = 0;
    bool waiting = false;
    while (m_iBoardCursor < boards) {
        if (!panel || !panel->isWithBoard(m_iBoardCursor)) {
            ++m_iBoardCursor;
            m_iPortSetCursor = 0;
            continue;
        }
        CLumoClientOBJ_ModList_TestMode* list =
            modes->getListOBJ_TestMode(m_iBoardCursor, m_iPortSetCursor, m_iAppIndex);
        if (!list || list->isTestModeListed()) {
            quorlog(2, "test modes already listed for interface(board=%d, portset=%d).", m_iBoardCursor,
                    m_iPortSetCursor);
            advance();
            continue;
        }
        if (isZero(m_tvQuery))
            break;
        if (isZero(m_tvReport) && usBetween(m_tvQuery, t) > kFirstReportUs) {
            quorlog(1, "no mode list response for board(index=%d) portset(index=%d)", m_iBoardCursor, m_iPortSetCursor);
            advance();
            continue;
        }
        if (!isZero(m_tvReport) && usBetween(m_tvReport, t) > kNextReportUs) {
            quorlog(2, "mode list response time out for board(index=%d) portset(index=%d)", m_iBoardCursor,
                    m_iPortSetCursor);
            advance();
            continue;
        }
        waiting = true;
        break;
    }
    if (waiting) {
        quorlog(2, "wait mode list response board(index=%d) portset(index=%d) ...", m_iBoardCursor, m_iPortSetCursor);
        return 0;
    }
    if (m_iBoardCursor < boards) {
        sendQuery(t);
        return 0;
    }
    if (m_bTimer) {
        killTimer(getID());
        m_bTimer = 0;
    }
    onSpecEvent_listdone(m_bNoUserAction);
    return 0;
}

int CLumoPanelConfigPage::onTestReport(int type, int port, void* data, int size)
{
    CLumoClientOBJ_ModsList* modes = lumo_modslist_client();
    if (!modes || type != 20084 || !data || size < LUMO_LISTMODE_RET_SIZE)
        return 0;
    const int32_t magic = static_cast<int32_t>(lumo_res_get32(data, 0));
    if (magic != (m_iPortSetCursor | (m_iBoardCursor << 16)))
        return 0;
    m_tvReport = now();
    modes->addDataReport(port, type, data, size);
    quorlog(2, "query list report(board=%d, portset=%d) received!", m_iBoardCursor, m_iPortSetCursor);
    return 0;
}

int CLumoPanelConfigBox::createTools()
{
    const SKestaToolColumn column(this);
    column.addButton(this, CLumoPanelConfigPage::IDC_RELEASE, g_strLumoCFG_Release, "RCTB_BUTTONRED_3states.png",
                     column.rowTop(1), 0, 0);
    return 0;
}

int CLumoPanelConfigBox::resetContent(int id)
{
    if (!CWnd::isValidCWnd(m_pPage) || (id >= 0 && id != CLumoPanelConfigPage::IDC_RELEASE))
        return 0;
    auto* page = dynamic_cast<CLumoPanelConfigPage*>(m_pPage);
    showChildWindow(CLumoPanelConfigPage::IDC_RELEASE, page && page->isAble_PortSetRelease() ? SW_SHOW : SW_HIDE);
    return 0;
}

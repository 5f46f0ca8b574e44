#include "platform-ui/shell/pages/KestaAboutTabs.h"

#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/LumoClientOBJ_ModsList.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/panel/LumoPanelBoardControl.h"
#include "platform-ui/shell/panel/LumoPanelConfigPage.h"
#include "store/KestaUnitOptions.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr DWORD kStyle = 0x8000000;
constexpr gal_pixel kBlue = 31;

// Offsets of the about block shown by the information tab.
struct SAboutRow {
    int id;
    const char* const* label;
    int at;
};
const SAboutRow kRows[] = {
    {101, &g_strWebSiteSupport, 0},
    {102, &g_strCustSrvNum, 128},
    {103, &g_strSoftVer_rootfs, 256},
    {104, &g_strSoftVer_common, 320},
};
constexpr int kSerialAt = 388, kSerialId = 105, kMacAt = 516, kMacId = 106;
constexpr int kTextRoom = 128;

// A zero-terminated text of the block, cut at its room.
void blockText(const uint8_t* block, int at, int room, char* out, int size)
{
    int n = 0;
    while (n < room && n < size - 1 && block[at + n])
        ++n;
    std::memcpy(out, block + at, static_cast<size_t>(n));
    out[n] = 0;
}

void addStatic(CWnd* w, int id, const char* text, int x, int y, int width, int height)
{
    const _QUOR_CTRLDATA row = {"quorstatic", kStyle, x, y, width, height, id, text, nullptr, nullptr, 0, nullptr};
    w->createChildWindows(1, &row);
}

struct SGeom {
    int m, inner, top;
};
SGeom geometry(CWnd* w)
{
    RECT rc{0, 0, 0, 0};
    w->getClientRect(&rc);
    const int width = rc.right - rc.left, height = rc.bottom - rc.top;
    const int m = width / 12;
    return {m, width - 2 * m, rc.top + height / 16};
}

}  // namespace

// ---- unit information ----

CKestaAboutTab_info::CKestaAboutTab_info(const char* caption)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    m_pAbout = g_pKestaUnitOptions ? g_pKestaUnitOptions->getKestaAbout() : nullptr;
    m_iRow = g_stUIScheme.rowGap > 0 ? g_stUIScheme.rowGap : 30;
}

int CKestaAboutTab_info::onCreateChild()
{
    CTabControl::onCreateChild();
    const SGeom g = geometry(this);
    const int h = m_iRow;
    int y = g.top;
    for (const SAboutRow& r : kRows) {
        addStatic(this, 0, *r.label, g.m, y, g.inner / 2, h);
        y += h;
        addStatic(this, r.id, "", g.m + g.inner / 12, y, g.inner - g.inner / 3, h);
        y += h;
    }
    addStatic(this, 0, g_strSerialNum, g.m, y, g.inner / 3, h);
    addStatic(this, kSerialId, "", g.m + g.inner / 3, y, g.inner / 3, h);
    y += h;
    setChildFgColor(101, kBlue, 1, 1);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    onCreateMoreInfo(kMacId, g.m, y, g.inner, rc.bottom);
    return 0;
}

int CKestaAboutTab_info::onCreateMoreInfo(int id, int x, int y, int width, int)
{
    addStatic(this, 0, g_strAboutMacAddr, x, y, width / 3, m_iRow);
    addStatic(this, id, "", x + width / 3, y, width / 3, m_iRow);
    return 0;
}

int CKestaAboutTab_info::onInitChild()
{
    CTabControl::onInitChild();
    if (!m_pAbout)
        return 0;
    char text[kTextRoom + 1];
    for (const SAboutRow& r : kRows) {
        blockText(m_pAbout, r.at, r.id == 103 || r.id == 104 ? 64 : kTextRoom, text, sizeof text);
        setChildCaption(r.id, text);
    }
    blockText(m_pAbout, kSerialAt, kTextRoom, text, sizeof text);
    setChildCaption(kSerialId, text);
    const uint8_t* mac = m_pAbout + kMacAt;
    std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    setChildCaption(kMacId, text);
    return 0;
}

// ---- Brennm ----

int CKestaAboutTab_info_brennm::onCreateMoreInfo(int id, int x, int y, int width, int)
{
    const int h = m_iRow * 4 / 5;
    const char* const labels[] = {g_strAboutMacAddr, "GE Port1 MAC:", "GE Port2 MAC:", "10GE MAC:"};
    const int ids[] = {id, 251, 252, 253};
    for (int i = 0; i < 4; ++i) {
        addStatic(this, 0, labels[i], x, y + i * h, width / 3, h);
        addStatic(this, ids[i], "", x + width / 3, y + i * h, width / 3, h);
    }
    return 0;
}

int CKestaAboutTab_info_brennm::onInitChild()
{
    CKestaAboutTab_info::onInitChild();
    if (!m_pAbout)
        return 0;
    const uint8_t* mac = m_pAbout + kMacAt;
    char text[64];
    for (int i = 1; i <= 3; ++i) {
        // The sixth byte plus the port's number, printed unreduced.
        std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", mac[0], mac[1], mac[2], mac[3], mac[4],
                      static_cast<unsigned>(mac[5]) + static_cast<unsigned>(i));
        setChildCaption(250 + i, text);
    }
    return 0;
}

int CKestaAboutTab_barcode_brennm::onCreateChild()
{
    CTabControl::onCreateChild();
    int y = 25;
    addStatic(this, 0, "BrennM Board Bar Codes", 60, y, 500, 25);
    if (!g_pKestaUnitOptions || !g_pKestaUnitOptions->isBrennmBoard())
        return 0;
    const char* const labels[] = {"Carrier Board:", "Nuvem Board:", "Dovram Board:", "BrennBP Board:"};
    for (int i = 0; i < 4; ++i) {
        y += 25;
        addStatic(this, 0, labels[i], 60, y, 200, 25);
        addStatic(this, 351 + i, "", 260, y, 300, 25);
    }
    return 0;
}

int CKestaAboutTab_barcode_brennm::onInitChild()
{
    CTabControl::onInitChild();
    const uint8_t* eprom = g_pKestaUnitOptions ? g_pKestaUnitOptions->getEpromDefs() : nullptr;
    for (int i = 0; i < 4; ++i) {
        char code[19] = "";
        if (eprom)
            std::memcpy(code, eprom + 96 + 18 * i, 18);
        code[18] = 0;
        setChildCaption(351 + i, code);
    }
    return 0;
}

// ---- chassis board summary ----

CLumoModAboutTab_sum::CLumoModAboutTab_sum(const char* caption, int slot)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iSlot(slot)
{
    CLumoClientOBJ_ModsList* modes = lumo_modslist_client();
    CLumoClientOBJ_ModList_Board* board = modes ? modes->getListOBJ_Board(slot) : nullptr;
    m_pAbout = board ? board->getAboutInfo() : nullptr;
}

int CLumoModAboutTab_sum::onCreateChild()
{
    CTabControl::onCreateChild();
    const SGeom g = geometry(this);
    const int r = g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
    const int label = g.inner / 2;
    int y = g.top;
    addStatic(this, 101, g_strModuleLocations, g.m, y, g.inner, r);
    y += r;
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    int type = 0;
    if (panel && panel->isWithBoard(m_iSlot, &type)) {
        CKestaClientOBJ_LumoBoard* client = panel->getSubOBJ_Board(m_iSlot);
        const int w = client && client->isBoard_MultiSlots() ? 510 : 255;
        if (CLumoPanelBoardControl* picture = CLumoPanelConfigPage::allocBoardCtrl(type, m_iSlot))
            if (!picture->createWindow(g.m + (g.inner - w) / 2, y, w, 90, 102, this, kStyle | WS_VISIBLE, 0))
                delete picture;
    }
    y += 90 + r;
    addStatic(this, 0, g_strSoftVer_module, g.m, y, label, r);
    addStatic(this, 105, "", g.m + label, y, g.inner - label, r);
    y += r;
    addStatic(this, 0, g_strSerialNum, g.m, y, label, r);
    addStatic(this, 106, "", g.m + label, y, g.inner - label, r);
    y += r;
    if (!m_pAbout)
        return 0;
    const char* const titles[] = {m_pAbout->add1_title, m_pAbout->add2_title, m_pAbout->add3_title,
                                  m_pAbout->add4_title};
    for (int i = 0; i < 4; ++i) {
        if (!titles[i][0])
            continue;
        addStatic(this, 152 + 2 * i, "", g.m, y, label, r);
        addStatic(this, 153 + 2 * i, "", g.m + label, y, g.inner - label, r);
        y += r;
    }
    return 0;
}

int CLumoModAboutTab_sum::onInitChild()
{
    CTabControl::onInitChild();
    char text[96];
    std::snprintf(text, sizeof text, "%s", g_strModuleLocations);
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    CKestaClientOBJ_LumoPortSet* first = panel ? panel->getSubOBJ_PortSet(m_iSlot, 0) : nullptr;
    if (first && first->getPortSet_LocStr())
        std::snprintf(text, sizeof text, "%s %.3s", g_strModuleLocations, first->getPortSet_LocStr());
    setChildCaption(101, text);
    if (!m_pAbout)
        return 0;
    auto field = [](const char* f, size_t room, char* out) {
        std::snprintf(out, 72, "%.*s", static_cast<int>(room), f);
    };
    char value[72];
    field(m_pAbout->sw_version, sizeof m_pAbout->sw_version, value);
    setChildCaption(105, value);
    field(m_pAbout->board_sn, sizeof m_pAbout->board_sn, value);
    setChildCaption(106, value);
    const char* const pairs[8] = {m_pAbout->add1_title, m_pAbout->add1_text, m_pAbout->add2_title, m_pAbout->add2_text,
                                  m_pAbout->add3_title, m_pAbout->add3_text, m_pAbout->add4_title, m_pAbout->add4_text};
    for (int i = 0; i < 8; ++i) {
        field(pairs[i], 64, value);
        setChildCaption(152 + i, value);
    }
    return 0;
}

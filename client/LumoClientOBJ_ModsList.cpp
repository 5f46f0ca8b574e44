#include "client/LumoClientOBJ_ModsList.h"

#include "base/qolog.h"
#include "base/qosave.h"
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/LumoBoardRes.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <new>

int32_t CLumoClientOBJ_ModsList::LUMOMODLIST_DBGLEVEL = -1;

CLumoClientOBJ_ModsList* lumo_modslist_client()
{
    return dynamic_cast<CLumoClientOBJ_ModsList*>(g_pLumoClientModes);
}

void lumo_dump_about(FILE* out, const stLumo_About_ret& a)
{
    std::fprintf(out,
                 "[about]\n\tmagic=0x%.8x\n\tboard_index=%d\n\tboard_sn=%s\n\tsupport_url=%s\n\tservice_number=%s\n"
                 "\tsw_version=%s\n\tfw_version=%s\n\tadd1_title=%s\n\tadd1_text=%s\n\tadd2_title=%s\n"
                 "\tadd2_text=%s\n\tadd3_title=%s\n\tadd3_text=%s\n\tadd4_title=%s\n\tadd4_text=%s\n",
                 static_cast<unsigned>(a.magic), a.board_index, a.board_sn, a.support_url, a.service_number,
                 a.sw_version, a.fw_version, a.add1_title, a.add1_text, a.add2_title, a.add2_text, a.add3_title,
                 a.add3_text, a.add4_title, a.add4_text);
}

void lumo_dump_testmode(FILE* out, const stLumo_ListMode_ret& m)
{
    std::fprintf(out,
                 "[test mode]\n\tmagic=0x%.8x\n\tflag_endnull=%d\n\tapp_index=%d\n\tboard_index=%d\n"
                 "\tportset_index=%d\n\tboard_sn=%s\n\tgroup_name=%s\n\tgroup_title=%s\n\tmode_name=%s\n"
                 "\tmode_title=%s\n\tflag_dualport=%d\n\tflag_dualmodule=%d\n\texec_uiapp=%s\n\texec_uiarg=%s\n",
                 static_cast<unsigned>(m.magic), m.flag_endnull, m.app_index, m.board_index, m.portset_index,
                 m.board_sn, m.group_name, m.group_title, m.mode_name, m.mode_title, m.flag_dualport, m.flag_dualmodule,
                 m.exec_uiapp, m.exec_uiarg);
}

// ---- one list ----

int CLumoClientOBJ_ModList_TestMode::addDataReport(int, int type, const void* data, int size)
{
    if (type != 20084 || !data || size < LUMO_LISTMODE_RET_SIZE)
        return 0;
    if (static_cast<int>(m_records.size()) >= kMaxRecords)
        return 0;
    stLumo_ListMode_ret record;
    lumo_listmode_from_wire(static_cast<const unsigned char*>(data), &record);
    try {
        m_records.push_back(record);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (CLumoClientOBJ_ModsList::LUMOMODLIST_DBGLEVEL >= 0)
        lumo_dump_testmode(stderr, record);
    return 0;
}

int CLumoClientOBJ_ModList_TestMode::onInitOBJ(const void* init)
{
    CKestaClientOBJ_base::onInitOBJ(init);
    m_records.clear();
    return 0;
}

int CLumoClientOBJ_ModList_TestMode::onCleanOBJ()
{
    cleanModeList();
    return CKestaClientOBJ_base::onCleanOBJ();
}

void CLumoClientOBJ_ModList_TestMode::cleanModeList()
{
    std::vector<stLumo_ListMode_ret>().swap(m_records);
}

int CLumoClientOBJ_ModList_TestMode::isTestModeListed() const
{
    for (const auto& r : m_records)
        if (r.flag_endnull)
            return 1;
    return 0;
}

int CLumoClientOBJ_ModList_TestMode::getTestModeNumber() const
{
    int n = 0;
    for (const auto& r : m_records)
        n += r.flag_endnull ? 0 : 1;
    return n;
}

const stLumo_ListMode_ret* CLumoClientOBJ_ModList_TestMode::getTestModeInfo(int n) const
{
    if (n < 0)
        return nullptr;
    for (const auto& r : m_records)
        if (!r.flag_endnull && n-- == 0)
            return &r;
    return nullptr;
}

const stLumo_ListMode_ret* CLumoClientOBJ_ModList_TestMode::getTestModeInfo(const char* group_name,
                                                                            const char* mode_name) const
{
    if (!mode_name || !*mode_name)
        return nullptr;
    for (const auto& r : m_records)
        if (std::strcmp(r.mode_name, mode_name) == 0 && (!group_name || std::strcmp(r.group_name, group_name) == 0))
            return &r;
    return nullptr;
}

int CLumoClientOBJ_ModList_TestMode::serialToFile(const char* path) const
{
    if (!path || !*path)
        return 0;
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (!out)
        return -1;
    if (!m_records.empty()) {
        const stLumo_ListMode_ret& h = m_records.front();
        char sn[17] = {};
        std::memcpy(sn, h.board_sn, 16);
        lumo_mlout_modeargs2(out, 0, static_cast<uint32_t>(h.magic), h.app_index, h.board_index, h.portset_index, sn);
    }
    for (const auto& r : m_records)
        if (!r.flag_endnull)
            lumo_mlout_testmode3(out, 0, r.group_name, r.group_title, r.mode_name, r.mode_title, r.flag_dualport,
                                 r.flag_dualmodule, r.exec_uiapp, r.exec_uiarg);
    std::fclose(out);
    const int ret = qo_save_file(path, text, size, 0644);
    std::free(text);
    return ret == 0 ? 0 : -1;
}

namespace {

int appendRecord(void* record, void* list, void*, void*, void*)
{
    unsigned char wire[LUMO_LISTMODE_RET_SIZE];
    lumo_listmode_to_wire(*static_cast<stLumo_ListMode_ret*>(record), wire);
    static_cast<CLumoClientOBJ_ModList_TestMode*>(list)->addDataReport(0, 20084, wire, sizeof wire);
    return 0;
}

}  // namespace

int CLumoClientOBJ_ModList_TestMode::deserialFromFile(const char* path)
{
    if (!path || !*path)
        return -1;
    FILE* in = std::fopen(path, "rb");
    if (!in)
        return -1;
    stLumo_ListMode_ret record;
    lumo_mlin_testmode(appendRecord, in, nullptr, &record, this, nullptr, nullptr, nullptr);
    if (in != stdin)
        std::fclose(in);
    return 0;
}

// ---- one board ----

CLumoClientOBJ_ModList_Board::~CLumoClientOBJ_ModList_Board()
{
    for (auto& row : m_ppLists)
        for (auto*& l : row)
            cleanSubOBJ(&l);
    delete m_pAbout;
}

int CLumoClientOBJ_ModList_Board::onInitOBJ(const void* init)
{
    CKestaClientOBJ_base::onInitOBJ(init);
    if (!m_pAbout)
        m_pAbout = new stLumo_About_ret();
    std::memset(m_pAbout, 0, sizeof *m_pAbout);
    for (int ps = 0; ps < 2; ++ps)
        for (int app = 1; app <= 7; ++app) {
            cleanSubOBJ(&m_ppLists[ps][app]);
            m_ppLists[ps][app] = allocListOBJ_TestMode(ps, app);
            if (m_ppLists[ps][app])
                m_ppLists[ps][app]->initOBJ(nullptr);
        }
    return 0;
}

int CLumoClientOBJ_ModList_Board::onCleanOBJ()
{
    for (int ps = 1; ps >= 0; --ps)
        for (int app = 7; app >= 1; --app)
            cleanSubOBJ(&m_ppLists[ps][app]);
    delete m_pAbout;
    m_pAbout = nullptr;
    return CKestaClientOBJ_base::onCleanOBJ();
}

CLumoClientOBJ_ModList_TestMode* CLumoClientOBJ_ModList_Board::allocListOBJ_TestMode(int, int)
{
    return new CLumoClientOBJ_ModList_TestMode();
}

CLumoClientOBJ_ModList_TestMode* CLumoClientOBJ_ModList_Board::getListOBJ_TestMode(int portset, int app_index) const
{
    if (portset < 0 || portset > 1 || app_index < 1 || app_index > 7)
        return nullptr;
    return m_ppLists[portset][app_index];
}

int CLumoClientOBJ_ModList_Board::addDataReport(int port, int type, const void* data, int size)
{
    if (!data)
        return 0;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    if (type == 20082 && size >= LUMO_ABOUT_RET_SIZE && m_pAbout) {
        lumo_about_from_wire(p, m_pAbout);
        if (CLumoClientOBJ_ModsList::LUMOMODLIST_DBGLEVEL >= 0)
            lumo_dump_about(stderr, *m_pAbout);
    } else if (type == 20084 && size >= LUMO_LISTMODE_RET_SIZE) {
        stLumo_ListMode_ret r;
        lumo_listmode_from_wire(p, &r);
        if (CLumoClientOBJ_ModList_TestMode* list = getListOBJ_TestMode(r.portset_index, r.app_index))
            list->addDataReport(port, type, data, size);
    }
    return 0;
}

// ---- the slots ----

CLumoClientOBJ_ModsList::CLumoClientOBJ_ModsList() : CKestaClientOBJ_base(0)
{
    LUMOMODLIST_DBGLEVEL = quorlog_str2level(std::getenv("LUMOMODLIST_DBGLEVEL"));
}

CLumoClientOBJ_ModsList::~CLumoClientOBJ_ModsList()
{
    for (auto*& b : m_ppBoards)
        cleanSubOBJ(&b);
}

int CLumoClientOBJ_ModsList::onInitOBJ(const void* init)
{
    CKestaClientOBJ_base::onInitOBJ(init);
    for (int slot = 0; slot < getBoardNumber(); ++slot) {
        cleanSubOBJ(&m_ppBoards[slot]);
        m_ppBoards[slot] = allocListOBJ_Board(slot);
        if (m_ppBoards[slot])
            m_ppBoards[slot]->initOBJ(nullptr);
    }
    return 0;
}

int CLumoClientOBJ_ModsList::onCleanOBJ()
{
    for (int slot = getBoardNumber() - 1; slot >= 0; --slot)
        cleanSubOBJ(&m_ppBoards[slot]);
    return CKestaClientOBJ_base::onCleanOBJ();
}

CLumoClientOBJ_ModList_Board* CLumoClientOBJ_ModsList::allocListOBJ_Board(int)
{
    return new CLumoClientOBJ_ModList_Board();
}

CLumoClientOBJ_ModList_Board* CLumoClientOBJ_ModsList::getListOBJ_Board(int slot) const
{
    return slot >= 0 && slot < 8 ? m_ppBoards[slot] : nullptr;
}

CLumoClientOBJ_ModList_TestMode* CLumoClientOBJ_ModsList::getListOBJ_TestMode(int slot, int portset,
                                                                              int app_index) const
{
    CLumoClientOBJ_ModList_Board* board = getListOBJ_Board(slot);
    return board ? board->getListOBJ_TestMode(portset, app_index) : nullptr;
}

int CLumoClientOBJ_ModsList::addDataReport(int port, int type, const void* data, int size)
{
    if (!data)
        return 0;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    int slot = -1;
    if (type == 20082 && size >= LUMO_ABOUT_RET_SIZE)
        slot = static_cast<int32_t>(lumo_res_get32(p, 4));
    else if (type == 20084 && size >= LUMO_LISTMODE_RET_SIZE)
        slot = static_cast<int32_t>(lumo_res_get32(p, 12));
    else
        return 0;
    if (slot >= 0 && slot < getBoardNumber())
        if (CLumoClientOBJ_ModList_Board* board = m_ppBoards[slot])
            board->addDataReport(port, type, data, size);
    return 0;
}

int CLumoClientOBJ_ModsList::getExecAppInfo(int app_index, const char* group_name, const char* mode_name, char* program,
                                            char* args)
{
    int slot = -1, portset = -1;
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    if (CKestaClientOBJ_LumoPortSet* set = panel ? panel->findSubOBJ_PortSet(app_index, nullptr) : nullptr) {
        portset = set->getPortSetIndex();
        slot = set->getLumoBoardOBJ() ? set->getLumoBoardOBJ()->getBoardIndex() : -1;
    }
    CLumoClientOBJ_ModList_TestMode* list = getListOBJ_TestMode(slot, portset, app_index);
    const stLumo_ListMode_ret* mode = list ? list->getTestModeInfo(group_name, mode_name) : nullptr;
    const sockaddr_in& engine = g_pKestaClient ? *g_pKestaClient->getIPCAddr_engine() : CKestaClient::g_stEngineAddr;
    char address[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &engine.sin_addr, address, sizeof address);
    if (program)
        program[0] = '\0';
    if (args)
        args[0] = '\0';
    if (mode) {
        if (program)
            std::snprintf(program, 128, "%s", mode->exec_uiapp);
        if (args)
            std::snprintf(args, 288, "--kesta=%s %s", address, mode->exec_uiarg);
    } else {
        if (program)
            std::snprintf(program, 128, "%s", "/usr/local/kesta/bin/kesta-ui-app");
        if (args)
            std::snprintf(args, 288, "--kesta=%s --appindex=%d", address, app_index);
    }
    return 0;
}

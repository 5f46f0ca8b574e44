// The module lists of the chassis: the about and test-mode records the
// engine daemon reports (20082, 20084) and the lister programs print, the
// text form of "[about]", "[mode args]" and "[test mode]" sections with its
// writers (lumo_mlout_) and readers (lumo_mlin_), and the start of a
// board's lister program "mod-list-app-<sub-module>".
//
// The records are kept in process as the structures below; on the wire
// they are read and written field by field (lumo_*_from_wire, _to_wire).
// Every text a reader or the intake stores ends within its field.
#pragma once

#include <cstdint>
#include <cstdio>

struct stLumo_About_ret {
    int32_t magic;  // the query cookie: board slot << 16
    int32_t board_index;
    char board_sn[32];
    char support_url[128];
    char service_number[64];
    char sw_version[64];
    char fw_version[64];
    char add1_title[64];
    char add1_text[64];
    char add2_title[64];
    char add2_text[64];
    char add3_title[64];
    char add3_text[64];
    char add4_title[64];
    char add4_text[64];
};
constexpr int LUMO_ABOUT_RET_SIZE = 872;
static_assert(sizeof(stLumo_About_ret) == LUMO_ABOUT_RET_SIZE, "about record");

struct stLumo_About_cmd {
    int32_t magic;
    int32_t board_index;
    char board_sn[16];
};
constexpr int LUMO_ABOUT_CMD_SIZE = 24;

struct stLumo_ListMode_ret {
    int32_t magic;  // the query cookie: board slot << 16 | port set
    int32_t flag_endnull;
    int32_t app_index;
    int32_t board_index;
    int32_t portset_index;
    char board_sn[32];
    char group_name[64];
    char group_title[128];
    char mode_name[64];
    char mode_title[128];
    int32_t flag_dualport;
    int32_t flag_dualmodule;
    char exec_uiapp[128];
    char exec_uiarg[256];
};
constexpr int LUMO_LISTMODE_RET_SIZE = 828;
static_assert(sizeof(stLumo_ListMode_ret) == LUMO_LISTMODE_RET_SIZE, "test-mode record");

// The mode args: the test-mode query of 10084.
struct stLumo_ListMode_cmd {
    int32_t magic;
    int32_t app_index;
    int32_t board_index;
    int32_t portset_index;
    char board_sn[16];
    char reserved[16];
};
constexpr int LUMO_LISTMODE_CMD_SIZE = 48;

// Wire images (little-endian words); the decoders terminate every text.
void lumo_about_from_wire(const unsigned char* wire, stLumo_About_ret* out);
void lumo_about_to_wire(const stLumo_About_ret& in, unsigned char* wire);
void lumo_listmode_from_wire(const unsigned char* wire, stLumo_ListMode_ret* out);
void lumo_listmode_to_wire(const stLumo_ListMode_ret& in, unsigned char* wire);
void lumo_listmode_cmd_to_wire(const stLumo_ListMode_cmd& in, unsigned char* wire);
void lumo_listmode_cmd_from_wire(const unsigned char* wire, stLumo_ListMode_cmd* out);

// Writers; oneline ends items with ";" instead of "\n". 0.
int lumo_mlout_about2(FILE* stream, int oneline, const char* support_url, const char* service_number,
                      const char* sw_version, const char* fw_version);
int lumo_mlout_modeargs2(FILE* stream, int oneline, uint32_t magic, int app_index, int board_index, int portset_index,
                         const char* board_sn);
int lumo_mlout_testmode3(FILE* stream, int oneline, const char* group_name, const char* group_title,
                         const char* mode_name, const char* mode_title, int dualport, int dualmodule,
                         const char* ui_app, const char* ui_args);

// A module or sub-module name: one path component of letters, digits, "-"
// and "_".
bool lumo_mlout_isname(const char* name);
// path (512 bytes) "<root>/usr/local/<module>/bin/mod-list-app-<sub>", name
// (128) "mod-list-app-<sub>": -1 for a missing or refused name, 0 when the
// path is executable, 1 when not.
int _get_lumo_mlout_subapp(const char* module, const char* submodule, char* path, char* name);
// Run the lister with its output into stream and an empty environment;
// its exit status (127 when it could not be executed), or -1 when it was
// not started.
int lumo_mlout_subapp_about(const char* module, const char* submodule, FILE* stream, int oneline, const char* board_sn,
                            const char* resloc);
int lumo_mlout_subapp_testmodes(const char* module, const char* submodule, FILE* stream, int oneline,
                                const char* board_sn, const char* resloc, const char* app_index_text,
                                const char* module_address_text);

using PFN_LUMO_MLIN = int (*)(void* record, void* a, void* b, void* c, void* d);
// Read a text; every record goes to callback (when given). 0.
int lumo_mlin_about(PFN_LUMO_MLIN callback, FILE* stream, const stLumo_About_cmd* query, stLumo_About_ret* ret, void* a,
                    void* b, void* c, void* d);
int lumo_mlin_testmode(PFN_LUMO_MLIN callback, FILE* stream, const stLumo_ListMode_cmd* query, stLumo_ListMode_ret* ret,
                       void* a, void* b, void* c, void* d);
int lumo_mlin_about_fillhdr(const stLumo_About_cmd* query, stLumo_About_ret* ret);
int lumo_mlin_testmode_fillhdr(int endnull, const stLumo_ListMode_cmd* header, stLumo_ListMode_ret* ret);

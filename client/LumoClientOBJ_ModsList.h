// The module lists of the chassis under the root client: per board slot an
// about record and, per port set and application index, the test modes the
// engine daemon reported (20082, 20084), kept until a page cleans them;
// and the command line of a chosen test mode.
//
// Log area LUMOMODLIST_DBGLEVEL: at 0 or more every record taken is dumped
// to standard error. User-interface thread only.
#pragma once

#include "client/KestaClientOBJ_base.h"
#include "client/LumoModListText.h"

#include <cstdint>
#include <vector>

class CLumoClientOBJ_ModList_TestMode : public CKestaClientOBJ_base {
public:
    CLumoClientOBJ_ModList_TestMode() : CKestaClientOBJ_base(0) {}

    // A list keeps at most this many records; later ones are dropped.
    static constexpr int kMaxRecords = 1024;

    // 20084 of at least 828 bytes: a copy of the record appended. 0.
    int addDataReport(int port, int type, const void* data, int size) override;
    int onInitOBJ(const void* init) override;
    int onCleanOBJ() override;

    void cleanModeList();
    int isTestModeListed() const;
    int getTestModeNumber() const;
    const stLumo_ListMode_ret* getTestModeInfo(int n) const;
    const stLumo_ListMode_ret* getTestModeInfo(const char* group_name, const char* mode_name) const;
    // Records stored, the end-of-list ones included.
    int getRecordCount() const { return static_cast<int>(m_records.size()); }
    // The list as a module-list text, saved whole or not at all. 0 or -1.
    int serialToFile(const char* path) const;
    // Appends the records of a module-list text file. 0 or -1.
    int deserialFromFile(const char* path);

private:
    std::vector<stLumo_ListMode_ret> m_records;
};

class CLumoClientOBJ_ModList_Board : public CKestaClientOBJ_base {
public:
    CLumoClientOBJ_ModList_Board() : CKestaClientOBJ_base(0) {}
    ~CLumoClientOBJ_ModList_Board() override;

    int addDataReport(int port, int type, const void* data, int size) override;
    int onInitOBJ(const void* init) override;
    int onCleanOBJ() override;
    virtual CLumoClientOBJ_ModList_TestMode* allocListOBJ_TestMode(int portset, int app_index);

    stLumo_About_ret* getAboutInfo() const { return m_pAbout; }
    CLumoClientOBJ_ModList_TestMode* getListOBJ_TestMode(int portset, int app_index) const;

private:
    stLumo_About_ret* m_pAbout = nullptr;
    CLumoClientOBJ_ModList_TestMode* m_ppLists[2][8] = {};
};

class CLumoClientOBJ_ModsList : public CKestaClientOBJ_base {
public:
    CLumoClientOBJ_ModsList();
    ~CLumoClientOBJ_ModsList() override;

    int addDataReport(int port, int type, const void* data, int size) override;
    int onInitOBJ(const void* init) override;
    int onCleanOBJ() override;
    virtual CLumoClientOBJ_ModList_Board* allocListOBJ_Board(int slot);

    int getBoardNumber() const { return 6; }
    CLumoClientOBJ_ModList_Board* getListOBJ_Board(int slot) const;
    CLumoClientOBJ_ModList_TestMode* getListOBJ_TestMode(int slot, int portset, int app_index) const;
    // program gets at most 128 bytes, args at most 288. 0.
    int getExecAppInfo(int app_index, const char* group_name, const char* mode_name, char* program, char* args);

    static int32_t LUMOMODLIST_DBGLEVEL;

private:
    CLumoClientOBJ_ModList_Board* m_ppBoards[8] = {};
};

// The module-list client the root client made, or null.
CLumoClientOBJ_ModsList* lumo_modslist_client();

// The dumps of the log area.
void lumo_dump_about(FILE* out, const stLumo_About_ret& about);
void lumo_dump_testmode(FILE* out, const stLumo_ListMode_ret& mode);

// The IPTV channel tables: one comma-separated file per table, named after
// the table with ".csv", in one folder under the root prefix. A table is read
// into (and written from) the channel list of a probe report.
//
// Listing and reading take regular files only and follow no link; a table
// is written whole through a fresh file renamed over the old one, so a
// shorter save leaves nothing of a longer file behind.
#pragma once

#include "store/features/FeatureBlocks.h"

#include <cstdint>
#include <string>

constexpr int KESTA_IPTV_MAX_TABLES = 64;
constexpr int KESTA_IPTV_MAX_CHANNELS = 128;
constexpr int KESTA_IPTV_TABLE_NAME = 32;
constexpr int KESTA_IPTV_HOST_SIZE = 32;

// The page's list of tables, by list index.
struct stTableList {
    stIPC_IPTV_probe tableData[KESTA_IPTV_MAX_TABLES];
    char tableName[KESTA_IPTV_MAX_TABLES][KESTA_IPTV_TABLE_NAME];
    uint32_t tableCount;
};

extern const char g_strIptvTableHeader[];

// The table folder under the root prefix.
std::string kestaIPTV_tablesDir();
// Makes the folder a step at a time, no step a link; 0 when it is there.
int kestaIPTV_addTablesDir(const std::string& dir);

// The last n characters of src (all of it when shorter) with its NUL.
char* kestaIPTV_strrncpy(char* dst, const char* src, size_t n);
// The channel count of a report, never above 128.
uint32_t kestaIPTV_chanCount(const stIPC_IPTV_probe& probe);
// Parses one row without its line feed: host ("%d.%d.%d.%d", room for 64)
// and port. 0; -1 with both untouched when the leading fields do not all
// convert or a number is out of range.
int kestaIPTV_readLine(const char* line, char* host, int* port, size_t size);
// Clears the list, then lists the folder's tables (at most 64).
int kestaIPTV_listDir(const std::string& dir, stTableList* list);
// Clears the record, then appends every good row (at most 128). 0; -1 when
// the file is missing, a link or not a regular file (no channels then).
int kestaIPTV_readTable(const std::string& dir, const char* name, stIPC_IPTV_probe* table);
// Whether a table name (without ".csv") may be saved.
bool kestaIPTV_tableNameOk(const char* name);
// Writes the report's channels as the table name + ".csv". -1 (nothing
// written) for a refused name; -2 when the file cannot be written (logged);
// 0 once written.
int kestaIPTV_saveTable(const std::string& dir, const char* name, const stIPC_IPTV_probe& probe);

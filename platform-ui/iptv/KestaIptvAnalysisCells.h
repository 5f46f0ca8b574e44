// What the Analysis tab's views share: the report block of the IPTV
// client's analysis result, the stream-data test, the share text and a
// grid of static cells made from one control table.
#pragma once

#include "gui/framework/CWnd.h"
#include "store/features/FeatureBlocks.h"

#include <cstdint>
#include <string>
#include <vector>

class CKestaNetTestClient_iptv;

// The analysis result's report block; null without a client or result.
stIPC_IPTV_analys* kestaIptvReportOf(CKestaNetTestClient_iptv* client);
// Video or audio packets counted.
bool kestaIptvHasStreamData(const stIPC_IPTV_analys* report);
// The ETR 290 count k (0 to 14).
int32_t kestaIptvEtrCount(const stIPC_IPTV_analys& report, int k);
// 100 x bandwidth / total from a single-precision quotient, "%.3f";
// "0.000" for a total of 0 or less. floatTotal: the total is first made
// single precision.
std::string kestaIptvShareText(double bandwidth, int32_t total, bool floatTotal);

// Static cells of one control table, created together.
class CKestaIptvGrid {
public:
    static constexpr DWORD CAPTION = 0x8400400;
    static constexpr DWORD VALUE = 0x8400100;
    void cell(int x, int y, int w, int h, int id, const char* text, DWORD style);
    // Any other control row, kept as given.
    void add(const _QUOR_CTRLDATA& row) { m_cells.push_back(row); }
    // initControls then the base child creation: 0, 12 or 2 (the step code).
    int create(CWnd* owner);

private:
    std::vector<_QUOR_CTRLDATA> m_cells;
};

#include "platform-ui/iptv/KestaIptvAnalysisCells.h"

#include "base/qolog.h"
#include "client/KestaNetTestClient_iptv.h"
#include "gui/framework/CTabControl.h"
#include "store/StoreOBJ_base.h"

#include <cstdio>

stIPC_IPTV_analys* kestaIptvReportOf(CKestaNetTestClient_iptv* client)
{
    CStoreOBJ_base* result = client ? client->getResultOBJ_analys() : nullptr;
    return result ? static_cast<stIPC_IPTV_analys*>(result->getStoreBuffPtr()) : nullptr;
}

bool kestaIptvHasStreamData(const stIPC_IPTV_analys* report)
{
    return report && (report->video_packets() != 0 || report->audio_packets() != 0);
}

int32_t kestaIptvEtrCount(const stIPC_IPTV_analys& report, int k)
{
    return static_cast<int32_t>(static_cast<uint32_t>(record_get_le(report.data() + 10008 + 4 * k, 4)));
}

std::string kestaIptvShareText(double bandwidth, int32_t total, bool floatTotal)
{
    if (total <= 0)
        return "0.000";
    const double divisor = floatTotal ? static_cast<double>(static_cast<float>(total)) : static_cast<double>(total);
    const float quotient = static_cast<float>(bandwidth / divisor);
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(quotient) * 100.0);
    return text;
}

void CKestaIptvGrid::cell(int x, int y, int w, int h, int id, const char* text, DWORD style)
{
    m_cells.push_back(
        {"quorstatic", static_cast<uint32_t>(style), x, y, w, h, id, text ? text : "", nullptr, nullptr, 0, nullptr});
}

int CKestaIptvGrid::create(CWnd* owner)
{
    quorlog(2, "alloc control data for %d cells", static_cast<int>(m_cells.size()));
    if (!owner->initControls(1, static_cast<int>(m_cells.size()), m_cells.data()))
        return 12;
    auto* tab = dynamic_cast<CTabControl*>(owner);
    if (tab && tab->CTabControl::onCreateChild() != 0)
        return 2;
    return 0;
}

// The base of the results sub-tabs paged five rows at a time.
#include "platform-ui/iptools/KestaIpPagedResult.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpToolsPageBox.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "store/strtable/QuorStrTable.h"

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned int kPageStepped = 61301;
constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kValueStyle = 0x8400100;

stIPC_IPTOOLS_uiprof* uiSettingsOf(int port)
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
    return net ? net->getUISettings() : nullptr;
}

}  // namespace

CKestaIpPagedResult::CKestaIpPagedResult(const char* name, int port, const SLayout& layout)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port),
      m_pUISettings(uiSettingsOf(port)), m_layout(layout)
{
}

int CKestaIpPagedResult::onCreateChild()
{
    quorlog(2, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int rowH = g_stUIScheme.rowHeight;
    std::vector<_QUOR_CTRLDATA> table;
    table.push_back(
        {"quorstatic", kValueStyle, rc.left, rc.top, width, rowH, m_layout.statusId, "", nullptr, nullptr, 0, nullptr});
    int x = rc.left;
    for (int i = 0; i < m_layout.columnCount; ++i) {
        const SIpResultColumn& c = m_layout.columns[i];
        const int w = width * c.share / 100;
        table.push_back(
            {"quorstatic", kLabelStyle, x, rc.top + rowH, w, rowH, 0, *c.heading, nullptr, nullptr, 0, nullptr});
        for (int r = 0; r < ROWS; ++r)
            table.push_back({"quorstatic", kValueStyle, x, rc.top + (2 + r) * rowH, w, rowH, c.first + r, "", nullptr,
                             nullptr, 0, nullptr});
        x += w;
    }
    if (!initControls(1, static_cast<int>(table.size()), table.data()) || CTabControl::onCreateChild() != 0) {
        quorlog(2, "done!(ret=%d)", -1);
        return -1;
    }
    m_pPageBox = new CHorizSpinBox(g_strKestaPageInfoText, 1);
    const int boxW = width * 2 / 5;
    if (!m_pPageBox->createWindow(rc.left + (width - boxW) / 2, rc.bottom - rowH, boxW, rowH, m_layout.pageId, this,
                                  WS_VISIBLE, 0)) {
        // The rows show without it.
        delete m_pPageBox;
        m_pPageBox = nullptr;
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpPagedResult::onMaintain(int arg)
{
    const int count = pages();
    if (count == 0)
        return 0;
    int32_t manual = 0, held = 0;
    kestaIpToolsGetUIWord(m_pUISettings, m_layout.chosenWord, &manual);
    kestaIpToolsGetUIWord(m_pUISettings, m_layout.pageWord, &held);
    // A held page beyond the table (a word from an older run) is its last.
    const int page = manual == 0 && arg == 1 ? count - 1 : std::clamp<int>(held, 0, count - 1);
    if (m_pPageBox) {
        m_pPageBox->setSize(count);
        m_pPageBox->setCurIndex(page);
    }
    for (int row = 0; row < ROWS; ++row)
        showRow(row, page * ROWS + row);
    setChildCaption(m_layout.statusId, statusLine());
    return 0;
}

void CKestaIpPagedResult::setCell(int column, int row, const char* text)
{
    if (column >= 0 && column < m_layout.columnCount)
        setChildCaption(m_layout.columns[column].first + row, text);
}

int CKestaIpPagedResult::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == static_cast<unsigned int>(m_layout.pageId) && code == kPageStepped &&
        kestaIpToolsPageStepped(m_pPageBox, m_pUISettings, m_layout.chosenWord, m_layout.pageWord))
        postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

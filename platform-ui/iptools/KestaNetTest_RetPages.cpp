#include "platform-ui/iptools/KestaNetTest_RetPages.h"

#include "gui/framework/CHorizSpinBox.h"
#include "gui/kit-ext/CtrlSpinBox.h"
#include "gui/scheme/UIScheme.h"
#include "store/iptools/IpCaptions.h"
#include "store/iptools/IpFtpBlocks.h"
#include "store/iptools/IpFtpHtml.h"
#include "store/iptools/IpHttpHtml.h"
#include "store/strtable/QuorStrTable.h"

#include <vector>

namespace {

constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kValueStyle = 0x8400100;
constexpr DWORD kTitleStyle = 0x8000000;
constexpr int kSelectorId = 130;
constexpr unsigned int kSelectorMoved = VHSN_SELCHANGED;
constexpr int kPages = 2;

enum { kFtpRows, kHttpRows, kFtpgetValues, kFtpputValues, kHttpgetValues };
enum { LABEL, TITLE };

const char* const kStatus = "Status";

struct SRow {
    int table;
    int page;  // 0: both
    int kind;
    const char* const* label;
    int first, second;  // 0: none
};

struct SValue {
    int table;
    int first, second;
    void (*fill)(const void* record, char* first, char* second);
};

#define IPTL_RET_ROW(table, page, kind, label, first, second) {table, page, kind, label, first, second},
#define IPTL_RET_ONE(table, Record, id, function, ...)
#define IPTL_RET_TWO(table, Record, first, second, function, ...)
const SRow kRows[] = {
#include "platform-ui/iptools/KestaNetTest_RetRows.def"
};
#undef IPTL_RET_ROW
#undef IPTL_RET_ONE
#undef IPTL_RET_TWO

#define IPTL_RET_ROW(table, page, kind, label, first, second)
#define IPTL_RET_ONE(table, Record, id, function, ...)     \
    {table, id, 0, [](const void* p, char* a, char*) {     \
         const Record& r = *static_cast<const Record*>(p); \
         (void)r;                                          \
         function(__VA_ARGS__, a, KESTA_CAPTION_EMPTY);    \
     }},
#define IPTL_RET_TWO(table, Record, first, second, function, ...) \
    {table, first, second, [](const void* p, char* a, char* b) {  \
         const Record& r = *static_cast<const Record*>(p);        \
         (void)r;                                                 \
         function(__VA_ARGS__, a, b, KESTA_CAPTION_EMPTY);        \
     }},
const SValue kValues[] = {
#include "platform-ui/iptools/KestaNetTest_RetRows.def"
};
#undef IPTL_RET_ROW
#undef IPTL_RET_ONE
#undef IPTL_RET_TWO

}  // namespace

const SKestaRetLayout g_stKestaFtpgetLayout = {kFtpRows, kFtpgetValues, true};
const SKestaRetLayout g_stKestaFtpputLayout = {kFtpRows, kFtpputValues, true};
// The HTTP tab makes its controls only.
const SKestaRetLayout g_stKestaHttpgetLayout = {kHttpRows, kHttpgetValues, false};

int kestaRetPagesCreate(CTabControl* tab, int page, const SKestaRetLayout& layout)
{
    RECT rc{0, 0, 0, 0};
    tab->getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int labelWidth = width * 40 / 100;
    const int valueWidth = width - labelWidth;
    const int rowHeight = g_stUIScheme.rowHeight;

    RECT sel{0, 0, 0, 0};
    tab->getSubHBoxRect(&sel);
    auto* selector = new CHorizSpinBox(g_strKestaPageInfoText, kPages);
    if (!selector->createWindow(sel.left, sel.top, sel.right - sel.left, sel.bottom - sel.top, kSelectorId, tab,
                                WS_VISIBLE | VHSS_INDEXCOUNT, 0)) {
        delete selector;
        selector = nullptr;
    }

    std::vector<_QUOR_CTRLDATA> table;
    int y = rc.top;
    for (const SRow& row : kRows) {
        if (row.table != layout.rows || (row.page != 0 && row.page != page))
            continue;
        const char* label = *row.label;
        const DWORD style = row.kind == TITLE ? kTitleStyle : kLabelStyle;
        table.push_back(
            {"quorstatic", style, rc.left, y, labelWidth, rowHeight, 0, label, nullptr, nullptr, 0, nullptr});
        const int half = row.second ? valueWidth / 2 : valueWidth;
        if (row.first)
            table.push_back({"quorstatic", kValueStyle, rc.left + labelWidth, y, half, rowHeight, row.first, "",
                             nullptr, nullptr, 0, nullptr});
        if (row.second)
            table.push_back({"quorstatic", kValueStyle, rc.left + labelWidth + half, y, valueWidth - half, rowHeight,
                             row.second, "", nullptr, nullptr, 0, nullptr});
        y += rowHeight;
    }
    if (selector)
        selector->setCurIndex(page - 1);
    tab->createChildWindows(static_cast<int>(table.size()), table.data());
    if (layout.defaultCreate)
        tab->CWnd::onCreateChild();
    CWnd::postWndMessage(tab, MSG_MAINTAIN, 0, 0);
    return 0;
}

int kestaRetPagesMaintain(CTabControl* tab, const void* record, const SKestaRetLayout& layout)
{
    char first[KESTA_CAPTION_SIZE];
    char second[KESTA_CAPTION_SIZE];
    for (const SValue& value : kValues) {
        if (value.table != layout.values)
            continue;
        first[0] = second[0] = '\0';
        if (record)
            value.fill(record, first, second);
        tab->setChildCaption(value.first, first);
        if (value.second)
            tab->setChildCaption(value.second, second);
    }
    return 0;
}

int kestaRetPagesCommand(CTabControl* tab, int* page, unsigned int id, unsigned int code)
{
    if (id != kSelectorId || code != kSelectorMoved)
        return 0;
    auto* selector = dynamic_cast<CHorizSpinBox*>(tab->getChild(kSelectorId));
    int index = -1;
    if (selector)
        selector->getSelIndex(&index);
    if (index == 0)
        *page = 1;
    else if (index == 1)
        *page = 2;
    tab->recreateChild(0);
    return 0;
}

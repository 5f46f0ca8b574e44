#include "module-ui/tools/otn/OtnByteBoxFrame.h"

#include "base/qolog.h"
#include "gui/framework/CMainPage.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace otnbox {

namespace {

constexpr int kNoId = -1;
constexpr DWORD kStyle = WS_VISIBLE | WS_BORDER;

enum EColumn { kLeft, kRight };
enum EWidth { kHalf, kRest };
enum EExtra {
    kNoExtra,
    kHexLimits,
    kBinaryLimits,
    kIndications,
    kLimits01,
    kLimits02,
    kLimits23,
    kLimits34,
    kRequests,
    kBitA,
    kBitB,
    kBitC,
    kBitD
};

// A row's text: a string-table slot (read when the table is built, so the
// current language's), a fixed text, or the box's title.
struct SText {
    const char* const* slot;
    const char* fixed;
    bool title;
};

struct SRow {
    int boxes;
    const char* className;
    int id;
    EColumn column;
    int y;
    EWidth width;
    SText caption, second;
    EExtra extra;
};

#define SLOT(Slot)            \
    SText                     \
    {                         \
        &Slot, nullptr, false \
    }
#define FIXED(Text)          \
    SText                    \
    {                        \
        nullptr, Text, false \
    }
#define TITLE()                \
    SText                      \
    {                          \
        nullptr, nullptr, true \
    }
#define NOTEXT()           \
    SText                  \
    {                      \
        nullptr, "", false \
    }
const SRow kRows[] = {
#define OTN_BOX_ROW(Boxes, Class, Id, Column, Y, Width, Caption, Second, Extra) \
    {Boxes, Class, Id, Column, Y, Width, Caption, Second, Extra},
#include "module-ui/tools/otn/OtnByteBoxRows.def"
#undef OTN_BOX_ROW
};
#undef SLOT
#undef FIXED
#undef TITLE
#undef NOTEXT

_QUORCTRL_EDITLIMITS g_hexLimits{{2, 2}};
_QUORCTRL_EDITLIMITS g_binaryLimits{{1, 2}};
_QUORCTRL_EDITLIMITS g_limits01{{0, 1}};
_QUORCTRL_EDITLIMITS g_limits02{{0, 2}};
_QUORCTRL_EDITLIMITS g_limits23{{2, 3}};
_QUORCTRL_EDITLIMITS g_limits34{{3, 4}};

_QUORCTRL_COMBOBOXITEM pCbInd[] = {
#define FTFL_IND(Code, Text) {Code, Text},
#include "module-ui/tools/otn/FtflIndications.def"
#undef FTFL_IND
};
static_assert(sizeof pCbInd / sizeof pCbInd[0] == 4, "one indication for each value of two bits");

// The limit pair of an edit's extra; null for none.
void* limitsOf(EExtra extra)
{
    switch (extra) {
    case kHexLimits: return &g_hexLimits;
    case kBinaryLimits: return &g_binaryLimits;
    case kLimits01: return &g_limits01;
    case kLimits02: return &g_limits02;
    case kLimits23: return &g_limits23;
    case kLimits34: return &g_limits34;
    default: return nullptr;
    }
}

// The items of a list's extra and their count; null, 0 for none.
_QUORCTRL_COMBOBOXITEM* itemsOf(EExtra extra, int* count)
{
    *count = 2;
    switch (extra) {
    case kIndications: *count = 4; return pCbInd;
    case kRequests: *count = 16; return pCbRequest;
    case kBitA: return pCbA;
    case kBitB: return pCbB;
    case kBitC: return pCbC;
    case kBitD: return pCbD;
    default: *count = 0; return nullptr;
    }
}

const char* textOf(const SText& t, const char* title)
{
    if (t.title)
        return title ? title : "";
    if (t.slot)
        return *t.slot ? *t.slot : "";
    return t.fixed;
}

}  // namespace

// Each table takes its own rows of the codes' file.
#define OTN_REQUEST(Code, Text) {Code, Text},
#define OTN_APS_BIT(Table, Zero, One)
#define OTN_STAT(Code, Tcm, Pm)
_QUORCTRL_COMBOBOXITEM pCbRequest[16] = {
#include "module-ui/tools/otn/OtnByteCodes.def"
};
#undef OTN_REQUEST
#undef OTN_APS_BIT
#undef OTN_STAT

#define OTN_REQUEST(Code, Text)
#define OTN_APS_BIT(Table, Zero, One) _QUORCTRL_COMBOBOXITEM Table[2] = {{0, Zero}, {1, One}};
#define OTN_STAT(Code, Tcm, Pm)
#include "module-ui/tools/otn/OtnByteCodes.def"
#undef OTN_REQUEST
#undef OTN_APS_BIT
#undef OTN_STAT

#define OTN_REQUEST(Code, Text)
#define OTN_APS_BIT(Table, Zero, One)
#define OTN_STAT(Code, Tcm, Pm) {Code, Tcm},
_QUORCTRL_COMBOBOXITEM pCbTcmRequest[8] = {
#include "module-ui/tools/otn/OtnByteCodes.def"
};
#undef OTN_STAT
#define OTN_STAT(Code, Tcm, Pm) {Code, Pm},
_QUORCTRL_COMBOBOXITEM pCbPmRequest[8] = {
#include "module-ui/tools/otn/OtnByteCodes.def"
};
#undef OTN_REQUEST
#undef OTN_APS_BIT
#undef OTN_STAT

const char* indicationText(uint8_t value)
{
    return pCbInd[value & 3].text;
}

std::vector<_QUOR_CTRLDATA> controlTable(EBoxes box, int width, const char* title, bool editable)
{
    const int half = width / 2;
    std::vector<_QUOR_CTRLDATA> table;
    for (const SRow& r : kRows) {
        if (!(r.boxes & box))
            continue;
        const bool isStatic = std::strcmp(r.className, "quorstatic") == 0;
        int count = 0;
        _QUORCTRL_COMBOBOXITEM* items = itemsOf(r.extra, &count);
        table.push_back(_QUOR_CTRLDATA{r.className, isStatic || editable ? kStyle : kStyle | WS_DISABLED,
                                       r.column == kLeft ? 0 : half, r.y, r.width == kHalf ? half : width - half,
                                       kRowHeight, r.id, textOf(r.caption, title), textOf(r.second, title),
                                       limitsOf(r.extra), count, items});
    }
    return table;
}

int createControls(CMainPage* box, EBoxes which, const char* title, bool editable)
{
    RECT rc{0, 0, 0, 0};
    box->getClientRect(&rc);
    const std::vector<_QUOR_CTRLDATA> table = controlTable(which, rc.right - rc.left, title, editable);
    if (!box->initControls(1, static_cast<int>(table.size()), table.data())) {
        quorlog(0, "OTN byte box %d: step 11 failed", box->getID());
        return -1;
    }
    if (box->CMainPage::onCreateChild() != 0) {
        quorlog(0, "OTN byte box %d: step 12 failed", box->getID());
        return -1;
    }
    return 0;
}

}  // namespace otnbox

/*
 * Builds the Setup tab's three fields, fills them from the process-wide profile variables and
 * writes edits back there. onCreateChild makes the controls, onInitChild puts the current values
 * into them, and onCommand takes each change: a prefix is kept only if kestaFS_nameOk accepts it,
 * a starting number goes through parseStarting.
 */
#include "platform-ui/fiberscope/KestaFS_Setup.h"

#include "base/qolog.h"
#include "platform-ui/fiberscope/KestaFS_Pictures.h"
#include "platform-ui/fiberscope/KestaFiberScope.h"
#include "platform-ui/shell/controls/KestaChildUpdate.h"
#include "platform-ui/shell/controls/KestaRowTable.h"

#include <climits>
#include <cstdio>
#include <string>

namespace {

constexpr DWORD kEditStyle = 0x8400000;
constexpr unsigned int kEditChanged = 61201;
// Room for FS_PREFIX_MAX (79) characters and the terminator; a text of that size also fits the 256
// bytes of g_FSProfile__prefix.
constexpr int kFieldRoom = FS_PREFIX_MAX + 1;

}  // namespace

CKestaFS_Setup::CKestaFS_Setup(const char* name, CWnd*)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
}

int32_t CKestaFS_Setup::parseStarting(const char* text)
{
    int64_t n = 0;
    for (const char* p = text; p && *p >= '0' && *p <= '9'; ++p) {
        n = n * 10 + (*p - '0');
        // Checked after each digit: n is at most INT32_MAX before a step, so the 64-bit product
        // cannot overflow however long the text is. "2147483648" gives 2147483647, "12a" gives 12.
        if (n > INT32_MAX)
            return INT32_MAX;
    }
    return static_cast<int32_t>(n);
}

int CKestaFS_Setup::onCreateChild()
{
    static _QUORCTRL_EDITLIMITS startLimits{{0, INT32_MAX}};
    CKestaRowTable rows(this, g_stUIScheme.rowHeight / 2);
    rows.combo(IDC_FORMAT, "Format", {{0, "BMP"}});
    rows.control(IDC_PREFIX, "File Prefix", "quorsledit", kEditStyle, "Cap", nullptr);
    rows.control(IDC_STARTING, "Starting #", "quornumedit", kEditStyle, "1", &startLimits);
    rows.create(this);
    return 0;
}

int CKestaFS_Setup::onInitChild()
{
    setChildCurItemById(IDC_FORMAT, 0);
    kestaSetChildText(this, IDC_PREFIX, g_FSProfile__prefix);
    kestaSetChildText(this, IDC_STARTING, std::to_string(m_gFSProfile__starting).c_str());
    return 0;
}

int CKestaFS_Setup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    quorlog(0, "===>");
    std::printf("id=%d\n", static_cast<int>(id));
    char text[kFieldRoom] = "";
    if (id == IDC_PREFIX && code == kEditChanged) {
        getChildCaption(IDC_PREFIX, text, sizeof text);
        // One part of one file name: anything else leaves the prefix as it was.
        if (kestaFS_nameOk(text))
            std::snprintf(g_FSProfile__prefix, sizeof g_FSProfile__prefix, "%s", text);
        else
            kestaSetChildText(this, IDC_PREFIX, g_FSProfile__prefix);
    } else if (id == IDC_STARTING && code == kEditChanged) {
        getChildCaption(IDC_STARTING, text, sizeof text);
        // An emptied field parses to 0, and the number of the next picture becomes 0 with it.
        m_gFSProfile__starting = m_gFSProfile__sequence = parseStarting(text);
    } else if (id == IDC_FORMAT) {
        setChildCurItemById(IDC_FORMAT, static_cast<int>(code));
        m_iFormat = static_cast<int>(code);
    }
    quorlog(0, "<===x");
    return 0;
}

int CKestaFS_Setup::onMaintain(int)
{
    quorlog(0, "===>");
    quorlog(0, "<===x");
    return 0;
}

/*
 * Builds a small dialog from two file names and an OK button, and closes it from onCommand.
 */
#include "platform-ui/fiberscope/KestaFS_FCompareDlg.h"

#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

constexpr DWORD kStyle = 0x8000000;

const _QUOR_CTRLDATA* buttons()
{
    static _QUOR_CTRLDATA ok[1];
    // Filled on each call rather than once, so the button takes the caption g_strBtnOK has at that
    // moment.
    ok[0] = {"pushbutton", 0x8000220, 0, 0, 0, 0, 1, g_strBtnOK, nullptr, nullptr, 0, nullptr};
    return ok;
}

}  // namespace

CKestaFS_FCompareDlg::CKestaFS_FCompareDlg(const char* title, const char* file1, const char* file2, CWnd* owner)
    : CSkinDialog(title, 1, buttons(), 0, nullptr, owner)
{
    // The names are copied first because the control table below points into these buffers; null
    // becomes empty text and longer names are cut to 255 bytes.
    std::snprintf(m_szFile1, sizeof m_szFile1, "%s", file1 ? file1 : "");
    std::snprintf(m_szFile2, sizeof m_szFile2, "%s", file2 ? file2 : "");
    const _QUOR_CTRLDATA table[] = {
        {"quorstatic", kStyle, 10, 20, 220, 24, IDC_FILE1, m_szFile1, nullptr, nullptr, 0, nullptr},
        {"quorstatic", kStyle, 240, 20, 220, 24, IDC_FILE2, m_szFile2, nullptr, nullptr, 0, nullptr},
    };
    initControls(1, 2, table);
}

int CKestaFS_FCompareDlg::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    std::printf("FCompareDlg::onCommand(), id=%d, code=%d\n", static_cast<int>(id), static_cast<int>(code));
    // Id 1 closes the dialog whatever its code; other controls close it only with code 0.
    if (id == 1 || code == 0)
        endDialog(1, 0);
    return 0;
}

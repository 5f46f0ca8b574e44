// The dialog-information file "<top>/var/lib/qomg/app%d/dlg-info": three
// lines, rewritten whole through a temporary file in the marker directory,
// which is opened without following links.
#include "gui/framework/CDialog.h"

#include "base/qoio.h"
#include "gui/kit-ext/GuiPrograms.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char* CDialog::s_szInfoTop = QOSPEC_MG_MARKER_TOP;

namespace {

constexpr const char* kInfoName = "dlg-info";
constexpr const char* kInfoTemp = "dlg-info.tmp";

}  // namespace

int CDialog::updateDlg_InfoMark(int withModal, int withPopup)
{
    const int modal = withModal ? 1 : 0, popup = withPopup ? 1 : 0;
    char text[64];
    int n = std::snprintf(text, sizeof text, "with_dialog: %d\nwith_modal: %d\nwith_popup: %d\n", modal | popup, modal,
                          popup);
    int dir = qospec_mg_open_appdir(s_szInfoTop, quorspec_mg_appindex, 1);
    if (dir < 0)
        return -1;
    // Whatever an earlier run left at the temporary name goes, links included.
    unlinkat(dir, kInfoTemp, 0);
    int fd = openat(dir, kInfoTemp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    if (ok) {
        ok = fchmod(fd, 0644) == 0 && qo_write_all(fd, text, static_cast<size_t>(n)) && fsync(fd) == 0;
        ok = close(fd) == 0 && ok;
        ok = ok && renameat(dir, kInfoTemp, dir, kInfoName) == 0;
        if (!ok)
            unlinkat(dir, kInfoTemp, 0);
    }
    close(dir);
    return ok ? 0 : -1;
}

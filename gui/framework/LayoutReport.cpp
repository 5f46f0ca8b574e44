#include "gui/framework/LayoutReport.h"

#include "gui/framework/CTabControl.h"
#include "gui/framework/CWnd.h"
#include "gui/kit-ext/CtrlSpinBox.h"
#include "gui/kit-ext/CtrlTabControl.h"
#include "kit/testing.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

// Main windows beyond these are not listed (the frame, its pages' dialogs).
constexpr int kMaxMainWindows = 64;

std::string classOf(HWND h)
{
    CWnd* w = CWnd::fromHwnd(h);
    if (!w)
        return "-";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(*w).name();
}

std::string escaped(const char* text)
{
    std::string out;
    for (const char* c = text ? text : ""; *c; ++c) {
        if (*c == '\n')
            out += "\\n";
        else if (*c != '\r')
            out += *c;
    }
    return out;
}

void line(std::string& out, const std::string& path, const std::string& kind, const RECT& rc, const char* caption)
{
    char geometry[64];
    std::snprintf(geometry, sizeof geometry, " %d %d %d %d ", rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    out += path + ' ' + kind + geometry + escaped(caption) + '\n';
}

// The window's rectangle on the screen.
RECT onScreen(HWND h)
{
    RECT rc{0, 0, 0, 0};
    GetWindowRect(h, &rc);
    const HWND parent = GetParent(h);
    if (!IsMainWindow(h) && parent != HWND_INVALID && parent != 0) {
        int x = rc.left, y = rc.top;
        ClientToScreen(parent, &x, &y);
        rc = RECT{x, y, x + rc.right - rc.left, y + rc.bottom - rc.top};
    }
    return rc;
}

// The tabs of a tab control: their rectangles are the control's window coordinates.
void tabs(std::string& out, HWND h, const std::string& path, const RECT& window)
{
    const auto* d = reinterpret_cast<const VTABCONTROLDATA*>(GetWindowAdditionalData2(h));
    if (!d || !d->items || !d->rects)
        return;
    for (int i = 0; i < d->count; ++i) {
        const RECT& r = d->rects[i];
        if (r.right <= r.left || r.bottom <= r.top)
            continue;
        const RECT rc{window.left + r.left, window.top + r.top, window.left + r.right, window.top + r.bottom};
        line(out, path + '/' + std::to_string(d->items[i].id), "tab", rc,
             (d->items[i].mask & QUORITEM_MASK_TEXT) ? d->items[i].text : "");
    }
}

void arrows(std::string& out, HWND h, const std::string& path)
{
    RECT left{0, 0, 0, 0}, right{0, 0, 0, 0};
    if (SendMessage(h, VHSM_GETARROWS, reinterpret_cast<WPARAM>(&left), reinterpret_cast<LPARAM>(&right)) != 0)
        return;
    for (RECT* r : {&left, &right}) {
        int x = r->left, y = r->top;
        ClientToScreen(h, &x, &y);
        *r = RECT{x, y, x + r->right - r->left, y + r->bottom - r->top};
    }
    line(out, path, "arrow-left", left, "");
    line(out, path, "arrow-right", right, "");
}

void walk(std::string& out, HWND h, const std::string& parentPath)
{
    if (!IsWindowVisible(h))
        return;
    const std::string path =
        parentPath.empty() ? std::to_string(GetDlgCtrlID(h)) : parentPath + '/' + std::to_string(GetDlgCtrlID(h));
    const RECT rc = onScreen(h);
    line(out, path, classOf(h), rc, GetWindowCaption(h));
    const WNDPROC proc = GetMGWndProc(h);
    if (proc == VTabControlProc)
        tabs(out, h, path, rc);
    else if (proc == VHSpinBoxCtrlProc)
        arrows(out, h, path);
    for (HWND c = GetNextChild(h, 0); c != HWND_INVALID && c != 0; c = GetNextChild(h, c))
        walk(out, c, path);
}

}  // namespace

CLayoutReport& CLayoutReport::instance()
{
    static CLayoutReport report(std::getenv("OSTRUM_LAYOUT_FILE"));
    return report;
}

CLayoutReport::CLayoutReport(const char* path) : m_path(path ? path : "") {}

std::string CLayoutReport::layout()
{
    HWND mains[kMaxMainWindows];
    const int n = kit_test_main_windows(mains, kMaxMainWindows);
    std::string out;
    for (int i = 0; i < n && i < kMaxMainWindows; ++i)
        walk(out, mains[i], "");
    return out;
}

void CLayoutReport::update()
{
    if (!active())
        return;
    std::string now = layout();
    if (now == m_written)
        return;
    // A reader sees the old layout or the new one whole. Nothing is synced:
    // the file describes the running screen only.
    std::vector<char> temp(m_path.begin(), m_path.end());
    const char suffix[] = ".XXXXXX";
    temp.insert(temp.end(), suffix, suffix + sizeof suffix);
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    size_t done = 0;
    while (done < now.size()) {
        const ssize_t n = ::write(fd, now.data() + done, now.size() - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    if (done != now.size() || std::rename(temp.data(), m_path.c_str()) != 0) {
        ::unlink(temp.data());
        return;
    }
    m_written.swap(now);
}

// MessageBox: a kit dialog with one static per text line and a row of
// tappable buttons (notifying statics).
#include "platform/kit/src/Elements.h"
#include "platform/kit/src/Internal.h"

#include "kit/controls.h"
#include "kit/dialog.h"
#include "kit/font.h"
#include "kit/gdi.h"
#include "kit/input.h"
#include "kit/messages.h"
#include "kit/text.h"
#include "kit/window.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kit {

namespace {

constexpr int kMargin = 10;
constexpr int kButtonW = 80;
constexpr int kButtonH = 28;
constexpr int kGap = 10;
constexpr int kTextId = 0;

struct CButton {
    int id;
    const char* text;
};

const std::vector<CButton>* buttonsOf(DWORD type)
{
    static const std::vector<CButton> kTypes[] = {
        {{IDOK, "OK"}},
        {{IDOK, "OK"}, {IDCANCEL, "Cancel"}},
        {{IDYES, "Yes"}, {IDNO, "No"}},
        {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}},
        {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}},
        {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}},
    };
    return type < sizeof(kTypes) / sizeof(kTypes[0]) ? &kTypes[type] : nullptr;
}

struct CBoxData {
    const std::vector<CButton>* buttons;
};

bool isButton(const CBoxData& d, int id)
{
    for (const CButton& b : *d.buttons)
        if (b.id == id)
            return true;
    return false;
}

int boxProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    const auto* d = reinterpret_cast<const CBoxData*>(GetWindowAdditionalData(hWnd));
    if (d && message == MSG_COMMAND && HIWORD(wParam) == STN_CLICKED && isButton(*d, LOWORD(wParam))) {
        EndDialog(hWnd, LOWORD(wParam));
        return 0;
    }
    if (d && message == MSG_KEYDOWN) {
        if (wParam == SCANCODE_ENTER) {
            EndDialog(hWnd, d->buttons->front().id);
            return 0;
        }
        if (wParam == SCANCODE_ESCAPE) {
            if (isButton(*d, IDCANCEL))
                EndDialog(hWnd, IDCANCEL);
            else if (d->buttons->size() == 1)
                EndDialog(hWnd, d->buttons->front().id);
            return 0;
        }
    }
    return DefaultDialogProc(hWnd, message, wParam, lParam);
}

std::vector<std::string> linesOf(const char* text)
{
    std::vector<std::string> lines;
    std::string s = text ? text : "";
    size_t start = 0;
    for (;;) {
        size_t nl = s.find('\n', start);
        lines.push_back(s.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

// The area the box is centred over: the parent's main window, else the screen.
RECT centreArea(HWND hParent)
{
    RECT area{0, 0, 800, 460};
    GetWindowRect(HWND_DESKTOP, &area);
    CWinRec* p = ownReal(hParent);
    while (p && p->kind == KIT_KIND_CONTROL)
        p = p->parent;
    if (p)
        area = p->rcWindow;
    return area;
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" int MessageBox(HWND hParentWnd, const char* pszText, const char* pszCaption, DWORD dwStyle)
{
    const std::vector<CButton>* buttons = buttonsOf(dwStyle & MB_TYPEMASK);
    if (!buttons)
        return -1;
    std::vector<std::string> lines = linesOf(pszText);
    int lineH = std::max(1, GetFontHeight(HDC_SCREEN));
    int textW = 0;
    for (const std::string& l : lines) {
        SIZE sz{0, 0};
        GetTextExtent(HDC_SCREEN, l.c_str(), static_cast<int>(l.size()), &sz);
        textW = std::max(textW, sz.cx);
    }
    int nb = static_cast<int>(buttons->size());
    int rowW = nb * kButtonW + (nb - 1) * kGap;
    int clientW = std::max(textW, rowW) + 2 * kMargin;
    int textH = static_cast<int>(lines.size()) * lineH;
    int clientH = kMargin + textH + kGap + kButtonH + kMargin;
    int frame = defaultElementMetric(MWM_BORDER);
    int w = clientW + 2 * frame;
    int h = clientH + 2 * frame + defaultElementMetric(MWM_CAPTIONY);
    RECT area = centreArea(hParentWnd);
    int x = std::max(0, area.left + (area.right - area.left - w) / 2);
    int y = std::max(0, area.top + (area.bottom - area.top - h) / 2);

    std::vector<CTRLDATA> ctrls;
    for (size_t i = 0; i < lines.size(); ++i)
        ctrls.push_back(CTRLDATA{"static", WS_VISIBLE | SS_LEFT, kMargin, kMargin + static_cast<int>(i) * lineH,
                                 clientW - 2 * kMargin, lineH, kTextId, lines[i].c_str(), 0, 0});
    int bx = (clientW - rowW) / 2, by = kMargin + textH + kGap;
    for (const CButton& b : *buttons) {
        ctrls.push_back(CTRLDATA{"static", WS_VISIBLE | WS_BORDER | WS_TABSTOP | SS_CENTER | SS_NOTIFY, bx, by,
                                 kButtonW, kButtonH, b.id, b.text, 0, 0});
        bx += kButtonW + kGap;
    }
    CBoxData data{buttons};
    DLGTEMPLATE tmpl{};
    tmpl.dwStyle = WS_CAPTION | WS_BORDER | WS_VISIBLE;
    tmpl.x = x;
    tmpl.y = y;
    tmpl.w = w;
    tmpl.h = h;
    tmpl.caption = pszCaption ? pszCaption : "";
    tmpl.controlnr = static_cast<int>(ctrls.size());
    tmpl.controls = ctrls.data();
    tmpl.dwAddData = reinterpret_cast<DWORD_PTR>(&data);
    return DialogBoxIndirectParam(&tmpl, hParentWnd, boxProc, 0);
}

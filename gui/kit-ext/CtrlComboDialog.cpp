// The kit's drop-down dialog of a combo box without window object: the
// template, the drop list over the whole client area, the frame and caption
// it paints itself, and its ends.
#include "gui/kit-ext/CtrlComboBox.h"
#include "gui/kit-ext/CtrlComboList.h"

#include "gui/kit-ext/OwnControlImpl.h"

using namespace ownctrl;

namespace {

// cmbDlgData; the caption is the box's, given at each call.
const DLGTEMPLATE kComboDialog = {
    WS_CAPTION | WS_BORDER, WS_EX_TOOLWINDOW, 300, 115, 200, 250, nullptr, 0, 0, 0, nullptr, 0};

// The box travels in the dialog's second additional data, the list in the first.
HWND comboOf(HWND dlg)
{
    return static_cast<HWND>(GetWindowAdditionalData2(dlg));
}

HWND listOf(HWND dlg)
{
    return static_cast<HWND>(GetWindowAdditionalData(dlg));
}

// Links box, dialog and list before the dialog is used. The list is created with no size; the
// MSG_CSIZECHANGED branch of cmblist_dlgproc stretches it over the client area.
void initDialog(HWND dlg, HWND combo)
{
    SetWindowAdditionalData2(dlg, static_cast<DWORD_PTR>(combo));
    // Marks the list as absent until it is made, so that a size change arriving meanwhile moves
    // nothing.
    SetWindowAdditionalData(dlg, static_cast<DWORD_PTR>(HWND_INVALID));
    if (VCOMBOBOXDATA* box = vcombobox_data(combo))
        box->dropDown = dlg;
    // This record may live on the stack because the list reads it only while handling its
    // MSG_CREATE. The null page format selects the list's default, "%d of %d".
    const VCOMBOLIST_ADDDATA rec{combo, nullptr, PIXEL_lightwhite, PIXEL_blue, PIXEL_black, PIXEL_lightwhite};
    HWND list = CreateWindowEx("vcombolist", GetWindowCaption(dlg), WS_VISIBLE | VCLS_TITLE, 0, 101, 0, 0, 0, 0, dlg,
                               reinterpret_cast<DWORD_PTR>(&rec));
    SetWindowAdditionalData(dlg, static_cast<DWORD_PTR>(list));
    if (PLOGFONT font = GetWindowFont(combo)) {
        SetWindowFont(dlg, font);
        SetWindowElementMetricsEx(dlg, MWM_CAPTIONY, font->size + 2);
    }
}

void paintFrame(HWND dlg)
{
    HDC dc = GetDC(dlg);
    if (!dc)
        return;
    RECT wr{0, 0, 0, 0};
    GetWindowRect(dlg, &wr);
    const int w = wr.right - wr.left, h = wr.bottom - wr.top;
    const int border = GetWindowElementMetricsEx(dlg, MWM_BORDER);
    const int caption = GetWindowElementMetricsEx(dlg, MWM_CAPTIONY);
    SetPenColor(dc, PIXEL_black);
    Rectangle(dc, 0, 0, w - 1, h - 1);
    if (border > 1) {
        SetPenColor(dc, PIXEL_lightgray);
        Rectangle(dc, 1, 1, w - 2, h - 2);
    }
    // With a border of 2, a caption height of 18 and a window 200 wide, the caption bar runs from
    // (2, 2) to (198, 20).
    RECT box{border, border, w - border, border + caption};
    SetBrushColor(dc, GetWindowElementColorEx(dlg, BKC_CAPTION_NORMAL));
    FillBox(dc, box.left, box.top, box.right - box.left, box.bottom - box.top);
    if (const char* text = GetWindowCaption(dlg)) {
        SetBkMode(dc, BM_TRANSPARENT);
        SetTextColor(dc, GetWindowElementColorEx(dlg, FGC_CAPTION_NORMAL));
        DrawText(dc, text, -1, &box, DT_SINGLELINE | DT_VCENTER);
    }
    ReleaseDC(dc);
}

// Branches that break go on to DefaultDialogProc, also after EndDialog.
int cmblist_dlgproc(HWND dlg, int message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case MSG_INITDIALOG: initDialog(dlg, static_cast<HWND>(lParam)); break;
    case MSG_CSIZECHANGED: {
        const HWND list = listOf(dlg);
        const RECT client = clientOf(dlg);
        if (list != HWND_INVALID && IsWindow(list))
            MoveWindow(list, client.left, client.top, client.right - client.left, client.bottom - client.top, TRUE);
        break;
    }
    case MSG_NCLBUTTONDOWN:
    case MSG_KILLFOCUS: EndDialog(dlg, 0); break;
    case MSG_KEYDOWN:
        if (wParam == SCANCODE_ESCAPE)
            EndDialog(dlg, 0);
        break;
    case MSG_NCPAINT:
    // Returns without the default handling, which would otherwise paint the kit's own frame over
    // this one.
    case MSG_NCACTIVATE: paintFrame(dlg); return 0;
    case MSG_DESTROY:
        // The box may be gone already, or may hold another dialog by now; its handle is cleared
        // only if it still names this one.
        if (VCOMBOBOXDATA* box = vcombobox_data(comboOf(dlg)); box && box->dropDown == dlg)
            box->dropDown = HWND_INVALID;
        break;
    default: break;
    }
    return DefaultDialogProc(dlg, message, wParam, lParam);
}

}  // namespace

extern "C" int PopupComboboxList(HWND combo)
{
    // A window that is no live combo box gives 0 before any dialog is opened.
    if (!vcombobox_data(combo))
        return 0;
    DLGTEMPLATE tmpl = kComboDialog;
    tmpl.caption = GetWindowCaption(combo);
    // Modal: the call returns after EndDialog, whose code 0 counts as success here. Only a
    // negative result, a dialog that could not run, becomes 0.
    return DialogBoxIndirectParam(&tmpl, HWND_DESKTOP, cmblist_dlgproc, static_cast<LPARAM>(combo)) < 0 ? 0 : 1;
}

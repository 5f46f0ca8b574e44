// Kinds, tree, styles, captions, additional data, look and extension fields.
#include "platform/kit/src/Elements.h"
#include "platform/kit/src/Internal.h"

#include "kit/ext_api.h"
#include "kit/messages.h"
#include "kit/window.h"

namespace {

// Reads and changes single fields of a window record on behalf of the public calls. The queries
// about a window's kind look the handle up under the kit's mutex and so work from any thread.
// Nearly all the others go through ownReal() or own(), which accept only the calling thread's
// windows, and then use the record without a lock. A refused handle gives a neutral result such as
// 0, null or FALSE. Most setters just store the value, without repainting; the caption and the
// font go through messages so that the window takes part in the change.
int kindOf(HWND h)
{
    kit::CKitState& k = kit::state();
    std::lock_guard<std::mutex> lk(k.mu);
    kit::CWinRec* w = k.windows.get(h);
    return w ? w->kind : KIT_KIND_NONE;
}

}  // namespace

using namespace kit;

extern "C" {

const HWND __mg_hwnd_desktop = HWND_DESKTOP;

int kit_WindowKind(HWND hWnd)
{
    return kindOf(hWnd);
}

BOOL IsWindow(HWND hWnd)
{
    return kindOf(hWnd) != KIT_KIND_NONE;
}
BOOL IsMainWindow(HWND hWnd)
{
    return kindOf(hWnd) == KIT_KIND_MAIN;
}
BOOL IsControl(HWND hWnd)
{
    return kindOf(hWnd) == KIT_KIND_CONTROL;
}

BOOL IsDialog(HWND hWnd)
{
    // Kind and dialog flag are read under one lock, so the record cannot leave the table between
    // the two reads.
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    CWinRec* w = k.windows.get(hWnd);
    return w && w->kind == KIT_KIND_MAIN && w->isDialog;
}

HWND GetParent(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    return w ? handleOf(w->parent) : 0;
}

HWND GetNextChild(HWND hWnd, HWND hChild)
{
    CWinRec* w = own(hWnd);
    if (!w)
        return 0;
    // A zero hChild starts the walk. With children A, B, C, passing 0 gives A, A gives B, and C
    // gives 0, which ends it.
    if (hChild == 0)
        return w->children.empty() ? 0 : w->children.front()->handle;
    for (size_t i = 0; i < w->children.size(); ++i)
        if (w->children[i]->handle == hChild)
            return i + 1 < w->children.size() ? w->children[i + 1]->handle : 0;
    // A handle that is not a direct child ends the walk too.
    return 0;
}

HWND GetDlgItem(HWND hDlg, int id)
{
    CWinRec* w = own(hDlg);
    if (!w)
        return 0;
    // Only direct children are searched, in creation order, so the oldest one wins when ids
    // repeat.
    for (CWinRec* c : w->children)
        if (c->id == id)
            return c->handle;
    return 0;
}

int GetDlgCtrlID(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    // The failure value is -1 because 0 is the id a record starts with.
    return w ? w->id : -1;
}

DWORD GetWindowStyle(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    return w ? w->style : 0;
}

DWORD GetWindowExStyle(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    return w ? w->exStyle : 0;
}

BOOL IncludeWindowStyle(HWND hWnd, DWORD dwStyle)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return FALSE;
    // Only the bits change: unlike ShowWindow(), setting WS_VISIBLE here sends no message, raises
    // nothing and activates nothing.
    w->style |= dwStyle;
    if (dwStyle & WS_VISIBLE)
        notePaintChange();
    return TRUE;
}

BOOL ExcludeWindowStyle(HWND hWnd, DWORD dwStyle)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return FALSE;
    w->style &= ~dwStyle;
    // Visibility affects painting, so this bit alone is reported as a paint change.
    if (dwStyle & WS_VISIBLE)
        notePaintChange();
    return TRUE;
}

BOOL IncludeWindowExStyle(HWND hWnd, DWORD dwStyle)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return FALSE;
    w->exStyle |= dwStyle;
    return TRUE;
}

BOOL ExcludeWindowExStyle(HWND hWnd, DWORD dwStyle)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return FALSE;
    w->exStyle &= ~dwStyle;
    return TRUE;
}

const char* GetWindowCaption(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    // The pointer leads into the record's own string, so it is good only until the caption changes
    // or the record goes. A window without a caption gives null, not an empty text.
    return w && w->hasCaption ? w->caption.c_str() : nullptr;
}

BOOL SetWindowCaption(HWND hWnd, const char* spCaption)
{
    if (!ownReal(hWnd))
        return FALSE;
    // Nothing is stored here: the window's procedure receives the text and decides, and a negative
    // answer is reported as failure.
    return SendMessage(hWnd, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>(spCaption)) >= 0 ? TRUE : FALSE;
}

// Stores value in one field of the caller's own window; the old value, or
// T() for a refused handle.
extern "C++" template <typename T>
T exchangeField(HWND hWnd, T CWinRec::*field, T value)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return T();
    T old = w->*field;
    w->*field = value;
    return old;
}

DWORD_PTR GetWindowAdditionalData(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    return w ? w->addData : 0;
}

DWORD_PTR SetWindowAdditionalData(HWND hWnd, DWORD_PTR newData)
{
    // A result of 0 may be the old value or a refused handle; the caller cannot tell them apart.
    return exchangeField(hWnd, &CWinRec::addData, newData);
}

DWORD_PTR GetWindowAdditionalData2(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    return w ? w->addData2 : 0;
}

DWORD_PTR SetWindowAdditionalData2(HWND hWnd, DWORD_PTR newData)
{
    return exchangeField(hWnd, &CWinRec::addData2, newData);
}

gal_pixel GetWindowBkColor(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    return w ? w->bkColor : 0;
}

gal_pixel SetWindowBkColor(HWND hWnd, gal_pixel newColor)
{
    return exchangeField(hWnd, &CWinRec::bkColor, newColor);
}

gal_pixel GetWindowElementColor(int item)
{
    // Takes no window: this is the kit's default, not a colour set by SetWindowElementColorEx().
    return defaultElementColor(item);
}

gal_pixel GetWindowElementColorEx(HWND hWnd, int item)
{
    CWinRec* w = ownReal(hWnd);
    // The item indexes a fixed array, so only 0 to WE_COLOR_ITEMS - 1 may pass.
    if (!w || item < 0 || item >= WE_COLOR_ITEMS)
        return 0;
    return w->elementColors[item];
}

gal_pixel SetWindowElementColorEx(HWND hWnd, int item, gal_pixel color)
{
    CWinRec* w = ownReal(hWnd);
    if (!w || item < 0 || item >= WE_COLOR_ITEMS)
        return 0;
    gal_pixel old = w->elementColors[item];
    w->elementColors[item] = color;
    return old;
}

int GetWindowElementMetricsEx(HWND hWnd, int item)
{
    CWinRec* w = ownReal(hWnd);
    if (!w || item < 0 || item >= MWM_ITEMS)
        return 0;
    return w->metrics[item];
}

int SetWindowElementMetricsEx(HWND hWnd, int item, int value)
{
    CWinRec* w = ownReal(hWnd);
    // Same guard for the metrics array, whose last index is MWM_ITEMS - 1.
    if (!w || item < 0 || item >= MWM_ITEMS)
        return 0;
    int old = w->metrics[item];
    w->metrics[item] = value;
    return old;
}

PLOGFONT GetWindowFont(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    return w ? w->font : nullptr;
}

// Changes the font in two steps: MSG_FONTCHANGING lets the window refuse with a nonzero answer,
// and MSG_FONTCHANGED follows once the field is set. Null is returned for a refusal, but also when
// no font was set before.
PLOGFONT SetWindowFont(HWND hWnd, PLOGFONT pLogFont)
{
    CWinRec* w = ownReal(hWnd);
    if (!w || !pLogFont)
        return nullptr;
    // Either handler may destroy the window; the hold keeps `w` readable for the `dead` check and
    // the store.
    CRecRef ref(w);
    if (deliver(w, MSG_FONTCHANGING, 0, reinterpret_cast<LPARAM>(pLogFont)) != 0 || w->dead)
        return nullptr;
    PLOGFONT old = w->font;
    // Only the pointer is kept, so the font must outlive its use by the window. It is stored
    // before MSG_FONTCHANGED so that the handler already reads the new font.
    w->font = pLogFont;
    deliver(w, MSG_FONTCHANGED, 0, 0);
    return old;
}

void kit_SetWindowFontNoMsg(HWND hWnd, PLOGFONT pLogFont)
{
    // With no message sent, the window can neither refuse the font nor learn of it.
    if (CWinRec* w = ownReal(hWnd))
        w->font = pLogFont;
}

int NotifyParentEx(HWND hWnd, int id, int code, DWORD_PTR)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return -1;
    // The parent gets the id in the low half and the code in the high half of wParam, and the
    // sender's handle in lParam. The last argument of the call is not passed on.
    return SendNotifyMessage(handleOf(w->parent), MSG_COMMAND, MAKELONG(id, code), static_cast<LPARAM>(hWnd));
}

void* kit_GetObjField(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    return w ? w->obj : nullptr;
}

void* kit_SetObjField(HWND hWnd, void* obj)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return nullptr;
    void* old = w->obj;
    w->obj = obj;
    return old;
}

BITMAP* kit_GetSkinField(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    return w ? w->skin : nullptr;
}

BITMAP* kit_SetSkinField(HWND hWnd, BITMAP* skin)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return nullptr;
    BITMAP* old = w->skin;
    w->skin = skin;
    return old;
}

int kit_GetNoInvChildField(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    return w ? w->noInvChild : 0;
}

int kit_SetNoInvChildField(HWND hWnd, int value)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return 0;
    int old = w->noInvChild;
    // While this is nonzero, showControl() does not invalidate the parent's area under a child
    // being hidden.
    w->noInvChild = value;
    return old;
}

int GAL_ChangeActiveApp(void*)
{
    return 0;
}

}  // extern "C"

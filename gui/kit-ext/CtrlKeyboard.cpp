// "quorkeyboard1": the keyboard state, the skins of its keys, its three
// children built from the mode's layout, and the keys acted on by mode.
#include "gui/kit-ext/CtrlKeyboard.h"

#include "gui/kit-ext/Binding.h"
#include "gui/kit-ext/CtrlButtons.h"
#include "gui/kit-ext/KbdLayouts.h"
#include "gui/kit-ext/KbdRules.h"
#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"
#include "gui/kit-ext/OwnFonts.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

using namespace ownctrl;

extern "C" const QUOREDIT_DWADDDATA g_stVEditDefaultAddData = {
    KBD_MODE_SLTEXT, const_cast<char*>("Text Editor"), 0, nullptr, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f, 1};

namespace {

// ---- skins ----

struct SSkin {
    const char* file;
    BITMAP bitmap;
    bool loaded;
};

SSkin g_skins[] = {
#define KBD_SKIN(file) {file, {}, false},
#include "gui/kit-ext/KbdSkins.def"
#undef KBD_SKIN
};

// The configuration's bitmap folder: 256 characters at most.
constexpr int kBitmapPathMax = 256;

void releaseSkins()
{
    for (SSkin& s : g_skins) {
        if (s.loaded)
            UnloadBitmap(&s.bitmap);
        s.bitmap = BITMAP{};
        s.loaded = false;
    }
}

void loadSkins()
{
    releaseSkins();
    char folder[kBitmapPathMax + 1] = {};
    if (GetMgEtcValue("bitmapinfo", "bitmappath", folder, sizeof folder) != ETC_OK)
        return;
    for (SSkin& s : g_skins) {
        const std::string path = std::string(folder) + "/KEYBOARD/" + s.file;
        s.loaded = LoadBitmapFromFile(HDC_SCREEN, &s.bitmap, path.c_str()) == ERR_BMP_OK;
    }
}

BITMAP* skinNamed(const char* file)
{
    for (SSkin& s : g_skins)
        if (file && s.loaded && std::strcmp(s.file, file) == 0)
            return &s.bitmap;
    return nullptr;
}

// ---- state ----

QOKEYBOARDDATA* dataOf(HWND hWnd)
{
    return recordOf<QOKEYBOARDDATA>(hWnd);
}

bool numericMode(int mode)
{
    return (mode >= KBD_MODE_IPV4 && mode <= KBD_MODE_FLOATNUM) || mode == KBD_MODE_SCIENTIFIC;
}

bool validWindow(HWND h)
{
    return h && h != HWND_INVALID;
}

// A hex keyboard checks whole pairs joined by "-": lengths of 3k + 2.
int32_t hexLength(int32_t n)
{
    if (n < 1)
        return 0;
    return n % 3 == 2 ? n : (n / 3) * 3 + 2;
}

void create(HWND hWnd)
{
    const auto* data = reinterpret_cast<const QUOREDIT_DWADDDATA*>(GetWindowAdditionalData(hWnd));
    if (!data)
        data = &g_stVEditDefaultAddData;
    QOKEYBOARDDATA* d = makeRecord<QOKEYBOARDDATA>(hWnd);
    if (!d)
        return;
    d->mode = data->mode;
    d->minLength = data->minLength;
    d->maxLength = data->maxLength;
    d->intMin = data->intMin;
    d->intMax = data->intMax;
    d->hexMin = data->hexMin;
    d->hexMax = data->hexMax;
    d->floatMin = data->floatMin;
    d->floatMax = data->floatMax;
    d->clearPassword = data->clearPassword;
    if (data->title)
        std::snprintf(d->title, sizeof d->title, "%s", data->title);
    if (d->mode == KBD_MODE_HEXTEXT && !hasStyle(hWnd, KBDS_NOAUTOCHECK)) {
        d->minLength = hexLength(d->minLength);
        d->maxLength = hexLength(d->maxLength);
    }
    d->titleLine = d->inputLine = d->keyArea = HWND_INVALID;
}

void destroy(HWND hWnd)
{
    freeRecord<QOKEYBOARDDATA>(hWnd);
    SetInvalidateInvChildRect(hWnd, FALSE);
}

// Before the children: the shared set-up, then the dark scheme.
void prepare(HWND hWnd)
{
    quorctrl_preinit(hWnd);
    if (!hasStyle(hWnd, KBDS_DARK))
        return;
    SetWindowBkColor(hWnd, PIXEL_black);
    for (int item : {BKC_HILIGHT_NORMAL, BKC_CONTROL_DISABLED})
        SetWindowElementColorEx(hWnd, item, PIXEL_black);
    for (int item : {FGC_CONTROL_NORMAL, FGC_CONTROL_DISABLED, FGC_HILIGHT_NORMAL})
        SetWindowElementColorEx(hWnd, item, PIXEL_lightwhite);
}

// ---- queries (asked of the keyboard's own window, so a bound object answers first) ----

const QOKEYBOARD_TEMPLATE* templateOf(HWND hWnd, const QOKEYBOARDDATA& d)
{
    const QOKEYBOARD_TEMPLATE* t = nullptr;
    SendMessage(hWnd, KBDM_GETTEMPLATE, static_cast<WPARAM>(d.mode), reinterpret_cast<LPARAM>(&t));
    return t;
}

// The key's text; false for a key without one.
bool keyChars(HWND hWnd, int id, char (&text)[16])
{
    text[0] = '\0';
    const int has = SendMessage(hWnd, KBDM_GETKEYCHARS, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(text));
    text[sizeof text - 1] = '\0';
    return has != 0;
}

int answerKeyChars(WPARAM wParam, LPARAM lParam)
{
    const char* chars = kbd::builtinKeyChars(static_cast<int>(wParam));
    if (char* out = reinterpret_cast<char*>(lParam))
        std::snprintf(out, 16, "%s", chars ? chars : "");
    return chars ? 1 : 0;
}

// ---- children ----

PLOGFONT ownFont(int index)
{
    return index >= 0 && index < quorspec_fonts_number ? quorspec_fonts[index] : nullptr;
}

// White lines with black text: the title and the input line.
void lightColours(HWND h)
{
    SetWindowBkColor(h, PIXEL_lightwhite);
    SetWindowElementColorEx(h, BKC_HILIGHT_NORMAL, PIXEL_lightwhite);
    SetWindowElementColorEx(h, FGC_CONTROL_NORMAL, PIXEL_black);
    SetWindowElementColorEx(h, FGC_HILIGHT_NORMAL, PIXEL_black);
}

bool modeKey(int id)
{
    return id == KBD_KEY_SHIFT || id == KBD_KEY_CAPS || id == KBD_KEY_SYMBOL;
}

void makeKey(HWND area, const QOKEYBOARD_KEY& k, bool upper)
{
    std::string label = k.label ? k.label : "";
    if (upper && k.id >= 1 && k.id <= 127)
        for (char& c : label)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const VBUTTON_CREATEDATA face{skinNamed(k.skin)};
    const DWORD style =
        WS_VISIBLE | WS_TABSTOP | VBTNS_SYNCPAINT | VBTNS_3STATEIMAGE | (modeKey(k.id) ? VBTNS_LATCHED : 0u);
    HWND key = CreateWindowEx("vbasebutton", label.c_str(), style, 0, k.id, k.x, k.y, k.w, k.h, area,
                              reinterpret_cast<DWORD_PTR>(&face));
    if (!validWindow(key))
        return;
    SetWindowElementColorEx(key, FGC_CONTROL_DISABLED, PIXEL_darkgray);
    SetWindowElementColorEx(key, FGC_HILIGHT_NORMAL, PIXEL_black);
    SetWindowElementColorEx(key, FGC_CONTROL_NORMAL, PIXEL_lightwhite);
    if (PLOGFONT font = ownFont(k.font))
        SetWindowFont(key, font);
}

// The pushed look of Caps, Shift and Symbol follows the keyboard's flags.
void syncModeKeys(const QOKEYBOARDDATA& d)
{
    const struct {
        int id;
        int on;
    } keys[] = {{KBD_KEY_CAPS, d.caps}, {KBD_KEY_SHIFT, d.shift}, {KBD_KEY_SYMBOL, d.symbol}};
    for (const auto& k : keys) {
        HWND key = validWindow(d.keyArea) ? GetDlgItem(d.keyArea, k.id) : HWND_INVALID;
        if (!validWindow(key))
            continue;
        int pushed = 0;
        SendMessage(key, VBTNM_GETPUSHED, 0, reinterpret_cast<LPARAM>(&pushed));
        if (pushed != k.on) {
            SendMessage(key, VBTNM_SETPUSHED, 0, static_cast<LPARAM>(k.on));
            InvalidateRect(key, nullptr, TRUE);
        }
    }
}

void buildKeys(HWND hWnd, QOKEYBOARDDATA& d)
{
    const bool upper = d.caps != d.shift;
    const QOKEYBOARD_TEMPLATE* t = templateOf(hWnd, d);
    if (validWindow(d.keyArea))
        DestroyWindow(d.keyArea);
    d.keyArea = HWND_INVALID;
    if (!t)
        return;
    const RECT client = clientOf(hWnd);
    const int top = client.top + t->inputY + t->inputH;
    d.keyArea = CreateWindowEx("vtabcontrol1", "keys container", WS_VISIBLE | WS_TABSTOP, WS_EX_TRANSPARENT,
                               KBD_ID_KEYAREA, 0, top, client.right - client.left, client.bottom - top, hWnd, 0);
    if (!validWindow(d.keyArea))
        return;
    // A layout without a symbol page keeps its first page.
    const bool symbols = d.symbol && t->symbolCount > 0 && t->symbolKeys;
    const int count = symbols ? t->symbolCount : t->keyCount;
    const QOKEYBOARD_KEY* keys = symbols ? t->symbolKeys : t->keys;
    for (int i = 0; keys && i < count; ++i)
        makeKey(d.keyArea, keys[i], upper);
    syncModeKeys(d);
}

void buildChildren(HWND hWnd, QOKEYBOARDDATA& d)
{
    const QOKEYBOARD_TEMPLATE* t = templateOf(hWnd, d);
    if (!t)
        return;
    d.titleLine = CreateWindowEx("quorstatic1", d.title, WS_VISIBLE, 0, KBD_ID_TITLE, t->titleX, t->titleY, t->titleW,
                                 t->titleH, hWnd, 0);
    if (validWindow(d.titleLine)) {
        lightColours(d.titleLine);
        if (PLOGFONT font = ownFont(t->titleFont))
            SetWindowFont(d.titleLine, font);
    }
    DWORD style = GetWindowStyle(hWnd) & 0xFFFFu;
    if (d.mode != KBD_MODE_PASSWORD)
        style &= ~KBDS_PASSWORD;
    const char* caption = GetWindowCaption(hWnd);
    d.inputLine = CreateWindowEx("kbdedit", caption ? caption : "", style | WS_VISIBLE | WS_TABSTOP, 0, KBD_ID_INPUT,
                                 t->inputX, t->inputY, t->inputW, t->inputH, hWnd, 0);
    if (validWindow(d.inputLine))
        lightColours(d.inputLine);
    buildKeys(hWnd, d);
}

// ---- keys ----

void notifyApply(HWND hWnd)
{
    HWND parent = GetParent(hWnd);
    if (validWindow(parent))
        PostMessage(parent, MSG_COMMAND, MAKELONG(GetDlgCtrlID(hWnd) & 0xFFFF, EDITN_APPLY), static_cast<LPARAM>(hWnd));
}

void apply(HWND hWnd, QOKEYBOARDDATA& d, kbd::CInputLine& line)
{
    const DWORD style = GetWindowStyle(hWnd);
    const bool accepted = kbd::checkText(line, d, style, false);
    if (d.applyArmed)
        kbd::checkText(line, d, style, true);
    d.applyArmed = 1;
    if (accepted)
        notifyApply(hWnd);
}

void onKey(HWND hWnd, QOKEYBOARDDATA& d, int id)
{
    const int caps = d.caps, shift = d.shift, symbol = d.symbol;
    const bool numeric = numericMode(d.mode);
    kbd::CInputLine line(d.inputLine);
    bool rebuild = false;
    switch (id) {
    case KBD_KEY_APPLY: apply(hWnd, d, line); break;
    case KBD_KEY_DELALL: line.removeAll(); break;
    case KBD_KEY_DEL: line.removeForward(); break;
    case KBD_KEY_BACKSPACE: line.removeBackward(); break;
    case KBD_KEY_SIGN:
        if (d.mode == KBD_MODE_DECNUM || d.mode == KBD_MODE_FLOATNUM || d.mode == KBD_MODE_SCIENTIFIC)
            kbd::signKey(line);
        break;
    case KBD_KEY_EXPONENT:
        if (d.mode == KBD_MODE_SCIENTIFIC)
            kbd::exponentKey(line);
        break;
    case KBD_KEY_SHIFT:
        if (!numeric)
            d.shift = !d.shift;
        break;
    case KBD_KEY_CAPS:
    case KBD_KEY_SYMBOL:
        if (!numeric) {
            (id == KBD_KEY_CAPS ? d.caps : d.symbol) ^= 1;
            rebuild = true;
        }
        break;
    default: {
        char text[16];
        if (!keyChars(hWnd, id, text))
            return;
        kbd::rulesOf(d.mode).filter(line, d, GetWindowStyle(hWnd), text);
        break;
    }
    }
    if (id != KBD_KEY_APPLY)
        d.applyArmed = 0;
    // The one-shot shift ends with the next key, before the keys show the new case.
    if (!numeric && id != KBD_KEY_SHIFT)
        d.shift = 0;
    if (rebuild)
        buildKeys(hWnd, d);
    else if (d.caps != caps || d.shift != shift || d.symbol != symbol)
        syncModeKeys(d);
}

int forwardText(const QOKEYBOARDDATA* d, int message, WPARAM wParam, LPARAM lParam)
{
    if (!d || !validWindow(d->inputLine))
        return 0;
    const int result = SendMessage(d->inputLine, message, wParam, lParam);
    if (message == MSG_SETTEXT)
        InvalidateRect(d->inputLine, nullptr, TRUE);
    return result;
}

}  // namespace

extern "C" {

int VKeyBoard1ControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    QOKEYBOARDDATA* d = dataOf(hWnd);
    switch (message) {
    case MSG_CREATE: create(hWnd); break;
    case MSG_DESTROY: destroy(hWnd); break;
    case MSG_ERASEBKGND:
        return quorctrl_erasebkgnd(hWnd, reinterpret_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
    case MSG_NCPAINT: return quorctrl_ncpaint(hWnd, reinterpret_cast<HDC>(wParam));
    case MSG_COMMAND:
        if (d && HIWORD(wParam) == 0)
            onKey(hWnd, *d, LOWORD(wParam));
        break;
    case MSG_GETTEXT:
    case MSG_SETTEXT: return forwardText(d, message, wParam, lParam);
    case MSG_ISFOCUSPARENT: return 1;
    case MSG_CPLUSPLUS_PREPARE: prepare(hWnd); break;
    case MSG_CPLUSPLUS_CREATECHILD:
        if (d)
            buildChildren(hWnd, *d);
        break;
    case KBDM_GETTEMPLATE:
        if (auto** out = reinterpret_cast<const QOKEYBOARD_TEMPLATE**>(lParam))
            *out = kbd::builtinTemplate(static_cast<int>(wParam));
        return 1;
    case KBDM_GETKEYCHARS: return answerKeyChars(wParam, lParam);
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

BOOL RegisterVKeyBoard1Control(void)
{
    loadSkins();
    return quorctrl_register("quorkeyboard1", GetWindowElementColor(BKC_CONTROL_DEF), VKeyBoard1ControlProc);
}

void ReleaseVKeyBoard1Skins(void)
{
    releaseSkins();
}

}  // extern "C"

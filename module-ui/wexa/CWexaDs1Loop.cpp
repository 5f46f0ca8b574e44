#include "module-ui/wexa/CWexaDs1Loop.h"

#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CCheckBox.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CDC.h"
#include "module-ui/tools/loop/CDs1LoopToolBox.h"
#include "module-ui/tools/loop/CWexaDs1LoopBoxes.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr uint32_t V = WS_VISIBLE, B = WS_BORDER;
// The progress boxes: thick border, size class 2.
constexpr DWORD kBoxFlags = 0x3020;

const _QUORCTRL_COMBOBOXITEM kEnds[] = {{0, "CO/Network"}, {1, "CPE"}};
const _QUORCTRL_COMBOBOXITEM kWires[] = {{0, "4-Wire"}, {1, "2-Wire"}};
const _QUORCTRL_EDITLIMITS kCodeLimits = {{3, 16}};
const _QUORCTRL_EDITLIMITS kTimeoutLimits = {{1, 20}};

struct SGroup {
    int type;  // the loop type that selects it
    int top, height;
};
const SGroup kGroups[] = {{0, 30, 45}, {1, 90, 45}, {2, 150, 85}, {4, 250, 85}, {3, 350, 45}};

uint8_t group()
{
    return CGuiObject::getGroup();
}

template <class T>
bool validOf(T* p)
{
    return p && p->IsValid(group());
}

// The user code's text: 3 to 16 binary digits.
bool isCode(const char* text)
{
    const size_t n = std::strlen(text);
    return n >= 3 && n <= 16 && std::strspn(text, "01") == n;
}

// The time-out's text: a decimal number within the edit's limits.
bool isTimeout(const char* text)
{
    const size_t n = std::strlen(text);
    if (n == 0 || n > 2 || std::strspn(text, "0123456789") != n)
        return false;
    const int v = std::atoi(text);
    return v >= kTimeoutLimits.limits[0] && v <= kTimeoutLimits.limits[1];
}

}  // namespace

const _QUOR_CTRLDATA* CWexaDs1Loop::controls()
{
    // Filled anew for each page: the names follow the language switch.
    const char* const loopType[] = {g_pInbandStr, "ESF Facility Data Link", "HDSL Abbreviated Loopback Codes",
                                    "User defined codes (3 to 16 bit sequences)",
                                    "HDSL Long Loopback codes (Requires arming the link)"};
    static _QUOR_CTRLDATA table[CONTROLS];
    int i = 0;
#define LOOP_CONTROL(Id, Class, Style, X, Y, W, H, Caption, Second, Extra, Count, Items) \
    table[i++] = {Class,  Style,                                                         \
                  X,      Y,                                                             \
                  W,      H,                                                             \
                  Id,     Caption,                                                       \
                  Second, const_cast<void*>(static_cast<const void*>(Extra)),            \
                  Count,  const_cast<void*>(static_cast<const void*>(Items))};
#include "module-ui/wexa/WexaDs1LoopControls.def"
#undef LOOP_CONTROL
    return table;
}

CWexaDs1Loop::CWexaDs1Loop(const char*, int port) : CWexaLoopPage(g_pDS1LoopStr, CONTROLS, controls(), port)
{
    if (CBoolParameter* armed = ppParamTxDs1InjLoopHdslLongArmed[m_iPort])
        m_pArmed = new CGuiBoolExecutable(this, ID_ARMED, armed, false);
}

CWexaDs1Loop::~CWexaDs1Loop()
{
    delete m_pArmed;
}

CToolBox* CWexaDs1Loop::allocToolBox()
{
    return new CDs1LoopToolBox(m_iPort, "Ds1Looptoolbox", this);
}

int CWexaDs1Loop::valueOf(CEnumParameter* const* params) const
{
    CEnumParameter* p = params[m_iPort];
    return p ? p->Read(group()) : -1;
}

int CWexaDs1Loop::setValue(CUint32Parameter* code, CUint8Parameter* bits, const char* text)
{
    if (!code || !bits || !text)
        return 0;
    const uint32_t value = static_cast<uint32_t>(std::strtoul(text, nullptr, 2));
    const uint8_t count = static_cast<uint8_t>(std::strlen(text));
    if (code->Read(group()) == value && bits->Read(group()) == count)
        return 0;
    return transact(code, [&] {
        code->Write(value, group());
        bits->Write(count, group());
    });
}

int CWexaDs1Loop::setValue(CUint8Parameter* p, const char* text)
{
    if (!p || !text)
        return 0;
    const uint8_t value = static_cast<uint8_t>(std::strtoul(text, nullptr, 10));
    if (p->Read(group()) == value)
        return 0;
    return transact(p, [&] { p->Write(value, group()); });
}

int CWexaDs1Loop::onInitChild()
{
    const int port = m_iPort;
    auto set = [this](int id, bool enabled, int checked) {
        CWnd* w = getChild(id);
        if (!w)
            return;
        w->enableWindow(enabled ? 1 : 0);
        if (checked >= 0)
            if (auto* box = dynamic_cast<CCheckBox*>(w))
                box->setChecked(checked);
    };
    initChoices(ppParamTxDs1InjLoopType[port], 101, 5);
    initChoices(ppParamTxDs1InjLoopModeInband[port], 202, 3);
    initChoices(ppParamTxDs1InjLoopModeFdl[port], 302, 2);
    initChoices(ppParamTxDs1InjLoopModeHdslLong[port], 512, 5);

    CEnumParameter* shortMode = ppParamTxDs1InjLoopModeHdslShort[port];
    const bool shortValid = validOf(shortMode);
    const int shortNow = shortMode ? shortMode->Read(group()) : -1;
    const bool cpe = shortNow >= 4;
    if (auto* combo = dynamic_cast<CComboBox*>(getChild(402))) {
        combo->enableWindow(shortValid ? 1 : 0);
        combo->setCurItemByIndex(cpe ? 1 : 0);
    }
    set(403, shortValid, -1);
    for (int id = 405; id <= 412; ++id) {
        CWnd* w = getChild(id);
        if (!w)
            continue;
        const bool shown = (id >= 409) == cpe;
        w->showWindow(shown ? SW_SHOW : SW_HIDE, 0);
        if (shown) {
            const int value = id - 405;
            set(id, shortValid && Test(shortMode, value), shortNow == value ? 1 : 0);
        }
    }

    CEnumParameter* longMode = ppParamTxDs1InjLoopModeHdslLong[port];
    CEnumParameter* end = ppParamTxDs1InjLoopEndHdslLong[port];
    CEnumParameter* wires = ppParamTxDs1InjLoopWiresHdslLong[port];
    if (auto* combo = dynamic_cast<CComboBox*>(getChild(510))) {
        combo->enableWindow(validOf(longMode) ? 1 : 0);
        combo->setCurItemByIndex(end ? end->Read(group()) : 0);
    }
    set(511, validOf(end), -1);
    if (auto* combo = dynamic_cast<CComboBox*>(getChild(502))) {
        combo->enableWindow(validOf(longMode) ? 1 : 0);
        combo->setCurItemByIndex(wires ? wires->Read(group()) : 0);
    }
    set(503, validOf(longMode), -1);

    CUint32Parameter* code = ppParamTxDs1InjLoopModeUserDword[port];
    CUint8Parameter* bits = ppParamTxDs1InjLoopModeUserDwordBits[port];
    if (CWnd* edit = getChild(602)) {
        edit->enableWindow(validOf(code) ? 1 : 0);
        std::string digits;
        const int n = bits ? bits->Read(group()) : 0;
        const uint32_t value = code ? code->Read(group()) : 0;
        for (int b = n - 1; b >= 0; --b)
            digits += b < 32 && (value >> b) & 1u ? '1' : '0';
        edit->setCaption(digits.c_str());
    }
    CUint8Parameter* timeout = ppParamTxDs1InjLoopModeUserTimeout[port];
    set(603, validOf(timeout), -1);
    if (CWnd* edit = getChild(604)) {
        edit->enableWindow(validOf(timeout) ? 1 : 0);
        char text[16];
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(timeout ? timeout->Read(group()) : 0));
        edit->setCaption(text);
    }
    return 0;
}

int CWexaDs1Loop::runCommand(unsigned int id)
{
    const int port = m_iPort;
    if (id != CDs1LoopToolBox::ID_SEND && refuseWhileMeasuring())
        return 0;
    CBoolParameter* longValid = ppParamTxDs1InjLoopHdslLongValid[port];
    const bool hdslLong = longValid && longValid->Read(group());
    CWexaDs1LoopDetailsBox* box = nullptr;
    switch (id) {
    case CDs1LoopToolBox::ID_LOOP_UP:
    case CDs1LoopToolBox::ID_LOOP_DOWN: {
        const bool up = id == CDs1LoopToolBox::ID_LOOP_UP;
        if (hdslLong)
            box = new CWexaDs1LoopHdslLongLoopDetailsBox(port, up);
        else
            box = new CWexaDs1LoopInbandDetailsBox(port, up);
        break;
    }
    case CDs1LoopToolBox::ID_ARM: box = new CWexaDs1LoopHdslLongArmDetailsBox(port, true); break;
    case CDs1LoopToolBox::ID_DISARM: box = new CWexaDs1LoopHdslLongArmDetailsBox(port, false); break;
    case CDs1LoopToolBox::ID_QUERY_LOOP: box = new CWexaDs1LoopHdslLongQueryParamDetailsBox(port); break;
    case CDs1LoopToolBox::ID_LOOPBACK_QUERY: box = new CWexaDs1LoopHdslLongQueryLoopDetailsBox(port); break;
    case CDs1LoopToolBox::ID_TIMEOUT: box = new CWexaDs1LoopHdslLongTimeoutDetailsBox(port); break;
    case CDs1LoopToolBox::ID_SEND: box = new CWexaDs1LoopInbandSendDetailsBox(port); break;
    default: return 0;
    }
    const int dialog = id == CDs1LoopToolBox::ID_LOOP_UP ? LOOP_UP_DIALOG_ID : DIALOG_ID;
    // Its destructor stops what its creation may have started.
    if (!box->show(dialog, kBoxFlags, 0, 0))
        delete box;
    return 0;
}

int CWexaDs1Loop::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    const int port = m_iPort;
    if (code == 0 && id >= 40381 && id <= 40388)
        return runCommand(id);
    if (id == ID_ARMED) {
        resetToolBox(-1);
        return 0;
    }
    int changed = 0;
    bool remake = false;
    if (id >= 101 && id <= 105) {
        changed = setValue(ppParamTxDs1InjLoopType[port], static_cast<int>(id) - 101);
        if (changed)
            resetToolBox(-1);
    } else if (id >= 202 && id <= 204) {
        changed = setValue(ppParamTxDs1InjLoopModeInband[port], static_cast<int>(id) - 202);
    } else if (id >= 302 && id <= 303) {
        changed = setValue(ppParamTxDs1InjLoopModeFdl[port], static_cast<int>(id) - 302);
    } else if (id >= 405 && id <= 412) {
        changed = setValue(ppParamTxDs1InjLoopModeHdslShort[port], static_cast<int>(id) - 405);
    } else if (id >= 512 && id <= 516) {
        changed = setValue(ppParamTxDs1InjLoopModeHdslLong[port], static_cast<int>(id) - 512);
    } else if (id == 402) {
        changed = setValue(ppParamTxDs1InjLoopModeHdslShort[port], code == 1 ? 7 : 0);
    } else if (id == 510) {
        changed = setValue(ppParamTxDs1InjLoopEndHdslLong[port], static_cast<int>(code));
        resetToolBox(-1);
    } else if (id == 502) {
        changed = setValue(ppParamTxDs1InjLoopWiresHdslLong[port], static_cast<int>(code));
    } else if (id == 602 || id == 604) {
        char text[40] = "";
        if (CWnd* edit = getChild(static_cast<int>(id)))
            edit->getCaption(text, sizeof text);
        if (id == 602 && isCode(text))
            changed =
                setValue(ppParamTxDs1InjLoopModeUserDword[port], ppParamTxDs1InjLoopModeUserDwordBits[port], text);
        else if (id == 604 && isTimeout(text))
            changed = setValue(ppParamTxDs1InjLoopModeUserTimeout[port], text);
        else
            // Text the engine must not see: the edit shows the engine's value again.
            remake = true;
    }
    if (changed || remake) {
        recreateChild(0);
        invalidateRect(nullptr, 1, 0);
    }
    return 0;
}

int CWexaDs1Loop::onPaint(CDC* dc)
{
    const int type = valueOf(ppParamTxDs1InjLoopType);
    dc->setBkMode(BM_TRANSPARENT);
    for (const SGroup& g : kGroups) {
        const gal_pixel colour = g.type == type ? PIXEL_lightwhite : PIXEL_darkgray;
        dc->setPenColor(colour);
        dc->setTextColor(colour);
        const int bottom = g.top + g.height;
        dc->moveTo(20, g.top);
        dc->lineTo(15, g.top);
        dc->lineTo(15, bottom);
        dc->lineTo(505, bottom);
        dc->lineTo(505, g.top);
        dc->lineTo(440, g.top);
        if (g.type != 2 && g.type != 4)
            continue;
        const int base = g.type == 2 ? 210 : 310;
        const bool toCo =
            g.type == 2 ? valueOf(ppParamTxDs1InjLoopModeHdslShort) >= 4 : valueOf(ppParamTxDs1InjLoopEndHdslLong) == 1;
        RECT co{20, base - 18, 80, base}, cpe{440, base - 18, 500, base};
        dc->drawText("CO", -1, &co, DT_CENTER | DT_NOCLIP);
        dc->drawText("CPE", -1, &cpe, DT_CENTER | DT_NOCLIP);
        dc->moveTo(80, base - 5);
        dc->lineTo(440, base - 5);
        const int tip = toCo ? 80 : 440, back = toCo ? 85 : 435;
        dc->moveTo(tip, base - 5);
        dc->lineTo(back, base - 10);
        dc->moveTo(tip, base - 5);
        dc->lineTo(back, base);
    }
    return 0;
}

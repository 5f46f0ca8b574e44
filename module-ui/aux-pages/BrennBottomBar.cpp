/*
 * Adds a TX and an RX button to the platform's bottom bar and captions them with the rates set for
 * the current port. createTools makes the buttons, and resetContent later finds them by id, so a
 * button that could not be made is simply passed over. The captions are read from the parameters
 * at each refresh, and a tap causes one.
 */
#include "module-ui/aux-pages/BrennBottomBar.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/setup/SignalReads.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cstdio>
#include <utility>

namespace {

// Each table of the .def file becomes an array of names that a parameter's value indexes, so the
// order of the names matters.
#define RATE_TABLE(Name, ...) const char* const Name[] = {__VA_ARGS__};
#include "module-ui/aux-pages/BrennRates.def"
#undef RATE_TABLE

constexpr int kLineSdh = 1;
constexpr int kLineOtn = 2;
constexpr DWORD kButtonStyle = WS_VISIBLE | 0x3;
constexpr DWORD kButtonExStyle = 0x20;
constexpr const char* kThrough = "Through";

}  // namespace

CBrennBottomBar::CBrennBottomBar(const char* name) : CKestaBottomBar(name) {}

CBrennBottomBar::~CBrennBottomBar() = default;

int CBrennBottomBar::createTools()
{
    CKestaBottomBar::createTools();
    // Slot width, button width and height of the scheme's port buttons.
    const KESTA_UISCHEME& s = g_stUIScheme;
    const int slot = s.bottomBarPortWidth, w = s.bottomBarPortHeight, h = s.bottomBarItemHeight;
    // Centres the button in its slot: a slot of 100 and a button of 80 leave 10 on either side. RX
    // sits one slot further right.
    const int x = m_rcTools.left + (slot - w) / 2;
    const int y = m_rcTools.top + (m_rcTools.bottom - m_rcTools.top - h) / 2;
    int ret = 0;
    for (const auto& b : {std::pair<int, const char*>{IDC_TX, "TX"}, {IDC_RX, "RX"}}) {
        auto* button = new CPushButton(b.second, s.bottomBarPortImage);
        if (!button->createWindow(b.first == IDC_TX ? x : x + slot, y, w, h, b.first, this, kButtonStyle,
                                  kButtonExStyle)) {
            // A window that was not made leaves the object with this method, which deletes it; the
            // loop goes on, so the other button still appears.
            delete button;
            ret = -1;
        }
    }
    return ret;
}

int CBrennBottomBar::resetContent(int id)
{
    CKestaBottomBar::resetContent(id);
    // Any negative id means both buttons.
    if (id < 0 || id == IDC_TX)
        if (auto* tx = dynamic_cast<CPushButton*>(getChild(IDC_TX)))
            resetContent(false, tx);
    if (id < 0 || id == IDC_RX)
        if (auto* rx = dynamic_cast<CPushButton*>(getChild(IDC_RX)))
            resetContent(true, rx);
    return 0;
}

const char* CBrennBottomBar::rateText(bool rx, int port)
{
    using signalsetup::flag;
    using signalsetup::nameOf;
    using signalsetup::value;
    // Monitor mode is asked before the thru modes and wins when both are set. RX skips both
    // questions.
    if (!rx && flag(ppParamTxMonitor, port))
        return "";
    if (!rx && flag(ppParamTxNotNormalMode, port))
        return kThrough;
    const bool sonet = flag(ppParamSonetMode, port);
    const char* text = nullptr;
    switch (value(rx ? ppParamRxLine : ppParamTxLine, port)) {
    case kLineSdh:
        // SONET mode changes only the table of names; the rate is read from the same parameter.
        text = sonet ? nameOf(SonetRateString, value(rx ? ppParamRxSdhRate : ppParamTxSdhRate, port))
                     : nameOf(SdhRateString, value(rx ? ppParamRxSdhRate : ppParamTxSdhRate, port));
        break;
    case kLineOtn: text = nameOf(OtnRateString, value(rx ? ppParamRxOtnRate : ppParamTxOtnRate, port)); break;
    // Every line value other than 1 and 2 is treated as PDH.
    default:
        text = sonet ? nameOf(DsnHiRateString, value(rx ? ppParamRxPdhHiRate : ppParamTxPdhHiRate, port))
                     : nameOf(PdhHiRateString, value(rx ? ppParamRxPdhHiRate : ppParamTxPdhHiRate, port));
        break;
    }
    return text ? text : "?";
}

int CBrennBottomBar::resetContent(bool rx, CPushButton* button)
{
    if (!button)
        return 0;
    char caption[64];
    // With an empty rate the caption is just "TX: ". A longer text than the buffer holds is cut
    // off.
    std::snprintf(caption, sizeof caption, "%s %s", rx ? "RX:" : "TX:", rateText(rx, CGuiObject::getCurrentPort()));
    button->setCaption(caption);
    // Set at every refresh, so a button is shown pushed again after a tap.
    button->setPushState(1);
    button->invalidateRect(nullptr, 0, 0);
    return 0;
}

int CBrennBottomBar::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    // Taps on the two buttons end here and do not reach the platform's bar.
    if (code == 0 && (id == IDC_TX || id == IDC_RX)) {
        resetContent(-1);
        return 0;
    }
    CKestaBottomBar::onCommand(id, code, sender);
    return 0;
}

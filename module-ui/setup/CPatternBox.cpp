/*
 * Writes the test pattern summary for a single direction or for both at once. pattern() collects a
 * direction's name and inversion mark from the engine, and the two getSummaryString() functions
 * decide which directions are worth showing. A receiver that is not analysing a pattern reads "In
 * Service". Drawing formats the text afresh each time, so nothing is cached in the boxes.
 */
#include "module-ui/setup/CPatternBox.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "gui/framework/CDC.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/setup/CPatternSetup.h"
#include "module-ui/setup/SignalReads.h"

#include <cstdio>

using signalsetup::flag;
using signalsetup::nameOf;
using signalsetup::value;

namespace {

// The two through modes in which the coupled summary includes the transmit pattern.
constexpr int kNorm = 0, kDrop = 3;
constexpr const char* kInService = "In Service";

// The pattern's name (its number outside the list, nothing when missing)
// and the inversion mark of a direction. The number is held by value and
// looked up when asked for, so a copy never points into the one it came from.
struct SPattern {
    // Twelve bytes hold the longest 32-bit int, a sign and ten digits, with the closing zero.
    char number[12];
    const char* listed;
    const char* inverted;
    const char* name() const { return listed ? listed : number; }
};

// The empty braces zero the number, so a negative value with no listed name yields an empty text
// instead of stray bytes.
SPattern pattern(int p, bool rx)
{
    SPattern s{};
    const int v = value(rx ? ppParamRxPrbsPatt : ppParamTxPrbsPatt, p);
    s.listed = nameOf(valuelabels::patterns(), v);
    if (!s.listed && v >= 0)
        std::snprintf(s.number, sizeof s.number, "%d", v);
    s.inverted = flag(rx ? ppParamRxPrbsInvert : ppParamTxPrbsInvert, p) ? "Inv" : "";
    return s;
}

}  // namespace

CPatternBox::CPatternBox(int port, bool rx, CBoolParameter* condition)
    : CGuiBox("Pattern", rx ? 41542 : 41541, nullptr, condition), m_bRx(rx), m_nPort(port == 1 ? 1 : 0)
{
}

// Only the receiver has an enable to test; the transmit direction shows its pattern whatever the
// through mode. An unlisted value 40 with inversion set reads "40 Inv".
void CPatternBox::getSummaryString(char* dst, int port, bool rx, size_t size)
{
    const int p = port == 1 ? 1 : 0;
    if (rx && !flag(ppParamRxPrbsEn, p)) {
        std::snprintf(dst, size, "%s", kInService);
        return;
    }
    const SPattern s = pattern(p, rx);
    std::snprintf(dst, size, "%s %s", s.name(), s.inverted);
}

void CPatternBox::drawSummary(CDC* dc, RECT* rect)
{
    char text[SUMMARY_SIZE];
    getSummaryString(text, m_nPort, m_bRx, sizeof text);
    dc->drawText(text, -1, rect, DT_CENTER | DT_NOCLIP);
}

CCoupledPatternBox::CCoupledPatternBox(int port)
    : CGuiBox("Pattern", 41543, nullptr, nullptr), m_nPort(port == 1 ? 1 : 0)
{
}

void CCoupledPatternBox::getSummaryString(char* dst, int port, size_t size)
{
    const int p = port == 1 ? 1 : 0;
    // Modes other than 0 and 3 leave the TX part out. In mode 0 with analysis off the text is "RX:
    // In Service" followed by the transmit pattern; in mode 1 with analysis off it is "RX: In
    // Service" alone.
    const int through = value(ppParamTxThroughMode, p);
    const bool sending = through == kNorm || through == kDrop;
    const bool analysing = flag(ppParamRxPrbsEn, p);
    // Both structures must stay alive until the text is formatted, since name() may point into
    // their own number buffers.
    const SPattern rx = pattern(p, true), tx = pattern(p, false);
    if (sending && analysing)
        std::snprintf(dst, size, "RX: %s %s TX: %s %s", rx.name(), rx.inverted, tx.name(), tx.inverted);
    else if (sending)
        std::snprintf(dst, size, "RX: %s TX:%s %s", kInService, tx.name(), tx.inverted);
    else if (analysing)
        std::snprintf(dst, size, "RX: %s %s", rx.name(), rx.inverted);
    else
        std::snprintf(dst, size, "RX: %s", kInService);
}

void CCoupledPatternBox::drawSummary(CDC* dc, RECT* rect)
{
    char text[SUMMARY_SIZE];
    // The size passed is that of the local buffer, so an overlong text is cut there and still ends
    // in a zero for drawText.
    getSummaryString(text, m_nPort, sizeof text);
    dc->drawText(text, -1, rect, DT_CENTER | DT_NOCLIP);
}

/*
 * Turns the engine's mode, line and rate parameters into one short text and draws it centred in a
 * summary box. Each drawSummary fills a local buffer through a static function, which handles the
 * transmit modes and leaves the rest to lineSummary with one direction's parameter table. The
 * static functions need no box, so the same text can be had without one.
 */
#include "module-ui/setup/CHierarchyBox.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "gui/framework/CDC.h"
#include "module-ui/setup/HierarchyNames.h"
#include "module-ui/setup/SignalReads.h"

#include <cstdio>

using signalsetup::flag;
using signalsetup::nameOf;
using signalsetup::value;

namespace {

constexpr unsigned kSummaryFormat = 0x101;  // centred, not clipped
constexpr int kPageTx = 41501, kPageRx = 41502, kPageCoupled = 41503;

// A name, or the value's number when it has none; empty when the object is missing.
template <int N>
const char* named(const char* const (&names)[N], int v, char* number, int size)
{
    if (v < 0)
        return "";
    if (const char* n = nameOf(names, v))
        return n;
    // The result may point into the caller's buffer, which must outlive its use: an unnamed value
    // 7 comes back as "7".
    std::snprintf(number, static_cast<size_t>(size), "%d", v);
    return number;
}

// Holds the per-port arrays rather than the objects in them, so one table serves both ports and
// sees what the array holds at each read.
struct SDirection {
    CEnumParameter* const* line;
    CEnumParameter* const* sdhRate;
    CEnumParameter* const* otnRate;
    CBoolParameter* const* otnBulk;
    CEnumParameter* const* hiRate;
};

const SDirection kRx{ppParamRxLine, ppParamRxSdhRate, ppParamRxOtnRate, ppParamRxOtnBulk, ppParamRxPdhHiRate};
const SDirection kTx{ppParamTxLine, ppParamTxSdhRate, ppParamTxOtnRate, ppParamTxOtnBulk, ppParamTxPdhHiRate};

// The line and its rate; `prefix` goes before an SDH rate.
int lineSummary(char* out, int port, const SDirection& d, const char* prefix, size_t size)
{
    const bool sonet = flag(ppParamSonetMode, port);
    // Twelve bytes are enough, since negatives never get printed and 2147483647 needs eleven with
    // the end. There are two buffers because the OTN text can use two numbers at once.
    char a[12], b[12];
    const char* sdh = sonet ? named(hierarchy::kSdhRateSonet, value(d.sdhRate, port), a, sizeof a)
                            : named(hierarchy::kSdhRateSdh, value(d.sdhRate, port), a, sizeof a);
    switch (value(d.line, port)) {
    case hierarchy::LINE_SDH: return std::snprintf(out, size, "%s%s", prefix, sdh);
    case hierarchy::LINE_OTN: {
        const char* otn = named(hierarchy::kOtnRate, value(d.otnRate, port), b, sizeof b);
        // With the bulk flag set the OTN rate stands alone; otherwise the SDH rate follows it
        // after a comma.
        if (flag(d.otnBulk, port))
            return std::snprintf(out, size, "%s", otn);
        return std::snprintf(out, size, "%s, %s", otn, sdh);
    }
    case -1: out[0] = '\0'; return 0;  // no line object: nothing to say
    // Any line value other than SDH, OTN or -1 is summarised by the high rate.
    default: {
        const int hi = value(d.hiRate, port);
        const char* name =
            sonet ? named(hierarchy::kHiRateSonet, hi, b, sizeof b) : named(hierarchy::kHiRateSdh, hi, b, sizeof b);
        return std::snprintf(out, size, "%s", name);
    }
    }
}

// Every value but drop/insert reads "Through", even a missing object, so callers first check that
// the transmitter is not in normal mode.
const char* throughName(int port)
{
    return value(ppParamTxThroughMode, port) == hierarchy::THROUGH_DROP_INSERT ? "Drop/Insert" : "Through";
}

void drawCentred(CDC* dc, RECT* rect, const char* text)
{
    dc->drawText(text, -1, rect, kSummaryFormat);
}

}  // namespace

CHierarchyBox::CHierarchyBox(int port, bool receive) : CHierarchyBox(port, receive, receive ? kPageRx : kPageTx) {}

CHierarchyBox::CHierarchyBox(int port, bool receive, int pageId)
    : CGuiBox("Hierarchy", pageId, nullptr, nullptr), m_nPort(port == 1 ? 1 : 0), m_bReceive(receive)
{
}

// For the transmitter, monitoring is tested first, then the through modes; either one replaces the
// line and rate. The result is snprintf's, so with a small size it can exceed the text actually
// stored.
int CHierarchyBox::getSummaryString(char* out, int port, bool receive, size_t size)
{
    if (!receive) {
        if (flag(ppParamTxMonitor, port))
            return std::snprintf(out, size, "%s ", "Monitor only");
        if (flag(ppParamTxNotNormalMode, port))
            return std::snprintf(out, size, "%s ", throughName(port));
    }
    return lineSummary(out, port, receive ? kRx : kTx, "", size);
}

void CHierarchyBox::drawSummary(CDC* dc, RECT* rect)
{
    char text[SUMMARY_SIZE];
    getSummaryString(text, m_nPort, m_bReceive, sizeof text);
    drawCentred(dc, rect, text);
}

CCoupledHierarchyBox::CCoupledHierarchyBox(int port) : CHierarchyBox(port, true, kPageCoupled) {}

int CCoupledHierarchyBox::getCoupledSummaryString(char* out, int port, size_t size)
{
    // The longest prefix, "Drop/Insert " with its space, takes 13 bytes with the end.
    char prefix[16] = "";
    if (flag(ppParamTxNotNormalMode, port))
        std::snprintf(prefix, sizeof prefix, "%s ", throughName(port));
    return lineSummary(out, port, kRx, prefix, size);
}

void CCoupledHierarchyBox::drawSummary(CDC* dc, RECT* rect)
{
    char text[SUMMARY_SIZE];
    getCoupledSummaryString(text, m_nPort, sizeof text);
    drawCentred(dc, rect, text);
}

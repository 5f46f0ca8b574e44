/*
 * Turns the payload settings of a port and direction into one short text and draws it centred in
 * the box. getSummaryString() reads the parameters afresh at each call and is static, so the text
 * can be had without a box. The bulk flags are tested first; otherwise the low rate decides which
 * framing parameter is read, and both values go through nameOrNumber().
 */
#include "module-ui/setup/CPayloadBox.h"

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "gui/framework/CDC.h"
#include "module-ui/setup/CPayloadSetup.h"
#include "module-ui/setup/SignalReads.h"

#include <cstdio>

using signalsetup::flag;
using signalsetup::nameOf;
using signalsetup::value;

namespace {

// The values of the low-rate parameter, in the same order as PdhLoRateString and DsnLoRateString:
// LO_8M is 7, and entry 7 of the first list is "8M".
enum { LO_56K, LO_64K, LO_2M, LO_34M, LO_140M, LO_1M5, LO_45M, LO_8M };

// A name of the list, the number outside it, nothing for a missing object.
template <int N>
const char* nameOrNumber(const char* const (&names)[N], int v, char (&number)[12])
{
    // A negative value stands for a missing parameter object and gives an empty text.
    if (v < 0)
        return "";
    if (const char* n = nameOf(names, v))
        return n;
    // Twelve bytes hold the ten digits of the largest int and the terminator.
    std::snprintf(number, sizeof number, "%d", v);
    return number;
}

}  // namespace

CPayloadBox::CPayloadBox(int port, bool rx, CBoolParameter* condition)
    : CPayloadBox(port, rx, rx ? 41532 : 41531, condition)
{
}

CPayloadBox::CPayloadBox(int port, bool rx, int pageId, CBoolParameter* condition)
    : CGuiBox("Payload", pageId, nullptr, condition), m_bRx(rx), m_nPort(port == 1 ? 1 : 0)
{
}

void CPayloadBox::getSummaryString(char* dst, int port, bool rx, size_t size)
{
    using namespace payloadsetup;
    const int p = port == 1 ? 1 : 0;
    // Either kind of bulk filling wins over the rate, so no rate or framing is read in that case.
    if (flag(rx ? ppParamRxSdhBulk : ppParamTxSdhBulk, p) || flag(rx ? ppParamRxOtnBulk : ppParamTxOtnBulk, p)) {
        std::snprintf(dst, size, "%s", "Bulk");
        return;
    }
    // The texts may point into these buffers until the final snprintf, so rate and framing need
    // one each; a shared buffer would show the same number twice.
    char framingNumber[12], rateNumber[12];
    auto framing = [&](CEnumParameter* const* rxArray, CEnumParameter* const* txArray, const auto& names) {
        return nameOrNumber(names, value(rx ? rxArray : txArray, p), framingNumber);
    };
    const bool has1m5 = flag(rx ? ppParamRxContains1m5 : ppParamTxContains1m5, p);
    const bool has2m = flag(rx ? ppParamRxContains2m : ppParamTxContains2m, p);
    const int lo = value(rx ? ppParamRxPdhLoRate : ppParamTxPdhLoRate, p);
    const char* framingText = "";
    switch (lo) {
    case LO_56K:
        // Nx56 shows a framing only when the signal contains a 1.5M level; otherwise the part
        // after the comma stays empty.
        if (has1m5)
            framingText = framing(ppParamRx1M5Framing, ppParamTx1M5Framing, Ds1FramingString);
        break;
    case LO_64K:
        if (has2m)
            framingText = framing(ppParamRx2MFraming, ppParamTx2MFraming, E1FramingString);
        // With both levels present, this replaces the 2M framing chosen just above.
        if (has1m5)
            framingText = framing(ppParamRx1M5Framing, ppParamTx1M5Framing, Ds1FramingString);
        break;
    case LO_2M: framingText = framing(ppParamRx2MFraming, ppParamTx2MFraming, E1FramingString); break;
    case LO_34M: framingText = framing(ppParamRx34MFraming, ppParamTx34MFraming, E3FramingString); break;
    case LO_140M: framingText = framing(ppParamRx140MFraming, ppParamTx140MFraming, E4FramingString); break;
    case LO_1M5: framingText = framing(ppParamRx1M5Framing, ppParamTx1M5Framing, Ds1FramingString); break;
    case LO_45M: framingText = framing(ppParamRx45MFraming, ppParamTx45MFraming, Ds3FramingString); break;
    case LO_8M: framingText = framing(ppParamRx8MFraming, ppParamTx8MFraming, E2FramingString); break;
    default: break;
    }
    // The SONET mode changes the name of the rate only: value 5 reads "DS1/1.5M" instead of
    // "1.5M".
    const char* rate = flag(ppParamSonetMode, p) ? nameOrNumber(DsnLoRateString, lo, rateNumber)
                                                 : nameOrNumber(PdhLoRateString, lo, rateNumber);
    // Rate 2 with E1 framing 2 gives "2M,PCM31C". The comma stays when a part is empty, and
    // snprintf cuts the text to `size`.
    std::snprintf(dst, size, "%s,%s", rate, framingText);
}

void CPayloadBox::drawSummary(CDC* dc, RECT* rect)
{
    char text[SUMMARY_SIZE];
    getSummaryString(text, m_nPort, m_bRx, sizeof text);
    dc->drawText(text, -1, rect, DT_CENTER | DT_NOCLIP);
}

// The coupled box shows the receiver's settings; only its page differs from the receive box.
CCoupledPayloadBox::CCoupledPayloadBox(int port) : CPayloadBox(port, true, 41533, nullptr) {}

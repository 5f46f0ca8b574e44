/*
 * Draws a direction's SDH or SONET mapping as one line of text. getSummaryString writes the
 * mapping names that fit the naming mode, then adds the number of each channel object that is
 * valid for the current group; drawSummary prints the result in the box. The text is built afresh
 * at each drawing, so it follows the parameters without a cache.
 */
#include "module-ui/setup/CStructureBox.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"
#include "module-ui/setup/CStructureSetup.h"
#include "module-ui/setup/SignalReads.h"

#include <cstdio>

using signalsetup::nameOf;
using signalsetup::value;

namespace {

constexpr int kChannels = 9;

CBoolParameter* openFlag(int port, bool rx)
{
    return rx ? ppParamRxSdhContains[port] : ppParamTxSdhContains[port];
}

// The channel objects in summary order.
void channels(int p, bool rx, CUint8Parameter* (&out)[kChannels])
{
    // Both lists hold the same levels in the same order. An entry may be null, which the caller
    // tests.
    if (rx) {
        CUint8Parameter* list[kChannels] = {ppParamRxStsChan[p],  ppParamRxVc4cChan[p],   ppParamRxStm16Chan[p],
                                            ppParamRxStm4Chan[p], ppParamRxTug3ChanHp[p], ppParamRxTug3ChanLp[p],
                                            ppParamRxTug2Chan[p], ppParamRxTu12Chan[p],   ppParamRxTu11Chan[p]};
        for (int i = 0; i < kChannels; ++i)
            out[i] = list[i];
    } else {
        CUint8Parameter* list[kChannels] = {ppParamTxStsChan[p],  ppParamTxVc4cChan[p],   ppParamTxStm16Chan[p],
                                            ppParamTxStm4Chan[p], ppParamTxTug3ChanHp[p], ppParamTxTug3ChanLp[p],
                                            ppParamTxTug2Chan[p], ppParamTxTu12Chan[p],   ppParamTxTu11Chan[p]};
        for (int i = 0; i < kChannels; ++i)
            out[i] = list[i];
    }
}

// Appends to dst[0..size) without running past it.
void append(char* dst, int size, int& length, const char* format, int v)
{
    // A cut first snprintf returns the length it wanted: "AU-4 VC12" in 8 bytes gives 9, and 9 >=
    // 7 stops further text.
    if (length >= size - 1)
        return;
    const int n = std::snprintf(dst + length, static_cast<size_t>(size - length), format, v);
    // Capped for the same reason: with size 8 and length 5, ".12" returns 3, the sum 8 is not
    // below 8, and length becomes 7.
    if (n > 0)
        length = length + n < size ? length + n : size - 1;
}

}  // namespace

CStructureBox::CStructureBox(int port, bool rx, CBoolParameter* condition)
    : CStructureBox(port, rx, rx ? 41545 : 41544, condition)
{
}

// The port is reduced to 0 or 1 twice because the base is initialised before m_nPort has a value.
CStructureBox::CStructureBox(int port, bool rx, int pageId, CBoolParameter* condition)
    : CGuiBox("Structure", pageId, openFlag(port == 1 ? 1 : 0, rx), condition), m_bRx(rx), m_nPort(port == 1 ? 1 : 0)
{
}

void CStructureBox::getSummaryString(char* dst, int port, bool rx, size_t size)
{
    using namespace structuresetup;
    const int p = port == 1 ? 1 : 0;
    const int au = value(rx ? ppParamRxSdhAuType : ppParamTxSdhAuType, p);
    const int vc = value(rx ? ppParamRxSdhVcType : ppParamTxSdhVcType, p);
    int length = 0;
    // The SONET branch writes nothing when the VC has no name; without a valid channel the text
    // must still be an empty string.
    if (size)
        dst[0] = '\0';
    const char* auName = nameOf(AuString, au);
    if (signalsetup::flag(ppParamSonetMode, p)) {
        if (const char* n = nameOf(VcStringSonet, vc))
            length = std::snprintf(dst, size, "%s", n);
    } else {
        const char* vcName = nameOf(VcShortStringSdh, vc);
        length =
            std::snprintf(dst, size, "%s%s%s", auName ? auName : "", auName && vcName ? " " : "", vcName ? vcName : "");
    }
    CUint8Parameter* list[kChannels];
    channels(p, rx, list);
    bool first = true;
    for (CUint8Parameter* c : list) {
        if (!c || !c->IsValid(CGuiObject::getGroup()))
            continue;
        append(dst, static_cast<int>(size), length, first ? ", %d" : ".%d", c->Read(CGuiObject::getGroup()));
        first = false;
    }
}

void CStructureBox::drawSummary(CDC* dc, RECT* rect)
{
    char text[SUMMARY_SIZE];
    getSummaryString(text, m_nPort, m_bRx, sizeof text);
    dc->drawText(text, -1, rect, 0x101);
}

// The coupled box takes both its open flag and its text from the receive direction.
CCoupledStructureBox::CCoupledStructureBox(int port) : CStructureBox(port, true, 41546, nullptr) {}

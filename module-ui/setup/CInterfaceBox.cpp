/*
 * Draws the one-line interface summary in the receive, transmit and coupled boxes. Each box's
 * static getSummaryString() reads its own choice of engine objects and leaves the wording to
 * summary(). Each drawSummary() hands that function to draw(), which supplies the buffer and puts
 * the text on the screen.
 */
#include "module-ui/setup/CInterfaceBox.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "gui/framework/CDC.h"
#include "module-ui/setup/CInterfaceSetup.h"
#include "module-ui/setup/SignalReads.h"

#include <cstdio>

using signalsetup::flag;
using signalsetup::value;

namespace {

constexpr unsigned kSummaryFormat = 0x101;
constexpr int kElectrical = 0;

// Type 0 on a PDH line with the balanced flag set gives "Electrical,Balanced", 19 characters. The
// same type on another line gives just "Electrical". The result is snprintf's length, which counts
// the whole text even when a small buffer cut it short.
int summary(char* out, int portType, bool pdhLine, bool balanced, size_t size)
{
    const char* name = signalsetup::nameOf(interfacesetup::kTestPort, portType);
    if (portType < 0) {
        if (size)
            out[0] = '\0';  // no port object: nothing to say
        return 0;
    }
    // A type without a name is shown as its number rather than dropped.
    if (!name)
        return std::snprintf(out, size, "%d", portType);
    if (portType == kElectrical && pdhLine)
        return std::snprintf(out, size, "%s,%s", name, balanced ? "Balanced" : "BNC");
    return std::snprintf(out, size, "%s", name);
}

// The length of -1 makes drawText look for the terminating zero, so the make function must end its
// text on every path, the empty one included.
void draw(CDC* dc, RECT* rect, int (*make)(char*, int, size_t), int port)
{
    char text[CInterfaceRxBox::SUMMARY_SIZE];
    make(text, port, sizeof text);
    dc->drawText(text, -1, rect, kSummaryFormat);
}

}  // namespace

// Any port other than 1 becomes 0, so the box draws with a valid index of a two-port array.
CInterfaceRxBox::CInterfaceRxBox(int port) : CGuiBox("Interface", 41512, nullptr, nullptr), m_nPort(port == 1 ? 1 : 0)
{
}

int CInterfaceRxBox::getSummaryString(char* out, int port, size_t size)
{
    return summary(out, value(ppParamRxPortType, port), flag(ppParamRxPdhLine, port), flag(ppParamRxPdhBalanced, port),
                   size);
}

void CInterfaceRxBox::drawSummary(CDC* dc, RECT* rect)
{
    draw(dc, rect, getSummaryString, m_nPort);
}

CInterfaceTxBox::CInterfaceTxBox(int port, CBoolParameter* shownCondition)
    : CGuiBox("Interface", 41511, nullptr, shownCondition), m_nPort(port == 1 ? 1 : 0)
{
}

int CInterfaceTxBox::getSummaryString(char* out, int port, size_t size)
{
    return summary(out, value(ppParamTxPortType, port), flag(ppParamTxPdhLine, port), flag(ppParamTxPdhBalanced, port),
                   size);
}

void CInterfaceTxBox::drawSummary(CDC* dc, RECT* rect)
{
    draw(dc, rect, getSummaryString, m_nPort);
}

CInterfaceCoupledBox::CInterfaceCoupledBox(int port)
    : CGuiBox("Interface", 41513, nullptr, nullptr), m_nPort(port == 1 ? 1 : 0)
{
}

int CInterfaceCoupledBox::getSummaryString(char* out, int port, size_t size)
{
    return summary(out, value(ppParamTxPortType, port), flag(ppParamRxPdhLine, port), flag(ppParamTxPdhBalanced, port),
                   size);
}

void CInterfaceCoupledBox::drawSummary(CDC* dc, RECT* rect)
{
    draw(dc, rect, getSummaryString, m_nPort);
}

/*
 * Holds the fixed data of the SDH and SONET diagrams and hands it to mapping::Paint on each paint.
 * The box tables are expanded from the .def files through one BOX macro, so both must keep the
 * same column order. The two sheets differ only in their data: title, right edge, rate names,
 * boxes and alignment of the channel numbers.
 */
#include "module-ui/results/summary/CMappingSheets.h"

#include "gui/framework/CDC.h"
#include "module-ui/results/summary/MappingDiagram.h"
#include "store/strtable/QuorStrTable.h"

#include <cstddef>

namespace {

using namespace mapping;

// Indexed by the value of the rate parameter, as is the SONET table below: 0 gives STM-1 or OC-3,
// 3 gives STM-0 or STS-1. Reordering either one mislabels the rate box.
const char* const SdhRateString[] = {"STM-1", "STM-4", "STM-16", "STM-0"};
const char* const SonetRateString[] = {"OC-3", "OC-12", "OC-48", "STS-1"};

// An OR of VC bits is an int, hence the cast to the field's type. The closing comma separates the
// array elements.
#define BOX(Label, Left, Right, Row, Height, VcTypes, Au, BrushOnly, Line1, Line2, Chan1, Chan2) \
    SBox{Label, Left, Right, Row, Height, static_cast<uint8_t>(VcTypes), Au, BrushOnly, {Line1, Line2}, {Chan1, Chan2}},
const SBox kSdhBoxes[] = {
#include "module-ui/results/summary/MappingSdhBoxes.def"
};
const SBox kSonetBoxes[] = {
#include "module-ui/results/summary/MappingSonetBoxes.def"
};
#undef BOX

// Takes the size from the array's type, so a pointer does not compile.
template <class T, size_t N>
constexpr int count(const T (&)[N])
{
    return static_cast<int>(N);
}

int width(CWnd* w)
{
    RECT rc{0, 0, 0, 0};
    w->getClientRect(&rc);
    return rc.right - rc.left;
}

}  // namespace

CMappingSheet::CMappingSheet(const char* name, int port, bool receive)
    : CGuiTabSheet(name), m_bReceive(receive), m_nPort(port != 0 ? 1 : 0)
{
}

CSdhMappingSheet::CSdhMappingSheet(int port, bool receive) : CMappingSheet("CSdhMappingSheet", port, receive) {}

int CSdhMappingSheet::onPaint(CDC* dc)
{
    const SDiagram d{m_bReceive ? g_pMappingRxStrSdh : g_pMappingTxStrSdh,
                     500,
                     SdhRateString,
                     count(SdhRateString),
                     kSdhBoxes,
                     count(kSdhBoxes),
                     DT_RIGHT | DT_WORDBREAK | DT_NOCLIP};
    Paint(dc, width(this), d, m_nPort, m_bReceive);
    return 0;
}

CSonetMappingSheet::CSonetMappingSheet(int port, bool receive) : CMappingSheet("CSonetMappingSheet", port, receive) {}

int CSonetMappingSheet::onPaint(CDC* dc)
{
    const SDiagram d{m_bReceive ? g_pMappingRxStrSonet : g_pMappingTxStrSonet,
                     510,
                     SonetRateString,
                     count(SonetRateString),
                     kSonetBoxes,
                     count(kSonetBoxes),
                     DT_CENTER | DT_WORDBREAK | DT_NOCLIP};
    Paint(dc, width(this), d, m_nPort, m_bReceive);
    return 0;
}

/*
 * Fills and paints the 25 cells of the DS1 page from one result array per port. A cell's
 * updateResult reads the result for the current group and passes validity and value to follow,
 * along with the cell's own m_bValid and m_nValue. onPaint draws from those two members and does
 * not read the result again. Cell 0 shows a label in place of an octet.
 */
#include "module-ui/tools/pdh/CDs1DataPage.h"

#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/measure/Result.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/PageText.h"
#include "store/strtable/QuorStrTable.h"

using namespace rxdata;

namespace {

constexpr uint8_t kHighlighted = 254;  // 0xFE

CUint8ArrayResult* dataOf(int port)
{
    return ppResult1M5Data[port];
}

bool resultValid(int port)
{
    CUint8ArrayResult* r = dataOf(port);
    return r && r->IsValid(CGuiObject::getGroup());
}

}  // namespace

CDs1DataByte::CDs1DataByte(int port, int index)
    : CTabControl("Ds1DataByte", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPort(portOf(port)),
      m_nIndex(static_cast<uint8_t>(index))
{
}

// By the time this runs for a CDs1StaticDataByte, the derived part is gone, so virtual calls made
// while the window closes reach this class's versions.
CDs1DataByte::~CDs1DataByte()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

void CDs1DataByte::updateResult()
{
    // Channel n is element n - 1; a result shorter than that is not read.
    const uint8_t g = CGuiObject::getGroup();
    // Channel 1 gives element 0 and channel 24 element 23. Index 0 would wrap to 4294967295, which
    // is why the next line also tests m_nIndex >= 1.
    const unsigned element = m_nIndex - 1u;
    const bool valid = m_nIndex >= 1 && resultValid(m_iPort) && element < dataOf(m_iPort)->getSize(g);
    const uint8_t value = valid ? dataOf(m_iPort)->Read(element, g) : 0;
    follow(this, valid, value, true, m_bValid, m_nValue);
}

int CDs1DataByte::onPaint(CDC* dc)
{
    paintBits(this, dc, kFrameThenBand, m_bValid, m_nValue, kHighlighted);
    return 0;
}

CDs1StaticDataByte::CDs1StaticDataByte(int port, int index, const char* label)
    : CDs1DataByte(port, index), m_pLabel(label)
{
}

void CDs1StaticDataByte::updateResult()
{
    // The label carries no octet, so the value passed is a constant 0 and just the validity of the
    // whole result counts, whatever its length.
    follow(this, resultValid(m_iPort), 0, false, m_bValid, m_nValue);
}

int CDs1StaticDataByte::onPaint(CDC* dc)
{
    paintLabel(this, dc, kFrameThenBand, m_bValid, m_pLabel);
    return 0;
}

CDs1DataPage::CDs1DataPage(int port) : CRxDataPage("DS1 RX Data")
{
    const int p = portOf(port);
    // A port without a data result gets no cells; the title band and the numbers are painted all
    // the same.
    if (!dataOf(p))
        return;
    m_pCells[0] = new CDs1StaticDataByte(p, 0, "F");
    for (int i = 1; i < CELLS; ++i)
        m_pCells[i] = new CDs1DataByte(p, i);
}

int CDs1DataPage::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBrushColor(PIXEL_darkblue);
    dc->fillBox(0, 0, rc.right, TITLE_HEIGHT);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    RECT band{0, 0, rc.right, TITLE_HEIGHT};
    dc->drawText(g_pDS1RXDataStr, -1, &band, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
    paintNumbers(dc, CELLS);
    return 0;
}

int CDs1DataPage::getTopNavigationText(char* buf, size_t size)
{
    return putPageText(buf, size, g_pDs13ToolsDs1DataNavStr);
}

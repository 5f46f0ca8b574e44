/*
 * Shows the 32 timeslots of an E1 port, one cell per timeslot. The page's constructor chooses for
 * each cell between an octet and a fixed label. On an update a cell checks through holdsTimeslot
 * that the result covers it, then gives the outcome to follow with its own m_nValid and m_nValue.
 * Painting works from those members alone.
 */
#include "module-ui/tools/pdh/CE1DataPage.h"

#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/PageText.h"
#include "store/strtable/QuorStrTable.h"

using namespace rxdata;

namespace {

constexpr uint8_t kFasWord = 213;  // 0xD5
constexpr int kMfasTimeslot = 16;

// PCM30 and PCM30C carry the multiframe word in timeslot 16.
bool carriesMfas(int port)
{
    // Without a framing parameter the answer is false, so timeslot 16 is shown as an ordinary
    // octet.
    CEnumParameter* framing = ppParamRx2MFraming[port];
    if (!framing)
        return false;
    return IsE1Pcm30(framing->Read(CGuiObject::getGroup()));
}

}  // namespace

CE1DataByte::CE1DataByte(int port, int index)
    : CTabControl("E1DataByte", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_nIndex(static_cast<uint8_t>(index)),
      m_iPort(portOf(port))
{
}

CE1DataByte::~CE1DataByte()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

bool CE1DataByte::holdsTimeslot() const
{
    // A result shorter than the timeslot is not read beyond its end.
    CUint8ArrayResult* r = ppResult2MData[m_iPort];
    const uint8_t g = CGuiObject::getGroup();
    // The order matters: null, then validity, then length for the same group. Timeslot n is
    // element n, so timeslot 31 needs a result of at least 32 elements.
    return r && r->IsValid(g) && m_nIndex < r->getSize(g);
}

void CE1DataByte::updateResult()
{
    const bool valid = holdsTimeslot();
    // The result pointer needs no second null test, because holdsTimeslot has just returned true
    // for it.
    const uint8_t value = valid ? ppResult2MData[m_iPort]->Read(m_nIndex, CGuiObject::getGroup()) : 0;
    follow(this, valid, value, true, m_nValid, m_nValue);
}

int CE1DataByte::onPaint(CDC* dc)
{
    paintBits(this, dc, kFillThenFrame, m_nValid != 0, m_nValue, kFasWord);
    return 0;
}

CE1StaticDataByte::CE1StaticDataByte(int port, int index, const char* label) : CE1DataByte(port, index), m_pLabel(label)
{
}

void CE1StaticDataByte::updateResult()
{
    // A label depends on its own timeslot being present: with a valid result of 10 elements, "FAS"
    // counts as valid and "MFAS" does not.
    follow(this, holdsTimeslot(), 0, false, m_nValid, m_nValue);
}

int CE1StaticDataByte::onPaint(CDC* dc)
{
    paintLabel(this, dc, kFillThenFrame, m_nValid != 0, m_pLabel);
    return 0;
}

CE1DataPage::CE1DataPage(int port) : CRxDataPage("E1DataPage")
{
    const int p = portOf(port);
    if (!ppResult2MData[p])
        return;
    // Read once, since it selects the class of cell 16. A framing change while the page exists
    // does not swap that cell.
    const bool mfas = carriesMfas(p);
    for (int i = 0; i < CELLS; ++i) {
        if (i == 0)
            m_pCells[i] = new CE1StaticDataByte(p, i, "FAS");
        else if (i == kMfasTimeslot && mfas)
            m_pCells[i] = new CE1StaticDataByte(p, i, "MFAS");
        else
            m_pCells[i] = new CE1DataByte(p, i);
    }
}

int CE1DataPage::onPaint(CDC* dc)
{
    paintNumbers(dc, CELLS);
    return 0;
}

int CE1DataPage::getTopNavigationText(char* buf, size_t size)
{
    return putPageText(buf, size, g_pPdhToolsE1DataNavStr);
}

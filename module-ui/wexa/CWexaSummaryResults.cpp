/*
 * Owns a sheet's rows, its verdict box and the record lists behind the box. createVerdict builds
 * the lists, then the box, then registers the lists with it; teardown takes the lists off the box
 * before freeing them. A derived class may clear up early with deleteRowsButVerdict and
 * deleteVerdict, or leave everything to the destructor.
 */
#include "module-ui/wexa/CWexaSummaryResults.h"

#include "module-ui/wexa/WexaSummaryNames.h"
#include "module-ui/widgets/CGuiBigOkResult.h"

#include <cstdio>

using namespace wexa;

// Each slot starts at the shared placeholder g_EvilParam, which is not the sheet's to delete; the
// delete loops compare against it.
CWexaSummaryResults::CWexaSummaryResults(const SRecordRow* records, size_t count)
    : m_pRecords(records), m_nRecords(count)
{
    fillSummaryNames();
    setVMargin(0);
    setHMargin(1);
    for (CGuiObject*& row : m_ppRows)
        row = &CGuiObjectGrid::g_EvilParam;
}

// Without sdhLists the two SDH lists are not made. The box gets the member copy of the title, cut
// to the buffer's size, with a null title becoming empty text.
CGuiObject* CWexaSummaryResults::createVerdict(int port, const char* title, MakeBox make, bool sdhLists)
{
    createLosAlarms(port);
    createExtClkAlarms(port);
    if (sdhLists) {
        createSdhAlarms(port);
        createSdhErrors(port);
    }
    createPdhAlarms(port);
    createPdhErrors(port);
    createLssAlarms(port);
    createBitErrors(port);
    std::snprintf(m_szTitle, sizeof m_szTitle, "%s", title ? title : "");
    m_pVerdict = make(port, m_szTitle);
    m_pVerdict->setHeight(40);
    m_lists.registerWith(m_pVerdict);
    return m_pVerdict;
}

void CWexaSummaryResults::createLosAlarms(int port)
{
    m_lists.los = makeAlarmList(m_pRecords, m_nRecords, LIST_LOS, port);
}

void CWexaSummaryResults::createExtClkAlarms(int port)
{
    m_lists.extClk = makeAlarmList(m_pRecords, m_nRecords, LIST_EXT_CLOCK, port);
}

void CWexaSummaryResults::createSdhAlarms(int port)
{
    m_lists.sdhAlarms = makeAlarmList(m_pRecords, m_nRecords, LIST_SDH_ALARMS, port);
}

void CWexaSummaryResults::createSdhErrors(int port)
{
    m_lists.sdhErrors = makeErrorList(m_pRecords, m_nRecords, LIST_SDH_ERRORS, port);
}

void CWexaSummaryResults::createPdhAlarms(int port)
{
    m_lists.pdhAlarms = makeAlarmList(m_pRecords, m_nRecords, LIST_PDH_ALARMS, port);
}

void CWexaSummaryResults::createPdhErrors(int port)
{
    m_lists.pdhErrors = makeErrorList(m_pRecords, m_nRecords, LIST_PDH_ERRORS, port);
}

void CWexaSummaryResults::createLssAlarms(int port)
{
    m_lists.lss = makeAlarmList(m_pRecords, m_nRecords, LIST_LSS, port);
}

void CWexaSummaryResults::createBitErrors(int port)
{
    m_lists.bitErrors = makeErrorList(m_pRecords, m_nRecords, LIST_BIT_ERRORS, port);
}

// Deletes the first count rows, at most ROWS, and nulls their slots, so the destructor finds
// nothing left in them. The box's slot is nulled too, but the box lives on through m_pVerdict.
void CWexaSummaryResults::deleteRowsButVerdict(int count)
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    for (int i = 0; i < count && i < ROWS; ++i) {
        CGuiObject*& row = m_ppRows[i];
        if (row != &CGuiObjectGrid::g_EvilParam && row != m_pVerdict)
            delete row;
        row = nullptr;
    }
}

void CWexaSummaryResults::deleteVerdict()
{
    // The lists must come off while both they and the box still exist.
    if (m_pVerdict)
        m_lists.removeFrom(m_pVerdict);
    m_lists.free();
    delete m_pVerdict;
    m_pVerdict = nullptr;
}

CWexaSummaryResults::~CWexaSummaryResults()
{
    if (m_pVerdict)
        m_lists.removeFrom(m_pVerdict);
    // The windows go before the widgets they belong to.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // A box still in a row slot is deleted here with the other rows, which is why m_pVerdict is
    // only nulled below. Slots already nulled are harmless to delete.
    for (CGuiObject*& row : m_ppRows) {
        if (row != &CGuiObjectGrid::g_EvilParam)
            delete row;
        row = nullptr;
    }
    m_pVerdict = nullptr;
    m_lists.free();
}

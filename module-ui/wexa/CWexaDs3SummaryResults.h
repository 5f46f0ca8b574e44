// CWexaDs3SummaryResults: the "Summary" sheet of the edition's DS3 results
// pages: the time label, the signal settings (editable while idle on a
// set-up sheet, read-only while running, read-only always on the plain
// sheet), the verdict box over six record lists, the alarm and error LEDs
// and the main counters and levels, one column of 15 rows
// (WexaDs3SummaryRows.def, WexaDs3SummaryLists.def). The sheet owns its
// rows and lists; the box only points at the lists.
#pragma once

#include "module-ui/wexa/WexaSummaryBuilder.h"
#include "module-ui/widgets/CGuiResultGrid.h"

class CWexaDs3SummaryResults : public CGuiResultGrid {
public:
    static constexpr int ROWS = wexa::CSummaryBuilder::SLOTS;
    static constexpr int VERDICT_ROW = 7;

    CWexaDs3SummaryResults(int port, const char* title, bool setup);
    ~CWexaDs3SummaryResults() override;

    // Row 1 is index 0; null for a row the sheet does not carry.
    CGuiObject* getRow(int index) const { return index >= 0 && index < ROWS ? m_ppRows[index] : nullptr; }
    CGuiBigOkResult* getVerdict() const { return m_pVerdict; }
    const wexa::SSummaryLists& getLists() const { return m_lists; }
    // The nth built item with that caption, in row order; null for none.
    CGuiObject* findItem(const char* caption, int nth = 0) const
    {
        return wexa::findItem(m_ppItems, static_cast<int>(sizeof m_ppItems / sizeof m_ppItems[0]), caption, nth);
    }

    void createLosAlarms(int port);
    void createExtClkAlarms(int port);
    void createPdhAlarms(int port);
    void createPdhErrors(int port);
    void createLssAlarms(int port);
    void createBitErrors(int port);

private:
    CGuiObject* createVerdict(int port, const char* title);

    CGuiObject* m_ppRows[ROWS];
    wexa::SSummaryLists m_lists;
    CGuiObject* m_ppItems[64] = {};
    CGuiBigOkResult* m_pVerdict = nullptr;
    // The box keeps the title's pointer: the sheet keeps the text.
    char m_szTitle[32] = "";
};

// CWexaSummaryResults: what the edition's DS1 and DS3 "Summary" sheets share:
// one column of 15 rows, the verdict box over six record lists and the
// items built on the rows. Each sheet builds its rows from its own tables;
// the sheet owns its rows and lists, the box only points at the lists.
#pragma once

#include "module-ui/wexa/WexaSummaryBuilder.h"
#include "module-ui/widgets/CGuiResultGrid.h"

#include <cstddef>

class CWexaSummaryResults : public CGuiResultGrid {
public:
    static constexpr int ROWS = wexa::CSummaryBuilder::SLOTS;
    static constexpr int VERDICT_ROW = 7;

    ~CWexaSummaryResults() override;

    // Row 1 is index 0; null for a row the sheet does not carry.
    CGuiObject* getRow(int index) const { return index >= 0 && index < ROWS ? m_ppRows[index] : nullptr; }
    CGuiBigOkResult* getVerdict() const { return m_pVerdict; }
    const wexa::SSummaryLists& getLists() const { return m_lists; }
    // The nth built item with that caption, in row order; null for none.
    CGuiObject* findItem(const char* caption, int nth = 0) const
    {
        return wexa::findItem(m_ppItems, ITEMS, caption, nth);
    }

    void createLosAlarms(int port);
    void createExtClkAlarms(int port);
    void createSdhAlarms(int port);
    void createSdhErrors(int port);
    void createPdhAlarms(int port);
    void createPdhErrors(int port);
    void createLssAlarms(int port);
    void createBitErrors(int port);

protected:
    static constexpr int ITEMS = 64;
    using MakeBox = CGuiBigOkResult* (*)(int port, const char* title);

    // Every row slot starts as the grid's placeholder.
    CWexaSummaryResults(const wexa::SRecordRow* records, size_t count);
    // The six lists (eight with the SDH lists), then the box of the
    // sheet's kind over them.
    CGuiObject* createVerdict(int port, const char* title, MakeBox make, bool sdhLists = false);
    // For a sheet whose rows never own the box: the windows go, then every
    // row of the first `count` slots but the box's (null slots skipped).
    void deleteRowsButVerdict(int count);
    // Takes the lists off the box, frees them and deletes the box.
    void deleteVerdict();

    CGuiObject* m_ppRows[ROWS];
    CGuiObject* m_ppItems[ITEMS] = {};

private:
    const wexa::SRecordRow* m_pRecords;
    size_t m_nRecords;
    wexa::SSummaryLists m_lists;
    CGuiBigOkResult* m_pVerdict = nullptr;
    // The box keeps the title's pointer: the sheet keeps the text.
    char m_szTitle[32] = "";
};

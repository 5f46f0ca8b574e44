// CSignalSheet: what every form of a signal sheet shares: a grid page over
// a fixed count of row slots that it owns (each starts as the grid's
// placeholder; the windows go before the widgets), the toolbox, and one
// navigation path for the transmit, receive and coupled forms alike.
#pragma once

#include "module-ui/setup/SetupRows.h"
#include "module-ui/widgets/CConfigGridPage.h"

#include <cstdio>

template <int N>
class CSignalSheet : public CConfigGridPage {
public:
    static constexpr int SLOTS = N;

    ~CSignalSheet() override
    {
        // The rows' windows go first: a widget never outlives its window's object.
        destroyWindow(0);
        signalsetup::deleteRows(m_pRows, SLOTS);
    }

    int getTopNavigationText(char* out, size_t size) override
    {
        std::snprintf(out, size, "%s", m_pNavigation);
        return 1;
    }
    int isWithToolBox() override { return 1; }

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < SLOTS ? m_pRows[slot] : nullptr; }

protected:
    // `navigation` must outlive the sheet.
    CSignalSheet(const char* title, const char* navigation) : CConfigGridPage(title), m_pNavigation(navigation)
    {
        signalsetup::fillPlaceholders(m_pRows, SLOTS);
    }

    // Hands the filled slots to the grid.
    void showRows() { m_grid.SetParameters(m_pRows, SLOTS, 1); }

    CGuiObject* m_pRows[SLOTS];

private:
    const char* m_pNavigation;
};

// The edition's results tab controls: eight entries (WexaResultsTabs.def)
// over one port, the shown sheet as window 201. The controls own their
// entries and each entry its sheet; "Jitter" is offered only while the
// port's jitter switch is on.
#pragma once

#include "module-ui/widgets/COwnedTabs.h"

#include <cstdint>

// The SONET control's summary: 0 manual results, 1 STS-1 monitor, 2 quick BERT.
// A fixed width: the mode comes from a page word, which can hold any value.
enum eBrennWexaSonetMode : int32_t { eWexaSonetResults = 0, eWexaSts1Monitor = 1, eWexaSonetQuickBert = 2 };

class CBrennWexaResultsTab : public COwnedTabs<8> {
public:
    static constexpr int TAB_COUNT = 8;
    static constexpr int SHEET_WINDOW_ID = 201;
    // Which sheet column of the entries a control takes.
    enum EColumn { COLUMN_DS1, COLUMN_DS3, COLUMN_SONET, COLUMN_STS1_MONITOR, COLUMN_SONET_QUICK_BERT };

    bool CanFocus() override { return true; }
    int getPort() const { return m_iPort; }

protected:
    CBrennWexaResultsTab(EColumn column, const char* name, int port, bool flag);

private:
    int m_iPort;
};

class CBrennWexaDs1ResultsTab : public CBrennWexaResultsTab {
public:
    CBrennWexaDs1ResultsTab(const char* name, int port, bool flag);
};

class CBrennWexaDs3ResultsTab : public CBrennWexaResultsTab {
public:
    CBrennWexaDs3ResultsTab(const char* name, int port, bool flag);
};

class CBrennWexaSonetResultsTab : public CBrennWexaResultsTab {
public:
    CBrennWexaSonetResultsTab(const char* name, int port, eBrennWexaSonetMode mode);
};

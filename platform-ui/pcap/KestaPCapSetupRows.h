// The rows of the capture setup's tabs (KestaPCapSetupRows.def) and the
// setup record's fields behind them.
#pragma once

#include "platform-ui/shell/controls/KestaRowTable.h"

struct SKestaPCapRow {
    int tab;
    int id;
    const char* label;
    const char* cls;
    int mode;   // the Filter row's filter mode, -1 always shown
    int field;  // byte offset in the setup record
};

// The row of a tab's control, or null.
const SKestaPCapRow* kestaPCapRow(int tab, int id);
// Adds the tab's rows that the filter mode shows, in their order.
void kestaPCapAddRows(CKestaRowTable& rows, int tab, int mode);
// Selects each of the tab's combo boxes by its field's word in the record.
void kestaPCapShowCombos(CTabControl* tab, int tabId, const unsigned char* setup);

/*
 * Builds two tables, rows and combo items, from one list and serves the setup tabs from them: the
 * lookup of a row, the making of a tab's controls, and the selection of its combo boxes from the
 * setup record. An item belongs to its row by tab and id together, so both must match.
 */
#include "platform-ui/pcap/KestaPCapSetupRows.h"

#include "store/StoreWire.h"

#include <cstring>

namespace {

// The list is included twice: here the item macro expands to nothing, so just the rows land in
// this table, and kItems does the reverse.
const SKestaPCapRow kRows[] = {
#define KESTA_PCAP_ROW(tab, id, label, cls, mode, field) {tab, id, label, cls, mode, field},
#define KESTA_PCAP_ITEM(tab, id, value, text)
#include "platform-ui/pcap/KestaPCapSetupRows.def"
#undef KESTA_PCAP_ITEM
#undef KESTA_PCAP_ROW
};

struct SItem {
    int tab;
    int id;
    int value;
    const char* text;
};
const SItem kItems[] = {
#define KESTA_PCAP_ROW(tab, id, label, cls, mode, field)
#define KESTA_PCAP_ITEM(tab, id, value, text) {tab, id, value, text},
#include "platform-ui/pcap/KestaPCapSetupRows.def"
#undef KESTA_PCAP_ITEM
#undef KESTA_PCAP_ROW
};

constexpr DWORD kEditStyle = 0x8400000;

bool isCombo(const SKestaPCapRow& row)
{
    return std::strcmp(row.cls, "vcombobox") == 0;
}

}  // namespace

const SKestaPCapRow* kestaPCapRow(int tab, int id)
{
    for (const SKestaPCapRow& row : kRows)
        if (row.tab == tab && row.id == id)
            return &row;
    return nullptr;
}

void kestaPCapAddRows(CKestaRowTable& rows, int tab, int mode)
{
    for (const SKestaPCapRow& row : kRows) {
        // For mode 2, rows of mode 2 and rows of mode -1 pass; a caller's mode of -1 leaves just
        // the rows with a negative mode.
        if (row.tab != tab || (row.mode >= 0 && row.mode != mode))
            continue;
        if (!isCombo(row)) {
            rows.control(row.id, row.label, row.cls, kEditStyle, "", nullptr);
            continue;
        }
        CKestaRowTable::Items items;
        for (const SItem& item : kItems)
            if (item.tab == tab && item.id == row.id)
                items.push_back({item.value, item.text});
        rows.combo(row.id, row.label, std::move(items));
    }
}

void kestaPCapShowCombos(CTabControl* tab, int tabId, const unsigned char* setup)
{
    if (!setup)
        return;
    // A row that the filter mode left out has no child window and is skipped.
    for (const SKestaPCapRow& row : kRows)
        if (row.tab == tabId && isCombo(row) && tab->getChild(row.id))
            CKestaRowTable::selectById(tab, row.id, qostore_get32(setup + row.field));
}

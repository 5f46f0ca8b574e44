/*
 * Picks a box's rows out of one constant table by name and copies them, so a box can swap a list
 * without touching the others.
 */
#include "module-ui/tools/overhead/OhBoxBody.h"

#include "module-ui/tools/overhead/OhBoxLists.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace ohbox {

namespace {

struct SNamedRow {
    const char* box;
    SBoxRow row;
};

const SNamedRow kAllRows[] = {
#define OH_BOX_ROW(Box, ...) {#Box, {__VA_ARGS__}},
#include "module-ui/tools/overhead/OhBoxRows.def"
#undef OH_BOX_ROW
};

}  // namespace

// A name that matches no row gives 0.
int boxRows(const char* box, SBoxRow* out, int max)
{
    int n = 0;
    for (const SNamedRow& r : kAllRows)
        if (n < max && std::strcmp(r.box, box) == 0)
            out[n++] = r.row;
    return n;
}

// The comma operator fills the shared lists before the rows are copied; the frame comes last
// because it takes the finished rows and their count.
CBoxBody::CBoxBody(const SBoxArgs& args, const char* description, const char* box, bool thruRow)
    : m_nRows((fillLists(), boxRows(box, m_rows, COhBoxFrame::kMaxRows))),
      frame(args, description, m_rows, m_nRows, thruRow)
{
}

void CBoxBody::useList(int id, const _QUORCTRL_COMBOBOXITEM* items, int count)
{
    for (int i = 0; i < m_nRows; ++i)
        if (m_rows[i].id == id && m_rows[i].kind == kDecoded) {
            m_rows[i].items = items;
            m_rows[i].itemCount = count;
        }
}

}  // namespace ohbox

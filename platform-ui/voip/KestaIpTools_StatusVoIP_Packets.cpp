/*
 * Builds one page of packet figures as a grid of captions and empty cells, then fills the cells
 * from the result record of the engine's current mode. One .def list gives both the rows and the
 * pages, and the mode decides whether the one-column or the up/down pages are used. onCreateChild
 * makes the controls for m_iPage and then asks for a refresh, in which onMaintain copies the
 * record under the manager's lock and cellsOf turns the copy into texts. A cell id is a column
 * base plus the row's index in kRows, so building and filling agree without a table between them.
 */
#include "platform-ui/voip/KestaIpTools_StatusVoIP_Packets.h"

#include "base/qolog.h"
#include "gui/framework/CHorizSpinBox.h"
#include "platform-ui/shell/controls/KestaPaging.h"
#include "platform-ui/voip/KestaVoipGrid.h"
#include "platform-ui/voip/VoipEngine.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "platform-ui/voip/VoipStores.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>
#include <mutex>
#include <new>
#include <vector>

using namespace voipgrid;

namespace {

struct SPacketRow {
    // Points at the string table's variable, not at its text, so the caption is read when the
    // controls are made and not when this table is initialised.
    const char* const* caption;
    uint32_t check, up, down;
};

// First pass over the .def: it makes no data and only compares the written offsets with the
// record's own constants, so a moved field stops the build instead of showing another field's
// text.
#define KESTA_VOIP_PACKET_ROW(caption, check, checkOff, up, upOff, down, downOff)                                 \
    static_assert(stIPC_VOIP_Result::check##_offset == (checkOff) && stIPC_VOIP_Result::up##_offset == (upOff) && \
                      stIPC_VOIP_Result::down##_offset == (downOff),                                              \
                  #caption " at its record offsets");
// Both macros must exist in each pass because the one .def holds both kinds of line; the kind a
// pass does not need expands to nothing.
#define KESTA_VOIP_PACKET_PAGE(layout, first, rows)
#include "platform-ui/voip/KestaVoipPacketRows.def"
#undef KESTA_VOIP_PACKET_ROW
#undef KESTA_VOIP_PACKET_PAGE

const SPacketRow kRows[] = {
#define KESTA_VOIP_PACKET_ROW(caption, check, checkOff, up, upOff, down, downOff) {&caption, checkOff, upOff, downOff},
#define KESTA_VOIP_PACKET_PAGE(layout, first, rows)
#include "platform-ui/voip/KestaVoipPacketRows.def"
#undef KESTA_VOIP_PACKET_ROW
#undef KESTA_VOIP_PACKET_PAGE
};
constexpr int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);

enum class ELayout { Check, Pair };

struct SPage {
    // The pages of both layouts stand in this one list, so a page number means something only
    // together with a mode.
    ELayout layout;
    int first, rows;
};

const SPage kPages[] = {
#define KESTA_VOIP_PACKET_ROW(caption, check, checkOff, up, upOff, down, downOff)
#define KESTA_VOIP_PACKET_PAGE(layout, first, rows) {ELayout::layout, first, rows},
#include "platform-ui/voip/KestaVoipPacketRows.def"
#undef KESTA_VOIP_PACKET_ROW
#undef KESTA_VOIP_PACKET_PAGE
};

ELayout layoutOf(int mode)
{
    // Modes other than Client and Server get the one-column layout, the Hadrel and IP-phone modes
    // included, but onMaintain has a record for VoipCheck alone among them.
    return mode == eVoipClient || mode == eVoipServer ? ELayout::Pair : ELayout::Check;
}

int currentMode()
{
    return g_pVoipEngine ? g_pVoipEngine->getCurrentMode() : eVoipClient;
}

// A text field read within its 16 bytes.
void fieldText(const stIPC_VOIP_Result& r, uint32_t offset, char* out)
{
    // At most 15 characters are taken and the last byte is set here, so a field filled to its end
    // without a terminator cannot run on into the next one. out must hold 16 bytes.
    std::memcpy(out, r.wire + offset, 15);
    out[15] = '\0';
}

}  // namespace

CKestaIpTools_StatusVoIP_Packets::CKestaIpTools_StatusVoIP_Packets(const char* name, int port,
                                                                   CKestaNetTestClient_voip* voipClient)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_pVoipClient(voipClient),
      m_iPortID(port)
{
}

int CKestaIpTools_StatusVoIP_Packets::pageCount(int mode)
{
    int n = 0;
    for (const SPage& p : kPages)
        n += p.layout == layoutOf(mode);
    return n;
}

int CKestaIpTools_StatusVoIP_Packets::pageRows(int mode, int page, int* first)
{
    int i = 0;
    for (const SPage& p : kPages) {
        // Pages of the other layout are passed over without being counted. For Client, page 1 is
        // therefore the second Pair entry, wherever it stands in the list.
        if (p.layout != layoutOf(mode))
            continue;
        if (i++ == page) {
            if (first)
                *first = p.first;
            // A page that would reach past the end of kRows counts as empty, so loops from first
            // to first + rows stay inside the table.
            return p.first + p.rows <= kRowCount ? p.rows : 0;
        }
    }
    return 0;
}

int CKestaIpTools_StatusVoIP_Packets::cellsOf(int mode, int page, const stIPC_VOIP_Result& r, SCellText* out,
                                              int capacity)
{
    const bool pair = layoutOf(mode) == ELayout::Pair;
    // The throughput text tells whether the record holds a result yet.
    if (r.wire[pair ? kRows[0].up : kRows[0].check] == '\0')
        return 0;
    int first = 0;
    const int rows = pageRows(mode, page, &first);
    int n = 0;
    for (int k = first; k < first + rows; ++k) {
        if (pair) {
            // A pair is written whole or not at all. A seven-row pair page needs 14 entries, which
            // fits the 16 that onMaintain offers.
            if (n + 2 > capacity)
                break;
            // Row 7 gives ids 107 and 124. n moves on only in the text call, after the id has gone
            // into the same entry.
            out[n].id = UP_FIRST + k;
            fieldText(r, kRows[k].up, out[n++].text);
            out[n].id = DOWN_FIRST + k;
            fieldText(r, kRows[k].down, out[n++].text);
        } else {
            if (n + 1 > capacity)
                break;
            out[n].id = CHECK_FIRST + k;
            fieldText(r, kRows[k].check, out[n++].text);
        }
    }
    return n;
}

int CKestaIpTools_StatusVoIP_Packets::onCreateChild()
{
    quorlog(2, "start ...");
    const int mode = currentMode();
    const bool pair = layoutOf(mode) == ELayout::Pair;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const SGrid g = gridOf(rc);
    std::vector<_QUOR_CTRLDATA> table;
    int row = 0;
    // The up and down columns are each half a label wide; the single check column takes all the
    // width right of the labels instead.
    const int half = g.labelW / 2;
    const int x1 = g.left + g.labelW, x2 = x1 + half;
    if (pair) {
        table.push_back(cell(kCell, g.left, g.rowY(0), g.labelW, g.rowH, 0, ""));
        table.push_back(cell(kHeading, x1, g.rowY(0), half, g.rowH, 0, g_strVoipUp));
        table.push_back(cell(kHeading, x2, g.rowY(0), half, g.rowH, 0, g_strVoipDn));
        // The column headings use grid row 0, so the data rows start one lower than in the
        // one-column layout.
        row = 1;
    }
    int first = 0;
    const int rows = pageRows(mode, m_iPage, &first);
    // k indexes kRows and sets the cell ids, while row is the place on screen; on later pages the
    // two differ.
    for (int k = first; k < first + rows; ++k, ++row) {
        table.push_back(cell(kHeading, g.left, g.rowY(row), g.labelW, g.rowH, 0, *kRows[k].caption));
        if (pair) {
            table.push_back(cell(kCell, x1, g.rowY(row), half, g.rowH, UP_FIRST + k, ""));
            table.push_back(cell(kCell, x2, g.rowY(row), half, g.rowH, DOWN_FIRST + k, ""));
        } else {
            table.push_back(cell(kCell, x1, g.rowY(row), g.width - g.labelW, g.rowH, CHECK_FIRST + k, ""));
        }
    }
    int step = makeControls(this, static_cast<int>(table.size()), table.data());
    if (step == 0)
        step = makeShownPageBox(this, rc, IDC_PAGE, pageCount(mode), m_iPage, &m_pPageBox);
    // Sent only when the cells and the page box were made, since the refresh looks its targets up
    // by id. A failed step is only logged; the method returns 0 either way.
    if (step == 0)
        sendWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", step);
    return 0;
}

int CKestaIpTools_StatusVoIP_Packets::onInitChild()
{
    quorlog(2, "start ...");
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_StatusVoIP_Packets::onMaintain(int)
{
    quorlog(2, "start ...");
    const int mode = currentMode();
    const SVoipStores stores = voipStoresOf(m_pVoipClient);
    const stIPC_VOIP_Result* record = mode == eVoipCheck    ? stores.checkResult
                                      : mode == eVoipClient ? stores.clientResult
                                      : mode == eVoipServer ? stores.serverResult
                                                            : nullptr;
    CVoipResultManager* m = g_pVoipEngine ? g_pVoipEngine->getResult() : nullptr;
    if (record && m) {
        stIPC_VOIP_Result copy;
        {
            // The lock is held for the copy alone, so setting captions does not hold up whoever
            // else needs the record.
            std::lock_guard<std::mutex> hold(m->recordLock());
            copy = *record;
        }
        SCellText cells[16];
        const int n = cellsOf(mode, m_iPage, copy, cells, 16);
        for (int i = 0; i < n; ++i)
            setChildCaption(cells[i].id, cells[i].text);
    }
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_StatusVoIP_Packets::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id != IDC_PAGE || code != kPageStepped || !m_pPageBox)
        return 0;
    // The cell ids depend on the page, so new captions would not be enough: the controls are made
    // again for the new m_iPage.
    if (kestaStepPage(&m_pPageBox, pageCount(currentMode()), &m_iPage))
        recreateChild(0);
    return 0;
}

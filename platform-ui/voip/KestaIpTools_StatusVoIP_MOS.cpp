/*
 * Turns the binary words of the newest report unit into cell captions. onCreateChild lays out
 * empty cells for the engine's current mode and then triggers onMaintain, where cellsOf picks and
 * formats the values, which are written into the cells by id. Layout and refresh each ask the
 * engine for the mode, so their ids match only while that mode stays the same.
 */
#include "platform-ui/voip/KestaIpTools_StatusVoIP_MOS.h"

#include "base/qolog.h"
#include "platform-ui/voip/KestaVoipGrid.h"
#include "platform-ui/voip/VoipEngine.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <vector>

using namespace voipgrid;

namespace {

// Describes a row by the cell id and byte offset of each half. A divisor of 1 prints the value as
// an integer, any other as a real with two decimals; a null pesqLabel keeps the row out of the
// PESQ layout.
struct SMosRow {
    const char* const* label;
    const char* const* pesqLabel;
    int upCell, upOffset, downCell, downOffset, width, divisor;
};

// The .def file lists rows and PESQ cells together, and each table includes it with the other
// macro defined empty. The first row must be the MOS-LQ one, because cellsOf judges by it whether
// a half has values.
const SMosRow kMosRows[] = {
#define KESTA_VOIP_MOS_ROW(label, pesq, upCell, upOffset, downCell, downOffset, width, divisor) \
    {label, pesq, upCell, upOffset, downCell, downOffset, width, divisor},
#define KESTA_VOIP_PESQ_CELL(cell, offset)
#include "platform-ui/voip/KestaVoipMosRows.def"
#undef KESTA_VOIP_MOS_ROW
#undef KESTA_VOIP_PESQ_CELL
};

struct SPesqCell {
    int cell, offset;
};

const SPesqCell kPesqCells[] = {
#define KESTA_VOIP_MOS_ROW(label, pesq, upCell, upOffset, downCell, downOffset, width, divisor)
#define KESTA_VOIP_PESQ_CELL(cell, offset) {cell, offset},
#include "platform-ui/voip/KestaVoipMosRows.def"
#undef KESTA_VOIP_MOS_ROW
#undef KESTA_VOIP_PESQ_CELL
};

// An unsigned little-endian value of the unit.
uint32_t valueAt(const stVoipRet& unit, int offset, int width)
{
    // The bytes 9A 01 give 0x019A, which is 410. The cast comes before the shift so that a high
    // fourth byte does not reach the sign bit of an int; width can be at most 4.
    uint32_t v = 0;
    for (int i = 0; i < width; ++i)
        v |= static_cast<uint32_t>(unit.wire[offset + i]) << (8 * i);
    return v;
}

int currentMode()
{
    return g_pVoipEngine ? g_pVoipEngine->getCurrentMode() : eVoipClient;
}

// The MOS-LQ word of a half that carries no values: 0, or the daemon's
// "not available".
bool noValues(uint32_t mosLq)
{
    return mosLq == 0 || mosLq == 0xFFFF;
}

}  // namespace

CKestaIpTools_StatusVoIP_MOS::CKestaIpTools_StatusVoIP_MOS(const char* name, int port)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port)
{
}

int CKestaIpTools_StatusVoIP_MOS::cellsOf(int mode, const stVoipRet& unit, SCellText* out, int capacity)
{
    int n = 0;
    auto put = [&](int id, const char* format, double v, bool real) {
        if (n >= capacity)
            return;
        out[n].id = id;
        if (real)
            std::snprintf(out[n].text, sizeof out[n].text, format, v);
        else
            std::snprintf(out[n].text, sizeof out[n].text, format, static_cast<unsigned>(v));
        ++n;
    };
    if (mode == eVoipHadrel) {
        for (const SPesqCell& c : kPesqCells) {
            // Scores are stored in thousandths: 3250 gives "3.250". A score of 0 yields no entry,
            // so its cell keeps its caption.
            const uint32_t v = valueAt(unit, c.offset, 4);
            if (v != 0)
                put(c.cell, "%0.3f", v / 1000.0, true);
        }
        return n;
    }
    // VoipCheck lays out no up cells, so up stays false there whatever the unit holds. In the
    // client and server modes each half is judged on its own, and one can be filled without the
    // other.
    const bool up = mode != eVoipCheck && !noValues(valueAt(unit, kMosRows[0].upOffset, 2));
    const bool down = !noValues(valueAt(unit, kMosRows[0].downOffset, 2));
    for (const SMosRow& r : kMosRows) {
        const bool real = r.divisor != 1;
        const char* format = real ? "%0.2f" : "%u";
        if (up)
            put(r.upCell, format, static_cast<double>(valueAt(unit, r.upOffset, r.width)) / r.divisor, real);
        if (down)
            put(r.downCell, format, static_cast<double>(valueAt(unit, r.downOffset, r.width)) / r.divisor, real);
    }
    return n;
}

int CKestaIpTools_StatusVoIP_MOS::onCreateChild()
{
    quorlog(2, "start ...");
    const int mode = currentMode();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const SGrid g = gridOf(rc);
    std::vector<_QUOR_CTRLDATA> table;
    table.push_back(cell(kCell, g.left, g.rowY(0), g.labelW, g.rowH, 0, ""));
    if (mode == eVoipCheck) {
        const int valueW = g.width - g.labelW;
        table.push_back(cell(kHeading, g.left + g.labelW, g.rowY(0), valueW, g.rowH, 0, g_strVoipResults));
        int row = 1;
        for (const SMosRow& r : kMosRows) {
            table.push_back(cell(kHeading, g.left, g.rowY(row), g.labelW, g.rowH, 0, *r.label));
            table.push_back(cell(kCell, g.left + g.labelW, g.rowY(row), valueW, g.rowH, r.downCell, ""));
            ++row;
        }
    } else {
        const bool pesq = mode == eVoipHadrel;
        const int half = g.labelW / 2;
        const int x1 = g.left + g.labelW, x2 = x1 + half;
        table.push_back(cell(kHeading, x1, g.rowY(0), half, g.rowH, 0, g_strVoipUp));
        table.push_back(cell(kHeading, x2, g.rowY(0), half, g.rowH, 0, pesq ? g_strVoipLoop : g_strVoipDn));
        int row = 1;
        for (const SMosRow& r : kMosRows) {
            // The skip comes before ++row, so the rows that remain close up without gaps. Their
            // cell ids must cover those in kPesqCells, or a score would have no cell to go to.
            if (pesq && !r.pesqLabel)
                continue;
            table.push_back(cell(kHeading, g.left, g.rowY(row), g.labelW, g.rowH, 0, pesq ? *r.pesqLabel : *r.label));
            table.push_back(cell(kCell, x1, g.rowY(row), half, g.rowH, r.upCell, ""));
            table.push_back(cell(kCell, x2, g.rowY(row), half, g.rowH, r.downCell, ""));
            ++row;
        }
    }
    int step = makeControls(this, static_cast<int>(table.size()), table.data());
    if (step == 0)
        sendWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", step);
    return 0;
}

int CKestaIpTools_StatusVoIP_MOS::onInitChild()
{
    quorlog(2, "start ...");
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_StatusVoIP_MOS::onMaintain(int)
{
    quorlog(2, "start ...");
    CVoipResultManager* m = g_pVoipEngine ? g_pVoipEngine->getResult() : nullptr;
    if (m) {
        const stVoipRet unit = m->getTestResult();
        // Twelve entries hold both halves of six rows, cells 30 to 41. A further row in the .def
        // file needs a larger array and capacity, since cellsOf silently drops what does not fit.
        SCellText cells[12];
        const int n = cellsOf(currentMode(), unit, cells, 12);
        for (int i = 0; i < n; ++i)
            setChildCaption(cells[i].id, cells[i].text);
    }
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

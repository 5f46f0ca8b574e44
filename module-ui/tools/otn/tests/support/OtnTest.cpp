/*
 * Creates engine objects owned by the test and points the engine's global per-port slots at them,
 * so code that goes through those slots reads test data. The constructor builds and plants
 * everything for ports 0 and 1, noting an undo step for each slot, and the destructor runs the
 * undo steps. In between, the setters write at index 0 and then commit a parameter or validate a
 * result. The frame part turns page ids into pages and opens them one port at a time.
 */
#include "module-ui/tools/otn/tests/support/OtnTest.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "gui/scheme/UIScheme.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/CBrennOtnTools.h"
#include "module-ui/tools/otn/COtnOverheadPages.h"
#include "module-ui/tools/otn/COtnTcmSetup.h"
#include "module-ui/tools/otn/COtnTraceSetup.h"

namespace otntest {

// An id without a case gives null. The port is the frame's own member, not an argument, so it must
// hold the wanted value before this runs.
CMainPage* COtnFrame::makePage(int pageId)
{
    switch (pageId) {
    case 41118: return new CBrennOtnTools("home otn tools", port);
    case 42001: return new COtnAnalysis(port);
    case 42002: return new COtnGeneration(port);
    case 42004: return new COtnTraceSetup(port);
    case 42008: return new COtnTcmSetup(port);
    default: return nullptr;
    }
}

namespace {

// Ownership stays with the caller's unique_ptr; the slot gets a bare pointer. The old pointer has
// to be read before the overwrite, and the closure keeps it together with the slot's address, so
// the slot itself must outlive the restore list.
template <class T>
void plant(std::vector<std::function<void()>>& restore, T** slot, T* object)
{
    T* saved = *slot;
    *slot = object;
    restore.push_back([slot, saved] { *slot = saved; });
}

}  // namespace

COtnObjects::COtnObjects()
{
    // Indexed by trace field: SAPI and DAPI take 15 bytes, the user text 32.
    const int lengths[3] = {15, 15, 32};
    for (int p : {0, 1}) {
        SPort& s = port[p];
        s.rxLine = std::make_unique<CBoolParameter>(&manager, nullptr, nullptr, false);
        s.txLine = std::make_unique<CBoolParameter>(&manager, nullptr, nullptr, false);
        plant(m_restore, &ppParamRxOtnLine[p], s.rxLine.get());
        plant(m_restore, &ppParamTxOtnLine[p], s.txLine.get());
        s.oh = std::make_unique<CUint8ArrayResult>(nullptr, nullptr, 64, false);
        plant(m_restore, &ppResultOtnOh[p], s.oh.get());
        s.txOh = std::make_unique<CUint8MultiArrayParameter>(&manager, nullptr, nullptr, 4, 16);
        plant(m_restore, &ppParamTxOtnOh[p], s.txOh.get());
        for (auto& t : s.rxTrace)
            for (int f = 0; f < 3; ++f)
                t[f] = std::make_unique<CUint8ArrayResult>(nullptr, nullptr, lengths[f], false);
        for (auto& t : s.txTrace)
            for (int f = 0; f < 3; ++f)
                t[f] = std::make_unique<CUint8ArrayParameter>(&manager, nullptr, nullptr, lengths[f]);
        // Tables of slot addresses, one row per layer. The initialisers fill rows 0 and 1, the
        // loop below rows 2 to 7; planting waits for both, since it dereferences every entry.
        CUint8ArrayResult** rx[8][3] = {{&ppResultOtuTtiSapi[p], &ppResultOtuTtiDapi[p], &ppResultOtuTtiUser[p]},
                                        {&ppResultOduTtiSapi[p], &ppResultOduTtiDapi[p], &ppResultOduTtiUser[p]}};
        CUint8ArrayParameter** tx[8][3] = {{&ppParamTxOtuTtiSapi[p], &ppParamTxOtuTtiDapi[p], &ppParamTxOtuTtiUser[p]},
                                           {&ppParamTxOduTtiSapi[p], &ppParamTxOduTtiDapi[p], &ppParamTxOduTtiUser[p]}};
        for (int l = 0; l < 6; ++l) {
            // The receive slots are one flat array over both ports, while the transmit slots are
            // indexed by port and level. For port 1 and l = 2, row 4 gets receive slot
            // kOtnTcmLevels + 2 and transmit slot [1][2].
            const int at = kOtnTcmLevels * p + l;
            rx[2 + l][0] = &ppResultTcmOtnTtiSapi[at];
            rx[2 + l][1] = &ppResultTcmOtnTtiDapi[at];
            rx[2 + l][2] = &ppResultTcmOtnTtiUser[at];
            tx[2 + l][0] = &ppParamTxOtuTcmTtiSapi[p][l];
            tx[2 + l][1] = &ppParamTxOtuTcmTtiDapi[p][l];
            tx[2 + l][2] = &ppParamTxOtuTcmTtiUser[p][l];
        }
        for (int t = 0; t < 8; ++t)
            for (int f = 0; f < 3; ++f) {
                plant(m_restore, rx[t][f], s.rxTrace[t][f].get());
                plant(m_restore, tx[t][f], s.txTrace[t][f].get());
            }
        for (auto& r : s.rxFtfl)
            r = std::make_unique<CUint8Result>(nullptr, nullptr, false);
        plant(m_restore, &ppResultOtuFtflForwardInd[p], s.rxFtfl[0].get());
        plant(m_restore, &ppResultOtuFtflBackwardInd[p], s.rxFtfl[1].get());
        for (auto& f : s.txFtfl)
            f = std::make_unique<CUint8Parameter>(&manager, nullptr, nullptr, 0, 255, 0);
        plant(m_restore, &ppParamTxOtuFtflForwardInd[p], s.txFtfl[0].get());
        plant(m_restore, &ppParamTxOtuFtflBackwardInd[p], s.txFtfl[1].get());
        // Starts at 0xFE, unlike the FTFL bytes above, which start at 0.
        s.txLabel = std::make_unique<CUint8Parameter>(&manager, nullptr, nullptr, 0xFE, 255, 0);
        plant(m_restore, &ppParamTxOpuLabel[p], s.txLabel.get());
    }
}

COtnObjects::~COtnObjects()
{
    // Newest first, so a slot planted twice would end with its oldest pointer. This body runs
    // before the members are destroyed, so the slots have let go of the objects by the time those
    // are freed.
    for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
        (*it)();
}

void COtnObjects::SetLines(int p, bool rx, bool tx)
{
    port[p].rxLine->Write(rx, 0);
    port[p].rxLine->Commit(0);
    port[p].txLine->Write(tx, 0);
    port[p].txLine->Commit(0);
}

void COtnObjects::SetOh(int p, const uint8_t (&bytes)[64])
{
    for (uint32_t i = 0; i < 64; ++i)
        port[p].oh->Write(i, bytes[i], 0);
    port[p].oh->Validate(0);
}

// Calls no Validate, unlike SetOh, so call SetOh first when the page should see valid overhead.
void COtnObjects::SetOhByte(int p, int index, uint8_t value)
{
    port[p].oh->Write(static_cast<uint32_t>(index), value, 0);
}

// Touches received results alone; line flags and transmit parameters keep their values.
void COtnObjects::InvalidateAll(int p)
{
    port[p].oh->Invalidate(0);
    for (auto& t : port[p].rxTrace)
        for (auto& f : t)
            f->Invalidate(0);
    for (auto& f : port[p].rxFtfl)
        f->Invalidate(0);
}

void COtnObjects::SetTxByte(int p, int row, int column, uint8_t value)
{
    // Row must be 0 to 3 and column 0 to 15, the 4 by 16 shape given at construction.
    port[p].txOh->Write(static_cast<uint32_t>(row), static_cast<uint32_t>(column), value, 0);
    port[p].txOh->Commit(0);
}

void OtnFrame::SetUp()
{
    FrameworkTest::SetUp();
    m_frame = OpenFrame<COtnFrame>();
}

CMainPage* OtnFrame::Open(int pageId, int port)
{
    m_page = OpenPage(pageId, port);
    return m_page;
}

}  // namespace otntest

#include "module-ui/tools/pdh/tests/support/LoopPagesTest.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"

namespace pdhpagestest {

template <class T>
void CLoopBoard::plant(T** slots, int port, T* object)
{
    // The old pointer is captured by value, so the restore does not depend on what the slot holds
    // later. The board keeps ownership of the object; the slot just borrows it.
    T* saved = slots[port];
    slots[port] = object;
    m_restore.push_back([slots, port, saved] { slots[port] = saved; });
}

CLoopBoard::CLoopBoard()
{
    // The order is the order of the LEDs: index i means the same alarm in cur, cnt, feacCur and
    // feacCnt, so the three lists in use must be changed together.
    CBoolResult** const cur[6] = {ppResult45MFeacLosCur,  ppResult45MFeacOofCur,      ppResult45MFeacAisCur,
                                  ppResult45MFeacIdleCur, ppResult45MFeacEqFailSaCur, ppResult45MFeacEqFailNsaCur};
    CUint32Result** const cnt[6] = {ppResult45MFeacLosCnt,  ppResult45MFeacOofCnt,      ppResult45MFeacAisCnt,
                                    ppResult45MFeacIdleCnt, ppResult45MFeacEqFailSaCnt, ppResult45MFeacEqFailNsaCnt};
    for (int p : {0, 1}) {
        SLoopObjects& o = m_ports[p];
        // The flags come first because the parameters below are given raw pointers to them; made
        // later, those pointers would be null.
        for (auto* b : {&o.tx1m5Line, &o.inband, &o.fdl, &o.hdslShort, &o.hdslLong, &o.user, &o.ds3LoopValid, &o.rxCBit,
                        &o.txCBit, &o.ds1Up, &o.ds1Down, &o.ds3Up, &o.ds3Down})
            *b = std::make_unique<CBoolParameter>(&m_manager, nullptr, nullptr, false);
        // Makes an enum parameter with the given number of values, tied to the flag that says
        // whether it applies. Several parameters may share a flag, as the HDSL long wires and mode
        // do.
        auto enumOf = [this](int count, CBoolParameter* valid) {
            return std::make_unique<CEnumParameter>(&m_manager, count, nullptr, valid, nullptr, 0);
        };
        // Five types, 0 to 4, matching the cases that Ds1Type switches between.
        o.type = enumOf(5, o.tx1m5Line.get());
        o.modeInband = enumOf(3, o.inband.get());
        o.modeFdl = enumOf(2, o.fdl.get());
        o.modeHdslShort = enumOf(8, o.hdslShort.get());
        o.wiresHdslLong = enumOf(2, o.hdslLong.get());
        o.modeHdslLong = enumOf(5, o.hdslLong.get());
        o.userWord = std::make_unique<CUint32Parameter>(&m_manager, nullptr, o.user.get(), 0, 0xFFFFFFFFu, 0);
        o.userBits = std::make_unique<CUint8Parameter>(&m_manager, nullptr, o.user.get(), 3, 16, 3);
        o.ds3LoopType = enumOf(2, o.txCBit.get());
        o.feac = enumOf(12, o.txCBit.get());
        for (int i = 0; i < 6; ++i) {
            o.feacCur[i] = std::make_unique<CBoolResult>(&m_results, nullptr, false);
            o.feacCnt[i] = std::make_unique<CUint32Result>(&m_results, nullptr, false);
            plant(cur[i], p, o.feacCur[i].get());
            plant(cnt[i], p, o.feacCnt[i].get());
        }
        o.ds1State = std::make_unique<CEnumResult>(&m_results, nullptr, nullptr, false);
        o.ds3State = std::make_unique<CEnumResult>(&m_results, nullptr, nullptr, false);
        // Start and stop of a loop watch the same flag and differ in the value given: true for the
        // start, false for the stop. All of them share one queue, so Fired sees both ports
        // together.
        auto event = [this](CBoolParameter* b, bool on) {
            return std::make_unique<CBoolStatusEvent>(&m_queue, 0, b, on, 0);
        };
        o.ds1UpStart = event(o.ds1Up.get(), true);
        o.ds1UpStop = event(o.ds1Up.get(), false);
        o.ds1DownStart = event(o.ds1Down.get(), true);
        o.ds1DownStop = event(o.ds1Down.get(), false);
        o.ds3UpStart = event(o.ds3Up.get(), true);
        o.ds3UpStop = event(o.ds3Up.get(), false);
        o.ds3DownStart = event(o.ds3Down.get(), true);
        o.ds3DownStop = event(o.ds3Down.get(), false);

        // Planting waits until the port's objects exist, as a slot filled earlier would receive a
        // null pointer.
        plant(ppParamTx1m5Line, p, o.tx1m5Line.get());
        plant(ppParamTxDs1InjLoopInbandValid, p, o.inband.get());
        plant(ppParamTxDs1InjLoopFdlValid, p, o.fdl.get());
        plant(ppParamTxDs1InjLoopHdslShortValid, p, o.hdslShort.get());
        plant(ppParamTxDs1InjLoopHdslLongValid, p, o.hdslLong.get());
        plant(ppParamTxDs1InjLoopUserValid, p, o.user.get());
        plant(ppParamTxDs1InjLoopType, p, o.type.get());
        plant(ppParamTxDs1InjLoopModeInband, p, o.modeInband.get());
        plant(ppParamTxDs1InjLoopModeFdl, p, o.modeFdl.get());
        plant(ppParamTxDs1InjLoopModeHdslShort, p, o.modeHdslShort.get());
        plant(ppParamTxDs1InjLoopWiresHdslLong, p, o.wiresHdslLong.get());
        plant(ppParamTxDs1InjLoopModeHdslLong, p, o.modeHdslLong.get());
        plant(ppParamTxDs1InjLoopModeUserDword, p, o.userWord.get());
        plant(ppParamTxDs1InjLoopModeUserDwordBits, p, o.userBits.get());
        plant(ppParamTxDs3InjLoopValid, p, o.ds3LoopValid.get());
        plant(ppParamRx45MCBit, p, o.rxCBit.get());
        plant(ppParamTx45MCBit, p, o.txCBit.get());
        plant(ppParamTx45MLoopType, p, o.ds3LoopType.get());
        plant(ppParamTx45MFeac, p, o.feac.get());
        plant(ppResultDs1LoopState, p, o.ds1State.get());
        plant(ppResultDs3LoopState, p, o.ds3State.get());
        plant(ppDs1LoopInbandUpStatusTrigStart, p, o.ds1UpStart.get());
        plant(ppDs1LoopInbandUpStatusTrigStop, p, o.ds1UpStop.get());
        plant(ppDs1LoopInbandDownStatusTrigStart, p, o.ds1DownStart.get());
        plant(ppDs1LoopInbandDownStatusTrigStop, p, o.ds1DownStop.get());
        plant(ppDs3LoopUpStatusTrigStart, p, o.ds3UpStart.get());
        plant(ppDs3LoopUpStatusTrigStop, p, o.ds3UpStop.get());
        plant(ppDs3LoopDownStatusTrigStart, p, o.ds3DownStart.get());
        plant(ppDs3LoopDownStatusTrigStop, p, o.ds3DownStop.get());
    }
}

CLoopBoard::~CLoopBoard()
{
    // Runs backwards so that a slot planted twice would end with its first saved pointer. This
    // happens in the destructor's body, before the members are destroyed, so the globals do not
    // point at freed objects.
    for (auto at = m_restore.rbegin(); at != m_restore.rend(); ++at)
        (*at)();
}

// Selects a DS1 loop type on a port and makes the validity flags agree with it. For 0 to 4 exactly
// one of the five flags ends up true: type 3 sets user and clears the rest. Another number would
// leave all five false.
void CLoopBoard::Ds1Type(int port, int type)
{
    SLoopObjects& o = m_ports[port];
    Set(o.tx1m5Line.get(), true);
    Set(o.type.get(), type);
    // 0 in-band, 1 ESF FDL, 2 HDSL short, 3 user, 4 HDSL long.
    Set(o.inband.get(), type == 0);
    Set(o.fdl.get(), type == 1);
    Set(o.hdslShort.get(), type == 2);
    Set(o.user.get(), type == 3);
    Set(o.hdslLong.get(), type == 4);
}

std::vector<CStatusEvent*> CLoopBoard::Fired()
{
    // The swap empties the queue's list, so each call gives the events since the last one. The
    // pointers stay owned by the board and must not be used after it is gone.
    std::vector<CStatusEvent*> out;
    out.swap(m_queue.fired);
    return out;
}

void LoopPages::SetUp()
{
    // The base goes first, so this board plants over whatever the slots hold by then and later
    // restores exactly that.
    PdhPages::SetUp();
    m_loop = std::make_unique<CLoopBoard>();
}

void LoopPages::TearDown()
{
    // Dialogs are closed while the objects they read still exist; for the same reason the loop
    // board outlasts the base teardown.
    ClosePopups();
    PdhPages::TearDown();
    m_loop.reset();
}

}  // namespace pdhpagestest

// The OTN APS/PCC, status and trace byte boxes on engine objects of the
// benchmark's own: the building of each box (window, controls and first
// values, then its removal), and one change in the APS/PCC generator's box
// (alternately two requests from the list), its transaction and the fields
// read back included. Time per step (us).
#include "bench/module-ui/BenchFrame.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/tools/otn/COtnApsBoxes.h"
#include "module-ui/tools/otn/COtnBeiBoxes.h"
#include "module-ui/tools/otn/COtnTraceBoxes.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// The values index the make array in BM_OtnStatusBoxBuild, so their order must match the order of
// its entries. A new box needs an enumerator, a maker at the same position and an Arg line.
enum EBox { kApsResult, kApsParam, kSmBei, kPmBei, kTcmBei, kTraceResult, kTraceParam };

// The manager is declared first because the parameters take its address when they are built;
// members are destroyed in reverse order, so it also goes last.
struct SObjects {
    CParamManager manager{nullptr, nullptr};
    CUint8ArrayResult oh{nullptr, nullptr, 64, false};
    CUint8MultiArrayParameter txOh{&manager, nullptr, nullptr, 4, 16};
    CUint8ArrayResult sapi{nullptr, nullptr, 15, false}, dapi{nullptr, nullptr, 15, false},
        user{nullptr, nullptr, 32, false};
    CUint8ArrayParameter txSapi{&manager, nullptr, nullptr, 15}, txDapi{&manager, nullptr, nullptr, 15},
        txUser{&manager, nullptr, nullptr, 32};
    SObjects()
    {
        // The XOR with the index gives every byte a different value; byte 52, the index handed to
        // the APS result box, holds 0xA5 ^ 0x34 = 0x91.
        for (uint32_t i = 0; i < 64; ++i)
            oh.Write(i, static_cast<uint8_t>(0xA5 ^ i), 0);
        oh.Validate(0);
        // Each trace field is filled to its own size with letters that start again after Z: the
        // 15-byte fields hold A to O, and the 32-byte one holds A to Z followed by A to F.
        for (CUint8ArrayResult* r : {&sapi, &dapi, &user}) {
            for (uint32_t i = 0; i < r->getSize(0); ++i)
                r->Write(i, static_cast<uint8_t>('A' + i % 26), 0);
            r->Validate(0);
        }
    }
};

void BM_OtnStatusBoxBuild(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SObjects o;
        // The makers capture the objects by reference, so o must outlive every box; it does, as
        // each box dies within its own pass.
        const std::function<CMainPage*()> make[] = {
            [&] { return new COtnApsResultBox("ODU APS/PCC", &o.oh, 52); },
            [&] { return new COtnApsParamBox("ODU APS/PCC", &o.txOh, 3, 4); },
            [&] { return new COtnSmBeiResultBox("OTU SM BEI/BIAE, BDI & IAE", &o.oh, 9); },
            [&] { return new COtnPmBeiResultBox("ODU PM BEI, BDI & STAT", &o.oh, 43); },
            [&] { return new COtnTcmBeiResultBox("ODU TCM1  BEIi/BIAEi, BDIi & STATi", &o.oh, 40); },
            [&] { return new COtnTraceResultBox("OTU SM TTI", &o.sapi, &o.dapi, &o.user); },
            [&] { return new COtnTraceParamBox("OTU SM TTI", &o.txSapi, &o.txDapi, &o.txUser); },
        };
        const auto& maker = make[state.range(0)];
        for (auto _ : state) {
            // The unique_ptr deletes the box at the end of each pass, so the measured time covers
            // construction, window creation, window removal and deletion. No events are drained in
            // between.
            std::unique_ptr<CMainPage> box(maker());
            if (!box->createWindow(0, 0, 640, 320, 44006, &frame, WS_VISIBLE, 0)) {
                state.SkipWithError("no box window");
                return;
            }
            box->destroyWindow(0);
        }
    });
}
BENCHMARK(BM_OtnStatusBoxBuild)
    ->Arg(kApsResult)
    ->Arg(kApsParam)
    ->Arg(kSmBei)
    ->Arg(kPmBei)
    ->Arg(kTcmBei)
    ->Arg(kTraceResult)
    ->Arg(kTraceParam)
    ->ArgName("box")
    ->Unit(benchmark::kMicrosecond);

// Drives the box through onCommand, as a choice in its request list would, and checks the outcome
// once after the loop so that the check costs no measured time.
void BM_OtnApsGeneratorChange(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SObjects o;
        COtnApsParamBox box("ODU APS/PCC", &o.txOh, 3, 4);
        if (!box.createWindow(0, 0, 640, 320, COtnApsParamBox::PAGE_ID, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no box window");
            return;
        }
        drain();
        bool sf = false;
        for (auto _ : state) {
            // Flipping before the call makes the first request 12, the next 14, and so on, so no
            // pass repeats the request before it. After the loop sf still tells which one was sent
            // last.
            sf = !sf;
            box.onCommand(COtnApsBox::ID_REQUEST_LIST, sf ? 12 : 14, nullptr);
        }
        // The request sits in the upper four bits of the byte at 3, 4, the same position the box
        // was given. After a last request of 12 the byte must read 0xC0 to 0xCF, and after 14 it
        // must read 0xE0 to 0xEF.
        if (o.txOh.Read(3, 4, 0) >> 4 != (sf ? 12 : 14))
            state.SkipWithError("the request was not written");
        box.destroyWindow(0);
    });
}
BENCHMARK(BM_OtnApsGeneratorChange)->Unit(benchmark::kMicrosecond);

}  // namespace

// One tick's wander read: a read transaction of 4608 byte registers against the
// USB server stand-in on loopback. One round trip; the replies are taken from
// the receive buffer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "engine/hw/UsbArea.h"
#include "platform/usb-server/UsbServer.h"

namespace {

const uint32_t kReads = 4608;

void BM_ReadTransaction4608(benchmark::State& state)
{
    usbsim::CUsbServerOptions options;
    options.frozen = true;
    options.logLimit = 1024;  // the log is not what is measured
    usbsim::CUsbServer server(options);
    if (!server.Start()) {
        state.SkipWithError("stand-in did not start");
        return;
    }
    auto usb = std::make_unique<CUsbArea>("BENCH", server.Port());
    if (!usb->IsConnected()) {
        state.SkipWithError("no connection");
        return;
    }
    uint64_t sum = 0;
    for (auto _ : state) {
        usb->Lock();
        for (uint32_t i = 0; i < kReads; ++i)
            usb->PreRead(0x4000 + i);
        usb->ReadNow();
        for (uint32_t i = 0; i < kReads; ++i)
            sum += usb->Gather(0x4000 + i);
        usb->UnLock();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kReads);
    usb.reset();
    std::printf("\n");
    server.Stop();
}

BENCHMARK(BM_ReadTransaction4608)->Unit(benchmark::kMicrosecond);

}  // namespace

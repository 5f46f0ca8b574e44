/*
 * Injection settings are written here as transactions on instance 0, and the wait helpers watch
 * for what those writes set off. Until() runs status events on the calling thread, while
 * StepSeen() and SkipSeen() move the module's clock and follow the worker through the operation
 * log. A wait gives up after kPatience and returns false, so a caller has to check the result.
 */
#include "engine/blocks/bert/tests/support/InjDispatch.h"

#include <chrono>
#include <thread>

#include "engine/blocks/bert/InjTxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "platform/usb-server/OperationLog.h"
#include "platform/usb-server/UsbServer.h"

namespace injtest {

namespace {

// The limit holds for one wait; MovedSeen() waits twice, so it can take about twice as long to
// fail.
constexpr auto kPatience = std::chrono::seconds(30);

}  // namespace

// Type and flow are committed first because the second transaction asks the valid parameters,
// which depend on them, whether a count or a rate applies. A value that does not apply is skipped
// silently, so true does not mean that both were written. A refused first transaction ends the
// call.
bool SetError(berttest::CBertEngine& e, int32_t type, int32_t flow, uint32_t count, int32_t rate)
{
    return e.Write([&] {
        ppParamTxInjErrorTypeInt[0]->Write(type, 0);
        ppParamTxInjErrorFlow[0]->Write(flow, 0);
    }) && e.Write([&] {
        if (ppParamTxInjCountValid[0]->Read(0))
            ppParamTxInjCount[0]->Write(count, 0);
        if (ppParamTxInjRateValid[0]->Read(0))
            ppParamTxInjRate[0]->Write(rate, 0);
    });
}

bool SetErrorOn(berttest::CBertEngine& e, bool on)
{
    return e.Write([&] { ppParamTxInjError[0]->Write(on, 0); });
}

bool ErrorOn()
{
    return ppParamTxInjError[0]->Read(0);
}

// Two transactions as in SetError(): the length is written only if the committed type and flow
// make it valid.
bool SetAlarm(berttest::CBertEngine& e, int32_t type, int32_t flow, int32_t length)
{
    return e.Write([&] {
        ppParamTxInjAlarmTypeInt[0]->Write(type, 0);
        ppParamTxInjAlarmFlow[0]->Write(flow, 0);
    }) && e.Write([&] {
        if (ppParamTxInjAlarmLengthValid[0]->Read(0))
            ppParamTxInjAlarmLength[0]->Write(length, 0);
    });
}

bool SetAlarmOn(berttest::CBertEngine& e, bool on)
{
    return e.Write([&] { ppParamTxInjAlarm[0]->Write(on, 0); });
}

bool AlarmOn()
{
    return ppParamTxInjAlarm[0]->Read(0);
}

void RunQueued()
{
    ppStatusEventQueue[0]->processEvents();
}

bool Until(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        ppStatusEventQueue[0]->processEvents();
        // Tested before the deadline, so a condition met by the last events still counts, and
        // done() runs at least once.
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

namespace {

// Waits until the module has been asked for its tick number from seq on
// (and, with a number given, has answered that one).
bool TickRead(usbsim::COperationLog& log, uint64_t from, int number = -1)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const usbsim::CLogEntry& entry : log.Entries(from))
            if (entry.op == usbsim::ELogOp::Read && entry.address == 0x0000 &&
                (number < 0 || entry.value == static_cast<uint32_t>(number)))
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool MovedSeen(berttest::CBertEngine& e, const std::function<void(usbsim::CUsbServer&)>& move)
{
    // The worker polls before the move, so that it knows the number before.
    usbsim::CUsbServer& server = e.Generic().Server();
    usbsim::COperationLog& log = server.Log();
    // Starting at the log's next number leaves out reads made before this call, so a worker that
    // has stopped polling gives false and the clock is not moved.
    if (!TickRead(log, log.NextSeq()))
        return false;
    // Its read of the new number may come before this thread looks again,
    // and be its last where the move ends a count.
    const uint64_t from = log.NextSeq();
    move(server);
    // The expected number is taken after the move: with the tick at 10 and a skip of 5, a read
    // answering 15 is awaited.
    return TickRead(log, from, server.Module().TickValues()[0]);
}

}  // namespace

bool StepSeen(berttest::CBertEngine& e)
{
    return MovedSeen(e, [](usbsim::CUsbServer& server) { server.Step(1); });
}

bool SkipSeen(berttest::CBertEngine& e, uint32_t count)
{
    return MovedSeen(e, [count](usbsim::CUsbServer& server) { server.Skip(count); });
}

}  // namespace injtest

// The measurement managers and a tick over the USB server stand-in, for the
// sample benches: the transmit area at 0x0000 and the receive area at
// 0x4000, 0x4000 bytes each, the tick's port the transmit area's first byte.
#pragma once

#include <cstdint>

#include "engine/hw/DirectArea.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/hw/UsbArea.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/SequenceManager.h"
#include "engine/measure/TickThread.h"
#include "engine/measure/TriggerManager.h"
#include "platform/usb-server/UsbServer.h"

constexpr uint32_t kTxBase = 0x0000;
constexpr uint32_t kRxBase = 0x4000;
constexpr uint32_t kAreaSize = 0x4000;

struct SMeasureRig {
    explicit SMeasureRig(usbsim::CUsbServer& server) : usb("", server.Port()) {}
    SMeasureRig(const SMeasureRig&) = delete;
    SMeasureRig& operator=(const SMeasureRig&) = delete;

    CUsbArea usb;
    CPelkeDirectArea tx{&usb, kTxBase, kAreaSize, "DTX", "TTTTTT"};
    CPelkeDirectArea rx{&usb, kRxBase, kAreaSize, "DRX", "RRRRRR"};
    CROPort8 tickPort{&tx, 0};
    CSampleManager samples{&usb, &tickPort};
    CAlarmManager alarms;
    CEvaluationManager evaluations;
    CTriggerManager triggers;
    CSequenceManager sequences;
    CTick tick{nullptr, &samples, &triggers, &sequences, &evaluations, &alarms};
};

/*
 * Fills the 64-byte J1 trace memory from the stored characters. A run checks the enable flag, asks
 * the base class whether an indicator is on, builds the short or long form in a local buffer and
 * writes it through the driver. The whole run holds the lock, so other holders of it cannot act
 * between the indicator check and the last byte written.
 */
#include "engine/blocks/path/HPathTxTraceExec.h"

#include <mutex>

#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/section/Crc7.h"
#include "engine/core/Parameter.h"

namespace {

constexpr uint32_t kLongCharacters = 62;
constexpr uint8_t kCr = 0x0D;
constexpr uint8_t kLf = 0x0A;

}  // namespace

CHPathTraceExec::CHPathTraceExec(CAbstractUint8ArrayDriver* driver, CUint8ArrayParameter* trace64,
                                 CUint8ArrayParameter* trace16, CEnumParameter* length, CBoolParameter* enable)
    : CHPathTraceExec("CHPathTraceExec", driver, trace64, trace16, length, enable)
{
}

CHPathTraceExec::CHPathTraceExec(const char* name, CAbstractUint8ArrayDriver* driver, CUint8ArrayParameter* trace64,
                                 CUint8ArrayParameter* trace16, CEnumParameter* length, CBoolParameter* enable)
    : m_pDriver(driver), m_pTrace64(trace64), m_pTrace16(trace16), m_pLength(length), m_pEnable(enable),
      m_registration(this, {trace64, trace16, length, enable})
{
    setName(name);
}

bool CHPathTraceExec::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    // A null enable means the trace is sent unconditionally. A clear flag still returns true and
    // leaves the memory as it was.
    if (m_pEnable != nullptr && !m_pEnable->Read(0))
        return true;
    const bool corrupt = AnyIndicatorOn();
    if (m_pLength->Read(0) == HP_LEN_16BYTES) {
        uint8_t frame[CCrc7Calc::kFrameBytes];
        CCrc7Calc::MakeFrame(m_pTrace16, frame);
        // Inverted only after the frame is complete, so the CRC-7 is not recomputed to suit the
        // changed byte; 0x89 would be sent as 0x76.
        if (corrupt)
            frame[0] = static_cast<uint8_t>(~frame[0]);
        // The copies start at 0, 16, 32 and 48, which leaves no byte of an earlier long trace
        // behind.
        for (uint32_t start = 0; start < kTraceRamBytes; start += CCrc7Calc::kFrameBytes)
            m_pDriver->Set(frame, CCrc7Calc::kFrameBytes, start);
        return true;
    }
    uint8_t memory[kTraceRamBytes];
    m_pTrace64->Read(memory, kLongCharacters, 0);
    if (corrupt)
        memory[0] = static_cast<uint8_t>(~memory[0]);
    memory[kLongCharacters] = kCr;
    memory[kLongCharacters + 1] = kLf;
    m_pDriver->Set(memory, kTraceRamBytes, 0);
    return true;
}

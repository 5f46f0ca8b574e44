#pragma once
// The test module behind the USB server: its 16-bit register space with a
// read plane and a write plane (read-only and write-only registers share
// addresses), the hardware tick, the serial load latches, the EEPROM image,
// the calibration lock, the FPGA image, the capture hardware (Captures.h) and
// the OTU-1 receiver's memories (OtnMemories.h), the E1 timeslot memory
// (E1TsMemory.h), the cells of the bit-array registers (CellRegisters.h), the loop cable
// (LoopModel.h), the pointer sequencers (SequencerModel.h) and the DS3 FEAC
// sender (FeacSender.h), the APS sensor memory (ApsMemory.h), the
// error-rate generators (ErrorGenerators.h), the round-trip-delay
// counters (RtdCounters.h) and the low-order tributary table (TribTable.h).
// Thread-safe; one lock. While its clock runs, whatever looks at the model
// first runs the ticks that came due since, one every kTickPeriod, as the
// hardware ran them meanwhile: no thread wakes for a tick nobody sees.

#include "platform/usb-server/ApsMemory.h"
#include "platform/usb-server/Captures.h"
#include "platform/usb-server/CellRegisters.h"
#include "platform/usb-server/Ds1Receiver.h"
#include "platform/usb-server/E1TsMemory.h"
#include "platform/usb-server/ErrorGenerators.h"
#include "platform/usb-server/FeacSender.h"
#include "platform/usb-server/LoopModel.h"
#include "platform/usb-server/OtnMemories.h"
#include "platform/usb-server/RtdCounters.h"
#include "platform/usb-server/SectionCaptures.h"
#include "platform/usb-server/SequencerModel.h"
#include "platform/usb-server/TickChange.h"
#include "platform/usb-server/TribTable.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace usbsim {

constexpr uint32_t kRegisterSpace = 0x10000;
constexpr std::chrono::milliseconds kTickPeriod{100};
constexpr size_t kEepromSize = 128;

// Offset 0 of each transmit area ("DTX" at 0x0000, "DTX2" at 0x8000) holds
// the 8-bit tick number.
constexpr std::array<uint16_t, 2> kTickAddresses = {0x0000, 0x8000};

// The serial areas ("SERIAL", "SERIAL2"): four value bytes and a strobe.
constexpr std::array<uint16_t, 2> kSerialBases = {0x0030, 0x8030};
constexpr int kSerialRegisters = 8;

struct CSerialLoad {
    uint16_t base = 0;
    uint8_t reg = 0;
    uint32_t value = 0;
};

struct CSerialRegister {
    uint32_t value = 0;
    uint32_t loads = 0;
};

class CModuleModel {
public:
    CModuleModel();

    // --- What the USB server does on the wire.
    // An active capture answers its own registers; the read plane the rest.
    uint8_t Read(uint16_t address);
    // Lands in the write plane, and in the read plane for read-write
    // addresses. A non-zero strobe byte written to a serial area latches the
    // four value bytes into the register it names; true and *load then.
    bool Write(uint16_t address, uint8_t value, CSerialLoad* load);
    // An end of batch or a delay opcode.
    void BatchBoundary();
    uint8_t ReadEeprom(uint8_t address);  // address below kEepromSize
    bool LockCalibration();
    void UnlockCalibration();
    void DownloadFpga(uint8_t image);
    void ConnectionClosed();  // a lost client holds no calibration lock

    // --- What tests set and look at. Ranges beyond the space return false.
    bool SetRead(uint32_t address, const std::vector<uint8_t>& bytes);
    bool GetRead(uint32_t address, size_t count, std::vector<uint8_t>* bytes) const;
    bool GetWritten(uint32_t address, size_t count, std::vector<uint8_t>* bytes) const;

    bool SetReadWrite(uint32_t address, size_t count, bool readWrite);
    void SetDefaultReadWrite();  // the read-write registers of the register maps
    void ClearReadWrite();
    bool IsReadWrite(uint16_t address) const;
    std::vector<std::pair<uint16_t, uint16_t>> ReadWriteRanges() const;  // first, last

    bool SetEeprom(size_t offset, const std::vector<uint8_t>& bytes);
    std::array<uint8_t, kEepromSize> Eeprom() const;

    CSerialRegister Serial(int set, int reg) const;  // set 0 "SERIAL", 1 "SERIAL2"

    // Runs f on the capture hardware under the model's lock.
    template <typename F>
    auto WithCaptures(F&& f)
    {
        const auto lock = Hold();
        return f(captures_);
    }
    template <typename F>
    auto WithOtnMemories(F&& f)
    {
        const auto lock = Hold();
        return f(otn_);
    }

    template <typename F>
    auto WithE1Ts(F&& f)
    {
        const auto lock = Hold();
        return f(e1ts_);
    }
    template <typename F>
    auto WithDs1(F&& f)
    {
        const auto lock = Hold();
        return f(ds1_);
    }
    // How long a burst keeps an error-rate generator busy (ErrorGenerators.h).
    void SetErrorBusy(int set, int generator, uint32_t ticks, bool hold);
    // What error-rate generator 0 or 1 of a set holds now.
    CErrorGenerator ErrorGenerator(int set, int generator) const;
    // A round-trip-delay pair of a set (RtdCounters.h): returns each marker
    // as count after ticks, or, without returns, never.
    void SetRtd(int set, int pair, bool returns, uint32_t count, uint32_t ticks);
    CRtdPair Rtd(int set, int pair) const;
    // What the DS3 FEAC sender of a set sends now.
    CFeacSend Feac(int set) const;
    // The cells of a bit-array register as its writes left them; false for
    // an address that is no such register.
    bool Cells(uint16_t address, std::bitset<kCells>* cells) const;

    // Runs f on the section receiver's capture hardware under the model's lock.
    template <typename F>
    auto WithSection(F&& f)
    {
        const auto lock = Hold();
        return f(section_);
    }

    // Runs f on the low-order tributary table under the model's lock.
    template <typename F>
    auto WithTribs(F&& f)
    {
        const auto lock = Hold();
        return f(tribs_);
    }

    // Runs f on the APS sensor memory under the model's lock.
    template <typename F>
    auto WithApsMemory(F&& f)
    {
        const auto lock = Hold();
        return f(apsMemory_);
    }

    // Runs f on the pointer sequencers under the model's lock.
    template <typename F>
    auto WithSequencers(F&& f)
    {
        const auto lock = Hold();
        return f(sequencers_);
    }

    bool CalibrationHeld() const;
    // While refused, every lock request is answered 0 (a module held elsewhere).
    void SetCalibrationRefused(bool refused);
    bool CalibrationRefused() const;
    int FpgaImage() const;  // -1 before the first download
    uint32_t FpgaDownloads() const;

    // The VCXO counter of a set (ModuleRegisters.h) counts on by rate every
    // tick, wrapping at 32 bits; 0 holds it.
    bool SetVcxoRate(int set, uint32_t rate);
    uint32_t VcxoRate(int set) const;

    // The loop cable; off by default.
    void SetLoop(const CLoopMode& mode);
    CLoopMode Loop() const;

    // --- The tick. Tick() runs whole ticks: the counters and the capture
    // hardware move on, the loop cable carries the line to the receivers,
    // the scripted changes apply, then the tick number of
    // each transmit area moves on by one. SkipTick() moves the tick numbers
    // only, as if ticks had passed unseen.
    void Tick(uint32_t count);
    void SkipTick(uint32_t count);
    std::array<uint8_t, 2> TickValues() const;

    bool AddTickChange(const CTickChange& change, std::string* why);
    void ClearTickChanges();
    std::vector<CTickChange> TickChanges() const;

    // The clock: started (stopped while frozen) from now, and stopped. A
    // frozen clock goes on a whole period after it is resumed.
    void StartClock(bool frozen);
    void StopClock();
    void Freeze();
    void Resume();
    bool Frozen() const;

private:
    CLoopModule LoopModule();  // under the lock
    // The lock, with the ticks due run.
    std::unique_lock<std::mutex> Hold() const;
    void RunTicks(uint32_t count);  // under the lock

    mutable std::mutex mutex_;
    bool clockRunning_ = false;
    bool frozen_ = false;
    mutable std::chrono::steady_clock::time_point nextTick_{};
    std::vector<uint8_t> read_;
    std::vector<uint8_t> written_;
    std::vector<bool> readWrite_;
    std::array<uint8_t, kEepromSize> eeprom_{};
    std::array<std::array<CSerialRegister, kSerialRegisters>, 2> serial_{};
    std::vector<CTickChange> changes_;
    CCaptures captures_;
    COtnMemories otn_;
    CE1TsMemory e1ts_;
    CDs1Receiver ds1_;
    CCellRegisters cells_;
    CFeacSender feac_;
    CErrorGenerators errgen_;
    CRtdCounters rtd_;
    CSectionCaptures section_;
    CApsMemory apsMemory_;
    CTribTable tribs_;
    CLoopModel loop_;
    CSequencerModel sequencers_;
    std::array<uint32_t, 2> vcxoRate_{};
    bool calibrationHeld_ = false;
    bool calibrationRefused_ = false;
    int fpgaImage_ = -1;
    uint32_t fpgaDownloads_ = 0;
};

}  // namespace usbsim

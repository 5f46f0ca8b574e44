#include "platform/usb-server/ModuleModel.h"

#include "platform/usb-server/ModuleRegisters.h"

#include <algorithm>

namespace usbsim {

namespace {

struct CRange {
    uint16_t offset;
    uint16_t length;
};

// Read-write registers of the transmit and receive maps, by area offset.
constexpr CRange kTransmitReadWrite[] = {
    {0x041, 1},   // ppPortAdcData
    {0x071, 1},   // ppPortCodecData
    {0xE00, 71},  // ppPortSfpData
};
constexpr CRange kReceiveReadWrite[] = {
    {0x600, 64}, {0x640, 9},  // ppPortSdhHpJ1, ppPortSdhHpPoh
    {0x800, 64}, {0x840, 9},  // ppPortSdhJ1Vc3, ppPortSdhPohVc3
    {0x900, 64}, {0x940, 4},  // ppPortSdhLpJ2Vc12, ppPortSdhLpPohVc12
    {0xA00, 64}, {0xA40, 4},  // ppPortSdhLpJ2Vc11, ppPortSdhLpPohVc11
    {0xC31, 5},               // ppPortRx2MSaBits
};
// Bytes of those buffers that a write-only register also uses: a write
// there is that register's, and must not show up in the buffer.
constexpr uint16_t kReceiveWriteOnlyShared[] = {
    0x600, 0x601,                // ppPortRxMapReg, ppPortSdhPlmExpected
    0x801, 0x802,                // ppPortSdhPlmExpectedVc3, ppPortSdhTu11Chan
    0x900,                       // ppPortSdhPlmExpectedVc12
    0xA00,                       // ppPortSdhPlmExpectedVc11
    0xC31, 0xC32, 0xC33, 0xC34,  // ppPortRx2MConfig, ppPortRx2MTsAddr, ppPortRx2MTS
};

constexpr uint16_t kTransmitBases[] = {0x0000, 0x8000};
constexpr uint16_t kReceiveBases[] = {0x4000, 0xC000};

// The identity the plugged SFP reports in its image (transmit 0xE00 on),
// with or without light and cable; the loop fills in its receive power.
struct CSfpField {
    uint16_t offset;
    const char* bytes;
    uint16_t count;
};
constexpr CSfpField kSfpIdentity[] = {
    {0xE00 + 24, "STAND-IN OPTICS", 15},  // vendor
    {0xE00 + 40, "SFP-2G5-LOOP   ", 15},  // part number
    {0xE00 + 56, "A   ", 4},              // revision
    {0xE00 + 60, "\x05\x1e", 2},          // wavelength 1310 nm
    {0xE00 + 62, "\x19", 1},              // nominal rate 25 x 100 Mbit/s
};

bool inSpace(uint32_t address, size_t count)
{
    return address <= kRegisterSpace && count <= kRegisterSpace - address;
}

}  // namespace

CModuleModel::CModuleModel() : read_(kRegisterSpace, 0), written_(kRegisterSpace, 0), readWrite_(kRegisterSpace, false)
{
    eeprom_.fill(0xFF);  // an erased EEPROM
    SetDefaultReadWrite();
    for (uint16_t base : kTransmitBases)
        for (const CSfpField& f : kSfpIdentity)
            std::copy(f.bytes, f.bytes + f.count, read_.begin() + base + f.offset);
}

uint8_t CModuleModel::Read(uint16_t address)
{
    const auto lock = Hold();
    uint8_t value;
    if (captures_.Read(address, &value) || otn_.Read(address, written_.data(), &value))
        return value;
    if (e1ts_.Read(address, written_.data(), &value) || ds1_.Read(address, written_.data(), &value))
        return value;
    if (section_.Read(address, written_.data(), &value) || sequencers_.Read(address, &value))
        return value;
    if (apsMemory_.Read(address, written_.data(), &value) || tribs_.Read(address, written_.data(), &value))
        return value;
    if (errgen_.Read(address, &value) || rtd_.Read(address, &value))
        return value;
    return read_[address];
}

void CModuleModel::BatchBoundary()
{
    const auto lock = Hold();
    captures_.Boundary();
}

bool CModuleModel::Write(uint16_t address, uint8_t value, CSerialLoad* load)
{
    const auto lock = Hold();
    written_[address] = value;
    if (readWrite_[address])
        read_[address] = value;
    captures_.Written(address, value, written_.data());
    loop_.Written(address, value, written_.data());
    sequencers_.Written(address, written_.data());
    cells_.Written(address, value);
    feac_.Written(address, value, written_.data());
    const int marker = errgen_.Written(address, value);
    if (marker >= 0) {
        rtd_.MarkerStarted(marker);
        loop_.MarkerSent(marker, LoopModule());
    }
    for (size_t set = 0; set < kSerialBases.size(); ++set) {
        const uint16_t base = kSerialBases[set];
        if (address != base + 4 || value == 0)
            continue;
        const uint8_t reg = static_cast<uint8_t>(value >> 5);
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word |= static_cast<uint32_t>(written_[base + i]) << (8 * i);
        serial_[set][reg].value = word;
        serial_[set][reg].loads++;
        loop_.SerialLoaded(static_cast<int>(set), reg, word);
        if (load) {
            load->base = base;
            load->reg = reg;
            load->value = word;
        }
        return true;
    }
    return false;
}

void CModuleModel::SetErrorBusy(int set, int generator, uint32_t ticks, bool hold)
{
    const auto lock = Hold();
    errgen_.SetBusy(set, generator, ticks, hold);
}

void CModuleModel::SetRtd(int set, int pair, bool returns, uint32_t count, uint32_t ticks)
{
    const auto lock = Hold();
    rtd_.Set(set, pair, returns, count, ticks);
}

CRtdPair CModuleModel::Rtd(int set, int pair) const
{
    const auto lock = Hold();
    return rtd_.Pair(set, pair);
}

CErrorGenerator CModuleModel::ErrorGenerator(int set, int generator) const
{
    const auto lock = Hold();
    return errgen_.Generator(set, generator, written_.data());
}

CFeacSend CModuleModel::Feac(int set) const
{
    const auto lock = Hold();
    return feac_.Send(set);
}

bool CModuleModel::Cells(uint16_t address, std::bitset<kCells>* cells) const
{
    const auto lock = Hold();
    return cells_.Cells(address, cells);
}

uint8_t CModuleModel::ReadEeprom(uint8_t address)
{
    const auto lock = Hold();
    return address < kEepromSize ? eeprom_[address] : 0;
}

bool CModuleModel::LockCalibration()
{
    const auto lock = Hold();
    if (calibrationRefused_)
        return false;
    calibrationHeld_ = true;
    return true;
}

void CModuleModel::UnlockCalibration()
{
    const auto lock = Hold();
    calibrationHeld_ = false;
}

void CModuleModel::DownloadFpga(uint8_t image)
{
    const auto lock = Hold();
    fpgaImage_ = image;
    fpgaDownloads_++;
}

void CModuleModel::ConnectionClosed()
{
    const auto lock = Hold();
    calibrationHeld_ = false;
}

bool CModuleModel::SetRead(uint32_t address, const std::vector<uint8_t>& bytes)
{
    if (!inSpace(address, bytes.size()))
        return false;
    const auto lock = Hold();
    std::copy(bytes.begin(), bytes.end(), read_.begin() + address);
    return true;
}

bool CModuleModel::GetRead(uint32_t address, size_t count, std::vector<uint8_t>* bytes) const
{
    if (!inSpace(address, count))
        return false;
    const auto lock = Hold();
    bytes->assign(read_.begin() + address, read_.begin() + address + count);
    return true;
}

bool CModuleModel::GetWritten(uint32_t address, size_t count, std::vector<uint8_t>* bytes) const
{
    if (!inSpace(address, count))
        return false;
    const auto lock = Hold();
    bytes->assign(written_.begin() + address, written_.begin() + address + count);
    return true;
}

bool CModuleModel::SetReadWrite(uint32_t address, size_t count, bool readWrite)
{
    if (!inSpace(address, count))
        return false;
    const auto lock = Hold();
    for (size_t i = 0; i < count; ++i)
        readWrite_[address + i] = readWrite;
    return true;
}

void CModuleModel::SetDefaultReadWrite()
{
    const auto lock = Hold();
    std::fill(readWrite_.begin(), readWrite_.end(), false);
    for (uint16_t base : kTransmitBases)
        for (const CRange& r : kTransmitReadWrite)
            for (uint16_t i = 0; i < r.length; ++i)
                readWrite_[base + r.offset + i] = true;
    for (uint16_t base : kReceiveBases) {
        for (const CRange& r : kReceiveReadWrite)
            for (uint16_t i = 0; i < r.length; ++i)
                readWrite_[base + r.offset + i] = true;
        for (uint16_t offset : kReceiveWriteOnlyShared)
            readWrite_[base + offset] = false;
    }
}

void CModuleModel::ClearReadWrite()
{
    const auto lock = Hold();
    std::fill(readWrite_.begin(), readWrite_.end(), false);
}

bool CModuleModel::IsReadWrite(uint16_t address) const
{
    const auto lock = Hold();
    return readWrite_[address];
}

std::vector<std::pair<uint16_t, uint16_t>> CModuleModel::ReadWriteRanges() const
{
    const auto lock = Hold();
    std::vector<std::pair<uint16_t, uint16_t>> ranges;
    uint32_t a = 0;
    while (a < kRegisterSpace) {
        if (!readWrite_[a]) {
            ++a;
            continue;
        }
        uint32_t last = a;
        while (last + 1 < kRegisterSpace && readWrite_[last + 1])
            ++last;
        ranges.emplace_back(static_cast<uint16_t>(a), static_cast<uint16_t>(last));
        a = last + 1;
    }
    return ranges;
}

bool CModuleModel::SetEeprom(size_t offset, const std::vector<uint8_t>& bytes)
{
    if (offset > kEepromSize || bytes.size() > kEepromSize - offset)
        return false;
    const auto lock = Hold();
    std::copy(bytes.begin(), bytes.end(), eeprom_.begin() + offset);
    return true;
}

std::array<uint8_t, kEepromSize> CModuleModel::Eeprom() const
{
    const auto lock = Hold();
    return eeprom_;
}

CSerialRegister CModuleModel::Serial(int set, int reg) const
{
    if (set < 0 || set >= static_cast<int>(kSerialBases.size()) || reg < 0 || reg >= kSerialRegisters)
        return {};
    const auto lock = Hold();
    return serial_[set][reg];
}

void CModuleModel::SetCalibrationRefused(bool refused)
{
    const auto lock = Hold();
    calibrationRefused_ = refused;
}

bool CModuleModel::CalibrationRefused() const
{
    const auto lock = Hold();
    return calibrationRefused_;
}

bool CModuleModel::CalibrationHeld() const
{
    const auto lock = Hold();
    return calibrationHeld_;
}

int CModuleModel::FpgaImage() const
{
    const auto lock = Hold();
    return fpgaImage_;
}

uint32_t CModuleModel::FpgaDownloads() const
{
    const auto lock = Hold();
    return fpgaDownloads_;
}

std::unique_lock<std::mutex> CModuleModel::Hold() const
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (clockRunning_ && !frozen_) {
        const auto now = std::chrono::steady_clock::now();
        uint32_t due = 0;
        while (nextTick_ <= now) {
            nextTick_ += kTickPeriod;
            ++due;
        }
        // What the hardware did meanwhile is what anyone looking sees.
        if (due)
            const_cast<CModuleModel*>(this)->RunTicks(due);
    }
    return lock;
}

void CModuleModel::StartClock(bool frozen)
{
    const auto lock = Hold();
    clockRunning_ = true;
    frozen_ = frozen;
    nextTick_ = std::chrono::steady_clock::now() + kTickPeriod;
}

void CModuleModel::StopClock()
{
    const auto lock = Hold();
    clockRunning_ = false;
}

void CModuleModel::Freeze()
{
    const auto lock = Hold();
    frozen_ = true;
}

void CModuleModel::Resume()
{
    const auto lock = Hold();
    if (frozen_)
        nextTick_ = std::chrono::steady_clock::now() + kTickPeriod;
    frozen_ = false;
}

bool CModuleModel::Frozen() const
{
    const auto lock = Hold();
    return frozen_;
}

void CModuleModel::Tick(uint32_t count)
{
    const auto lock = Hold();
    RunTicks(count);
}

void CModuleModel::RunTicks(uint32_t count)
{
    for (uint32_t n = 0; n < count; ++n) {
        for (int set = 0; set < 2; ++set) {
            if (vcxoRate_[set] == 0)
                continue;
            const uint16_t at = transmitAddress(set, kVcxoCount);
            uint32_t value = 0;
            for (int b = 0; b < 4; ++b)
                value |= static_cast<uint32_t>(read_[at + b]) << (8 * b);
            value += vcxoRate_[set];
            for (int b = 0; b < 4; ++b)
                read_[at + b] = static_cast<uint8_t>(value >> (8 * b));
        }
        captures_.Tick();
        section_.Tick();
        apsMemory_.Tick(written_.data());
        sequencers_.Tick();
        errgen_.Tick();
        rtd_.Tick();
        ds1_.Tick(written_.data(), cells_, read_.data());
        loop_.Tick(LoopModule());
        for (size_t i = 0; i < changes_.size();) {
            if (applyTickChange(changes_[i], read_.data()))
                ++i;
            else
                changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        for (uint16_t a : kTickAddresses)
            read_[a] = static_cast<uint8_t>(read_[a] + 1);
    }
}

CLoopModule CModuleModel::LoopModule()
{
    return CLoopModule{written_.data(), read_.data(), &readWrite_, &section_,   &otn_,  &sequencers_,
                       &cells_,         &feac_,       &errgen_,    &apsMemory_, &e1ts_, &ds1_};
}

void CModuleModel::SetLoop(const CLoopMode& mode)
{
    const auto lock = Hold();
    loop_.SetMode(mode);
}

CLoopMode CModuleModel::Loop() const
{
    const auto lock = Hold();
    return loop_.Mode();
}

bool CModuleModel::SetVcxoRate(int set, uint32_t rate)
{
    if (set < 0 || set > 1)
        return false;
    const auto lock = Hold();
    vcxoRate_[set] = rate;
    return true;
}

uint32_t CModuleModel::VcxoRate(int set) const
{
    const auto lock = Hold();
    return set >= 0 && set <= 1 ? vcxoRate_[set] : 0;
}

void CModuleModel::SkipTick(uint32_t count)
{
    const auto lock = Hold();
    for (uint16_t a : kTickAddresses)
        read_[a] = static_cast<uint8_t>(read_[a] + count);
}

std::array<uint8_t, 2> CModuleModel::TickValues() const
{
    const auto lock = Hold();
    return {read_[kTickAddresses[0]], read_[kTickAddresses[1]]};
}

bool CModuleModel::AddTickChange(const CTickChange& change, std::string* why)
{
    if (!validTickChange(change, why))
        return false;
    const auto lock = Hold();
    changes_.push_back(change);
    changes_.back().next = 0;
    return true;
}

void CModuleModel::ClearTickChanges()
{
    const auto lock = Hold();
    changes_.clear();
}

std::vector<CTickChange> CModuleModel::TickChanges() const
{
    const auto lock = Hold();
    return changes_;
}

}  // namespace usbsim

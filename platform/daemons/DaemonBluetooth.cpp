// The engine daemon's Bluetooth service (10501 to 10505, 20501 to 20503),
// made up from the "bluetooth" lines: no radio is reached. A scan reports
// the listed devices one at a time, in the order of their lines (at most
// the setup's maximum of results), then finished, aborted or failed; a
// stop (the 28-byte setup with word 0 clear) drops what the scan has not
// sent yet and reports it aborted. A pairing reports in progress, then, for
// a listed device, paired with one report per listed service record, or
// failed; a stop of the pairing (10504) reports it aborted, an unpair
// (10505) unpaired. A "drop 10505" keeps the unpair unanswered. A service
// detection (10501) reports each listed service record of a listed device,
// then how it ended; a "bluetooth detect" line can spoil one report.
#include "platform/daemons/DaemonControl.h"

#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/KestaDaemons.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace daemonsim {

namespace {

constexpr int32_t kDetectReport = 20501, kScanReport = 20502, kPairReport = 20503;
// The detection: request (start word, the address at 8); report words 0 in
// progress, 1 failed, 2 aborted, the count at 36, the index at 40 and the
// service record at 44.
constexpr size_t kDetectRequest = 16, kDetectAddress = 8, kDetectSize = 208, kDetectCount = 36, kDetectIndex = 40,
                 kDetectService = 44;
constexpr size_t kScanSetup = 28, kPairSetup = 64;
constexpr size_t kScanSize = 296, kPairSize = 280;
// The scan record: words 0 in progress, 1 failed, 2 aborted, 5 count,
// 6 index; the device's address and name.
constexpr size_t kScanCount = 20, kScanIndex = 24, kScanAddress = 32, kScanName = 40;
// The pair record: words 0 in progress, 1 a pair request, 2 a link key
// given, 3 failed, 4 aborted, 5 paired; addresses, name, link key, the
// service count and index, the service record.
constexpr size_t kKeyFlag = 8, kLocal = 28, kRemote = 36, kRemoteName = 44, kRemoteNameSize = 64, kLinkKey = 76,
                 kServiceCount = 108, kServiceIndex = 112, kService = 116;
// The service record: name, class count, L2CAP and RFCOMM words, the
// first class (type and value), the RFCOMM channel.
constexpr size_t kServiceNameSize = 64, kClassCount = 64, kL2cap = 68, kRfcomm = 72, kClassType = 80, kClassValue = 84,
                 kChannel = 160;
constexpr uint8_t kUuid16 = 0x19;
constexpr size_t kSetupAddress = 12;
constexpr size_t kAdapterAddress = 16;  // in the adapter status 20500
constexpr size_t kMaxDevices = 64, kMaxServices = 32;

void putWord(std::vector<uint8_t>& r, size_t at, int32_t value)
{
    putLe32(&r[at], static_cast<uint32_t>(value));
}

void putText(std::vector<uint8_t>& r, size_t at, size_t width, const std::string& text)
{
    std::memcpy(&r[at], text.data(), std::min(text.size(), width - 1));
}

std::string joined(const std::vector<std::string>& words, size_t from)
{
    std::string text;
    for (size_t i = from; i < words.size(); ++i)
        text += (i > from ? " " : "") + words[i];
    return text;
}

// Drops the queued reports of that type the engine daemon has not sent
// yet; how many.
template <typename Queue>
size_t dropQueued(Queue& outgoing, int32_t type)
{
    const size_t before = outgoing.size();
    outgoing.erase(std::remove_if(outgoing.begin(), outgoing.end(),
                                  [type](const auto& o) {
                                      return o.via == EDaemon::Engine && o.bytes.size() >= kUnitHeader &&
                                             static_cast<int32_t>(getLe32(&o.bytes[12])) == type;
                                  }),
                   outgoing.end());
    return before - outgoing.size();
}

// A listed service as the 164-byte record at `at` of r.
void putService(std::vector<uint8_t>& r, size_t at, const CKestaDaemons::SBluetoothRule::SService& s)
{
    putText(r, at, kServiceNameSize, s.name);
    putWord(r, at + kClassCount, 1);
    putWord(r, at + kL2cap, 1);
    putWord(r, at + kRfcomm, s.channel >= 0 ? 1 : 0);
    r[at + kClassType] = kUuid16;
    r[at + kClassValue] = static_cast<uint8_t>(s.serviceClass);
    r[at + kClassValue + 1] = static_cast<uint8_t>(s.serviceClass >> 8);
    putWord(r, at + kChannel, s.channel >= 0 ? s.channel : 0);
}

}  // namespace

std::vector<std::vector<uint8_t>> CKestaDaemons::PairedReports(const uint8_t* address) const
{
    std::vector<uint8_t> base(kPairSize, 0);
    putWord(base, 4, 1);
    if (const std::vector<uint8_t>* adapter = scenario_.Record(20500);
        adapter && adapter->size() >= kAdapterAddress + 6)
        std::memcpy(&base[kLocal], &(*adapter)[kAdapterAddress], 6);
    std::memcpy(&base[kRemote], address, 6);
    for (const SBluetoothRule::SDevice& d : bluetooth_.devices)
        if (std::memcmp(d.address, address, 6) == 0) {
            putText(base, kRemoteName, kRemoteNameSize, d.name);
            break;
        }
    putWord(base, 20, 1);
    putWord(base, kKeyFlag, 1);
    // A made-up link key: the address twice, then its first four bytes.
    for (size_t i = 0; i < 16; ++i)
        base[kLinkKey + i] = address[i % 6];
    const size_t count = bluetooth_.services.size();
    putWord(base, kServiceCount, static_cast<int32_t>(count));
    std::vector<std::vector<uint8_t>> reports;
    for (size_t i = 0; i < std::max<size_t>(count, 1); ++i) {
        std::vector<uint8_t> r = base;
        putWord(r, kServiceIndex, static_cast<int32_t>(i));
        if (i < count)
            putService(r, kService, bluetooth_.services[i]);
        reports.push_back(std::move(r));
    }
    return reports;
}

std::vector<std::vector<uint8_t>> CKestaDaemons::DetectReports(const uint8_t* address) const
{
    const bool known =
        std::any_of(bluetooth_.devices.begin(), bluetooth_.devices.end(),
                    [&](const SBluetoothRule::SDevice& d) { return std::memcmp(d.address, address, 6) == 0; });
    const size_t count = known ? bluetooth_.services.size() : 0;
    std::vector<std::vector<uint8_t>> reports;
    for (size_t i = 0; i < count; ++i) {
        std::vector<uint8_t> r(kDetectSize, 0);
        putWord(r, 0, 1);
        putWord(r, kDetectCount, static_cast<int32_t>(count));
        putWord(r, kDetectIndex, static_cast<int32_t>(i));
        putService(r, kDetectService, bluetooth_.services[i]);
        if (i == 0 && bluetooth_.detectFault == 3)
            putWord(r, kDetectService + kClassCount, 9);
        if (i == 0 && bluetooth_.detectFault == 4)
            std::memset(&r[kDetectService], 'N', kServiceNameSize);
        if (i == 1 && bluetooth_.detectFault == 2)
            putWord(r, kDetectCount, static_cast<int32_t>(count + 1));
        reports.push_back(std::move(r));
    }
    if (count && bluetooth_.detectFault == 1) {
        std::vector<uint8_t> beyond = reports.back();
        putWord(beyond, kDetectIndex, static_cast<int32_t>(count + 2));
        reports.push_back(std::move(beyond));
    }
    std::vector<uint8_t> end = count ? reports[count - 1] : std::vector<uint8_t>(kDetectSize, 0);
    putWord(end, 0, 0);
    if (!known || bluetooth_.detectEnd == 1)
        putWord(end, 4, 1);
    else if (bluetooth_.detectEnd == 2)
        putWord(end, 8, 1);
    reports.push_back(std::move(end));
    return reports;
}

void CKestaDaemons::SetBluetoothPaired(const uint8_t* address)
{
    bthPaired_ = true;
    std::memcpy(bthPairedAddress_, address, 6);
    if (!heartbeats_.empty())
        for (const std::vector<uint8_t>& r : PairedReports(address))
            Queue(EDaemon::Engine, heartbeats_, buildUnit(kPairReport, 0, 0, r), 0);
}

void CKestaDaemons::AnswerBluetooth(const SReceived& unit, int delayMs)
{
    const int32_t command = unit.header.type;
    const uint8_t* payload = unit.bytes.data() + kUnitHeader;
    const size_t size = unit.bytes.size() - kUnitHeader;
    const auto word = [&](size_t at) { return size >= at + 4 ? static_cast<int32_t>(getLe32(payload + at)) : 0; };
    std::vector<std::vector<uint8_t>> reports;
    int32_t type = kPairReport;
    if (command == 10501) {
        type = kDetectReport;
        uint8_t address[6] = {};
        if (size >= kDetectRequest)
            std::memcpy(address, payload + kDetectAddress, 6);
        dropQueued(outgoing_, kDetectReport);
        reports = DetectReports(address);
    } else if (command == 10502) {
        type = kScanReport;
        const bool start = size >= kScanSetup && word(0) != 0;
        if (!start) {
            // What the scan has not sent yet goes; the last one sent stands
            // for the result, marked aborted.
            const size_t left = dropQueued(outgoing_, kScanReport);
            const size_t sent = scanRun_.size() - std::min(left, scanRun_.size());
            std::vector<uint8_t> r = sent ? scanRun_[sent - 1] : std::vector<uint8_t>(kScanSize, 0);
            putWord(r, 0, 0);
            putWord(r, 8, 1);
            reports.push_back(r);
            scanRun_.clear();
        } else {
            scanRun_.clear();
            size_t count = bluetooth_.devices.size();
            if (word(12) > 0)
                count = std::min(count, static_cast<size_t>(word(12)));
            if (bluetooth_.scanEnd == 1)
                count = 0;
            for (size_t i = 0; i < count; ++i) {
                std::vector<uint8_t> r(kScanSize, 0);
                putWord(r, 0, 1);
                putWord(r, kScanCount, static_cast<int32_t>(count));
                putWord(r, kScanIndex, static_cast<int32_t>(i));
                std::memcpy(&r[kScanAddress], bluetooth_.devices[i].address, 6);
                putText(r, kScanName, kScanSize - kScanName, bluetooth_.devices[i].name);
                scanRun_.push_back(std::move(r));
            }
            std::vector<uint8_t> end = count ? scanRun_.back() : std::vector<uint8_t>(kScanSize, 0);
            putWord(end, 0, 0);
            if (bluetooth_.scanEnd == 1)
                putWord(end, 4, 1);
            else if (bluetooth_.scanEnd == 2)
                putWord(end, 8, 1);
            scanRun_.push_back(std::move(end));
            reports = scanRun_;
        }
    } else if (command == 10503) {
        uint8_t address[6] = {};
        if (size >= kPairSetup)
            std::memcpy(address, payload + kSetupAddress, 6);
        dropQueued(outgoing_, kPairReport);
        const bool known =
            std::any_of(bluetooth_.devices.begin(), bluetooth_.devices.end(),
                        [&](const SBluetoothRule::SDevice& d) { return std::memcmp(d.address, address, 6) == 0; });
        std::vector<uint8_t> progress = PairedReports(address).front();
        std::fill(progress.begin() + kKeyFlag, progress.begin() + kLocal, 0);
        std::fill(progress.begin() + kLinkKey, progress.end(), 0);
        putWord(progress, 0, 1);
        reports.push_back(progress);
        if (known && !bluetooth_.pairFails) {
            for (std::vector<uint8_t>& r : PairedReports(address))
                reports.push_back(std::move(r));
            bthPaired_ = true;
            std::memcpy(bthPairedAddress_, address, 6);
        } else {
            std::vector<uint8_t> failed = progress;
            putWord(failed, 0, 0);
            putWord(failed, 12, 1);
            reports.push_back(std::move(failed));
        }
    } else if (command == 10504) {
        // A pairing whose reports had not all gone is not made.
        if (dropQueued(outgoing_, kPairReport))
            bthPaired_ = false;
        std::vector<uint8_t> r(kPairSize, 0);
        putWord(r, 4, 1);
        putWord(r, 16, 1);
        reports.push_back(std::move(r));
    } else {
        dropQueued(outgoing_, kPairReport);
        std::vector<uint8_t> r(kPairSize, 0);
        if (size >= kPairSetup)
            std::memcpy(&r[kRemote], payload + kSetupAddress, 6);
        reports.push_back(std::move(r));
        bthPaired_ = false;
    }
    int at = delayMs;
    for (const std::vector<uint8_t>& r : reports) {
        Queue(unit.daemon, {unit.source}, buildUnit(type, unit.header.port, unit.header.cookie, r), at);
        at += bluetooth_.gapMs;
    }
    std::fprintf(stderr, "kesta-daemons: engine answers type=%d port=%d reports=%zu to %s\n", type, unit.header.port,
                 reports.size(), addressText(unit.source).c_str());
}

std::string bluetoothCommand(CDaemonCall& call)
{
    CKestaDaemons& d = call.Daemons();
    CKestaDaemons::SBluetoothRule& rule = d.Bluetooth();
    const std::vector<std::string>& w = call.Words();
    const std::string what = call.Argc() >= 1 ? w[1] : "";
    int64_t n = 0;
    if (what == "device" && call.Argc() >= 2) {
        CKestaDaemons::SBluetoothRule::SDevice device;
        if (!parseBdAddress(w[2], device.address))
            return call.Usage();
        if (rule.devices.size() >= kMaxDevices)
            return call.Fail("too many devices");
        device.name = joined(w, 3);
        rule.devices.push_back(device);
        return call.Ok(std::to_string(rule.devices.size()));
    }
    if (what == "service" && call.Argc() >= 2 && parseNumber(w[2], 1, 0xFFFF, &n)) {
        CKestaDaemons::SBluetoothRule::SService service;
        service.serviceClass = static_cast<uint16_t>(n);
        size_t from = 3;
        if (call.Argc() >= 4 && w[3] == "channel") {
            if (!parseNumber(w[4], 1, 30, &n))
                return call.Usage();
            service.channel = static_cast<int>(n);
            from = 5;
        }
        if (rule.services.size() >= kMaxServices)
            return call.Fail("too many services");
        service.name = joined(w, from);
        rule.services.push_back(service);
        return call.Ok(std::to_string(rule.services.size()));
    }
    if (what == "paired" && call.Argc() == 2) {
        uint8_t address[6] = {};
        if (!parseBdAddress(w[2], address))
            return call.Usage();
        d.SetBluetoothPaired(address);
        return call.Ok(std::to_string(d.Heartbeats().size()));
    }
    if (call.Argc() == 2 && what == "scan" && (w[2] == "finished" || w[2] == "failed" || w[2] == "aborted"))
        rule.scanEnd = w[2] == "finished" ? 0 : w[2] == "failed" ? 1 : 2;
    else if (call.Argc() == 2 && what == "pair" && (w[2] == "paired" || w[2] == "failed"))
        rule.pairFails = w[2] == "failed";
    else if (call.Argc() == 2 && what == "detect" && (w[2] == "accomplished" || w[2] == "failed" || w[2] == "aborted"))
        rule.detectEnd = w[2] == "accomplished" ? 0 : w[2] == "failed" ? 1 : 2;
    else if (call.Argc() == 3 && what == "detect" && w[2] == "fault" &&
             (w[3] == "none" || w[3] == "index" || w[3] == "count" || w[3] == "classes" || w[3] == "name"))
        rule.detectFault = w[3] == "none" ? 0 : w[3] == "index" ? 1 : w[3] == "count" ? 2 : w[3] == "classes" ? 3 : 4;
    else if (call.Argc() == 2 && what == "gap" && parseNumber(w[2], 0, 60000, &n))
        rule.gapMs = static_cast<int>(n);
    else if (call.Argc() == 1 && what == "stock")
        rule = CKestaDaemons::SBluetoothRule{};
    else
        return call.Usage();
    return call.Ok();
}

}  // namespace daemonsim

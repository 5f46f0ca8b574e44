// The network daemon's WiFi service (10210, 10211; 20210, 20211), made up
// from the "wifi" lines: no radio is reached. A scan start reports each
// listed access point (index from 1), then the end with flag_pass, or
// flag_fail; a stop reports nothing. A connect walks states 2 and 3 (4 and
// 5 for a WPA setup) and then connected, or ends with state 6; without an
// adapter it answers valid, not active, state 1; silent answers nothing. A
// disconnect ends the attempt with state 8. The adapter word of the global
// status follows "wifi adapter".
#include "platform/daemons/DaemonControl.h"

#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/KestaDaemons.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace daemonsim {

namespace {

constexpr int32_t kScanReport = 20210, kConnReport = 20211;
constexpr size_t kScanSize = 220, kConnSize = 132, kRecord = 28;
// The scan result: words valid, pass at 8, fail at 16, count at 20, index
// at 24; the record's ESSID at 8, mode at 40, channel at 80, security word
// at 84, type at 88, quality and signal texts at 96 and 128.
constexpr size_t kPass = 8, kFail = 16, kCount = 20, kIndex = 24;
// The connection status: valid, active, connected at 12, ended at 16, state
// at 20, BSSID at 24, ESSID at 32, mode at 64, frequency at 72, channel at
// 104, type at 112, quality at 120, signal at 124.
constexpr size_t kConnected = 12, kEnded = 16, kState = 20;
// The connection setup: connect word, ESSID at 12, security at 52, type at 56.
constexpr size_t kSetupEssid = 12, kSetupType = 56;
constexpr size_t kMaxPoints = 32;

void putWord(std::vector<uint8_t>& r, size_t at, int32_t value)
{
    putLe32(&r[at], static_cast<uint32_t>(value));
}

void putText(std::vector<uint8_t>& r, size_t at, size_t width, const std::string& text)
{
    std::memcpy(&r[at], text.data(), std::min(text.size(), width - 1));
}

std::string fieldText(const uint8_t* at, size_t width)
{
    return std::string(reinterpret_cast<const char*>(at), strnlen(reinterpret_cast<const char*>(at), width));
}

}  // namespace

void CKestaDaemons::AnswerWiFi(const SReceived& unit, int delayMs)
{
    const int32_t command = unit.header.type;
    const uint8_t* payload = unit.bytes.data() + kUnitHeader;
    const size_t size = unit.bytes.size() - kUnitHeader;
    const int32_t on = size >= 4 ? static_cast<int32_t>(getLe32(payload)) : 0;
    std::vector<std::vector<uint8_t>> reports;
    const int32_t type = command == 10210 ? kScanReport : kConnReport;
    if (command == 10210 && on) {
        const size_t count = wifi_.scanFails ? 0 : wifi_.points.size();
        for (size_t i = 0; i < count; ++i) {
            const SWiFiRule::SPoint& p = wifi_.points[i];
            std::vector<uint8_t> r(kScanSize, 0);
            putWord(r, 0, 1);
            putWord(r, kCount, static_cast<int32_t>(count));
            putWord(r, kIndex, static_cast<int32_t>(i + 1));
            uint8_t* rec = &r[kRecord];
            const uint8_t bssid[6] = {0x02, 0x00, 0x00, 0x00, 0x00, static_cast<uint8_t>(i + 1)};
            std::memcpy(rec, bssid, 6);
            std::vector<uint8_t> record(r.begin() + kRecord, r.end());
            putText(record, 8, 32, p.essid);
            putText(record, 40, 40, "Managed");
            putLe32(&record[80], static_cast<uint32_t>(p.channel));
            putLe32(&record[84], p.security == "Off" ? 0u : 1u);
            putText(record, 88, 8, p.security);
            putText(record, 96, 32, std::to_string(p.quality) + "%");
            putText(record, 128, 32, std::to_string(p.signal) + " dBm");
            std::copy(record.begin(), record.end(), r.begin() + kRecord);
            reports.push_back(std::move(r));
        }
        std::vector<uint8_t> end(kScanSize, 0);
        putWord(end, 0, 1);
        putWord(end, kCount, static_cast<int32_t>(count));
        putWord(end, wifi_.scanFails ? kFail : kPass, 1);
        reports.push_back(std::move(end));
    } else if (command == 10211 && wifi_.connect != SWiFiRule::Silent) {
        const std::string essid = size >= kSetupEssid + 32 ? fieldText(payload + kSetupEssid, 32) : "";
        const std::string security = size >= kSetupType + 8 ? fieldText(payload + kSetupType, 8) : "";
        auto status = [&](int32_t active, int32_t connected, int32_t ended, int32_t state) {
            std::vector<uint8_t> r(kConnSize, 0);
            putWord(r, 0, 1);
            putWord(r, 4, active);
            putWord(r, kConnected, connected);
            putWord(r, kEnded, ended);
            putWord(r, kState, state);
            putText(r, 32, 32, essid);
            if (connected) {
                const uint8_t bssid[6] = {0x02, 0x00, 0x00, 0x00, 0x00, 0x01};
                std::memcpy(&r[24], bssid, 6);
                putText(r, 64, 8, "Managed");
                putText(r, 72, 32, "2.437 GHz");
                putWord(r, 104, 6);
                putText(r, 112, 8, security == "Off" ? "" : security);
                putWord(r, 120, 70);
                putWord(r, 124, -60);
            }
            reports.push_back(std::move(r));
        };
        if (!on) {
            status(0, 0, 1, 8);
        } else if (wifi_.connect == SWiFiRule::NoAdapter) {
            status(0, 0, 0, 1);
        } else {
            status(1, 0, 0, 2);
            status(1, 0, 0, 3);
            if (security.compare(0, 3, "WPA") == 0) {
                status(1, 0, 0, 4);
                status(1, 0, 0, 5);
            }
            if (wifi_.connect == SWiFiRule::Error)
                status(0, 0, 1, 6);
            else
                status(1, 1, 0, 3);
        }
    }
    int at = delayMs;
    for (const std::vector<uint8_t>& r : reports) {
        Queue(unit.daemon, {unit.source}, buildUnit(type, unit.header.port, unit.header.cookie, r), at);
        at += wifi_.gapMs;
    }
    std::fprintf(stderr, "kesta-daemons: network answers type=%d port=%d reports=%zu to %s\n", type, unit.header.port,
                 reports.size(), addressText(unit.source).c_str());
}

std::string wifiCommand(CDaemonCall& call)
{
    CKestaDaemons::SWiFiRule& rule = call.Daemons().WiFi();
    const std::vector<std::string>& w = call.Words();
    const std::string what = call.Argc() >= 1 ? w[1] : "";
    int64_t channel = 0, quality = 0, signal = 0;
    if (what == "ap" && call.Argc() >= 6 && parseNumber(w[3], 1, 165, &channel) &&
        parseNumber(w[4], 0, 100, &quality) && parseNumber(w[5], -120, 0, &signal) &&
        (w[6] == "Off" || w[6] == "WEP" || w[6] == "WPA1" || w[6] == "WPA2")) {
        if (rule.points.size() >= kMaxPoints)
            return call.Fail("too many access points");
        rule.points.push_back(
            {w[2].substr(0, 31), static_cast<int>(channel), static_cast<int>(quality), static_cast<int>(signal), w[6]});
        return call.Ok(std::to_string(rule.points.size()));
    }
    int64_t n = 0;
    if (call.Argc() == 2 && what == "scan" && (w[2] == "passed" || w[2] == "failed"))
        rule.scanFails = w[2] == "failed";
    else if (call.Argc() == 2 && what == "connect" &&
             (w[2] == "ok" || w[2] == "error" || w[2] == "noadapter" || w[2] == "silent"))
        rule.connect = w[2] == "ok"          ? CKestaDaemons::SWiFiRule::Ok
                       : w[2] == "error"     ? CKestaDaemons::SWiFiRule::Error
                       : w[2] == "noadapter" ? CKestaDaemons::SWiFiRule::NoAdapter
                                             : CKestaDaemons::SWiFiRule::Silent;
    else if (call.Argc() == 2 && what == "gap" && parseNumber(w[2], 0, 60000, &n))
        rule.gapMs = static_cast<int>(n);
    else if (call.Argc() == 2 && what == "adapter" && parseNumber(w[2], 0, 1, &n))
        rule.adapter = static_cast<int>(n);
    else if (call.Argc() == 1 && what == "stock")
        rule = CKestaDaemons::SWiFiRule{};
    else
        return call.Usage();
    return call.Ok();
}

}  // namespace daemonsim

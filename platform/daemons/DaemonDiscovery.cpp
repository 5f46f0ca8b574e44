// The network daemon's discovery (10121, 20120): a simulated run over the
// "discovery device" lines (five stock devices), nothing is probed. A start
// (run 1) reports the phases 1 to 15 in order with status 4: phase 2 one
// report per device with the whole device and devindex 0 to n - 1, 5 its
// attribute, 8 its ping answer, 11 its machine and group names, every other
// phase one report without a device; then one report with status 6 (or the
// "discovery end" status). A stop (88 zero bytes, or any run 0) drops what
// the run has not sent yet and reports nothing. The "discovery" lines also
// bend the reports: short ones, another port or type, one fixed device
// index, texts without a terminator, no reply window.
#include "platform/daemons/DaemonControl.h"

#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/KestaDaemons.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace daemonsim {

namespace {

constexpr size_t kRequest = 88, kReport = 116, kDevice = 32;
constexpr size_t kAttribute = 16, kAttributeWidth = 32, kMachine = 48, kGroup = 66, kNameWidth = 18;
constexpr int kPhases = 15;

void putText(uint8_t* field, size_t width, const std::string& text, bool noTerminator)
{
    const size_t n = std::min(text.size(), noTerminator ? width : width - 1);
    std::memcpy(field, text.data(), n);
    if (noTerminator)
        std::fill(field + n, field + width, static_cast<uint8_t>('.'));
}

// "N/A" for "-", spaces for underscores.
std::string lineText(const std::string& word)
{
    if (word == "-")
        return "N/A";
    std::string t = word;
    std::replace(t.begin(), t.end(), '_', ' ');
    return t;
}

bool parseMac(const std::string& text, uint8_t* mac)
{
    unsigned v[6];
    char tail = 0;
    if (std::sscanf(text.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &tail) != 6)
        return false;
    for (int i = 0; i < 6; ++i)
        mac[i] = static_cast<uint8_t>(v[i]);
    return true;
}

CKestaDaemons::SDiscoveryRule::SDevice device(const char* address, uint8_t last, int ping, const char* attribute,
                                              const char* machine, const char* group)
{
    CKestaDaemons::SDiscoveryRule::SDevice d;
    inet_pton(AF_INET, address, d.address);
    const uint8_t mac[6] = {0x02, 0x00, 0x5e, 0x10, 0x00, last};
    std::memcpy(d.mac, mac, 6);
    d.ping = ping;
    d.attribute = attribute;
    d.machine = machine;
    d.group = group;
    return d;
}

}  // namespace

std::vector<CKestaDaemons::SDiscoveryRule::SDevice> CKestaDaemons::SDiscoveryRule::StockDevices()
{
    return {device("192.168.0.1", 0x01, 1, "Gateway router", "N/A", "N/A"),
            device("192.168.0.7", 0x07, 1, "HP LaserJet 4250", "PRINTER7", "OFFICE"),
            device("192.168.0.9", 0x09, 0, "N/A", "DESK9", "OFFICE"),
            device("192.168.0.12", 0x0c, 1, "N/A", "LAB12", "LAB"),
            device("192.168.0.20", 0x20, 0, "N/A", "N/A", "N/A")};
}

void CKestaDaemons::AnswerDiscovery(const SReceived& unit, int delayMs)
{
    const SDiscoveryRule& rule = discovery_;
    const int32_t port = rule.port >= 0 ? rule.port : unit.header.port;
    const uint32_t cookie = rule.noReply ? 0 : unit.header.cookie;
    const bool start = unit.bytes.size() >= kUnitHeader + kRequest && getLe32(&unit.bytes[kUnitHeader]) == 1;
    // What an earlier run has not sent yet goes, a start's or a stop's.
    outgoing_.erase(std::remove_if(outgoing_.begin(), outgoing_.end(),
                                   [&](const SOutgoing& o) {
                                       return o.bytes.size() >= kUnitHeader &&
                                              static_cast<int32_t>(getLe32(&o.bytes[12])) == rule.type &&
                                              static_cast<int32_t>(getLe32(&o.bytes[20])) == port;
                                   }),
                    outgoing_.end());
    if (!start) {
        std::fprintf(stderr, "kesta-daemons: network stops the discovery of port %d\n", unit.header.port);
        return;
    }
    const int32_t n = static_cast<int32_t>(rule.devices.size());
    std::vector<std::vector<uint8_t>> reports;
    uint32_t tx = 0, rx = 0;
    auto add = [&](int32_t status, int32_t phase, int32_t index, int32_t found) -> uint8_t* {
        std::vector<uint8_t> r(kReport, 0);
        tx += 3;
        rx += 2;
        putLe32(&r[0], static_cast<uint32_t>(status));
        putLe32(&r[4], static_cast<uint32_t>(phase));
        putLe32(&r[8], static_cast<uint32_t>(index));
        putLe32(&r[12], tx);
        putLe32(&r[16], rx);
        putLe32(&r[24], static_cast<uint32_t>(found));
        putLe32(&r[28], found > 0 ? 1 : 0);
        reports.push_back(std::move(r));
        return reports.back().data() + kDevice;
    };
    for (int32_t phase = 1; phase <= kPhases; ++phase) {
        const bool perDevice = phase == 2 || phase == 5 || phase == 8 || phase == 11;
        if (!perDevice) {
            add(4, phase, 0, phase < 2 ? 0 : n);
            continue;
        }
        for (int32_t i = 0; i < n; ++i) {
            const SDiscoveryRule::SDevice& d = rule.devices[static_cast<size_t>(i)];
            const int32_t index = rule.index != INT64_MIN ? static_cast<int32_t>(rule.index) : i;
            uint8_t* dev = add(4, phase, index, phase == 2 ? i + 1 : n);
            if (phase == 2) {
                putLe32(dev, static_cast<uint32_t>(d.ping));
                std::memcpy(dev + 4, d.address, 4);
                std::memcpy(dev + 8, d.mac, 6);
                putText(dev + kAttribute, kAttributeWidth, "N/A", rule.noTerminator);
                putText(dev + kMachine, kNameWidth, "N/A", rule.noTerminator);
                putText(dev + kGroup, kNameWidth, "N/A", rule.noTerminator);
            } else if (phase == 5) {
                putText(dev + kAttribute, kAttributeWidth, d.attribute, rule.noTerminator);
            } else if (phase == 8) {
                putLe32(dev, static_cast<uint32_t>(d.ping));
            } else {
                putText(dev + kMachine, kNameWidth, d.machine, rule.noTerminator);
                putText(dev + kGroup, kNameWidth, d.group, rule.noTerminator);
            }
        }
    }
    add(rule.endStatus, kPhases, 0, n);
    int at = delayMs;
    for (std::vector<uint8_t>& r : reports) {
        if (rule.size >= 0)
            r.resize(static_cast<size_t>(rule.size), 0);
        Queue(unit.daemon, {unit.source}, buildUnit(rule.type, port, cookie, r), at);
        at += rule.periodMs;
    }
    std::fprintf(stderr, "kesta-daemons: network answers type=%d port=%d reports=%zu to %s\n", rule.type, port,
                 reports.size(), addressText(unit.source).c_str());
}

std::string discoveryCommand(CDaemonCall& call)
{
    CKestaDaemons::SDiscoveryRule& rule = call.Daemons().Discovery();
    const std::vector<std::string>& w = call.Words();
    const std::string what = call.Argc() >= 1 ? w[1] : "";
    int64_t n = 0;
    if (what == "device" && call.Argc() == 7) {
        CKestaDaemons::SDiscoveryRule::SDevice d;
        if (inet_pton(AF_INET, w[2].c_str(), d.address) != 1 || !parseMac(w[3], d.mac) || !parseNumber(w[4], 0, 1, &n))
            return call.Usage();
        d.ping = static_cast<int32_t>(n);
        d.attribute = lineText(w[5]);
        d.machine = lineText(w[6]);
        d.group = lineText(w[7]);
        // The first listed device replaces the stock ones.
        if (!rule.listed)
            rule.devices.clear();
        rule.listed = true;
        rule.devices.push_back(d);
    } else if (what == "none" && call.Argc() == 1) {
        rule.devices.clear();
        rule.listed = true;
    } else if (what == "noterm" && call.Argc() == 1) {
        rule.noTerminator = true;
    } else if (what == "noreply" && call.Argc() == 1) {
        rule.noReply = true;
    } else if (what == "stock" && call.Argc() == 1) {
        rule = CKestaDaemons::SDiscoveryRule{};
    } else if (call.Argc() != 2) {
        return call.Usage();
    } else if (what == "period" && parseNumber(w[2], 0, 60000, &n)) {
        rule.periodMs = static_cast<int>(n);
    } else if (what == "end" && parseNumber(w[2], 5, 6, &n)) {
        rule.endStatus = static_cast<int>(n);
    } else if (what == "size" && parseNumber(w[2], 0, 65000, &n)) {
        rule.size = static_cast<int>(n);
    } else if (what == "port" && parseNumber(w[2], 0, INT32_MAX, &n)) {
        rule.port = static_cast<int>(n);
    } else if (what == "type" && parseNumber(w[2], 0, INT32_MAX, &n)) {
        rule.type = static_cast<int>(n);
    } else if (what == "index" && parseNumber(w[2], INT32_MIN, INT32_MAX, &n)) {
        rule.index = n;
    } else {
        return call.Usage();
    }
    return call.Ok();
}

}  // namespace daemonsim

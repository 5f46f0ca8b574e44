// The network daemon's ping (10114, 20112) and trace route (10115, 20113):
// simulated runs, nothing is sent on any network. A target resolves when it
// is a numeric address or a name the "iptest resolve" lines list
// ("localhost" by default); any other name fails at once (status 5, the
// ping's resolve flag set). A start reports a run every period: the ping's
// counts growing to its number of pings, then status 6; the trace's hop
// count growing to its hops (at most the setup's largest), then status 6.
// A stop (switchon 0) drops what the run has not sent yet and reports
// status 2. The "iptest" lines also bend the reports: a fixed hop count,
// hops without addresses, a failing run, short reports.
#include "platform/daemons/DaemonControl.h"

#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/KestaDaemons.h"

#include <arpa/inet.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace daemonsim {

namespace {

constexpr size_t kPingSetup = 96, kPingResult = 80;
constexpr size_t kTraceSetup = 80, kTraceResult = 1252;
constexpr size_t kHopEntry = 20, kHopTable = 52;
constexpr int kMaxHops = 60, kContinuousPings = 100, kMaxPings = 1000;

int32_t word(const SReceived& unit, size_t at)
{
    return unit.bytes.size() >= kUnitHeader + at + 4 ? static_cast<int32_t>(getLe32(&unit.bytes[kUnitHeader + at])) : 0;
}

std::string text(const SReceived& unit, size_t at, size_t width)
{
    if (unit.bytes.size() < kUnitHeader + at + width)
        return {};
    const char* p = reinterpret_cast<const char*>(&unit.bytes[kUnitHeader + at]);
    return std::string(p, strnlen(p, width));
}

}  // namespace

bool CKestaDaemons::ResolveTarget(const std::string& name, bool v6, uint8_t* address) const
{
    if (inet_pton(v6 ? AF_INET6 : AF_INET, name.c_str(), address) == 1)
        return true;
    for (const SIpTestRule::SName& n : ipTest_.names)
        if (n.name == name && inet_pton(v6 ? AF_INET6 : AF_INET, n.address.c_str(), address) == 1)
            return true;
    return false;
}

void CKestaDaemons::AnswerIpTest(const SReceived& unit, int delayMs)
{
    const bool ping = unit.header.type == 10114;
    const int32_t report = ping ? 20112 : 20113;
    const size_t size = ping ? kPingResult : kTraceResult;
    const int32_t port = unit.header.port;
    const bool running = unit.bytes.size() >= kUnitHeader + (ping ? kPingSetup : kTraceSetup) && word(unit, 0) != 0;
    const bool v6 = word(unit, 4) != 0;
    // What the run has not sent yet goes, a start's or a stop's.
    const size_t queued = outgoing_.size();
    outgoing_.erase(std::remove_if(outgoing_.begin(), outgoing_.end(),
                                   [&](const SOutgoing& o) {
                                       return o.bytes.size() >= kUnitHeader &&
                                              static_cast<int32_t>(getLe32(&o.bytes[12])) == report &&
                                              static_cast<int32_t>(getLe32(&o.bytes[20])) == port;
                                   }),
                    outgoing_.end());
    std::vector<std::vector<uint8_t>>& run = (ping ? pingRuns_ : traceRuns_)[port];
    run.resize(run.size() - std::min(run.size(), queued - outgoing_.size()));
    std::vector<std::vector<uint8_t>> reports;
    uint8_t address[16] = {};
    const std::string target = ping ? text(unit, 12, 64) : text(unit, 8, 64);
    if (!running) {
        reports.push_back(run.empty() ? std::vector<uint8_t>(size, 0) : run.back());
        putLe32(&reports.back()[4], 2);
    } else if (ipTest_.fail || !ResolveTarget(target, v6, address)) {
        reports.emplace_back(size, 0);
        putLe32(&reports.back()[4], 5);
        if (ping && !ipTest_.fail)
            putLe32(&reports.back()[16], 1);
    } else if (ping) {
        const int count = word(unit, 76) ? kContinuousPings : std::clamp(word(unit, 80), 1, kMaxPings);
        for (int i = 1; i <= count + 1; ++i) {
            const int n = std::min(i, count);
            std::vector<uint8_t> r(size, 0);
            putLe32(&r[4], i > count ? 6 : 4);
            putLe32(&r[20], v6 ? 1 : 0);
            std::memcpy(v6 ? &r[28] : &r[24], address, v6 ? 16 : 4);
            for (size_t at : {44, 48})
                putLe32(&r[at], static_cast<uint32_t>(n));
            // Round trips of 100 µs plus 10 µs a ping: 110, 120, ...
            putLe32(&r[64], static_cast<uint32_t>(100 + 10 * n));
            putLe32(&r[68], static_cast<uint32_t>(105 + 5 * n));
            putLe32(&r[72], 110);
            putLe32(&r[76], static_cast<uint32_t>(100 + 10 * n));
            reports.push_back(std::move(r));
        }
    } else {
        const int hops = std::clamp(std::min(ipTest_.hops, word(unit, 76)), 1, kMaxHops);
        for (int k = 1; k <= hops + 1; ++k) {
            const int n = std::min(k, hops);
            std::vector<uint8_t> r(size, 0);
            putLe32(&r[4], k > hops ? 6 : 4);
            putLe32(&r[24], v6 ? 1 : 0);
            std::memcpy(v6 ? &r[32] : &r[28], address, v6 ? 16 : 4);
            putLe32(&r[48], static_cast<uint32_t>(ipTest_.hopNum != INT32_MIN ? ipTest_.hopNum : n));
            // Hops on the way are 192.168.0.1, .2, ...; the last is the target.
            for (int i = 0; i < n && !ipTest_.zeroHops; ++i) {
                uint8_t* e = &r[kHopTable + kHopEntry * size_t(i)];
                putLe32(e, static_cast<uint32_t>(i + 1));
                if (i == hops - 1) {
                    std::memcpy(e + 4, address, v6 ? 16 : 4);
                } else if (v6) {
                    const uint8_t hop[16] = {0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, uint8_t(i + 1)};
                    std::memcpy(e + 4, hop, 16);
                } else {
                    const uint8_t hop[4] = {192, 168, 0, uint8_t(i + 1)};
                    std::memcpy(e + 4, hop, 4);
                }
            }
            reports.push_back(std::move(r));
        }
    }
    run = reports;
    int at = delayMs;
    for (std::vector<uint8_t>& r : reports) {
        if (ipTest_.size >= 0)
            r.resize(static_cast<size_t>(ipTest_.size), 0);
        Queue(unit.daemon, {unit.source}, buildUnit(report, port, unit.header.cookie, r), at);
        at += ipTest_.periodMs;
    }
    std::fprintf(stderr, "kesta-daemons: network answers type=%d port=%d reports=%zu to %s\n", report, port,
                 reports.size(), addressText(unit.source).c_str());
}

std::string ipTestCommand(CDaemonCall& call)
{
    CKestaDaemons::SIpTestRule& rule = call.Daemons().IpTest();
    const std::vector<std::string>& w = call.Words();
    const std::string what = call.Argc() >= 1 ? w[1] : "";
    int64_t n = 0;
    if (what == "fail" && call.Argc() == 1)
        rule.fail = true;
    else if (what == "zerohops" && call.Argc() == 1)
        rule.zeroHops = true;
    else if (what == "stock" && call.Argc() == 1)
        rule = CKestaDaemons::SIpTestRule{};
    else if (what == "resolve" && call.Argc() == 3)
        rule.names.push_back({w[2], w[3]});
    else if (call.Argc() != 2)
        return call.Usage();
    else if (what == "period" && parseNumber(w[2], 0, 60000, &n))
        rule.periodMs = static_cast<int>(n);
    else if (what == "hops" && parseNumber(w[2], 1, kMaxHops, &n))
        rule.hops = static_cast<int>(n);
    else if (what == "hopnum" && parseNumber(w[2], INT32_MIN + 1, INT32_MAX, &n))
        rule.hopNum = static_cast<int>(n);
    else if (what == "size" && parseNumber(w[2], 0, 65000, &n))
        rule.size = static_cast<int>(n);
    else
        return call.Usage();
    return call.Ok();
}

}  // namespace daemonsim

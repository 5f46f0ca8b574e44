// The network daemon's TCP throughput test (10122, reports 20118 and 20119):
// simulated figures, no TCP connection is made to any host. A client start
// reports at once (running, no interval yet), then once a period for the
// setup's test time in seconds with the statistics growing, the last with
// running 0: PASS, or the variant a "tcpthrpt fail" line names (a resolve
// failure at once, a connect failure at once, a send failure half way). A
// server start reports the session count and, each period, one 20119 per
// session; after three periods the sessions finish and the server keeps
// listening. A stop (switchon 0) drops what the run has not sent and
// reports its last result with running 0 and aborted set.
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

constexpr size_t kSetup = 88, kResult = 168, kSession = 160;
constexpr int32_t kReport = 20118, kSessionReport = 20119;
constexpr int kMaxTestTime = 600, kServerPeriods = 3;
constexpr size_t kClientStat = 68, kServerStat = 64, kSessionStat = 60;

int32_t word(const SReceived& unit, size_t at)
{
    return unit.bytes.size() >= kUnitHeader + at + 4 ? static_cast<int32_t>(getLe32(&unit.bytes[kUnitHeader + at])) : 0;
}

void putLe64(uint8_t* p, uint64_t v)
{
    putLe32(p, static_cast<uint32_t>(v));
    putLe32(p + 4, static_cast<uint32_t>(v >> 32));
}

// The bytes of interval k (from 1): a rate that wobbles around 11 MB/s.
uint32_t intervalBytes(int k, uint32_t scale)
{
    return scale * static_cast<uint32_t>(10 + k % 3) * 1048576u / 10u;
}

// A statistics block after k intervals of a second each (none yet: only
// the start of the totals is valid).
void putStat(uint8_t* s, int k, uint32_t scale)
{
    putLe32(s + 0, 1);
    putLe32(s + 4, k > 0 ? 1 : 0);
    uint64_t total = 0;
    uint32_t lo = UINT32_MAX, hi = 0;
    for (int i = 1; i <= k; ++i) {
        const uint32_t b = intervalBytes(i, scale);
        total += b;
        lo = std::min(lo, b);
        hi = std::max(hi, b);
    }
    putLe64(s + 12, total);
    putLe32(s + 20, 0);
    putLe32(s + 24, static_cast<uint32_t>(k * 1000));
    if (k == 0)
        return;
    const uint32_t cur = intervalBytes(k, scale), avg = static_cast<uint32_t>(total / static_cast<uint64_t>(k));
    putLe32(s + 28, static_cast<uint32_t>((k - 1) * 1000));
    putLe32(s + 32, static_cast<uint32_t>(k * 1000));
    const uint32_t figures[] = {cur, avg, lo, hi, cur, avg, lo, hi};
    for (size_t i = 0; i < 8; ++i)
        putLe32(s + 36 + 4 * i, figures[i]);
}

}  // namespace

void CKestaDaemons::AnswerTcpThrpt(const SReceived& unit, int delayMs)
{
    const int32_t port = unit.header.port;
    const bool start = unit.bytes.size() >= kUnitHeader + kSetup && word(unit, 0) != 0;
    const auto mine = [&](const SOutgoing& o) {
        if (o.bytes.size() < kUnitHeader || static_cast<int32_t>(getLe32(&o.bytes[20])) != port)
            return false;
        const int32_t type = static_cast<int32_t>(getLe32(&o.bytes[12]));
        return type == kReport || type == kSessionReport;
    };
    const auto result = [&](const SOutgoing& o) { return mine(o) && getLe32(&o.bytes[12]) == kReport; };
    const size_t unsent = static_cast<size_t>(std::count_if(outgoing_.begin(), outgoing_.end(), result));
    outgoing_.erase(std::remove_if(outgoing_.begin(), outgoing_.end(), mine), outgoing_.end());
    // The results of the run sent so far; the last of them is the stop's.
    std::vector<std::vector<uint8_t>>& run = tcpRuns_[port];
    run.resize(run.size() - std::min(run.size(), unsent));
    const std::vector<uint8_t> last = run.empty() ? std::vector<uint8_t>{} : run.back();
    run.clear();
    // Each report with the period it follows.
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> reports;
    if (!start) {
        std::vector<uint8_t> r = last.empty() ? std::vector<uint8_t>(kResult, 0) : last;
        putLe32(&r[0], 1);
        putLe32(&r[4], 0);
        putLe32(&r[12], 1);
        reports.push_back({kReport, r});
    } else if (word(unit, 8) != 0) {
        std::vector<uint8_t> r(kResult, 0);
        putLe32(&r[0], 1);
        uint8_t address[16] = {};
        const char* host = reinterpret_cast<const char*>(&unit.bytes[kUnitHeader + 16]);
        const std::string target(host, strnlen(host, 63));
        const bool v6 = target.find(':') != std::string::npos;
        const bool resolved = tcpThrpt_.fail != "resolve" && ResolveTarget(target, v6, address);
        putLe32(&r[16], v6 ? 1 : 0);
        std::memcpy(v6 ? &r[48] : &r[44], address, v6 ? 16 : 4);
        putLe32(&r[64], static_cast<uint32_t>(word(unit, 80)));
        if (!resolved || tcpThrpt_.fail == "connect") {
            putLe32(&r[8], 1);
            putLe32(&r[!resolved ? 32 : 36], 1);
            reports.push_back({kReport, r});
        } else {
            const int seconds = std::clamp(word(unit, 84), 1, kMaxTestTime);
            const int failAt = tcpThrpt_.fail == "send" ? std::max(1, seconds / 2) : 0;
            for (int k = 0; k <= seconds; ++k) {
                const bool end = k == seconds || (failAt && k == failAt);
                putLe32(&r[4], end ? 0 : 1);
                putStat(&r[kClientStat], k, 1);
                if (end && failAt) {
                    putLe32(&r[8], 1);
                    putLe32(&r[40], 1);
                }
                reports.push_back({kReport, r});
                if (end)
                    break;
            }
        }
    } else {
        const int sessions = tcpThrpt_.sessions;
        std::vector<uint8_t> r(kResult, 0);
        putLe32(&r[0], 1);
        putLe32(&r[4], 1);
        putLe32(&r[20], 1);
        putLe32(&r[32], static_cast<uint32_t>(sessions));
        const uint8_t listen[4] = {127, 0, 0, 1};
        std::memcpy(&r[40], listen, 4);
        putLe32(&r[60], static_cast<uint32_t>(word(unit, 12)));
        for (int k = 0; k <= kServerPeriods + 1; ++k) {
            const int done = std::min(k, kServerPeriods);
            const bool finished = k > kServerPeriods;
            putLe32(&r[36], finished ? 0 : static_cast<uint32_t>(sessions));
            putStat(&r[kServerStat], done, static_cast<uint32_t>(std::max(1, sessions)));
            reports.push_back({kReport, r});
            for (int i = 0; i < sessions; ++i) {
                std::vector<uint8_t> s(kSession, 0);
                putLe32(&s[0], 1);
                putLe32(&s[4], finished ? 0 : 1);
                putLe32(&s[20], static_cast<uint32_t>(sessions));
                putLe32(&s[24], static_cast<uint32_t>(i));
                const uint8_t peer[4] = {127, 0, 0, static_cast<uint8_t>(20 + i % 200)};
                std::memcpy(&s[36], peer, 4);
                putLe32(&s[56], static_cast<uint32_t>(40000 + i));
                putStat(&s[kSessionStat], done, 1);
                reports.push_back({kSessionReport, s});
            }
        }
    }
    int at = delayMs;
    int32_t previous = 0;
    for (auto& [type, bytes] : reports) {
        // The sessions go with the result before them; each result a period on.
        if (type == kReport && previous)
            at += tcpThrpt_.periodMs;
        previous = type;
        if (type == kReport)
            run.push_back(bytes);
        Queue(unit.daemon, {unit.source}, buildUnit(type, port, unit.header.cookie, bytes), at);
    }
    std::fprintf(stderr, "kesta-daemons: network answers type=%d port=%d reports=%zu to %s\n", kReport, port,
                 reports.size(), addressText(unit.source).c_str());
}

std::string tcpThrptCommand(CDaemonCall& call)
{
    CKestaDaemons::STcpThrptRule& rule = call.Daemons().TcpThrpt();
    const std::vector<std::string>& w = call.Words();
    const std::string what = call.Argc() >= 1 ? w[1] : "";
    int64_t n = 0;
    if (what == "stock" && call.Argc() == 1)
        rule = CKestaDaemons::STcpThrptRule{};
    else if (call.Argc() != 2)
        return call.Usage();
    else if (what == "fail" && (w[2] == "resolve" || w[2] == "connect" || w[2] == "send" || w[2] == "off"))
        rule.fail = w[2] == "off" ? "" : w[2];
    else if (what == "period" && parseNumber(w[2], 0, 60000, &n))
        rule.periodMs = static_cast<int>(n);
    else if (what == "sessions" && parseNumber(w[2], 0, 256, &n))
        rule.sessions = static_cast<int>(n);
    else
        return call.Usage();
    return call.Ok();
}

}  // namespace daemonsim

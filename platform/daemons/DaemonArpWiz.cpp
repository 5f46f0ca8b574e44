// The network daemon's ARP probe (10113, 20111) from the scenario's host
// table; nothing is sent on any network. A request (run word 1) for a
// sub-index is answered by a record in progress (status 1) after a quarter
// of the probe's time, then the finished record (status 0) after the
// host's response time with its MAC, or, for a sub-index without a host,
// after the request's time-out (one second lasting "arp second" ms) with
// response time 0. A hung sub-index never gets its finished record. A
// stop (run word 0), like a new request, drops what the port's probe has
// not sent yet and sends no record.
#include "platform/daemons/DaemonControl.h"

#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/KestaDaemons.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace daemonsim {

namespace {

constexpr int32_t kReport = 20111;
constexpr size_t kRequest = 36, kRecord = 48;
constexpr int kLongestTimeout = 3600;

int32_t word(const SReceived& unit, size_t at)
{
    return static_cast<int32_t>(getLe32(&unit.bytes[kUnitHeader + at]));
}

// "00:1A:2B:3C:4D:5E" (or with dashes) in transmission order.
bool parseMac(const std::string& text, uint8_t* out)
{
    unsigned int b[6] = {};
    char sep[5] = {};
    int used = 0;
    if (text.size() != 17 ||
        std::sscanf(text.c_str(), "%2x%c%2x%c%2x%c%2x%c%2x%c%2x%n", &b[0], &sep[0], &b[1], &sep[1], &b[2], &sep[2],
                    &b[3], &sep[3], &b[4], &sep[4], &b[5], &used) != 11 ||
        used != 17)
        return false;
    for (char c : sep)
        if (c != ':' && c != '-')
            return false;
    for (int i = 0; i < 6; ++i)
        out[i] = static_cast<uint8_t>(b[i]);
    return true;
}

}  // namespace

void CKestaDaemons::AnswerArp(const SReceived& unit, int delayMs)
{
    const int32_t port = unit.header.port;
    // One probe a port: a new request or a stop ends the one before.
    outgoing_.erase(std::remove_if(outgoing_.begin(), outgoing_.end(),
                                   [&](const SOutgoing& o) {
                                       return o.bytes.size() >= kUnitHeader &&
                                              static_cast<int32_t>(getLe32(&o.bytes[12])) == kReport &&
                                              static_cast<int32_t>(getLe32(&o.bytes[20])) == port;
                                   }),
                    outgoing_.end());
    if (unit.bytes.size() < kUnitHeader + kRequest || word(unit, 0) == 0) {
        std::fprintf(stderr, "kesta-daemons: network ends the ARP probe of port %d\n", port);
        return;
    }
    const int32_t subIndex = word(unit, 4);
    const int64_t timeout = std::clamp(word(unit, 8), 0, kLongestTimeout);
    const auto host = arp_.hosts.find(subIndex);
    const bool answers = host != arp_.hosts.end();
    // Microseconds, sent on the millisecond nearest.
    const int64_t us = answers ? host->second.responseUs : timeout * arp_.secondMs * 1000;
    const bool hangs = arp_.hangs.count(subIndex) != 0;
    std::vector<uint8_t> record(kRecord, 0);
    putLe32(&record[0], 1);
    putLe32(&record[8], static_cast<uint32_t>(subIndex));
    std::memcpy(&record[16], &unit.bytes[kUnitHeader + 16], 4);
    Queue(unit.daemon, {unit.source}, buildUnit(kReport, port, unit.header.cookie, record),
          delayMs + static_cast<int>((us / 4 + 500) / 1000));
    if (!hangs) {
        putLe32(&record[0], 0);
        if (answers) {
            putLe32(&record[36], static_cast<uint32_t>(host->second.responseUs));
            std::memcpy(&record[40], host->second.mac, 6);
        }
        Queue(unit.daemon, {unit.source}, buildUnit(kReport, port, unit.header.cookie, record),
              delayMs + static_cast<int>((us + 500) / 1000));
    }
    std::fprintf(stderr, "kesta-daemons: network probes sub-index %d of port %d: %s\n", subIndex, port,
                 hangs     ? "never finishes"
                 : answers ? "a host answers"
                           : "no answer");
}

std::string arpCommand(CDaemonCall& call)
{
    CKestaDaemons::SArpRule& rule = call.Daemons().Arp();
    const std::vector<std::string>& w = call.Words();
    const std::string what = call.Argc() >= 1 ? w[1] : "";
    int64_t index = 0, n = 0;
    CKestaDaemons::SArpRule::SHost host;
    if (what == "stock" && call.Argc() == 1)
        rule = CKestaDaemons::SArpRule{};
    else if (what == "host" && call.Argc() == 4 && parseNumber(w[2], INT32_MIN, INT32_MAX, &index) &&
             parseNumber(w[3], 1, 3600000000LL, &n) && parseMac(w[4], host.mac)) {
        host.responseUs = n;
        rule.hosts[static_cast<int32_t>(index)] = host;
    } else if (what == "none" && call.Argc() == 2 && parseNumber(w[2], INT32_MIN, INT32_MAX, &index))
        rule.hosts.erase(static_cast<int32_t>(index));
    else if (what == "hang" && call.Argc() == 2 && parseNumber(w[2], INT32_MIN, INT32_MAX, &index))
        rule.hangs.insert(static_cast<int32_t>(index));
    else if (what == "second" && call.Argc() == 2 && parseNumber(w[2], 0, 60000, &n))
        rule.secondMs = static_cast<int>(n);
    else
        return call.Usage();
    return call.Ok(std::to_string(rule.hosts.size()));
}

}  // namespace daemonsim

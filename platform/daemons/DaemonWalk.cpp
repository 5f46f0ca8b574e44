// The network daemon's connection walk (10105 to 10108 and 10110): a
// connect sends the mode's status report after each step of the
// connection, each step going through init and in progress to pass, one
// step time apart, the overall state word passing last. Static setups take
// their addresses from the block, DHCP and automatic ones (and PPPoE and
// dial-up) from the scenario's lease. A disconnect (10105) ends the port's
// walk and reports the mode with every step 0. Nothing is sent on any
// network. The "walk" lines set the step time and the leases, make a step
// fail or stop, set the hang-up word or a withdns of their own.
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

constexpr int32_t kInit = 3, kInProgress = 4, kNotAvailable = 2, kFail = 5, kPass = 6;
constexpr size_t kAllStep = 8, kIpType = 12;

struct SMode {
    int32_t command, report;
    size_t size;
};
const SMode kModes[] = {{10106, 20104, 176}, {10107, 20105, 88}, {10108, 20106, 180}, {10110, 20108, 240}};

const SMode* modeOf(int32_t command)
{
    for (const SMode& m : kModes)
        if (m.command == command)
            return &m;
    return nullptr;
}

bool walkReport(int32_t type)
{
    return std::any_of(std::begin(kModes), std::end(kModes), [type](const SMode& m) { return m.report == type; });
}

const char* const kStepNames[] = {"discover", "lcp", "chap", "pap", "ncp", "dhcp", "ip", "gateway", "dns"};

int32_t word(const std::vector<uint8_t>& setup, size_t at)
{
    return setup.size() >= at + 4 ? static_cast<int32_t>(getLe32(&setup[at])) : 0;
}

// An address of the setup block (zeros past its end).
std::vector<uint8_t> bytesAt(const std::vector<uint8_t>& setup, size_t at, size_t width)
{
    std::vector<uint8_t> b(width, 0);
    if (setup.size() >= at + width)
        std::memcpy(b.data(), &setup[at], width);
    return b;
}

// The reports of one walk, built step by step on one record.
class CWalk {
public:
    CWalk(const CKestaDaemons::SWalkRule& rule, size_t size) : rule_(rule), r_(size, 0) {}

    // The step's init, in progress and its end; false once the walk ends
    // (the step failed or the walk stops in it).
    bool Step(const char* name, size_t at)
    {
        for (int32_t v : {kInit, kInProgress}) {
            put(at, v);
            Emit();
        }
        if (rule_.stopStep == name) {
            ended_ = true;
            return false;
        }
        if (rule_.failStep == name) {
            put(at, kFail);
            put(kAllStep, kFail);
            Emit();
            ended_ = true;
            return false;
        }
        put(at, kPass);
        return true;
    }
    void put(size_t at, int32_t v) { putLe32(&r_[at], static_cast<uint32_t>(v)); }
    void put(size_t at, const std::vector<uint8_t>& bytes) { std::memcpy(&r_[at], bytes.data(), bytes.size()); }
    void putText(size_t at, const char* text) { std::memcpy(&r_[at], text, std::strlen(text)); }
    // The port word: its first two bytes the port in network order.
    void putPort(size_t at, uint16_t port)
    {
        r_[at] = static_cast<uint8_t>(port >> 8);
        r_[at + 1] = static_cast<uint8_t>(port & 0xFF);
    }
    int32_t Dns(int32_t count) const { return rule_.withdnsSet ? rule_.withdns : count; }
    void Emit() { reports_.push_back(r_); }
    bool Ended() const { return ended_; }
    // The overall state passes, then the hang-up word when the scenario sets it.
    void Finish(size_t hangupAt)
    {
        put(kAllStep, kPass);
        Emit();
        if (rule_.hangup && hangupAt) {
            put(hangupAt, rule_.hangup);
            Emit();
        }
    }
    std::vector<std::vector<uint8_t>>& Reports() { return reports_; }

private:
    const CKestaDaemons::SWalkRule& rule_;
    std::vector<uint8_t> r_;
    std::vector<std::vector<uint8_t>> reports_;
    bool ended_ = false;
};

std::vector<uint8_t> dnsOf(const std::vector<std::vector<uint8_t>>& list, size_t i, size_t width)
{
    return i < list.size() ? list[i] : std::vector<uint8_t>(width, 0);
}

// PPPoE (20104) and dial-up (20105): the session on the IPv4 lease, the
// peer at the lease's gateway. PPPoE authenticates by the setup's authtype
// (1 PAP, 2 CHAP, 3 either: CHAP), dial-up with CHAP; PPPoE's manual DNS
// servers come from its block.
void walkSession(CWalk& w, const CKestaDaemons::SWalkRule& rule, const std::vector<uint8_t>& setup, bool pppoe)
{
    const CKestaDaemons::SWalkRule::SLease& lease = rule.lease4;
    w.putText(12, pppoe ? "ppp0" : "ppp1");
    w.put(4, 1);
    w.put(kAllStep, kInProgress);
    const size_t lcp = pppoe ? 104 : 48, chap = pppoe ? 108 : 52, pap = pppoe ? 112 : 56, ncp = pppoe ? 116 : 60;
    const bool withPap = pppoe && word(setup, 72) == 1;
    if (pppoe && !w.Step("discover", 100))
        return;
    if (!w.Step("lcp", lcp))
        return;
    if (withPap ? !w.Step("pap", pap) : !w.Step("chap", chap))
        return;
    if (!w.Step("ncp", ncp))
        return;
    std::vector<std::vector<uint8_t>> dns = lease.dns;
    if (pppoe && word(setup, 8)) {
        dns.clear();
        for (int i = 0; i < std::clamp(word(setup, 336), 0, 2); ++i)
            dns.push_back(bytesAt(setup, 340 + 4 * size_t(i), 4));
    }
    const size_t ip = pppoe ? 140 : 68, rm = pppoe ? 144 : 72, with = pppoe ? 164 : 76, dns1 = pppoe ? 168 : 80;
    w.put(ip, lease.address);
    w.put(rm, lease.gateway);
    w.put(with, w.Dns(static_cast<int32_t>(dns.size())));
    w.put(dns1, dnsOf(dns, 0, 4));
    w.put(dns1 + 4, dnsOf(dns, 1, 4));
    w.Finish(pppoe ? 96 : 44);
}

// Where the IPv4 (20106) and IPv6 (20108) records and setups differ.
struct SInetPlaces {
    size_t width;  // address bytes
    size_t servaddr, servport, lease, ipstep, ipaddr, mask, gwstep, withgw, gwaddr, gwprobe, dnsstep, withdns, dns1,
        dns2;
    // The setup block's static values.
    int32_t staticType;
    size_t sAddr, sMask, sGwSwitch, sGw, sDnsNum, sDns1, sDns2;
};
const SInetPlaces kInet4 = {4,   104, 108, 112, 116, 120, 124, 128, 132, 136, 140, 148,
                            152, 156, 168, 2,   372, 376, 380, 384, 388, 392, 396};
const SInetPlaces kInet6 = {16,  104, 120, 124, 128, 132, 148, 152, 156, 160, 176, 184,
                            188, 192, 216, 3,   88,  104, 108, 112, 128, 132, 148};

// IPv4 and IPv6: DHCP for DHCP and automatic setups, the address, the
// gateway with its check, the DNS servers with theirs.
void walkInet(CWalk& w, const CKestaDaemons::SWalkRule& rule, const std::vector<uint8_t>& setup, bool v6)
{
    const SInetPlaces& p = v6 ? kInet6 : kInet4;
    const CKestaDaemons::SWalkRule::SLease& lease = v6 ? rule.lease6 : rule.lease4;
    const int32_t type = word(setup, 0);
    const bool fixed = type == p.staticType;
    // IPv4: 1 DHCP, 2 static; IPv6: 1 automatic, 2 DHCP, 3 static. Any
    // other takes the lease as DHCP (IPv4) or automatic (IPv6) does.
    const int32_t iptype = fixed ? type : v6 ? (type == 2 ? 2 : 1) : 1;
    w.putText(16, "eth0");
    w.put(kAllStep, kInProgress);
    w.put(kIpType, iptype);
    const bool gwdns = word(setup, 8) != 0;
    std::vector<uint8_t> address, mask, gateway;
    std::vector<std::vector<uint8_t>> dns;
    if (fixed) {
        address = bytesAt(setup, p.sAddr, p.width);
        mask = v6 ? std::vector<uint8_t>{} : bytesAt(setup, p.sMask, 4);
        if (gwdns && word(setup, p.sGwSwitch))
            gateway = bytesAt(setup, p.sGw, p.width);
        for (int i = 0; gwdns && i < std::clamp(word(setup, p.sDnsNum), 0, 2); ++i)
            dns.push_back(bytesAt(setup, i ? p.sDns2 : p.sDns1, p.width));
        w.put(p.withdns, w.Dns(static_cast<int32_t>(dns.size())));
    } else {
        address = lease.address;
        mask = lease.mask;
        gateway = lease.gateway;
        dns = lease.dns;
        if (!w.Step("dhcp", 100))
            return;
        w.put(p.servaddr, lease.server);
        w.putPort(p.servport, lease.port);
        w.put(p.lease, static_cast<int32_t>(lease.seconds));
        w.put(p.withdns, w.Dns(static_cast<int32_t>(dns.size())));
    }
    if (!w.Step("ip", p.ipstep))
        return;
    w.put(p.ipaddr, address);
    if (v6)
        w.put(p.mask, fixed ? word(setup, p.sMask) : lease.prefix);
    else
        w.put(p.mask, mask);
    if (gateway.empty()) {
        w.put(p.gwstep, kNotAvailable);
    } else {
        if (!w.Step("gateway", p.gwstep))
            return;
        w.put(p.withgw, 1);
        w.put(p.gwaddr, gateway);
        w.Emit();
        w.put(p.gwprobe, 1);
        w.put(p.gwprobe + 4, 1);
    }
    if (dns.empty()) {
        w.put(p.dnsstep, kNotAvailable);
    } else {
        if (!w.Step("dns", p.dnsstep))
            return;
        w.put(p.dns1, dnsOf(dns, 0, p.width));
        w.put(p.dns2, dnsOf(dns, 1, p.width));
        w.Emit();
        for (size_t i = 0; i < dns.size(); ++i) {
            const size_t probe = (i ? p.dns2 : p.dns1) + p.width;
            w.put(probe, 1);
            w.put(probe + 4, 1);
            w.Emit();
        }
    }
    w.Finish(0);
}

bool parseAddress(const std::string& text, bool v6, std::vector<uint8_t>* out)
{
    out->assign(v6 ? 16 : 4, 0);
    return inet_pton(v6 ? AF_INET6 : AF_INET, text.c_str(), out->data()) == 1;
}

CKestaDaemons::SWalkRule::SLease lease(bool v6, const char* address, const char* gateway, uint16_t port)
{
    CKestaDaemons::SWalkRule::SLease l;
    parseAddress(address, v6, &l.address);
    parseAddress(gateway, v6, &l.gateway);
    l.server = l.gateway;
    l.dns = {l.gateway};
    if (v6)
        l.prefix = 64;
    else
        parseAddress("255.255.255.0", false, &l.mask);
    l.port = port;
    l.seconds = 86400;
    return l;
}

}  // namespace

CKestaDaemons::SWalkRule::SWalkRule()
    : lease4(lease(false, "192.168.0.101", "192.168.0.1", 67)),
      lease6(lease(true, "2001:db8:1::91", "2001:db8:1::1", 547))
{
}

bool CKestaDaemons::IsWalk(const SReceived& unit, int32_t report) const
{
    if (unit.daemon != EDaemon::Network)
        return false;
    if (unit.header.type == 10105)
        return report == 20106;
    const SMode* m = modeOf(unit.header.type);
    return m && m->report == report && !scenario_.Changed(report);
}

void CKestaDaemons::AnswerWalk(const SReceived& unit, int delayMs, int repeat)
{
    const int32_t port = unit.header.port;
    // A connect or a disconnect ends what the port's walk has not sent.
    outgoing_.erase(std::remove_if(outgoing_.begin(), outgoing_.end(),
                                   [&](const SOutgoing& o) {
                                       return o.bytes.size() >= kUnitHeader && walkReport(getLe32(&o.bytes[12])) &&
                                              static_cast<int32_t>(getLe32(&o.bytes[20])) == port;
                                   }),
                    outgoing_.end());
    std::vector<std::vector<uint8_t>> reports;
    const SMode* mode = modeOf(unit.header.type);
    if (!mode) {
        // 10105: the mode the port walked last (IPv4 before any), every
        // step 0 and iptype 0.
        auto last = walkModes_.find(port);
        mode = modeOf(last == walkModes_.end() ? 10108 : last->second);
        reports.emplace_back(mode->size, 0);
    } else {
        walkModes_[port] = mode->command;
        const std::vector<uint8_t> setup(unit.bytes.begin() + static_cast<long>(kUnitHeader), unit.bytes.end());
        CWalk w(walk_, mode->size);
        if (mode->report == 20104 || mode->report == 20105)
            walkSession(w, walk_, setup, mode->report == 20104);
        else
            walkInet(w, walk_, setup, mode->report == 20108);
        reports = std::move(w.Reports());
    }
    int at = delayMs;
    size_t sent = 0;
    for (const std::vector<uint8_t>& r : reports) {
        for (int i = 0; i < repeat && sent < kMaxWalkReports; ++i, ++sent)
            Queue(unit.daemon, {unit.source}, buildUnit(mode->report, port, unit.header.cookie, r), at);
        at += walk_.stepMs;
    }
    std::fprintf(stderr, "kesta-daemons: network answers type=%d port=%d reports=%zu to %s\n", mode->report, port, sent,
                 addressText(unit.source).c_str());
}

std::string walkCommand(CDaemonCall& call)
{
    CKestaDaemons& d = call.Daemons();
    CKestaDaemons::SWalkRule& rule = d.Walk();
    const std::vector<std::string>& w = call.Words();
    const std::string what = call.Argc() >= 1 ? w[1] : "";
    int64_t n = 0;
    auto stepName = [](const std::string& s) {
        return std::find(std::begin(kStepNames), std::end(kStepNames), s) != std::end(kStepNames) || s == "off";
    };
    if (what == "stock" && call.Argc() == 1) {
        rule = CKestaDaemons::SWalkRule{};
        for (const SMode& m : kModes)
            d.Scenario().ResetRecord(m.report);
    } else if (what == "lease" && call.Argc() >= 7 && call.Argc() <= 9) {
        const bool v6 = w[2].find(':') != std::string::npos;
        CKestaDaemons::SWalkRule::SLease lease;
        int64_t mask = 0, port = 0, seconds = 0;
        bool ok = parseAddress(w[2], v6, &lease.address) && parseAddress(w[4], v6, &lease.gateway) &&
                  parseAddress(w[5], v6, &lease.server) && parseNumber(w[6], 0, 65535, &port) &&
                  (w[7] == "infinite" ? (seconds = 0xFFFFFFFFLL, true) : parseNumber(w[7], 0, 0xFFFFFFFFLL, &seconds));
        if (v6)
            ok = ok && parseNumber(w[3], 0, 128, &mask);
        else
            ok = ok && parseAddress(w[3], false, &lease.mask);
        for (size_t i = 8; ok && i < w.size(); ++i) {
            lease.dns.emplace_back();
            ok = parseAddress(w[i], v6, &lease.dns.back());
        }
        if (!ok)
            return call.Usage();
        lease.prefix = static_cast<int32_t>(mask);
        lease.port = static_cast<uint16_t>(port);
        lease.seconds = static_cast<uint32_t>(seconds);
        (v6 ? rule.lease6 : rule.lease4) = lease;
    } else if (call.Argc() != 2) {
        return call.Usage();
    } else if (what == "step" && parseNumber(w[2], 0, 60000, &n)) {
        rule.stepMs = static_cast<int>(n);
    } else if ((what == "fail" || what == "stop") && stepName(w[2])) {
        (what == "fail" ? rule.failStep : rule.stopStep) = w[2] == "off" ? "" : w[2];
    } else if (what == "hangup" && parseNumber(w[2], INT32_MIN, INT32_MAX, &n)) {
        rule.hangup = static_cast<int32_t>(n);
    } else if (what == "withdns" && w[2] == "off") {
        rule.withdnsSet = false;
    } else if (what == "withdns" && parseNumber(w[2], INT32_MIN, INT32_MAX, &n)) {
        rule.withdnsSet = true;
        rule.withdns = static_cast<int32_t>(n);
    } else {
        return call.Usage();
    }
    return call.Ok();
}

}  // namespace daemonsim

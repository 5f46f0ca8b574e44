// The control commands that send units unasked and read back what arrived.
#include "platform/daemons/DaemonControl.h"

#include "platform/daemons/KestaDaemons.h"
#include "platform/daemons/LoopbackSockets.h"

namespace daemonsim {

namespace {

// The words after the fixed ones: "port N", "cookie N", "via DAEMON",
// "to ADDRESS:PORT"; each only where allowed.
struct SSendWords {
    int32_t port = 0;
    uint32_t cookie = 0;
    bool viaSet = false;
    EDaemon via = EDaemon::Engine;
    bool toSet = false;
    sockaddr_in to{};
};

// Walks key and value pairs from index from. withHeader admits "port" and "cookie", which matter
// just where the unit's header is built here. A repeated key overwrites the earlier value, so
// "port 1 port 2" gives 2. On false, *why is set and *out may be partly filled.
bool readSendWords(const std::vector<std::string>& words, size_t from, bool withHeader, SSendWords* out,
                   std::string* why)
{
    for (size_t i = from; i < words.size(); i += 2) {
        // An odd number of words leaves the last key alone. This has to be tested before words[i +
        // 1] is read.
        if (i + 1 >= words.size()) {
            *why = "\"" + words[i] + "\" needs a value";
            return false;
        }
        const std::string& key = words[i];
        const std::string& value = words[i + 1];
        int64_t n;
        // The bounds are those of int32_t, so the cast loses nothing. A number outside them
        // matches no branch and ends in the "bad" message.
        if (withHeader && key == "port" && parseNumber(value, -2147483648LL, 2147483647LL, &n)) {
            out->port = static_cast<int32_t>(n);
        } else if (withHeader && key == "cookie" && parseNumber(value, 0, 0xFFFFFFFFLL, &n)) {
            out->cookie = static_cast<uint32_t>(n);
        } else if (key == "via" && (value == "engine" || value == "network")) {
            out->viaSet = true;
            out->via = value == "engine" ? EDaemon::Engine : EDaemon::Network;
        } else if (key == "to") {
            if (!parseAddress(value, &out->to) || !isLoopback(out->to)) {
                *why = "to takes a loopback ADDRESS:PORT";
                return false;
            }
            out->toSet = true;
        } else {
            *why = "bad \"" + key + " " + value + "\"";
            return false;
        }
    }
    return true;
}

// The given target, else every heartbeat's address; false when neither.
bool targets(CKestaDaemons& d, const SSendWords& w, std::vector<sockaddr_in>* out)
{
    if (w.toSet)
        *out = {w.to};
    else
        *out = d.Heartbeats();
    return !out->empty();
}

// The last argument of Queue is the delay, 0 here. The reply carries the number of addresses
// queued to, so three heartbeats and no "to" give 3.
std::string queue(CDaemonCall& call, const SSendWords& w, EDaemon via, const std::vector<uint8_t>& bytes)
{
    std::vector<sockaddr_in> to;
    if (!targets(call.Daemons(), w, &to))
        return call.Fail("no target: no heartbeat has arrived, and no \"to\" given");
    call.Daemons().Queue(via, to, bytes, 0);
    return call.Ok(std::to_string(to.size()));
}

}  // namespace

std::string sendCommand(CDaemonCall& call)
{
    int64_t type;
    SSendWords w;
    std::string why;
    // Words()[0] is the command itself, so Argc() counts the words after it. The count has to be
    // tested before Words()[1] is read.
    if (call.Argc() < 1 || !parseNumber(call.Words()[1], -2147483648LL, 2147483647LL, &type))
        return call.Usage();
    if (!readSendWords(call.Words(), 2, true, &w, &why))
        return call.Fail(why + "; usage: send TYPE [port N] [cookie N] [to ADDRESS:PORT]");
    CKestaDaemons& d = call.Daemons();
    const int32_t t = static_cast<int32_t>(type);
    std::vector<uint8_t> payload;
    // The status report is built from the daemons' state at this moment; other types come from the
    // scenario's records, and a type without a record is refused.
    if (t == 20000) {
        payload = d.StatusReport();
    } else if (const std::vector<uint8_t>* r = d.Scenario().Record(t)) {
        payload = *r;
    } else {
        return call.Fail("no record " + std::to_string(t));
    }
    // The sending daemon follows from the record type through senderOf.
    return queue(call, w, CScenario::senderOf(t), buildUnit(t, w.port, w.cookie, payload));
}

std::string malformedCommand(CDaemonCall& call)
{
    EMalformed kind;
    SSendWords w;
    std::string why;
    if (call.Argc() < 1 || !parseMalformed(call.Words()[1], &kind))
        return call.Usage();
    // With false, "port" and "cookie" are refused: malformedUnit gets just the kind and a type, so
    // such values would have nowhere to go.
    if (!readSendWords(call.Words(), 2, false, &w, &why))
        return call.Fail(why);
    return queue(call, w, w.via, malformedUnit(kind, 20000));
}

std::string rawCommand(CDaemonCall& call)
{
    // The hexadecimal words come first, up to the first option word.
    size_t end = 1;
    while (end < call.Words().size() && call.Words()[end] != "via" && call.Words()[end] != "to")
        ++end;
    // The copy still holds the command word at index 0, which is why parseHex is told to begin at
    // 1.
    std::vector<std::string> hex(call.Words().begin(), call.Words().begin() + static_cast<long>(end));
    std::vector<uint8_t> bytes;
    // end == 1 means no byte came before the options. An empty or over-long result gets the usage
    // text too, so a queued unit has 1 to 65000 bytes.
    if (end == 1 || !parseHex(hex, 1, &bytes) || bytes.empty() || bytes.size() > 65000)
        return call.Usage();
    SSendWords w;
    std::string why;
    if (!readSendWords(call.Words(), end, false, &w, &why))
        return call.Fail(why);
    return queue(call, w, w.via, bytes);
}

std::string receivedCommand(CDaemonCall& call)
{
    CReceivedLog& log = call.Daemons().Received();
    if (call.Argc() == 1 && call.Words()[1] == "clear") {
        log.Clear();
        return call.Ok();
    }
    int64_t from = 1;
    // Without an argument the parse is skipped and from stays 1. "clear" has been handled above,
    // so any other single word must be a number.
    if (call.Argc() > 1 || (call.Argc() == 1 && !parseNumber(call.Words()[1], 0, INT64_MAX, &from)))
        return call.Usage();
    for (const SReceived* r : log.From(static_cast<uint64_t>(from)))
        call.Data(r->Line());
    // The closing value comes from the log itself, so it is given even when no line was listed.
    return call.Ok(std::to_string(log.Next()));
}

std::string unitCommand(CDaemonCall& call)
{
    int64_t seq;
    if (call.Argc() != 1 || !parseNumber(call.Words()[1], 1, INT64_MAX, &seq))
        return call.Usage();
    const SReceived* r = call.Daemons().Received().Find(static_cast<uint64_t>(seq));
    if (!r)
        return call.Fail("no unit " + std::to_string(seq));
    return call.Ok(toHex(r->bytes));
}

// Lists the addresses that the sending commands fall back on when no "to" is given.
std::string heartbeatsCommand(CDaemonCall& call)
{
    if (call.Argc() != 0)
        return call.Usage();
    for (const sockaddr_in& a : call.Daemons().Heartbeats())
        call.Data(addressText(a));
    return call.Ok(std::to_string(call.Daemons().Heartbeats().size()));
}

}  // namespace daemonsim

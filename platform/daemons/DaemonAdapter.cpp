// The Bluetooth adapter the engine daemon reports (20500): its interface
// word, ready word, address, name and manufacturer, changed by the
// "adapter" lines. Each change goes to every heartbeat address at once; once
// a line has set it, a new heartbeat address gets it too.
#include "platform/daemons/DaemonControl.h"

#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/KestaDaemons.h"

#include <cctype>
#include <cstring>

namespace daemonsim {

namespace {

constexpr int32_t kReport = 20500;
constexpr size_t kSize = 548;
constexpr size_t kReady = 8, kKind = 12, kAddress = 16, kName = 36, kManufacturer = 292, kText = 256;

// The words from `from` on, one blank between them, cut to the field.
void putRest(const std::vector<std::string>& words, size_t from, uint8_t* field)
{
    std::string text;
    for (size_t i = from; i < words.size(); ++i)
        text += (i > from ? " " : "") + words[i];
    std::memset(field, 0, kText);
    std::memcpy(field, text.data(), text.size() < kText ? text.size() : kText);
}

}  // namespace

// "66-55-44-33-22-11" (or with colons): the first pair is byte 5.
bool parseBdAddress(const std::string& text, uint8_t* out)
{
    if (text.size() != 17)
        return false;
    for (int i = 0; i < 6; ++i) {
        const char hi = text[size_t(3 * i)], lo = text[size_t(3 * i + 1)];
        if (!std::isxdigit(static_cast<unsigned char>(hi)) || !std::isxdigit(static_cast<unsigned char>(lo)) ||
            (i < 5 && text[size_t(3 * i + 2)] != '-' && text[size_t(3 * i + 2)] != ':'))
            return false;
        out[5 - i] = static_cast<uint8_t>(std::stoul(text.substr(size_t(3 * i), 2), nullptr, 16));
    }
    return true;
}

std::string adapterCommand(CDaemonCall& call)
{
    CKestaDaemons& d = call.Daemons();
    const std::vector<std::string>& w = call.Words();
    const std::vector<uint8_t>* now = d.Scenario().Record(kReport);
    std::vector<uint8_t> r = now ? *now : std::vector<uint8_t>();
    r.resize(kSize, 0);
    int64_t n = 0;
    const std::string what = call.Argc() >= 1 ? w[1] : "";
    if (what == "plug" && call.Argc() >= 4 && parseNumber(w[2], 1, 0xFFFFFFFFLL, &n) &&
        parseBdAddress(w[3], r.data() + kAddress)) {
        putLe32(r.data() + kKind, static_cast<uint32_t>(n));
        putRest(w, 4, r.data() + kName);
    } else if (what == "unplug" && call.Argc() == 1) {
        putLe32(r.data() + kKind, 0);
        putLe32(r.data() + kReady, 0);
    } else if (what == "ready" && call.Argc() == 2 && parseNumber(w[2], 0, 1, &n)) {
        putLe32(r.data() + kReady, static_cast<uint32_t>(n));
    } else if (what == "manufacturer" && call.Argc() >= 2) {
        putRest(w, 2, r.data() + kManufacturer);
    } else {
        return call.Usage();
    }
    d.Scenario().SetRecord(kReport, r);
    d.SetAdapterKnown();
    if (!d.Heartbeats().empty())
        d.Queue(EDaemon::Engine, d.Heartbeats(), buildUnit(kReport, 0, 0, r), 0);
    return call.Ok(std::to_string(d.Heartbeats().size()));
}

}  // namespace daemonsim

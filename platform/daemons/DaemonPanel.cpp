// The chassis part of the engine daemon (--panel): the panel segment's
// boards and port sets from scenario lines, the board about query 10082
// (answered with 20082, its magic echoed) and the test-mode query 10084
// (answered with the port set's modes as a series of 20084, the last one
// the end of the list).
#include "platform/daemons/DaemonControl.h"
#include "platform/daemons/KestaDaemons.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace daemonsim {

namespace {

constexpr size_t kAboutSize = 872;
constexpr size_t kModeSize = 828;

void putText(std::vector<uint8_t>& record, size_t at, size_t size, const std::string& text)
{
    std::memcpy(&record[at], text.data(), std::min(size - 1, text.size()));
}

std::string serialOf(const SReceived& unit, size_t at)
{
    const size_t start = kUnitHeader + at;
    if (unit.bytes.size() < start + 16)
        return {};
    const char* s = reinterpret_cast<const char*>(&unit.bytes[start]);
    return std::string(s, strnlen(s, 16));
}

uint32_t wordOf(const SReceived& unit, size_t at)
{
    const size_t start = kUnitHeader + at;
    return unit.bytes.size() >= start + 4 ? getLe32(&unit.bytes[start]) : 0;
}

std::string noPanel(CDaemonCall& call)
{
    return call.Fail("no panel segment (start with --panel)");
}

bool readSlot(const std::string& text, int64_t* out)
{
    return parseNumber(text, 0, kPanelBoards - 1, out);
}

}  // namespace

bool CKestaDaemons::AnswerPanel(const SReceived& unit)
{
    const int32_t command = unit.header.type;
    if (!options_.panel || (command != 10082 && command != 10084))
        return false;
    const SCommandRule* rule = scenario_.FindRule(command);
    if (rule && rule->answerSet)
        return false;
    if (scenario_.TakeDrop(command))
        return true;
    const int delay = rule ? rule->delayMs : 0;
    const uint32_t magic = wordOf(unit, 0);
    if (command == 10082) {
        const int slot = static_cast<int32_t>(wordOf(unit, 4));
        std::vector<uint8_t> about(kAboutSize, 0);
        putLe32(&about[0], magic);
        putLe32(&about[4], static_cast<uint32_t>(slot));
        putText(about, 8, 32, panel_.Serial(slot));
        putText(about, 40, 128, "stand-in support");
        putText(about, 168, 64, "SVC-STANDIN");
        putText(about, 232, 64, "0.0-standin");
        putText(about, 296, 64, "fw-standin");
        Queue(EDaemon::Engine, {unit.source}, buildUnit(20082, unit.header.port, unit.header.cookie, about), delay);
        std::fprintf(stderr, "kesta-daemons: engine answers type=20082 board=%d\n", slot);
        return true;
    }
    const uint32_t app = wordOf(unit, 4), slot = wordOf(unit, 8), portset = wordOf(unit, 12);
    const std::string serial = serialOf(unit, 16);
    auto record = [&](bool end) {
        std::vector<uint8_t> r(kModeSize, 0);
        putLe32(&r[0], magic);
        putLe32(&r[4], end ? 1 : 0);
        putLe32(&r[8], app);
        putLe32(&r[12], slot);
        putLe32(&r[16], portset);
        putText(r, 20, 32, serial);
        return r;
    };
    int at = delay, count = 0;
    for (const SPanelMode& m : modes_) {
        if (m.slot != static_cast<int>(slot) || m.portset != static_cast<int>(portset))
            continue;
        std::vector<uint8_t> r = record(false);
        putText(r, 52, 64, m.group);
        putText(r, 116, 128, m.group);
        putText(r, 244, 64, m.name);
        putText(r, 308, 128, m.title);
        putLe32(&r[436], m.dual ? 1 : 0);
        putText(r, 444, 128, "/usr/local/kesta/bin/kesta-ui-app");
        putText(r, 572, 256, "--mode=" + m.name);
        Queue(EDaemon::Engine, {unit.source}, buildUnit(20084, unit.header.port, unit.header.cookie, r), at);
        at += modeGapMs_;
        ++count;
    }
    if (count > 0)
        at += modeEndGapMs_ - modeGapMs_;
    Queue(EDaemon::Engine, {unit.source}, buildUnit(20084, unit.header.port, unit.header.cookie, record(true)), at);
    std::fprintf(stderr, "kesta-daemons: engine answers type=20084 board=%u portset=%u modes=%d\n", slot, portset,
                 count);
    return true;
}

std::string boardCommand(CDaemonCall& call)
{
    CKestaDaemons& d = call.Daemons();
    if (!d.Panel().Attached())
        return noPanel(call);
    int64_t slot, type;
    if (call.Argc() == 2 && readSlot(call.Words()[1], &slot) && call.Words()[2] == "none") {
        d.Panel().ClearBoard(static_cast<int>(slot));
        return call.Ok();
    }
    if (call.Argc() != 3 || !readSlot(call.Words()[1], &slot) || !parseNumber(call.Words()[2], 0, 255, &type) ||
        call.Words()[3].size() > 16)
        return call.Fail("usage: board SLOT TYPE SERIAL | board SLOT none, SLOT 0 to 5, SERIAL at most 16 characters");
    SPanelBoard b;
    b.type = static_cast<int>(type);
    b.serial = call.Words()[3];
    b.portSets = panelPortSetsOf(b.type);
    d.Panel().SetBoard(static_cast<int>(slot), b);
    return call.Ok(std::to_string(b.portSets));
}

std::string portsetCommand(CDaemonCall& call)
{
    CKestaDaemons& d = call.Daemons();
    if (!d.Panel().Attached())
        return noPanel(call);
    int64_t slot, index, app;
    const auto& w = call.Words();
    if (call.Argc() < 3 || !readSlot(w[1], &slot) || !parseNumber(w[2], 0, 3, &index) ||
        !parseNumber(w[3], -1, 7, &app) || call.Argc() % 2 == 0)
        return call.Usage();
    SPanelPortSet s;
    s.app = static_cast<int>(app);
    for (size_t i = 4; i + 1 < w.size(); i += 2) {
        int64_t v = 0;
        if (w[i] == "rate") {
            if (w[i + 1].size() > 16)
                return call.Usage();
            s.rate = w[i + 1];
            continue;
        }
        if (!parseNumber(w[i + 1], 0, 4294967295LL, &v))
            return call.Usage();
        if (w[i] == "status") {
            s.status = static_cast<int>(v & 0xFFFF);
        } else if (w[i] == "start") {
            s.withStart = true;
            s.start = static_cast<uint32_t>(v);
        } else if (w[i] == "elapsed") {
            s.withElapsed = true;
            s.elapsed = static_cast<uint32_t>(v);
        } else {
            return call.Usage();
        }
    }
    d.Panel().SetPortSet(static_cast<int>(slot), static_cast<int>(index), s);
    return call.Ok();
}

std::string panelValidCommand(CDaemonCall& call)
{
    if (!call.Daemons().Panel().Attached())
        return noPanel(call);
    if (call.Argc() != 1 || (call.Words()[1] != "0" && call.Words()[1] != "1"))
        return call.Usage();
    call.Daemons().Panel().SetValid(call.Words()[1] == "1");
    return call.Ok();
}

std::string modeCommand(CDaemonCall& call)
{
    if (!call.Daemons().Panel().Attached())
        return noPanel(call);
    int64_t slot, portset;
    const auto& w = call.Words();
    if (call.Argc() < 4 || !readSlot(w[1], &slot) || !parseNumber(w[2], 0, 3, &portset) || w[3].size() > 63 ||
        w[4].size() > 63)
        return call.Usage();
    SPanelMode m;
    m.slot = static_cast<int>(slot);
    m.portset = static_cast<int>(portset);
    m.group = w[3];
    m.name = w[4];
    size_t i = 5;
    if (i < w.size() && w[i] == "dual") {
        m.dual = true;
        ++i;
    }
    for (; i < w.size(); ++i)
        m.title += (m.title.empty() ? "" : " ") + w[i];
    if (m.title.size() > 127)
        return call.Usage();
    call.Daemons().Modes().push_back(m);
    return call.Ok(std::to_string(call.Daemons().Modes().size()));
}

std::string modeGapCommand(CDaemonCall& call)
{
    int64_t gap, end;
    if (call.Argc() < 1 || call.Argc() > 2 || !parseNumber(call.Words()[1], 0, 60000, &gap))
        return call.Usage();
    end = gap;
    if (call.Argc() == 2 && !parseNumber(call.Words()[2], 0, 60000, &end))
        return call.Usage();
    call.Daemons().SetModeGaps(static_cast<int>(gap), static_cast<int>(end));
    return call.Ok();
}

std::string healthCommand(CDaemonCall& call)
{
    CKestaDaemons& d = call.Daemons();
    if (!d.Panel().Attached())
        return noPanel(call);
    int64_t slot, index;
    if (call.Argc() != 2 || !readSlot(call.Words()[1], &slot) || !parseNumber(call.Words()[2], 0, 3, &index))
        return call.Usage();
    const int s = static_cast<int>(slot), i = static_cast<int>(index);
    return call.Ok(std::to_string(d.Panel().Health(s, i)) + " cause=" + std::to_string(d.Panel().ResetCause(s, i)) +
                   " app=" + std::to_string(d.Panel().AppOf(s, i)));
}

std::string portStatusCommand(CDaemonCall& call)
{
    CKestaDaemons& d = call.Daemons();
    if (!d.Panel().Attached())
        return noPanel(call);
    int64_t slot, index;
    if (call.Argc() != 2 || !readSlot(call.Words()[1], &slot) || !parseNumber(call.Words()[2], 0, 3, &index))
        return call.Usage();
    return call.Ok(std::to_string(d.Panel().Status(static_cast<int>(slot), static_cast<int>(index))));
}

}  // namespace daemonsim

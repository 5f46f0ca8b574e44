/*
 * Turns a command package, a flat byte buffer with fields at fixed offsets, into canned results.
 * answerTo() picks a branch by the command word at byte 8 and appends result units and trace
 * records to an SAnswers, in the order the steps would happen. Every unit starts as zeros from
 * unit(), and phoneUnit() or fillReport() then write their fields into it. getLe() and putLe()
 * handle the multi-byte numbers, so the layout is little-endian on any host. Nothing is kept
 * between calls: the same package and options give the same answer. describe() renders a package
 * as one line of text.
 */
#include "VoipScenario.h"

#include <cstdio>
#include <cstring>

namespace {

// Package offsets.
constexpr int kCmd = 8, kServer = 20, kOrigPort = 76, kTermPort = 80, kJitter = 208, kDuration = 212, kMode = 216,
              kCodec = 220, kPesq = 224, kSetup = 252, kArg0 = 1120, kDevice = 1124;
// Phone setup offsets (from kSetup).
constexpr int kProtocol = 0, kUser = 180, kPeer = 452;
// Unit offsets; the report starts at 12.
constexpr int kType = 4, kStatus = 8, kReport = 12, kIncoming = 472, kMsg = 524, kCallStatus = 576,
              kRegisterStatus = 580;

// The statuses of each test, in order.
const std::vector<int> kCheck = {0, 2, 3, 4, 5, 7, 13};
// The same run as kCheck with a 6 added between 5 and 7.
const std::vector<int> kClient = {0, 2, 3, 4, 5, 6, 7, 13};
// Starts and ends with 1, and has no 0, 4 or 6.
const std::vector<int> kServerStatuses = {1, 2, 3, 5, 7, 13, 1};

// The buffer has the full slot size and is zeroed, so a field that no caller sets reads as 0 or as
// an empty text.
std::vector<uint8_t> unit(int type, int status)
{
    std::vector<uint8_t> u(kResultSlot, 0);
    putLe(u.data(), 4, 1);
    putLe(u.data() + kType, 4, static_cast<uint32_t>(type));
    putLe(u.data() + kStatus, 4, static_cast<uint32_t>(status));
    return u;
}

// The text field runs from 524 to 575, right up to kCallStatus at 576. The bound of 52 cuts a
// message to 51 characters plus its NUL, so a long one can't spill into the statuses.
std::vector<uint8_t> phoneUnit(int type, int registerStatus, int callStatus, const char* message)
{
    std::vector<uint8_t> u = unit(type, 0);
    putLe(u.data() + kRegisterStatus, 4, static_cast<uint32_t>(registerStatus));
    putLe(u.data() + kCallStatus, 4, static_cast<uint32_t>(callStatus));
    std::snprintf(reinterpret_cast<char*>(u.data() + kMsg), 52, "%s", message);
    return u;
}

// A voice report of fixed values: MOS 4.10 / 4.00 upstream, 4.05 / 3.95
// downstream, 1 % loss, over the duration with the codec.
void fillReport(uint8_t* r, int duration, int codec)
{
    // Only the listed offsets are written; the gaps keep what the caller had there. The last byte
    // touched is r[443], which is byte 455 of a unit and so below kIncoming at 472.
    r[0] = 80;
    r[1] = 78;
    putLe(r + 4, 2, 1050);
    putLe(r + 6, 2, 1024);
    r[12] = 81;
    r[13] = 79;
    putLe(r + 108, 4, 2500);
    putLe(r + 112, 4, 9000);
    r[184] = 79;
    r[185] = 77;
    putLe(r + 188, 2, 1037);
    putLe(r + 190, 2, 1011);
    r[212] = 80;
    putLe(r + 216, 2, 512);
    putLe(r + 224, 4, 3);
    r[228] = 78;
    putLe(r + 232, 2, 128);
    putLe(r + 240, 4, 12);
    putLe(r + 244, 2, 256);
    putLe(r + 276, 4, 30);
    putLe(r + 280, 4, 6);
    putLe(r + 304, 4, 2);
    putLe(r + 376, 4, 2970);
    putLe(r + 380, 4, 30);
    putLe(r + 384, 4, 6);
    putLe(r + 392, 2, 1500);
    putLe(r + 396, 2, 4200);
    putLe(r + 436, 4, static_cast<uint32_t>(duration));
    putLe(r + 440, 4, static_cast<uint32_t>(codec));
}

// The header has bytes 4 to 83 and the message 84 to 1283. Longer texts are cut to 79 and 1199
// characters, each with its NUL.
std::vector<uint8_t> trace(const std::string& header, const std::string& message)
{
    std::vector<uint8_t> t(kTraceSlot, 0);
    putLe(t.data(), 4, 1);
    std::snprintf(reinterpret_cast<char*>(t.data() + 4), 80, "%s", header.c_str());
    std::snprintf(reinterpret_cast<char*>(t.data() + 84), 1200, "%s", message.c_str());
    return t;
}

// One unit per status of the list chosen by mode: 3 takes kCheck, 2 kServerStatuses, any other
// value kClient.
void testAnswers(const uint8_t* p, SAnswers* a)
{
    const int mode = static_cast<int>(getLe(p + kMode, 4));
    const bool partner = getLe(p + kPesq, 4) != 0;
    const int duration = static_cast<int>(getLe(p + kDuration, 4));
    const int codec = static_cast<int>(getLe(p + kCodec, 4));
    const std::vector<int>& statuses = mode == 3 ? kCheck : mode == 2 ? kServerStatuses : kClient;
    for (int status : statuses) {
        std::vector<uint8_t> u = unit(0, status);
        uint8_t* report = u.data() + kReport;
        // The other statuses go out with an all-zero report.
        if (status == 5 || status == 7) {
            // A duration of 0, or one that is negative as an int, is reported as 60.
            fillReport(report, duration > 0 ? duration : 60, codec);
            // Must follow fillReport(), which puts 2500 and 9000 at 108 and 112. With a partner
            // those become 0 at status 5 and 3655 and 3721 at status 7; without one they stay.
            if (partner) {
                // The partner's PESQ scores in 1/1000: upstream at 5, the loop's at 7.
                putLe(report + 100, 4, status == 5 ? 3812 : 0);
                putLe(report + 104, 4, status == 5 ? 3904 : 0);
                putLe(report + 108, 4, status == 7 ? 3655 : 0);
                putLe(report + 112, 4, status == 7 ? 3721 : 0);
            }
        }
        a->units.push_back(u);
    }
}

}  // namespace

// Goes from the highest byte down: 34 12 with width 2 gives 0x12, then 0x1234. The address needs
// no alignment.
uint32_t getLe(const uint8_t* at, int width)
{
    uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | at[i];
    return v;
}

// A width below 4 drops the upper bytes of the value. It must not exceed 4, as shifting a uint32_t
// by 32 is undefined.
void putLe(uint8_t* at, int width, uint32_t value)
{
    for (int i = 0; i < width; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Stops at the first NUL or, in a field filled to the brim, after width bytes, so the field needs
// no terminator.
std::string textAt(const uint8_t* at, int width)
{
    const void* end = std::memchr(at, 0, static_cast<size_t>(width));
    const size_t length = end ? static_cast<size_t>(static_cast<const uint8_t*>(end) - at) : static_cast<size_t>(width);
    return std::string(reinterpret_cast<const char*>(at), length);
}

// The package must be readable up to byte 831, the end of the peer text (252 + 452 + 128). A
// command without a case yields no units and no traces.
SAnswers answerTo(const uint8_t* p, const SScenarioOptions& options)
{
    SAnswers a;
    const uint8_t* setup = p + kSetup;
    switch (getLe(p + kCmd, 4)) {
    case 1: testAnswers(p, &a); break;
    case 3: a.units.push_back(unit(0, 12)); break;
    case 6:
    case 18:
        // Two units show the register status moving from 1 to 2; the later phone units of commands
        // 7, 8 and 12 carry on with 2.
        a.units.push_back(phoneUnit(2, 1, 0, ""));
        a.units.push_back(phoneUnit(2, 2, 0, "200 OK"));
        a.traces.push_back(trace("REGISTER " + textAt(setup + kUser, 40), "REGISTER\r\n"));
        if (!options.incomingCaller.empty()) {
            // Comes after the units that report the registration. The caller's text fills 472 to
            // 523 and is cut at 51 characters, short of kMsg at 524.
            std::vector<uint8_t> u = unit(4, 0);
            std::snprintf(reinterpret_cast<char*>(u.data() + kIncoming), 52, "%s", options.incomingCaller.c_str());
            a.units.push_back(u);
        }
        break;
    case 7: {
        a.units.push_back(phoneUnit(3, 2, 1, ""));
        a.units.push_back(phoneUnit(3, 2, 6, "200 OK"));
        std::vector<uint8_t> voice = unit(1, 0);
        // The codec comes from the phone setup (package byte 684), not from kCodec, which serves
        // the tests of command 1; the duration is fixed at 60.
        fillReport(voice.data() + kReport, 60, static_cast<int>(getLe(setup + 432, 4)));
        a.units.push_back(voice);
        a.traces.push_back(trace("INVITE " + textAt(setup + kPeer, 128), "INVITE\r\n"));
        break;
    }
    case 8:
        a.units.push_back(phoneUnit(3, 2, 8, "BYE"));
        a.traces.push_back(trace("BYE", "BYE\r\n"));
        break;
    // Repeats the call status 6 that command 7 ended on, without text, voice report or trace.
    case 12: a.units.push_back(phoneUnit(3, 2, 6, "")); break;
    case 11:
    case 17: a.units.push_back(phoneUnit(5, 0, 0, "")); break;
    // Only the unit type tells the outcome, 7 for a failure and 6 otherwise; the status is 0 in
    // both.
    case 14: a.units.push_back(unit(options.headsetFails ? 7 : 6, 0)); break;
    default: break;
    }
    return a;
}

// Reads up to byte 1139, the end of the device text, so it needs a longer package than answerTo().
std::string describe(int slot, const uint8_t* p)
{
    char line[512];
    const int cmd = static_cast<int>(getLe(p + kCmd, 4));
    // n is where the second part is appended. Three ints of at most 11 characters keep it under
    // 50, so sizeof line - n stays positive.
    int n = std::snprintf(line, sizeof line, "slot=%d cmd=%d port=%d", slot, cmd, static_cast<int>(getLe(p + 4, 4)));
    if (cmd == 1) {
        std::snprintf(line + n, sizeof line - n,
                      " mode=%d pesq=%d duration=%d jitter=%d codec=%d orig=%d term=%d server=%s device=%s",
                      static_cast<int>(getLe(p + kMode, 4)), static_cast<int>(getLe(p + kPesq, 4)),
                      static_cast<int>(getLe(p + kDuration, 4)), static_cast<int>(getLe(p + kJitter, 4)),
                      static_cast<int>(getLe(p + kCodec, 4)), static_cast<int>(getLe(p + kOrigPort, 4)),
                      static_cast<int>(getLe(p + kTermPort, 4)), textAt(p + kServer, 56).c_str(),
                      textAt(p + kDevice, 16).c_str());
    } else if (getLe(p + 248, 4) == 2) {
        // The word at 248, just ahead of the setup, has to be 2 for the phone fields to be shown.
        const uint8_t* s = p + kSetup;
        std::snprintf(line + n, sizeof line - n, " protocol=%d user=%s peer=%s",
                      static_cast<int>(getLe(s + kProtocol, 4)), textAt(s + kUser, 40).c_str(),
                      textAt(s + kPeer, 128).c_str());
    } else {
        // Prints two neighbouring single bytes, 1120 and 1121, as numbers.
        std::snprintf(line + n, sizeof line - n, " arg0=%d arg1=%d", p[kArg0], p[kArg0 + 1]);
    }
    return line;
}

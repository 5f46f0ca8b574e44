/*
 * Carries, once a tick, what one area set transmits to the set that the loop mode pairs with it.
 * Tick reduces both ends' registers to a CLine, then Apply runs the table rows in order: it tests
 * whether a row holds, transforms its source bytes and hands them to Put, which writes the read
 * plane or a receiver memory. Written, SerialLoaded and MarkerSent collect between ticks what the
 * write plane alone would lose. Each receiving set has its own row state, with the last bytes put
 * and the carried fractions, and SetMode invalidates it.
 */
#include "platform/usb-server/LoopModel.h"

#include "platform/usb-server/ApsMemory.h"
#include "platform/usb-server/CellRegisters.h"
#include "platform/usb-server/Ds1Receiver.h"
#include "platform/usb-server/E1TsMemory.h"
#include "platform/usb-server/ErrorGenerators.h"
#include "platform/usb-server/FeacSender.h"
#include "platform/usb-server/ModuleRegisters.h"
#include "platform/usb-server/OtnMemories.h"
#include "platform/usb-server/SectionCaptures.h"
#include "platform/usb-server/SequencerModel.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace usbsim {

namespace {

// What the drivers write that says which line goes out and which one the
// receiver takes (write plane, area offsets).
constexpr uint16_t kTxClockSetup = 0x000;  // PllRefSel, bits 0-1: 0 the DDS
constexpr uint16_t kTxInterface = 0x001;   // TxUnBalEn, bit 6
constexpr uint16_t kTxOptical = 0x002;     // Oc48TxOptPwr bit 1 (0 powers), SfpTxDisable bit 3
constexpr uint16_t kTxMode = 0x101;        // TxOtn bit 0, TxSdhMode bits 4-6
constexpr uint16_t kRxMode = 0x001;        // RxOtu1En bit 0, RxSdhMode bits 4-6
constexpr uint16_t kTxPdhMode = 0x100;     // TxPdhMode bits 0-3
constexpr uint16_t kRxPdhMode = 0x000;     // RxPdhMode bits 0-3
constexpr uint8_t kPdhModeMask = 0x0F;
constexpr uint8_t kUnbalancedOn = 0x40;
constexpr uint8_t kBalancedOn = 0x20;
constexpr uint8_t kRxBalancedOn = 0x01;  // RxBalEn, the receiver's balanced input
constexpr uint8_t kLaserOff = 0x0A;
constexpr uint8_t kRefSelMask = 0x03;
constexpr uint8_t kRefSelDds = 0;
constexpr uint8_t kOtuLine = 7;

// The DDS: serial register 2, 16-bit words; a frequency word's low 14 bits
// come first, then its high 14, tagged by the register they load.
constexpr uint8_t kDdsRegister = 2;
constexpr uint32_t kDdsFreq0 = 0x8000;
constexpr uint32_t kDdsFreq1 = 0x4000;
constexpr uint32_t kDdsTagMask = 0xC000;
constexpr uint32_t kDdsHalfMask = 0x3FFF;
constexpr double kDdsNominal = 33554432.0;  // 2^25: no offset

// Figures given per second are divided by this, so Tick has to be called ten times a second for
// the counters to run at their rates.
constexpr double kTicksPerSecond = 10.0;
constexpr uint32_t kActionCounterMask = 0x3FF;
// The largest positive 24-bit two's complement number, so the negated peak fits in three bytes as
// well.
constexpr uint32_t kPeakMax = 0x7FFFFF;
constexpr uint32_t kDetectorMax = 0xFFFF;

// The 5 V chain (serial register 4): the input attenuator switched out
// (SignalAttOff, bit 4) and the ADC amplifier (AdcAmpOn, bits 6-7, 1 on).
constexpr uint8_t kChainRegister = 4;
constexpr uint32_t kAttenuatorOut = 1u << 4;
constexpr int kAdcAmpShift = 6;
constexpr uint32_t kAdcAmpOn = 1;

// The SFP image: the receive power monitor and the five coefficients.
constexpr uint16_t kSfpImage = 0xE00;
constexpr size_t kSfpR1 = 16;  // R4 at 4, R3 8, R2 12, R1 16, R0 20

// Code 0 is neither optical nor electrical: it leaves the line to the PDH mode.
bool optical(uint8_t code)
{
    return code == 2 || code >= 4;
}

bool electrical(uint8_t code)
{
    return code == 1 || code == 3;
}

// The PDH mode's top rate, the one on the line: 1.5, 2, 8, 34, 45 or 140 Mbit/s.
int pdhTop(uint8_t mode)
{
    // Used only to compare two ends, so 1 can stand for 1.5. Modes 3 and 6 both give 8 and so
    // share a line rate; a mode past the table gives -1.
    static const int kTop[] = {0, 1, 2, 8, 34, 45, 8, 34, 34, 45, 140};
    return mode < sizeof kTop / sizeof kTop[0] ? kTop[mode] : -1;
}

// The structure bytes: the AU-3 bit and the bulk container.
constexpr uint8_t kAu3Bit = 0x80;
constexpr uint8_t kBulkMask = 0x70;
constexpr uint8_t kVc11 = 1, kVc12 = 2, kVc3 = 3;

// The container an end's structure byte puts on an SDH line: the bulk
// one (1 VC-11, 2 VC-12, 3 VC-3, 4 VC-4, 5 VC-4-4c, 6 VC-4-16c) or the one
// its PDH mode maps into; 0 none.
uint8_t containerOf(uint8_t mode)
{
    // The bulk field wins over the PDH mode. Mode 0x25 has bulk 2 and gives VC-12, although its
    // PDH mode 5 alone would map into VC-3.
    const uint8_t bulk = (mode & kBulkMask) >> 4;
    if (bulk != 0)
        return bulk <= 6 ? bulk : 0;
    static const uint8_t kMapped[] = {0, kVc11, kVc12, 0, kVc3, kVc3, 0, kVc3, kVc3, kVc3, 4};
    const uint8_t pdh = mode & 0x0F;
    return pdh < sizeof kMapped ? kMapped[pdh] : 0;
}

// Whether an end's structure has the path (LoopModel.h).
bool hasPath(uint32_t path, uint8_t mode)
{
    const bool au3 = (mode & kAu3Bit) != 0;
    const uint8_t container = containerOf(mode);
    // The path is a single bit, not a set; callers walk a mask bit by bit. A VC-3 container in an
    // AU-3 structure has the VC-3 path but no TU-3, while in an AU-4 structure it has both.
    switch (path) {
    case kPathVc4: return !au3;
    case kPathVc3: return au3 || container == kVc3;
    case kPathTu3: return !au3 && container == kVc3;
    case kPathTu12: return container == kVc12;
    case kPathTu11: return container == kVc11;
    case kPathTug: return container == kVc12 || container == kVc11;
    case kPathPayload: return true;  // its container, or none
    default: return false;
    }
}

// The tributary of its AU that an end's channel registers pick (write
// plane): the TU-12 of a VC-4 (the receiver's number at 0x600, the
// transmitter's at 0x709 seven on), the TU-12 or TU-11 of a VC-3 (0x802,
// and the transmitter's bits 3-7 of 0x90A) or the TU-3 of a VC-4 (0x600,
// and bits 0-1 of 0x70D); -1 where the structure has none.
int tributaryOf(const uint8_t* written, int set, bool receiver, uint8_t mode, uint8_t lineCode)
{
    const auto reg = [&](uint16_t at) {
        return static_cast<int>(written[receiver ? receiveAddress(set, at) : transmitAddress(set, at)]);
    };
    const bool inVc3 = (mode & kAu3Bit) != 0 || lineCode == 1 || lineCode == 2;  // STM-0: one AU-3
    const uint8_t container = containerOf(mode);
    // Tested before the plain VC-12 case, because a VC-12 inside a VC-3 is numbered in other
    // registers than one inside a VC-4.
    if (container == kVc11 || (container == kVc12 && inVc3))
        return receiver ? reg(0x802) : reg(0x90A) >> 3;
    // A transmitter register of 10 is tributary 3. A value below 7 comes out negative, which
    // LineOf takes as no known tributary.
    if (container == kVc12)
        return receiver ? reg(0x600) & 0x7F : reg(0x709) - 7;
    if (container == kVc3 && !inVc3)
        return receiver ? reg(0x600) & 0x7F : reg(0x70D) & 0x03;
    return -1;
}

// The bytes an unused tributary's rows read (none is longer).
constexpr std::array<uint8_t, 256> kUnequipped{};

// The paths of a tributary that the receiver takes but the transmitter
// leaves unused: an unequipped container (G.707), every byte 0.
uint32_t unusedPaths(uint8_t container)
{
    // A container outside these three has no sibling tributaries here, so no path of it can be
    // marked unused.
    switch (container) {
    case kVc11: return kPathTu11;
    case kVc12: return kPathTu12;
    case kVc3: return kPathTu3 | kPathVc3;
    default: return 0;
    }
}

// The paths whose errors an error row's generator source (Argument's top
// byte) inserts: a TU-3's VC-3 (11), a VC-12 (13), a VC-11 (15).
uint32_t errorPaths(const CLoopRow& row)
{
    switch (row.argument >> 24) {
    case 11: return kPathVc3;
    case 13: return kPathTu12;
    case 15: return kPathTu11;
    default: return 0;
    }
}

// Moves the masked bits down to bit 0, so fields at different positions on the two ends can be
// compared: byte 0x5A under mask 0x70 gives 0x50, then 5. The early return for an empty mask is
// needed, since the loop waits for a set bit to reach bit 0.
uint8_t field(uint8_t byte, uint8_t mask)
{
    if (mask == 0)
        return 0;
    byte &= mask;
    while ((mask & 1) == 0) {
        mask >>= 1;
        byte >>= 1;
    }
    return byte;
}

// The transmit bytes whose set bits a sensor row senses.
const std::bitset<0x10000>& sensedAddresses()
{
    // Built once, on first use, from the row table. It has one bit for each 16-bit address, so
    // Written can rule out an ordinary write with a single lookup instead of a walk through the
    // rows.
    static const std::bitset<0x10000> addresses = [] {
        std::bitset<0x10000> at;
        for (const CLoopRow& row : CLoopModel::Rows()) {
            if (row.target == ELoopTarget::Sensor && row.match == ELoopMatch::Set)
                for (int tx = 0; tx < 2; ++tx)
                    at.set(transmitAddress(tx, row.txAt));
        }
        return at;
    }();
    return addresses;
}

// The row list is a series of macro calls, included once for each table below; each time one kind
// of call expands to an initializer and the other kinds to nothing. The tables keep the order of
// the list. A new kind of call in the list needs a definition in each of these blocks.
#define LOOP_MEMORY(Name, AddressRegister, AddressBytes, DataRegister, Size)
#define LOOP_RX_MEMORY(Name, AddressRegister, AddressBytes, DataRegister, Size)
#define LOOP_COMPUTED(Memory, Offset, Count)
#define LOOP_ROW_IF(Source, From, Target, To, Count, Transform, Argument, When, Lines, TxAt, TxMask, RxAt, RxMask, \
                    Match)                                                                                         \
    {ELoopSource::Source,                                                                                          \
     From,                                                                                                         \
     ELoopTarget::Target,                                                                                          \
     To,                                                                                                           \
     Count,                                                                                                        \
     ELoopTransform::Transform,                                                                                    \
     Argument,                                                                                                     \
     ELoopWhen::When,                                                                                              \
     static_cast<uint32_t>(Lines),                                                                                 \
     TxAt,                                                                                                         \
     TxMask,                                                                                                       \
     RxAt,                                                                                                         \
     RxMask,                                                                                                       \
     ELoopMatch::Match},
// A row without a condition is a conditional row whose match is Any; Matches returns before it
// looks at the zeroed offsets and masks.
#define LOOP_ROW(Source, From, Target, To, Count, Transform, Argument, When, Lines) \
    LOOP_ROW_IF(Source, From, Target, To, Count, Transform, Argument, When, Lines, 0, 0, 0, 0, Any)
const std::vector<CLoopRow> kRows = {
#include "platform/usb-server/LoopRows.def"
};

// The same list again, now keeping the transmitter's memories. Their order here has to agree with
// the order of the ELoopSource enumerators, because memoryIndex turns one into the other by
// arithmetic alone.
#define LOOP_MEMORY(Name, AddressRegister, AddressBytes, DataRegister, Size) \
    {#Name, AddressRegister, AddressBytes, DataRegister, Size},
#define LOOP_RX_MEMORY(Name, AddressRegister, AddressBytes, DataRegister, Size)
#define LOOP_COMPUTED(Memory, Offset, Count)
#define LOOP_ROW(Source, From, Target, To, Count, Transform, Argument, When, Lines)
#define LOOP_ROW_IF(Source, From, Target, To, Count, Transform, Argument, When, Lines, TxAt, TxMask, RxAt, RxMask, \
                    Match)
const std::vector<CLoopMemory> kMemories = {
#include "platform/usb-server/LoopRows.def"
};

// The receiver's memories go into a table of their own. No row uses them as a source; they are
// kept so that a pattern the analyser expects can be compared with the one sent.
#define LOOP_MEMORY(Name, AddressRegister, AddressBytes, DataRegister, Size)
#define LOOP_RX_MEMORY(Name, AddressRegister, AddressBytes, DataRegister, Size) \
    {#Name, AddressRegister, AddressBytes, DataRegister, Size},
#define LOOP_COMPUTED(Memory, Offset, Count)
#define LOOP_ROW(Source, From, Target, To, Count, Transform, Argument, When, Lines)
#define LOOP_ROW_IF(Source, From, Target, To, Count, Transform, Argument, When, Lines, TxAt, TxMask, RxAt, RxMask, \
                    Match)
const std::vector<CLoopMemory> kRxMemories = {
#include "platform/usb-server/LoopRows.def"
};

// A range of bytes in a transmitter memory that does not go out as written: Written stores 0 there
// whatever the value. The range is offset up to, but not including, offset + count.
struct CComputed {
    ELoopSource memory;
    uint16_t offset;
    uint16_t count;
};
#define LOOP_MEMORY(Name, AddressRegister, AddressBytes, DataRegister, Size)
#define LOOP_RX_MEMORY(Name, AddressRegister, AddressBytes, DataRegister, Size)
#define LOOP_COMPUTED(Memory, Offset, Count) {ELoopSource::Memory, Offset, Count},
#define LOOP_ROW(Source, From, Target, To, Count, Transform, Argument, When, Lines)
#define LOOP_ROW_IF(Source, From, Target, To, Count, Transform, Argument, When, Lines, TxAt, TxMask, RxAt, RxMask, \
                    Match)
const CComputed kComputed[] = {
#include "platform/usb-server/LoopRows.def"
};

// One contribution to the number of pattern bits a second that PatternBits adds up for an error
// source. Several entries may share a source, and their rates are summed.
struct CPayload {
    uint8_t source;
    // The register whose cells first to first + count - 1 each add the rate when on. With a count
    // of 0 the register is not looked at and the rate is added once.
    uint16_t cells;
    uint8_t first;
    uint8_t count;
    // The transmit byte that chooses between the two rates: set when a bit under mask is on, else
    // clear. A mask of 0 gives the clear rate whatever the byte holds.
    uint16_t at;
    uint8_t mask;
    uint32_t set;
    uint32_t clear;
};
#define LOOP_PAYLOAD(Source, Cells, First, Count, At, Mask, Set, Clear) \
    {Source, Cells, First, Count, At, Mask, Set, Clear},
const CPayload kPayloads[] = {
#include "platform/usb-server/LoopPayloads.def"
};

// The main pattern generator's and analyser's control bits (byte 2 from
// their base) and pattern memory (data and 16-bit length - 1 registers).
constexpr uint8_t kPattInversion = 0x01;
// The transmitter and the analyser keep the same choices at different bits, so the two control
// bytes cannot be compared as a whole; only the inversion bit is shared.
constexpr uint8_t kTxPattQrss = 0x08;
constexpr uint8_t kTxPattMemory = 0x10;
constexpr uint8_t kRxPattQrss = 0x04;
constexpr uint8_t kRxPattMemory = 0x08;
constexpr uint16_t kTxPattMemoryData = 7;
constexpr uint16_t kTxPattMemoryLength = 8;
constexpr uint16_t kRxPattMemoryData = 0x10;
constexpr uint16_t kRxPattMemoryLength = 0x11;

// What a level detector reads for one kind of line and input. DetectorCounts takes the first entry
// that fits, so a more specific entry has to stand before a general one.
struct CLevel {
    uint16_t detector;
    uint32_t lines;
    ELoopInput input;
    double volts;
    // Volts divided by this gives the raw counts; gain1 then applies with the attenuator switched
    // out and gain2 with the ADC amplifier on, multiplied together when both are.
    double voltsPerCount;
    double gain1;
    double gain2;
};
#define LOOP_LEVEL(Detector, Lines, Input, Volts, VoltsPerCount, Gain1, Gain2) \
    {Detector, static_cast<uint32_t>(Lines), ELoopInput::Input, Volts, VoltsPerCount, Gain1, Gain2},
#define LOOP_JITTER(Name, WordsPerUi, WordOffset, CountsPerUi, Noise1, Noise2)
const CLevel kLevels[] = {
#include "platform/usb-server/LoopLine.def"
};

// The scale of one jitter measurement: wordsPerUi and wordOffset undo the generator's setting to
// get unit intervals, and countsPerUi turns those into the receiver's peak counts. The noise is in
// unit intervals too, as it is added before scaling.
struct CJitter {
    double wordsPerUi;
    double wordOffset;
    double countsPerUi;
    std::array<double, 2> noise;  // by filter band
};
#define LOOP_LEVEL(Detector, Lines, Input, Volts, VoltsPerCount, Gain1, Gain2)
#define LOOP_JITTER(Name, WordsPerUi, WordOffset, CountsPerUi, Noise1, Noise2) \
    {WordsPerUi, WordOffset, CountsPerUi, {{Noise1, Noise2}}},
const CJitter kJitters[] = {
#include "platform/usb-server/LoopLine.def"
};

// The memories' enumerators count from 1, in the order of kMemories. Written is no memory and must
// be sorted out before the call, as Apply does; otherwise the unsigned subtraction would wrap.
size_t memoryIndex(ELoopSource source)
{
    return static_cast<size_t>(source) - 1;
}

// A pattern analyser counts, beside the bit errors of its pattern, the
// errored blocks of 1000 of its bits (receive offsets). The byte analyser's
// blocks count on the lines with a block count (none over OTU-1).
struct CAnalyserBlocks {
    uint16_t bits;
    uint16_t blocks;  // 16 bits, wrapping
    bool notOverOtu;
};
constexpr CAnalyserBlocks kAnalyserBlocks[] = {
    {0xD08, 0xD0C, false},  // main analyser
    {0xB01, 0xB06, true},   // byte analyser
};
constexpr double kBlockBits = 1000.0;

// Null means that the counter belongs to no pattern analyser, and CountBlocks then leaves the
// block counters alone.
const CAnalyserBlocks* analyserAt(uint16_t bitCounter)
{
    for (const CAnalyserBlocks& a : kAnalyserBlocks) {
        if (a.bits == bitCounter)
            return &a;
    }
    return nullptr;
}

// The blocks a burst of errors spaced spacing bits apart errs: one each
// while they lie a block or more apart, else the blocks they span.
double burstBlocks(double errors, double spacing)
{
    // Five errors 400 bits apart span 4 * 400 + 1 = 1601 bits and so err 2 blocks, while three
    // errors 2000 bits apart err 3. The burst is taken to begin at the start of a block. An
    // infinite spacing also ends here, before it could reach the multiplication.
    if (errors <= 0 || spacing >= kBlockBits)
        return errors;
    return std::ceil(((errors - 1) * spacing + 1) / kBlockBits);
}

}  // namespace

// What a receiving set sees of its transmitter during one tick, worked out once by LineOf and
// shared by the rows. A default-made one stands for a pulled cable: no light, no signal and no
// line code.
struct CLoopModel::CLine {
    bool light = false;       // light leaves the optical output
    bool electrical = false;  // a signal reaches the electrical input the receiver takes
    bool signal = false;      // a signal reaches the input the receiver is set to
    uint8_t txLine = 0;
    uint8_t rxLine = 0;
    uint8_t txPdh = 0;  // the PDH modes of both ends
    uint8_t rxPdh = 0;
    uint8_t txMode = 0;  // both ends' structure bytes (transmit 0x100, receive 0x000)
    uint8_t rxMode = 0;
    // The paths of the tributary the receiver takes where the transmitter
    // fills another one of the same structure: their rows see the bytes of
    // an unequipped container, and the payload does not arrive.
    uint32_t unused = 0;

    // Both ends must be set to the same SDH rate; two OTU ends or two PDH ends are not SDH, and so
    // skip the path checks.
    bool Sdh() const { return txLine == rxLine && txLine != 0 && txLine != kOtuLine; }

    // Whether both ends take the path: the receiver's detectors find the
    // transmitter's bytes there.
    bool Agrees(uint32_t path) const
    {
        // The payload asks for more than the other paths. With 0x20 sent (bulk VC-12) and 0x02
        // taken (PDH mode 2, mapped into VC-12) the TU-12 path agrees, as both have it, but the
        // payload does not, because the bulk bits differ.
        if (!hasPath(path, txMode) || !hasPath(path, rxMode))
            return false;
        const bool sameAu = ((txMode ^ rxMode) & kAu3Bit) == 0;
        if (path == kPathPayload)
            return sameAu && ((txMode ^ rxMode) & kBulkMask) == 0 && containerOf(txMode) == containerOf(rxMode) &&
                   unused == 0;
        return sameAu;
    }

    bool AllAgree(uint32_t lines) const
    {
        // Walks the path bits from the lowest to the highest, which relies on them being adjacent
        // single bits. A row that names no path agrees at once.
        for (uint32_t path = kPathVc4; path <= kPathPayload; path <<= 1) {
            if ((lines & path) != 0 && !Agrees(path))
                return false;
        }
        return true;
    }

    // Bit n of lines stands for line code n, and further bits name paths and PDH modes. A set line
    // bit is enough once the paths agree; without it the row can still apply through the PDH
    // signal, when both modes are named by the row and have the same top rate.
    bool Carries(uint32_t lines) const
    {
        if (txLine != rxLine)
            return false;
        if (Sdh() && !AllAgree(lines))
            return false;
        if (lines >> rxLine & 1)
            return true;
        // A mapped PDH signal travels in its container.
        if (Sdh() && !Agrees(kPathPayload))
            return false;
        return pdhTop(txPdh) == pdhTop(rxPdh) && (lines & pdhMode(txPdh)) != 0 && (lines & pdhMode(rxPdh)) != 0;
    }

    // The receiver is set to look for a path that the arriving frame has in another form or not at
    // all. The signal and the SDH rate must be right and the receiver's own structure must have
    // the row's paths; a row without paths is never astray.
    bool Astray(uint32_t lines) const
    {
        const uint32_t paths = lines & kPaths;
        if (!signal || !Sdh() || (lines >> rxLine & 1) == 0 || paths == 0)
            return false;
        for (uint32_t path = kPathVc4; path <= kPathPayload; path <<= 1) {
            if ((paths & path) != 0 && !hasPath(path, rxMode))
                return false;
        }
        return !AllAgree(paths);
    }

    bool Holds(ELoopWhen when, uint32_t lines, bool matched) const
    {
        // The match is part of being framed, so a Lost row also holds when only its match fails.
        // Unlocked passes over the match for the astray half alone.
        const bool framed = signal && Carries(lines) && matched;
        switch (when) {
        case ELoopWhen::Framed: return framed;
        case ELoopWhen::Lost: return !framed;
        case ELoopWhen::NoSignal: return !signal;
        case ELoopWhen::NoLight: return !light;
        case ELoopWhen::Light: return light;
        case ELoopWhen::Electrical: return electrical;
        case ELoopWhen::Astray: return Astray(lines) && matched;
        case ELoopWhen::Unlocked: return framed || Astray(lines);
        }
        return false;
    }
};

bool parseLoopMode(const std::vector<std::string>& words, CLoopMode* mode)
{
    CLoopMode m;
    // The branch is empty on purpose: off is the mode as default-made. On unknown words the
    // caller's mode stays untouched, since it is assigned only at the end.
    if (words.size() == 1 && words[0] == "off") {
    } else if (words.size() == 1 && words[0] == "on") {
        m.from = {{0, 1}};
    } else if (words.size() == 2 && words[0] == "on" && (words[1] == "0" || words[1] == "1")) {
        const int set = words[1] == "1";
        m.from[set] = static_cast<int8_t>(set);
    } else if (words.size() == 1 && words[0] == "cross") {
        m.from = {{1, 0}};
    } else {
        return false;
    }
    *mode = m;
    return true;
}

std::string describeLoopMode(const CLoopMode& mode)
{
    // The pairs come before the single ends: a mode of 0 and 1 would otherwise be described as
    // \"on 0\". Words printed here can be parsed again by parseLoopMode.
    if (mode.from[0] == 1 && mode.from[1] == 0)
        return "cross";
    if (mode.from[0] == 0 && mode.from[1] == 1)
        return "on";
    if (mode.from[0] == 0)
        return "on 0";
    if (mode.from[1] == 1)
        return "on 1";
    return "off";
}

CLoopModel::CLoopModel() : scratch_(16, 0)
{
    // Sizes the memories of both sets up front, each full of zeros. Written checks an index
    // against the table's size only, so the vectors have to be exactly as long as the table says.
    for (auto& set : memories_) {
        for (const CLoopMemory& m : kMemories)
            set.emplace_back(m.size, 0);
    }
    for (auto& set : rxMemories_) {
        for (const CLoopMemory& m : kRxMemories)
            set.emplace_back(m.size, 0);
    }
    // One state for each row and receiving set, found by the row's index. A Timeslots row later
    // stretches its last bytes to twice the count.
    for (auto& set : state_) {
        set.resize(kRows.size());
        for (size_t k = 0; k < kRows.size(); ++k)
            set[k].last.assign(kRows[k].count, 0);
    }
}

const std::vector<CLoopRow>& CLoopModel::Rows()
{
    return kRows;
}

const std::vector<CLoopMemory>& CLoopModel::Memories()
{
    return kMemories;
}

void CLoopModel::SetMode(const CLoopMode& mode)
{
    // Remembers which receivers have lost their cable, so that the next Tick can run their rows
    // once with nothing arriving. It must compare with the old mode before that is replaced. A
    // receiver still waiting stays marked through a second change to off, and plugging it in again
    // drops the mark.
    for (size_t rx = 0; rx < pulled_.size(); ++rx)
        pulled_[rx] = mode.from[rx] < 0 && (pulled_[rx] || mode_.from[rx] >= 0);
    mode_ = mode;
    for (auto& set : state_) {
        for (CRowState& s : set) {
            // Makes the next tick put its bytes again even if they equal the last ones, and drops
            // part counts, undelivered markers and burst remainders of the former connection.
            s.valid = false;
            s.fraction = 0;
            s.blockFraction = 0;
            s.marker = false;
            s.pending = 0;
        }
    }
}

void CLoopModel::Written(uint16_t address, uint8_t value, const uint8_t* writePlane)
{
    // A bit set and cleared again between two ticks is gone from the write plane by the time Tick
    // looks. Gathering the bits that were set lets a sensor row still notice it.
    if (value != 0 && sensedAddresses()[address])
        setSinceTick_[address] |= value;
    // Bit 15 is the set, bit 14 the receive side and the rest the offset: 0xC001 is receive offset
    // 1 of set 1.
    const bool receive = (address & 0x4000) != 0;
    const int set = address >> 15;
    const uint16_t offset = static_cast<uint16_t>(address & 0x3FFF);
    const std::vector<CLoopMemory>& memories = receive ? kRxMemories : kMemories;
    for (size_t m = 0; m < memories.size(); ++m) {
        const CLoopMemory& memory = memories[m];
        if (offset != memory.dataRegister)
            continue;
        const uint16_t at =
            receive ? receiveAddress(set, memory.addressRegister) : transmitAddress(set, memory.addressRegister);
        // The index is taken from the write plane as it stands, so the memory's address register
        // has to be written before its data register. Nothing advances the index here.
        uint32_t index = writePlane[at];
        if (memory.addressBytes == 2)
            index |= static_cast<uint32_t>(writePlane[static_cast<uint16_t>(at + 1)]) << 8;
        // An index past the end is dropped, not wrapped, and leaves the memory as it was.
        if (index >= memory.size)
            return;
        if (receive) {
            rxMemories_[set][m][index] = value;
            return;
        }
        // Bytes that the transmitter computes itself are stored as 0, so the loop does not carry a
        // value that would not appear on the line.
        for (const CComputed& c : kComputed) {
            if (memoryIndex(c.memory) == m && index >= c.offset && index < static_cast<uint32_t>(c.offset + c.count))
                value = 0;
        }
        memories_[set][m][index] = value;
        return;
    }
}

// Finds a memory by the offset of its data register, the one thing a pattern row knows about it.
// The result is null if no memory on that side has that register, and the pattern checks then
// count as a mismatch.
const std::vector<uint8_t>* CLoopModel::MemoryAt(bool receive, int set, uint16_t offset) const
{
    const std::vector<CLoopMemory>& memories = receive ? kRxMemories : kMemories;
    for (size_t m = 0; m < memories.size(); ++m) {
        if (memories[m].dataRegister == offset)
            return receive ? &rxMemories_[set][m] : &memories_[set][m];
    }
    return nullptr;
}

void CLoopModel::SerialLoaded(int set, uint8_t reg, uint32_t value)
{
    if (set < 0 || set > 1)
        return;
    if (reg == kChainRegister)
        chain_[set] = value;
    if (reg != kDdsRegister)
        return;
    CDds& d = dds_[set];
    const uint32_t tag = value & kDdsTagMask;
    // A control word between two halves cancels the half already held, so the next frequency load
    // is read as a low half again.
    if (tag != kDdsFreq0 && tag != kDdsFreq1) {
        d.pending = {};  // a control word
        return;
    }
    const size_t r = tag == kDdsFreq1;
    const uint16_t half = static_cast<uint16_t>(value & kDdsHalfMask);
    // The first load of a register is its low half and the second its high half. Loads 0x8000 and
    // 0x8800 carry 0 and 0x0800, and 0x0800 << 14 is 2^25, the nominal word. The two registers
    // keep separate halves but share the result, so the last one completed counts.
    if (!d.pending[r]) {
        d.low[r] = half;
        d.pending[r] = true;
        return;
    }
    d.pending[r] = false;
    d.word = d.low[r] | static_cast<uint32_t>(half) << 14;
    d.known = true;
}

uint16_t CLoopModel::MarkerFlag(const CLoopRow& row, int rx)
{
    // The flag is the last byte of a marker row, after the tick bytes. The count must not be 0, or
    // the offset would fall before the row; both callers test that first.
    const uint16_t offset = static_cast<uint16_t>(row.to + row.count - 1);
    return row.target == ELoopTarget::Board ? transmitAddress(rx, offset) : receiveAddress(rx, offset);
}

void CLoopModel::MarkerSent(int set, const CLoopModule& module)
{
    for (int rx = 0; rx < 2; ++rx) {
        // Arms the marker rows of the receiver cabled to this transmitter and takes its old flag
        // down at once. Apply raises the flag on the next tick if the line holds, so a client sees
        // it fall and rise for each delivery. A register the client owns is not touched.
        if (mode_.from[rx] != set)
            continue;
        for (size_t k = 0; k < kRows.size(); ++k) {
            const CLoopRow& row = kRows[k];
            if (row.transform != ELoopTransform::Marker || row.count == 0)
                continue;
            state_[rx][k].marker = true;
            const uint16_t at = MarkerFlag(row, rx);
            if (!(*module.readWrite)[at])
                module.read[at] = static_cast<uint8_t>(module.read[at] & ~1u);
        }
    }
}

double CLoopModel::ClockOffsetPpm(int set, const uint8_t* writePlane) const
{
    // With no complete frequency word, or with the PLL on another reference than the DDS, the
    // clock counts as exactly nominal. A word 3355 above 2^25 gives about 100 ppm.
    if (set < 0 || set > 1 || !dds_[set].known || dds_[set].word == 0)
        return 0;
    if ((writePlane[transmitAddress(set, kTxClockSetup)] & kRefSelMask) != kRefSelDds)
        return 0;
    return (dds_[set].word / kDdsNominal - 1.0) * 1e6;
}

CLoopModel::CLine CLoopModel::LineOf(int tx, int rx, const uint8_t* written) const
{
    CLine line;
    const uint8_t mode = written[transmitAddress(tx, kTxMode)];
    const uint8_t code = (mode >> 4) & 7;
    // Either bit of the mask puts the light out: the optical power bit or the SFP's transmit
    // disable.
    line.light = optical(code) && (written[transmitAddress(tx, kTxOptical)] & kLaserOff) == 0;
    line.txLine = (mode & 1) ? kOtuLine : code;
    line.txMode = written[transmitAddress(tx, kTxPdhMode)];
    line.txPdh = line.txMode & kPdhModeMask;
    const uint8_t rxMode = written[receiveAddress(rx, kRxMode)];
    const uint8_t rxCode = (rxMode >> 4) & 7;
    line.rxLine = (rxMode & 1) ? kOtuLine : rxCode;
    line.rxMode = written[receiveAddress(rx, kRxPdhMode)];
    line.rxPdh = line.rxMode & kPdhModeMask;
    // The unbalanced output carries an electrical SDH line or a PDH line, the
    // balanced one only a PDH line; each reaches the input of its kind: the
    // PDH receiver's balanced input (the receiving board's interface bit 0),
    // else the unbalanced one, which the electrical SDH receivers share.
    const uint8_t txInterface = written[transmitAddress(tx, kTxInterface)];
    // A PDH signal goes straight to the line only when no SDH or OTU line is chosen; inside one of
    // those it is mapped and gets no electrical output of its own.
    const bool pdhOut = line.txLine == 0 && line.txPdh != 0;
    const bool unbalanced = (txInterface & kUnbalancedOn) != 0 && (pdhOut || electrical(code));
    const bool balanced = (txInterface & kBalancedOn) != 0 && pdhOut;
    const bool takesBalanced = line.rxLine == 0 && (written[transmitAddress(rx, kTxInterface)] & kRxBalancedOn) != 0;
    line.electrical = takesBalanced ? balanced : unbalanced;
    // A PDH receiver needs a mode as well as an electrical signal. The other lines are judged by
    // the code bits, also when the OTU bit is on, so an optical code asks for light and an
    // electrical one for the cable.
    if (line.rxLine == 0)
        line.signal = line.rxPdh != 0 && line.electrical;
    else
        line.signal = optical(rxCode) ? line.light : electrical(rxCode) && line.electrical;
    // Only the tributary the transmitter fills carries its container.
    if (line.Sdh() && ((line.txMode ^ line.rxMode) & (kAu3Bit | kBulkMask)) == 0 &&
        containerOf(line.txMode) == containerOf(line.rxMode)) {
        const int sent = tributaryOf(written, tx, false, line.txMode, line.txLine);
        const int taken = tributaryOf(written, rx, true, line.rxMode, line.rxLine);
        // A negative number means that the structure has no tributary to choose, so the two ends
        // cannot differ. For different numbers the receiver's paths are marked, and Apply feeds
        // their rows zeros.
        if (sent >= 0 && taken >= 0 && sent != taken)
            line.unused = unusedPaths(containerOf(line.rxMode));
    }
    return line;
}

bool CLoopModel::Matches(const CLoopRow& row, int tx, int rx, const CLoopModule& module, bool unused) const
{
    if (row.match == ELoopMatch::Any)
        return true;
    // A register without cells counts as off. The mask keeps the cell number within 0 to 127, so
    // higher bits of a packed argument can be passed in unstripped.
    const auto cellOff = [&](uint16_t reg, uint32_t cell) {
        std::bitset<kCells> cells;
        return !module.cells->Cells(transmitAddress(tx, reg), &cells) || !cells[cell & 0x7F];
    };
    if (row.match == ELoopMatch::CellOff)
        return cellOff(row.txAt, row.txMask);
    if (row.match == ELoopMatch::Pattern)
        return SamePattern(row, tx, rx, module);
    if (row.match == ELoopMatch::ByteWord)
        return SameByteWord(row, tx, rx, module);
    // Here txMask is not a mask but the number of leading cells that must be on. The pattern word
    // sent must also consist of ones alone, as it leaves, after inversion.
    if (row.match == ELoopMatch::Ones) {
        std::bitset<kCells> cells;
        if (!module.cells->Cells(transmitAddress(tx, row.txAt), &cells))
            return false;
        for (uint32_t k = 0; k < row.txMask && k < kCells; ++k) {
            if (!cells[k])
                return false;
        }
        std::string sent;
        return SentWord(tx, kPatt, module, &sent) && sent.find('0') == std::string::npos;
    }
    const uint8_t* written = module.written;
    // The fields of an unused tributary read 0.
    const uint8_t sent = unused ? 0 : field(written[transmitAddress(tx, row.txAt)], row.txMask);
    const uint8_t taken = field(written[receiveAddress(rx, row.rxAt)], row.rxMask);
    if (row.match == ELoopMatch::Clear)
        return sent == 0;
    if (row.match == ELoopMatch::Set) {
        // The write plane decides for most rows. Only a sensor row that finds its bits clear now
        // goes on to ask whether they were set at some time since the last tick; an unused
        // tributary does not get that second chance.
        if (sent != 0 || unused || row.target != ELoopTarget::Sensor)
            return sent != 0;
        const auto since = setSinceTick_.find(transmitAddress(tx, row.txAt));
        return since != setSinceTick_.end() && field(since->second, row.txMask) != 0;
    }
    // Here rxMask holds the wanted value, compared after the shift: byte 0x5A under a txMask of
    // 0x70 matches a value of 5.
    if (row.match == ELoopMatch::Is)
        return sent == row.rxMask;
    if (row.match == ELoopMatch::Same)
        return sent == taken;
    if (row.match == ELoopMatch::AllOn)
        return sent == field(row.txMask, row.txMask) && taken == field(row.rxMask, row.rxMask);
    // Values 0 and 1 on either side never count as a mismatch. Sent 2 against an expected 0x12
    // holds, sent 1 against 0x12 does not.
    if (row.match == ELoopMatch::Label)
        return sent != 0 && taken != 0 && sent != 1 && taken != 1 && sent != taken;
    // Holds if the receiver's field has a bit that the sent one lacks: taken 3 against sent 1
    // leaves 2. The last return is the exact opposite.
    if (row.match == ELoopMatch::Lacks)
        return (taken & ~sent) != 0;
    // The argument packs the cell's register in its upper 16 bits and the cell number from bit 8
    // on.
    if (row.match == ELoopMatch::SameCellOff)
        return sent == taken && cellOff(static_cast<uint16_t>(row.argument >> 16), row.argument >> 8);
    return (taken & ~sent) == 0;
}

bool CLoopModel::SamePattern(const CLoopRow& row, int tx, int rx, const CLoopModule& module) const
{
    const auto sent = [&](int at) { return module.written[transmitAddress(tx, static_cast<uint16_t>(row.txAt + at))]; };
    const auto taken = [&](int at) { return module.written[receiveAddress(rx, static_cast<uint16_t>(row.rxAt + at))]; };
    // Decides the kind of pattern first. A generator sending a word and an analyser expecting a
    // sequence, or the reverse, cannot match, and their remaining registers would mean different
    // things.
    const bool word = (sent(2) & row.txMask) != 0;
    if (word != ((taken(2) & row.rxMask) != 0))
        return false;
    const bool txInverted = (sent(2) & kPattInversion) != 0, rxInverted = (taken(2) & kPattInversion) != 0;
    if (!word) {
        if (txInverted != rxInverted || ((sent(2) & kTxPattQrss) != 0) != ((taken(2) & kRxPattQrss) != 0))
            return false;
        const bool memory = (sent(2) & kTxPattMemory) != 0;
        if (memory != ((taken(2) & kRxPattMemory) != 0))
            return false;
        // A pattern from neither a word nor a memory is told by its first two bytes alone, once
        // inversion and QRSS agree.
        if (!memory)
            return sent(0) == taken(0) && sent(1) == taken(1);
        // The memories keep the bytes above the length from longer patterns.
        const uint32_t length = (sent(kTxPattMemoryLength) | sent(kTxPattMemoryLength + 1) << 8) + 1u;
        if (length != (taken(kRxPattMemoryLength) | taken(kRxPattMemoryLength + 1) << 8) + 1u)
            return false;
        const std::vector<uint8_t>* txMemory = MemoryAt(false, tx, static_cast<uint16_t>(row.txAt + kTxPattMemoryData));
        const std::vector<uint8_t>* rxMemory = MemoryAt(true, rx, static_cast<uint16_t>(row.rxAt + kRxPattMemoryData));
        // The lengths come from client registers and can exceed the memories, so they are checked
        // before the comparison reads that far.
        if (txMemory == nullptr || rxMemory == nullptr || length > txMemory->size() || length > rxMemory->size())
            return false;
        return std::equal(txMemory->begin(), txMemory->begin() + length, rxMemory->begin());
    }
    // The word registers keep the bits above the length from earlier words.
    const uint8_t last = sent(4);
    if (last != taken(4))
        return false;
    std::bitset<kCells> txCells, rxCells;
    if (!module.cells->Cells(transmitAddress(tx, static_cast<uint16_t>(row.txAt + 3)), &txCells) ||
        !module.cells->Cells(receiveAddress(rx, static_cast<uint16_t>(row.rxAt + 3)), &rxCells))
        return false;
    // The word as it leaves and as the analyser expects it.
    for (uint32_t k = 0; k <= last && k < kCells; ++k) {
        // Inversion is applied on both ends before comparing, so an inverted 1 matches a plain 0.
        // That is why the inversion bits themselves need not agree for a word, unlike for the
        // other patterns.
        if ((txCells[k] != txInverted) != (rxCells[k] != rxInverted))
            return false;
    }
    return true;
}

double CLoopModel::PatternBits(int tx, uint8_t source, const CLoopModule& module)
{
    double bits = 0;
    for (const CPayload& p : kPayloads) {
        if (p.source != source)
            continue;
        // The rate is chosen once for an entry and then counted for each cell that is on: three
        // cells on at 64000 add 192000. A register without cells adds nothing.
        const double rate = field(module.written[transmitAddress(tx, p.at)], p.mask) != 0 ? p.set : p.clear;
        if (p.count == 0) {
            bits += rate;
            continue;
        }
        std::bitset<kCells> cells;
        if (!module.cells->Cells(transmitAddress(tx, p.cells), &cells))
            continue;
        for (uint32_t k = p.first; k < static_cast<uint32_t>(p.first + p.count) && k < kCells; ++k) {
            if (cells[k])
                bits += rate;
        }
    }
    return bits;
}

bool CLoopModel::SameByteWord(const CLoopRow& row, int tx, int rx, const CLoopModule& module) const
{
    const auto sent = [&](int at) { return module.written[transmitAddress(tx, static_cast<uint16_t>(row.txAt + at))]; };
    const auto taken = [&](int at) { return module.written[receiveAddress(rx, static_cast<uint16_t>(row.rxAt + at))]; };
    // The argument's top byte masks the inversion bits on both ends; the two bytes below it mark
    // word mode, bits 16 to 23 for the receiver and bits 8 to 15 for the transmitter.
    const uint8_t inversion = static_cast<uint8_t>(row.argument >> 24);
    if ((sent(0) & inversion) != (taken(0) & inversion))
        return false;
    const bool word = (sent(0) & (row.argument >> 8 & 0xFF)) != 0;
    if (word != ((taken(0) & (row.argument >> 16 & 0xFF)) != 0))
        return false;
    if (!word)
        return field(sent(0), row.txMask) == field(taken(0), row.rxMask);
    // The memories keep the bytes above the length from earlier words.
    const uint32_t length = (sent(4) | sent(5) << 8) + 1u;
    if (length != (taken(4) | taken(5) << 8) + 1u)
        return false;
    const std::vector<uint8_t>* txMemory = MemoryAt(false, tx, static_cast<uint16_t>(row.txAt + 3));
    const std::vector<uint8_t>* rxMemory = MemoryAt(true, rx, static_cast<uint16_t>(row.rxAt + 3));
    if (txMemory == nullptr || rxMemory == nullptr || 2 * length > txMemory->size() || 2 * length > rxMemory->size())
        return false;
    return std::equal(txMemory->begin(), txMemory->begin() + 2 * length, rxMemory->begin());
}

bool CLoopModel::SentWord(int tx, uint16_t base, const CLoopModule& module, std::string* bits)
{
    const uint8_t control = module.written[transmitAddress(tx, static_cast<uint16_t>(base + 2))];
    std::bitset<kCells> cells;
    // Without word mode, or without cells, the result is false and bits keeps its former content,
    // so callers have to test the result before using the string.
    if ((control & 0x02) == 0 || !module.cells->Cells(transmitAddress(tx, static_cast<uint16_t>(base + 3)), &cells))
        return false;
    const uint32_t length = module.written[transmitAddress(tx, static_cast<uint16_t>(base + 4))] + 1u;
    const bool inverted = (control & 0x01) != 0;
    bits->clear();
    // The first cell becomes the first character. Cells 1, 0, 0 with inversion on give 011.
    for (uint32_t k = 0; k < length && k < kCells; ++k)
        *bits += cells[k] != inverted ? '1' : '0';
    return true;
}

void CLoopModel::Tick(const CLoopModule& module)
{
    for (int tx = 0; tx < 2; ++tx) {
        // Running totals become this tick's share by subtracting what was seen last time. This is
        // done for both transmitters, cabled or not, so that actions made without a cable are not
        // delivered in one lump when it is plugged in. Index 7 is action 1 of sequencer 2.
        for (size_t k = 0; k < actionsSeen_[tx].size(); ++k) {
            const uint64_t total =
                module.sequencers->Count(tx, static_cast<ESequencer>(k / 3), static_cast<ESequencerAction>(k % 3));
            actionsNew_[tx][k] = total - actionsSeen_[tx][k];
            actionsSeen_[tx][k] = total;
        }
        for (int g = 0; g < 2; ++g) {
            // The difference is unsigned, so it stays right when the start count wraps around.
            const uint32_t starts = module.generators->Generator(tx, g, module.written).starts;
            startsNew_[tx][g] = starts - startsSeen_[tx][g];
            startsSeen_[tx][g] = starts;
        }
    }
    for (int rx = 0; rx < 2; ++rx) {
        const int tx = mode_.from[rx];
        if (tx < 0 && !pulled_[rx])
            continue;
        // A pulled cable: nothing arrives, once.
        const CLine line = tx < 0 ? CLine{} : LineOf(tx, rx, module.written);
        const double ppm = tx < 0 ? 0 : ClockOffsetPpm(tx, module.written);
        // A pulled receiver uses its own number as the transmitter's, which keeps the array
        // indexes in range. The empty line has no signal, so its framed rows do not hold, while
        // the rows that report a loss do.
        for (size_t k = 0; k < kRows.size(); ++k)
            Apply(k, tx < 0 ? rx : tx, rx, line, ppm, module);
        pulled_[rx] = false;
    }
    // Cleared only after both receivers have run, as either of them may need the bits.
    setSinceTick_.clear();
}

void CLoopModel::Apply(size_t k, int tx, int rx, const CLine& line, double ppm, const CLoopModule& module)
{
    const CLoopRow& row = kRows[k];
    CRowState& state = state_[rx][k];
    // A row of a tributary the transmitter leaves unused reads its bytes as 0.
    const bool errors = row.transform == ELoopTransform::Errors || row.transform == ELoopTransform::BipErrors ||
                        row.transform == ELoopTransform::ReiErrors;
    // An error row is also unused when its generator's own path is, even if the row's lines do not
    // name that path.
    const bool unused = ((row.lines | (errors ? errorPaths(row) : 0)) & line.unused) != 0;
    const bool holds = line.Holds(row.when, row.lines, Matches(row, tx, rx, module, unused));
    // The zero table replaces the real source so that the transforms need no special case. A row
    // longer than the table would read past it and so keeps its own source.
    const uint8_t* source = unused && row.count <= kUnequipped.size() ? kUnequipped.data()
                            : row.source == ELoopSource::Written
                                ? module.written + transmitAddress(tx, row.from)
                                : memories_[tx][memoryIndex(row.source)].data() + row.from;
    std::vector<uint8_t>& out = scratch_;
    // The buffer is shared by the rows, so it has to be set to the row's length and zeroed each
    // time; several transforms fill only part of it. The cases then either break to the common
    // comparison at the end or return after doing their own writing.
    out.assign(row.count, 0);
    uint8_t mask = 0xFF;
    switch (row.transform) {
    // Without a holding line the receiver keeps the bytes that last arrived, unlike the flags
    // below, which fall back to 0.
    case ELoopTransform::Copy:
        if (!holds)
            return;
        std::copy(source, source + row.count, out.begin());
        break;
    case ELoopTransform::Bits:
        if (!holds)
            return;
        mask = static_cast<uint8_t>(row.argument);
        out[0] = static_cast<uint8_t>(source[0] & mask);
        break;
    case ELoopTransform::Flag:
        mask = static_cast<uint8_t>(row.argument);
        out[0] = holds ? mask : 0;
        break;
    case ELoopTransform::None:
    // Bits 8 and up of the argument select source bits, the low byte the target bits. With
    // argument 0x0F01 and source 0x04, Any sets bit 0 and None clears it.
    case ELoopTransform::Any: {
        if (!holds)
            return;
        mask = static_cast<uint8_t>(row.argument);
        const bool field = (source[0] & (row.argument >> 8)) != 0;
        out[0] = field == (row.transform == ELoopTransform::Any) ? mask : 0;
        break;
    }
    // The argument packs target mask, source mask and wanted value, from the low byte up. For
    // 0x20F004 a source of 0x25 gives 0x20 under the mask, which matches, so bit 2 is set.
    case ELoopTransform::Field:
        mask = static_cast<uint8_t>(row.argument);
        out[0] = holds && (source[0] & (row.argument >> 8 & 0xFF)) == (row.argument >> 16 & 0xFF) ? mask : 0;
        break;
    case ELoopTransform::Cell:
    case ELoopTransform::Word:
    case ELoopTransform::Cells: {
        std::bitset<kCells> cells;
        if (!module.cells->Cells(transmitAddress(tx, row.from), &cells))
            return;
        if (row.transform == ELoopTransform::Cells) {
            if (!holds)
                return;
            // Gathers bytes from scattered cells, the most significant bit first. Argument
            // 0x010800 starts at cell 0, steps 8 cells a byte and 1 a bit, so byte 1 comes from
            // cells 8 to 15. Cells past the end read 0.
            const uint32_t first = row.argument & 0xFF, byteStep = row.argument >> 8 & 0xFF,
                           bitStep = row.argument >> 16 & 0xFF;
            for (size_t i = 0; i < out.size(); ++i) {
                for (uint32_t k = 0; k < 8; ++k) {
                    const uint32_t cell = first + i * byteStep + k * bitStep;
                    if (cell < kCells && cells[cell])
                        out[i] = static_cast<uint8_t>(out[i] | 0x80 >> k);
                }
            }
            break;
        }
        if (!holds)
            return;
        mask = static_cast<uint8_t>(row.argument);
        bool on = false;
        if (row.transform == ELoopTransform::Cell) {
            on = cells[row.argument >> 8 & 0x7F];
        } else {
            // The first 16 cells form a number with cell 0 as bit 0, and the flag is set if it
            // equals the argument's upper half.
            uint32_t word = 0;
            for (uint32_t k = 0; k < 16; ++k)
                word |= static_cast<uint32_t>(cells[k]) << k;
            on = word == (row.argument >> 16);
        }
        out[0] = on ? mask : 0;
        break;
    }
    case ELoopTransform::Signalling: {
        std::bitset<kCells> cells;
        if (!holds || !module.cells->Cells(transmitAddress(tx, row.from), &cells))
            return;
        const uint32_t m = row.argument & 0x3F, o = row.argument >> 6 & 0x03, a = row.argument >> 8 & 0xFF,
                       b = row.argument >> 16 & 0xFF, step = row.argument >> 24;
        const uint32_t channel = field(module.written[receiveAddress(rx, row.rxAt)], row.rxMask);
        if (m == 0 || channel < o)
            return;  // no channel selected
        // Finds a channel's first cell, with m channels to a group, a cells between neighbours and
        // b between groups. With m 24 and o 1, channel 26 is neighbour 1 of group 1, so it starts
        // at a + b. Its four bits follow step cells apart, the first one landing in bit 3.
        const uint32_t first = (channel - o) % m * a + (channel - o) / m * b;
        for (uint32_t k = 0; k < 4; ++k) {
            const uint32_t cell = first + k * step;
            if (cell < kCells && cells[cell])
                out[0] = static_cast<uint8_t>(out[0] | 0x08 >> k);
        }
        break;
    }
    case ELoopTransform::Code: {
        mask = static_cast<uint8_t>(row.argument);
        std::string sent;
        const int length = field(module.written[receiveAddress(rx, row.rxAt)], row.rxMask) + 1;
        // The flag drops when the line is lost, when no word is sent or when the detector has no
        // cells, since an empty code never repeats.
        out[0] = holds && SentWord(tx, row.from, module, &sent) &&
                         repeatsCode(sent, detectorCode(*module.cells,
                                                        receiveAddress(rx, static_cast<uint16_t>(row.argument >> 16)),
                                                        length))
                     ? mask
                     : 0;
        break;
    }
    case ELoopTransform::Feac: {
        if (!holds)
            return;
        mask = static_cast<uint8_t>(row.argument);
        const CFeacSend send = module.feac->Send(tx);
        // Only a continuous send raises the flag; a single one carries its words once and leaves
        // it down.
        out[0] = send.mode == EFeacMode::Continuous && send.word1 == (row.argument >> 16) ? mask : 0;
        break;
    }
    case ELoopTransform::Level: {
        // The result is a 16-bit value, low byte first, so a Level row must be at least two bytes
        // long.
        const uint32_t counts = holds ? DetectorCounts(row.to, rx, line, module.written) : 0;
        out[0] = static_cast<uint8_t>(counts);
        out[1] = static_cast<uint8_t>(counts >> 8);
        break;
    }
    // The monitor value is stored high byte first. Coefficient R1 is set to 1.0, whose bytes are
    // 3F 80 00 00, and the others stay 0. The coefficients are written without light too; only the
    // monitor then reads 0.
    case ELoopTransform::SfpPower: {
        const uint32_t monitor = holds ? row.argument : 0;
        out[0] = static_cast<uint8_t>(monitor >> 8);
        out[1] = static_cast<uint8_t>(monitor);
        const float one = 1.0f;
        uint32_t bits = 0;
        std::memcpy(&bits, &one, sizeof bits);
        for (size_t b = 0; b < 4 && kSfpR1 + b < out.size(); ++b)
            out[kSfpR1 + b] = static_cast<uint8_t>(bits >> (24 - 8 * b));
        break;
    }
    case ELoopTransform::Timeslots: {
        std::bitset<kCells> cells, idle;
        if (!holds || !module.cells->Cells(transmitAddress(tx, row.from), &cells))
            return;
        const bool idleKnown =
            module.cells->Cells(transmitAddress(tx, static_cast<uint16_t>(row.argument >> 8 & 0xFFFF)), &idle);
        // The top bit of the argument marks a framing in which timeslots without the pattern are
        // left as they are instead of being filled with the idle code.
        const bool framing = (row.argument >> 31) != 0;
        std::string word;
        // A word gives the same byte in each timeslot only if its length divides 8, so lengths 1,
        // 2, 4 and 8 are carried and a 3-bit word is not.
        const bool byteWord = SentWord(tx, kPatt, module, &word) && !word.empty() && 8 % word.size() == 0;
        // last holds the bytes written, then a flag a byte whether it was.
        state.last.resize(2 * static_cast<size_t>(row.count));
        // After a mode change the flags are cleared, so the first tick writes each byte it knows
        // even if the value is the old one.
        if (!state.valid)
            std::fill(state.last.begin() + row.count, state.last.end(), 0);
        state.valid = true;
        for (uint16_t i = 0; i < row.count; ++i) {
            const uint32_t cell = (row.argument & 0xFF) + i;
            const bool on = cell < kCells && cells[cell];
            if (on ? !byteWord : framing || !idleKnown)
                continue;  // the byte is the line's own
            uint8_t byte = 0;
            for (uint32_t k = 0; k < 8; ++k) {
                // The idle register holds two bytes for alternate timeslots: even ones take cells
                // 0 to 7 and odd ones cells 8 to 15. A short word is repeated, so 10 fills the
                // byte as 10101010.
                const bool bit = on ? word[k % word.size()] == '1' : idle[8 * (i % 2) + k];
                byte = static_cast<uint8_t>(byte | (bit ? 0x80 >> k : 0));
            }
            if (state.last[row.count + i] != 0 && state.last[i] == byte)
                continue;
            state.last[i] = byte;
            state.last[row.count + i] = 1;
            // Each byte goes out as a row of its own, so the timeslots skipped above keep whatever
            // the memory holds.
            CLoopRow single = row;
            single.to = static_cast<uint16_t>(row.to + i);
            single.count = 1;
            Put(single, rx, {byte}, 0xFF, module);
        }
        return;
    }
    case ELoopTransform::Count: {
        if (!holds)
            return;
        // The part of a unit left over is carried to the next tick, so the clock offset shows in
        // the long run. At 8000 a second and 100 ppm each tick adds 800.08, and from a zero start
        // the 13th tick counts 801.
        state.fraction += row.argument / kTicksPerSecond * (1.0 + ppm * 1e-6);
        const double whole = std::floor(state.fraction);
        state.fraction -= whole;
        const uint16_t at = row.target == ELoopTarget::Board ? transmitAddress(rx, row.to) : receiveAddress(rx, row.to);
        // A narrower counter keeps clear of the register after it.
        const size_t bytes = std::min<size_t>(row.count, 4);
        // The count goes on from the read plane, not from a private total, so a value placed there
        // is built upon. A counter of fewer than four bytes wraps at its width, as only its own
        // bytes are written back.
        uint32_t counter = 0;
        for (size_t b = 0; b < bytes; ++b)
            counter |= static_cast<uint32_t>(module.read[static_cast<uint16_t>(at + b)]) << (8 * b);
        counter += static_cast<uint32_t>(whole);
        for (size_t b = 0; b < bytes; ++b)
            out[b] = static_cast<uint8_t>(counter >> (8 * b));
        Put(row, rx, out, mask, module);
        return;
    }
    case ELoopTransform::Actions: {
        // The pointer of an unused tributary makes no moves.
        const uint64_t delta = row.argument < kActionKinds && !unused ? actionsNew_[tx][row.argument] : 0;
        if (!holds || delta == 0)
            return;  // a line without frame carries none
        const uint16_t at = receiveAddress(rx, row.to);
        const uint32_t counter = module.read[at] | module.read[static_cast<uint16_t>(at + 1)] << 8;
        // A 10-bit counter that wraps: 1022 plus 3 moves reads 1.
        const uint32_t next = (counter + static_cast<uint32_t>(delta)) & kActionCounterMask;
        out[0] = static_cast<uint8_t>(next);
        out[1] = static_cast<uint8_t>(next >> 8);
        Put(row, rx, out, mask, module);
        return;
    }
    case ELoopTransform::Marker: {
        if (!state.marker || row.count == 0)
            return;
        // Disarmed before the line is tested, so a marker lost on the way is not delivered late
        // when the line returns.
        state.marker = false;
        if (!holds)
            return;                                  // lost on the way: the flag stays clear
        const uint32_t ticks = row.argument & 0xFF;  // the match may take the bits above
        for (size_t b = 0; b + 1 < out.size() && b < 4; ++b)
            out[b] = static_cast<uint8_t>(ticks >> (8 * b));
        // Only bit 0 is raised; the flag byte's other bits are read back and kept.
        out.back() = static_cast<uint8_t>(module.read[MarkerFlag(row, rx)] | 1u);
        Put(row, rx, out, mask, module);
        return;
    }
    case ELoopTransform::PacedBlks: {
        const int generator = row.from == kErrGenBases[1] ? 1 : 0;
        const CErrorGenerator g = module.generators->Generator(tx, generator, module.written);
        // Units between two errors: 1 + (2^32 - D) / N; a generator never
        // given a rate sends a burst's errors at once, as BlkErrors does.
        const double spacing = g.n != 0 ? 1.0 + (4294967296.0 - g.d) / g.n : std::numeric_limits<double>::infinity();
        // A block counts once however many of its units err.
        const double perError = std::min(1.0, spacing / (row.argument >> 16 & 0xFF));
        // The units are given in thousands a second. With 8 in the argument, a spacing of 10 and
        // blocks of 20 units, a tick has 800 units and 80 errors, and at half a block an error
        // that makes 40 errored blocks.
        const double perTick = g.n != 0 ? (row.argument & 0xFFFF) * 1000.0 / kTicksPerSecond / spacing * perError
                                        : std::numeric_limits<double>::infinity();
        const bool sending = holds && g.source == row.argument >> 24;
        double errors = 0;
        if (sending && g.rateMode) {
            if (g.n == 0)
                return;
            state.fraction += perTick;
            errors = std::floor(state.fraction);
            state.fraction -= errors;
        } else {
            // A burst joins a queue that is worked off at the pace of the line: 100 pending at 40
            // a tick go out as 40, 40 and 20. Starts during a burst add to the queue.
            if (sending)
                state.pending += std::ceil(static_cast<double>(startsNew_[tx][generator]) * g.length * perError);
            // A burst under way runs on while the frame arrives, whatever the transmitter is set to now.
            if (!line.Holds(ELoopWhen::Framed, row.lines, true))
                state.pending = 0;
            const double budget = state.fraction + perTick;
            errors = std::min(state.pending, std::floor(budget));
            state.pending -= errors;
            // The budget's remainder is kept only while errors wait. Without a rate the budget is
            // infinite, but then the queue empties at once and infinity never gets into the
            // fraction.
            state.fraction = state.pending > 0 ? budget - errors : 0;
        }
        if (errors > 0)
            CountOn(row, rx, errors, module);
        return;
    }
    case ELoopTransform::Errors:
    case ELoopTransform::PattErrors:
    case ELoopTransform::BlkErrors:
    case ELoopTransform::BipErrors:
    case ELoopTransform::ReiErrors:
    case ELoopTransform::B2Errors:
    case ELoopTransform::FarErrors: {
        const bool b2 = row.transform == ELoopTransform::B2Errors;
        const bool far = row.transform == ELoopTransform::FarErrors;
        const bool multi =
            b2 || far || row.transform == ELoopTransform::BipErrors || row.transform == ELoopTransform::ReiErrors;
        const int generator = row.from == kErrGenBases[1] ? 1 : 0;
        const CErrorGenerator g = module.generators->Generator(tx, generator, module.written);
        // The argument's top byte names the error source the row answers to. While the generator
        // is set to another one the row counts nothing.
        if (!holds || g.source != row.argument >> 24)
            return;
        // The generator's units a second, and how many of them a block holds.
        double perSecond = 0;
        double block = 1;
        if (row.transform == ELoopTransform::PattErrors) {
            // The share of the pattern's bits seen by this row is in ten-thousandths, so 5000
            // takes half of them.
            perSecond = PatternBits(tx, g.source, module) * (row.argument & 0xFFFF) / 10000.0;
        } else if (row.transform == ELoopTransform::BlkErrors) {
            block = std::max(1u, row.argument >> 20 & 0xF);
            perSecond = (row.argument & 0xFFFFF) * block;
        } else {
            // The rate is in thousands a second. Rows with a mask or an enable bit use only the
            // low 8 or 12 bits for it, because they pack offsets and flags into the bits above.
            perSecond = (row.argument & (b2 || far ? 0xFFu : multi ? 0xFFFu : 0xFFFFFFu)) * 1000.0;
        }
        // Units between two errors; a generator never given a rate errs each burst's units far apart.
        const double spacing = g.n != 0 ? 1.0 + (4294967296.0 - g.d) / g.n : std::numeric_limits<double>::infinity();
        double errors = 0;
        double blocks = 0;
        if (g.rateMode) {
            if (g.n != 0) {
                // Errors closer than a block apart fail that block's check only once.
                const double perTick = perSecond / kTicksPerSecond / std::max(spacing, block);
                state.fraction += perTick;
                errors = std::floor(state.fraction);
                state.fraction -= errors;
                // Errors closer than a block apart err every block of the tick.
                state.blockFraction += std::min(perTick, perSecond / kTicksPerSecond / kBlockBits);
                blocks = std::floor(state.blockFraction);
                state.blockFraction -= blocks;
            }
        } else {
            // A burst of units in a row errs the blocks they fall in (the
            // every-unit spacing reads a hair above 1).
            errors = std::ceil(
                static_cast<double>(startsNew_[tx][generator]) * g.length * std::min(1.0, spacing / block) - 1e-6);
            blocks = static_cast<double>(startsNew_[tx][generator]) * burstBlocks(g.length, spacing);
        }
        // Comes before the return for no errors, as the block fraction can fill up in a tick that
        // has no whole error to count.
        if (!multi)
            CountBlocks(row, rx, line, blocks, module);
        // The offsets are signed nibbles: a section's framer register lies below its enables.
        const auto offset = [](uint32_t nibble) { return static_cast<int>((nibble & 0xF) ^ 8) - 8; };
        const int enableOffset =
            far ? static_cast<int>((row.argument >> 8 & 0xFF) ^ 0x80) - 0x80 : offset(row.argument >> 12);
        const uint16_t enableAt = static_cast<uint16_t>(row.txAt + enableOffset);
        if (multi && (module.written[transmitAddress(tx, enableAt)] >> (row.argument >> 16 & 7) & 1) != 0) {
            const uint16_t maskAt = static_cast<uint16_t>(row.txAt + offset(row.argument >> 20));
            const uint8_t multiMask = module.written[transmitAddress(tx, maskAt)];
            const bool count = far ? (row.argument >> 19 & 1) != 0 : row.transform == ELoopTransform::ReiErrors;
            // The mask register is read in two ways: as a number of errors or as a set of bits to
            // err. The value 5 means five errors in the first case and two in the second.
            size_t each = count ? multiMask : std::bitset<8>(multiMask).count();
            if (b2) {
                uint32_t word = 0;
                for (uint16_t b = 0; b < 3; ++b)
                    word |=
                        static_cast<uint32_t>(module.written[transmitAddress(tx, static_cast<uint16_t>(maskAt + b))])
                        << (8 * b);
                // The B2 mask spans three registers, and the shift multiplies its set bits by the
                // number of times it is repeated: 4 bits with a shift of 2 make 16 errors.
                each = std::bitset<24>(word).count() << (row.argument >> 8 & 0xF);
            }
            // For rows other than the far ones, argument bit 19 asks for blocks instead of bits,
            // so a mask with several bits counts once. An empty mask gives 0 either way and ends
            // the row below.
            errors *= static_cast<double>(!far && (row.argument >> 19 & 1) != 0 ? each != 0 : each);
        }
        if (errors == 0)
            return;
        // A sensor needs the moments of the errors, so the spacing is turned into milliseconds: 80
        // units at 8000 a second are 10 ms.
        if (row.target == ELoopTarget::Sensor)
            SenseErrors(row, rx, g.rateMode, errors, spacing / (perSecond / 1000.0), module);
        else
            CountOn(row, rx, errors, module);
        return;
    }
    case ELoopTransform::Jitter: {
        if (!holds || row.argument >= std::size(kJitters))
            return;
        const CJitter& jitter = kJitters[row.argument];
        const int32_t word =
            static_cast<int32_t>(source[0] | source[1] << 8 | source[2] << 16 | static_cast<uint32_t>(source[3]) << 24);
        // The generator's calibration, backwards: its word is UI x words a UI + the offset.
        const double ui = word > 0 ? std::max(0.0, (word - jitter.wordOffset) / jitter.wordsPerUi) : 0.0;
        // The result is a series of 24-bit peaks, positive and negative in turn, the first pair
        // with the first filter band's noise and later ones with the second's. Each holds half the
        // peak-to-peak value, and a negative peak of 5 counts is stored as 0xFFFFFB.
        for (size_t p = 0; p + 3 <= out.size(); p += 3) {
            const size_t band = std::min<size_t>(p / 6, 1);  // a positive and a negative peak each
            const double half = (ui + jitter.noise[band]) * jitter.countsPerUi / 2;
            const uint32_t peak = static_cast<uint32_t>(std::min<double>(std::lround(half), kPeakMax));
            const uint32_t v = (p / 3) % 2 ? (0u - peak) & 0xFFFFFF : peak;
            for (int b = 0; b < 3; ++b)
                out[p + b] = static_cast<uint8_t>(v >> (8 * b));
        }
        break;
    }
    }
    // Bytes equal to the last ones are not put again, so a value placed in the target in the
    // meantime stays until the line's own value changes.
    if (state.valid && state.last == out)
        return;
    state.last = out;
    state.valid = true;
    Put(row, rx, out, mask, module);
}

void CLoopModel::CountBlocks(const CLoopRow& row, int rx, const CLine& line, double blocks, const CLoopModule& module)
{
    const CAnalyserBlocks* analyser = row.target == ELoopTarget::Receive ? analyserAt(row.to) : nullptr;
    if (analyser == nullptr || blocks <= 0 || (analyser->notOverOtu && line.rxLine == kOtuLine))
        return;
    const uint16_t at = receiveAddress(rx, analyser->blocks);
    const uint16_t high = static_cast<uint16_t>(at + 1);
    // Either byte being read-write stops the whole count, so the 16-bit counter is not left half
    // updated.
    if ((*module.readWrite)[at] || (*module.readWrite)[high])
        return;  // a register the client owns
    const uint32_t counter = (module.read[at] | module.read[high] << 8) + static_cast<uint32_t>(blocks);
    module.read[at] = static_cast<uint8_t>(counter);
    module.read[high] = static_cast<uint8_t>(counter >> 8);
}

void CLoopModel::Put(const CLoopRow& row, int rx, const std::vector<uint8_t>& bytes, uint8_t mask,
                     const CLoopModule& module)
{
    switch (row.target) {
    case ELoopTarget::Board:
    case ELoopTarget::Receive:
        for (size_t i = 0; i < bytes.size(); ++i) {
            const uint16_t offset = static_cast<uint16_t>(row.to + i);
            const uint16_t at =
                row.target == ELoopTarget::Board ? transmitAddress(rx, offset) : receiveAddress(rx, offset);
            // The check is made byte by byte: the rest of the row is still written around a byte
            // that the client owns. Bits outside the mask keep their value in the read plane.
            if ((*module.readWrite)[at])
                continue;  // a register the client owns
            module.read[at] = static_cast<uint8_t>((module.read[at] & ~mask) | (bytes[i] & mask));
        }
        return;
    case ELoopTarget::Capture:
        // A capture the receiver fills from the line, read-write on the map as it is.
        for (size_t i = 0; i < bytes.size(); ++i)
            module.read[receiveAddress(rx, static_cast<uint16_t>(row.to + i))] = bytes[i];
        return;
    case ELoopTarget::Stm1: module.section->SetMemory(rx, ESohMemory::Stm1, row.to, bytes); return;
    case ELoopTarget::Stm4: module.section->SetMemory(rx, ESohMemory::Stm4, row.to, bytes); return;
    case ELoopTarget::Stm16: module.section->SetMemory(rx, ESohMemory::Stm16, row.to, bytes); return;
    case ELoopTarget::Trace16: module.section->SetMemory(rx, ESohMemory::Stm16Trace, row.to, bytes); return;
    case ELoopTarget::OtnOh: module.otn->SetOverhead(rx, row.to, bytes); return;
    case ELoopTarget::OtnTrace: module.otn->SetTraceMemory(rx, row.to, bytes); return;
    case ELoopTarget::OtnFtfl: module.otn->SetFtfl(rx, row.to, bytes); return;
    // A sensor takes a single state, bit 0 of the first byte, and only if the row's mask includes
    // that bit.
    case ELoopTarget::Sensor: module.aps->Sense(rx, static_cast<uint8_t>(row.to), (bytes[0] & mask & 1) != 0); return;
    case ELoopTarget::Sfp:
        // The module fills its SFP image, read-write on the map as it is.
        for (size_t i = 0; i < bytes.size(); ++i)
            module.read[transmitAddress(rx, static_cast<uint16_t>(kSfpImage + row.to + i))] = bytes[i];
        return;
    // Setting bytes also makes the set's memory active, so from the first carried timeslot on its
    // data register is answered from the memory and not from the read plane.
    case ELoopTarget::E1Ts: module.e1ts->Set(rx, row.to, bytes); return;
    case ELoopTarget::Ds1Ts: module.ds1->SetTimeslots(rx, row.to, bytes); return;
    }
}

void CLoopModel::CountOn(const CLoopRow& row, int rx, double errors, const CLoopModule& module)
{
    const uint16_t at = receiveAddress(rx, row.to);
    const size_t bytes = std::min<size_t>(row.count, 4);
    uint32_t counter = 0;
    for (size_t b = 0; b < bytes; ++b)
        counter |= static_cast<uint32_t>(module.read[static_cast<uint16_t>(at + b)]) << (8 * b);
    // The mask is chosen by the counter's address and length, so the sum wraps where that register
    // does. Bytes of the row past the fourth are written as 0.
    counter = (counter + static_cast<uint32_t>(errors)) & counterMask(at, static_cast<uint8_t>(bytes));
    std::vector<uint8_t> out(row.count, 0);
    for (size_t b = 0; b < bytes; ++b)
        out[b] = static_cast<uint8_t>(counter >> (8 * b));
    Put(row, rx, out, 0xFF, module);
}

uint32_t CLoopModel::DetectorCounts(uint16_t detector, int rx, const CLine& line, const uint8_t* writePlane) const
{
    const bool balanced = (writePlane[transmitAddress(rx, kTxInterface)] & kRxBalancedOn) != 0;
    for (const CLevel& level : kLevels) {
        if (level.detector != detector)
            continue;
        // An SDH or OTU receiver is matched by its line bit and a PDH one by its mode bit; a PDH
        // receiver without a mode fits no entry and reads 0.
        const bool takes = line.rxLine != 0 ? (level.lines >> line.rxLine & 1) != 0
                                            : line.rxPdh != 0 && (level.lines & pdhMode(line.rxPdh)) != 0;
        if (!takes || (level.input != ELoopInput::Any && (level.input == ELoopInput::Balanced) != balanced))
            continue;
        double counts = level.volts / level.voltsPerCount;
        if ((chain_[rx] & kAttenuatorOut) != 0)
            counts *= level.gain1;
        if ((chain_[rx] >> kAdcAmpShift & 3) == kAdcAmpOn)
            counts *= level.gain2;
        // Rounded to the nearest count and held at the top of the scale, so a strong signal reads
        // 0xFFFF instead of wrapping to a small value.
        return static_cast<uint32_t>(std::min<double>(std::lround(counts), kDetectorMax));
    }
    return 0;
}

void CLoopModel::SenseErrors(const CLoopRow& row, int rx, bool rateMode, double errors, double msPerError,
                             const CLoopModule& module) const
{
    const uint8_t code = static_cast<uint8_t>(row.to);
    // The count is at least 1, as Apply returns when there are no errors; the burst branch below
    // relies on that when it subtracts 1.
    const uint64_t count = static_cast<uint64_t>(errors);
    if (rateMode) {
        // The tick's errors spread over its entries.
        if (count >= kApsEntriesPerTick) {
            module.aps->SenseRun(rx, code, 0, kApsEntriesPerTick);
            return;
        }
        // Four errors start at 0, a quarter, a half and three quarters of the tick's entries. The
        // count is below the number of entries here, so no two errors share one.
        for (uint64_t k = 0; k < count; ++k)
            module.aps->SenseRun(rx, code, k * kApsEntriesPerTick / count, 1);
        return;
    }
    // A burst: its errors one spacing apart from the next entry on (far
    // apart, from a generator never given a rate: the first alone).
    if (!std::isfinite(msPerError)) {
        module.aps->SenseRun(rx, code, 0, 1);
        return;
    }
    // Errors at most one entry apart touch each entry they span, so one run covers them: 5 errors
    // 0.5 apart reach entry 2, which makes a run of 3.
    if (msPerError <= 1.0) {
        module.aps->SenseRun(rx, code, 0, static_cast<uint64_t>(std::floor((count - 1) * msPerError)) + 1);
        return;
    }
    // Wider errors each get an entry of their own: 3 errors 2.5 apart fall on entries 0, 2 and 5.
    for (uint64_t k = 0; k < count; ++k)
        module.aps->SenseRun(rx, code, static_cast<uint64_t>(std::floor(k * msPerError)), 1);
}

}  // namespace usbsim

#pragma once
// The loop cable: a cable from a transmit output to a receive input, so
// that what a transmitter is set to send is what the receiver at the other
// end measures. Each tick it turns what the transmitter's registers and
// memories hold into what the receiver's registers and memories show, row
// by row of LoopRows.def (its analogue side, levels and jitter, from
// LoopLine.def). It only changes what reads return: it never writes the
// write plane nor a read-write register but a Capture or Sfp row's. A row applies when its
// value changes (or the cable is plugged anew), so a byte set by hand stays
// until the line changes it; counters count on every tick.
// Not thread-safe: the module model calls it under its own lock.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace usbsim {

class CApsMemory;
class CCellRegisters;
class CDs1Receiver;
class CE1TsMemory;
class CErrorGenerators;
class CFeacSender;
class CSectionCaptures;
class COtnMemories;
class CSequencerModel;

// The receive lines a row speaks of: bit k for the SDH rate code k that
// the section drivers write (1 STM-0 electrical, 2 STM-0 optical, 3 STM-1
// electrical, 4 STM-1 optical, 5 STM-4, 6 STM-16), bit 7 for OTU-1.
constexpr uint32_t kLineStm0e = 1 << 1;
constexpr uint32_t kLineStm0o = 1 << 2;
constexpr uint32_t kLineStm1e = 1 << 3;
constexpr uint32_t kLineStm1o = 1 << 4;
constexpr uint32_t kLineStm4 = 1 << 5;
constexpr uint32_t kLineStm16 = 1 << 6;
constexpr uint32_t kLineOtu1 = 1 << 7;
constexpr uint32_t kLineSdh = kLineStm0e | kLineStm0o | kLineStm1e | kLineStm1o | kLineStm4 | kLineStm16;

// The PDH signals: bit 8 + m for the PDH mode m that the structure drivers
// write on either side (1 DS1, 2 E1, 3 E2, 4 E3, 5 DS3, 6 E1 in E2, 7 E1 in
// E3, 8 E2 in E3, 9 DS1 in DS3, 10 E4 with any tributary), on its own line
// or mapped. A PDH row holds where both sides' modes carry the row's level
// over the same top rate.
constexpr uint32_t pdhMode(int m)
{
    return 1u << (8 + m);
}
constexpr uint32_t kPdhDs1 = pdhMode(1) | pdhMode(9);
constexpr uint32_t kPdhDs2 = pdhMode(9);
constexpr uint32_t kPdhDs3 = pdhMode(5) | pdhMode(9);
constexpr uint32_t kPdhE1 = pdhMode(2) | pdhMode(6) | pdhMode(7) | pdhMode(10);
constexpr uint32_t kPdhE2 = pdhMode(3) | pdhMode(6) | pdhMode(7) | pdhMode(8) | pdhMode(10);
constexpr uint32_t kPdhE3 = pdhMode(4) | pdhMode(7) | pdhMode(8) | pdhMode(10);
constexpr uint32_t kPdhE4 = pdhMode(10);

// The generator's jitter of each line rate (LoopLine.def), for a Jitter
// row's Argument.
enum ELoopJitter : uint32_t {
#define LOOP_LEVEL(Detector, Lines, Input, Volts, VoltsPerCount, Gain1, Gain2)
#define LOOP_JITTER(Name, WordsPerUi, WordOffset, CountsPerUi, Noise1, Noise2) kJitter##Name,
#include "platform/usb-server/LoopLine.def"
};

// Which of the receiver's inputs a level detector reading is for.
enum class ELoopInput : uint8_t { Any, Unbalanced, Balanced };

enum class ELoopSource : uint8_t {
    Written,
#define LOOP_MEMORY(Name, AddressRegister, AddressBytes, DataRegister, Size) Name,
#define LOOP_RX_MEMORY(Name, AddressRegister, AddressBytes, DataRegister, Size)
#define LOOP_COMPUTED(Memory, Offset, Count)
#define LOOP_ROW(Source, From, Target, To, Count, Transform, Argument, When, Lines)
#define LOOP_ROW_IF(Source, From, Target, To, Count, Transform, Argument, When, Lines, TxAt, TxMask, RxAt, RxMask, \
                    Match)
#include "platform/usb-server/LoopRows.def"
};

enum class ELoopTarget : uint8_t {
    Board,
    Receive,
    Capture,
    Stm1,
    Stm4,
    Stm16,
    Trace16,
    OtnOh,
    OtnTrace,
    OtnFtfl,
    Sensor,  // the APS sensor memory: bit 0 of the byte, the defect that selection code To senses
    Sfp,     // the SFP image (transmit 0xE00), which the module fills though the map has it read-write
    E1Ts,    // the E1 receiver's timeslot memory, from timeslot To
    Ds1Ts,   // the DS1 receiver's timeslot memory, from timeslot To (timeslot 1 at 0)
};

enum class ELoopTransform : uint8_t {
    Copy,        // the source bytes, while When holds
    Bits,        // the Argument bits of the source byte, the others as they are, while When holds
    Flag,        // the Argument bits of the byte: set while When holds, clear otherwise
    Level,       // a 16-bit level detector's reading: the nominal level of the receive input in use
                 // (LOOP_LEVEL rows of LoopLine.def, detector To) while When holds, 0 otherwise
    Count,       // a counter of Count bytes (up to 4) counting Argument a second, moved by the transmit
                 // clock's offset, while When holds
    Jitter,      // four 24-bit peaks: the jitter the generator's 32-bit amplitude word (the source) makes
                 // on the line and each filter band's own (the LOOP_JITTER row Argument), half each
                 // way, while When holds
    Actions,     // a 10-bit counter counting a pointer sequencer's actions of one kind while When
                 // holds; Argument: 3 x the sequencer (ESequencer) + the kind (ESequencerAction)
    None,        // the bits of Argument's low byte: set while the source byte has none of the bits of
                 // Argument's second byte (a field that reads 0), clear while it has; kept while When fails
    Any,         // likewise, set while the source byte has any of those bits
    Cell,        // the bits of Argument's low byte: set while cell Argument >> 8 of the source's
                 // addressed bit-array register is on, clear while off; kept while When fails
    Cells,       // Count bytes of a bit-array register's cells, while When holds: bit 7 - k of byte i is
                 // cell (Argument & 0xFF) + i x (Argument >> 8 & 0xFF) + k x (Argument >> 16 & 0xFF)
    Word,        // the bits of Argument's low byte: set while cells 0-15 of the source's bit-array
                 // register read the 16-bit word Argument >> 16 (cell k bit k); kept while When fails
    Feac,        // the bits of Argument's low byte: set while the transmitter's FEAC channel repeats
                 // the word Argument >> 16, clear otherwise; kept while When fails
    Signalling,  // while When holds, the ABCD bits (A in bit 3) of the channel c that the receiver's
                 // field RxAt, RxMask selects, from the source's bit-array register: bit k of
                 // channel c is cell ((c - o) % m) x a + ((c - o) / m) x b + k x s, with m and o
                 // bits 0-5 and 6-7 of Argument, a, b and s its second, third and top byte
    Marker,      // a delay counter pair: Count - 1 bytes of counter and a flag (bit 0 of the byte after
                 // them). Each marker the transmitter sends clears the flag; one that finds When holding
                 // at the next tick comes back: the counter reads Argument & 0xFF ticks and the flag sets
    Errors,      // a counter of Count bytes (up to 4) counting the errors that the error-rate
                 // generator at From inserts while its source register reads Argument >> 24 and
                 // When holds: a burst's length at each burst start, or, in rate mode, one error
                 // every 1 + (2^32 - D) / N of the (Argument & 0xFFFFFF) x 1000 units a second
                 // (a burst's errors as far apart). Where the counter is a pattern analyser's bit
                 // errors (here or as PattErrors), its block counter counts the errored blocks of
                 // 1000 units beside them
    Code,        // the bits of Argument's low byte: set while When holds and the line repeats the
                 // pattern generator's user word (see SentWord) that repeats, at some phase, the code
                 // of the receiver's loop-code detector: the cells of its register Argument >> 16,
                 // the first bit highest, its length - 1 the receiver's field RxAt, RxMask; clear
                 // otherwise
    BipErrors,   // as Errors, the rate Argument & 0xFFF: while the multi-error enable (bit Argument >> 16
                 // & 7 of the transmitter's register TxAt + (Argument >> 12 & 0xF)) is on, each error is
                 // as many as the bits set in the mask byte TxAt + (Argument >> 20 & 0xF), else one; with
                 // Argument bit 19 the errored blocks: one each, none while that mask is empty. Both
                 // offsets are signed (0x8 to 0xF: -8 to -1)
    ReiErrors,   // as BipErrors, but the mask byte holds the number of errors a block carries (a
                 // remote-error count), not bits; with bit 19 the errored blocks, none while it reads 0
    B2Errors,    // as BipErrors, the rate Argument & 0xFF, but the mask is the three bytes from its
                 // offset on (a BIP-24, low byte first) and each bit set in it errs 1 << (Argument >> 8
                 // & 0xF) bits, that bit of each STM-1's B2 of an STM-N; with bit 19 the errored blocks,
                 // one each, none while the mask is empty
    FarErrors,   // as BipErrors without errored blocks, for a multi-error enable further off: the rate
                 // Argument & 0xFF; the enable bit Argument >> 16 & 7 of the register TxAt + the signed byte
                 // Argument >> 8 & 0xFF; the mask byte TxAt + (Argument >> 20 & 0xF), signed; with bit 19
                 // the mask byte holds a count, as ReiErrors's
    Field,       // the bits of Argument's low byte: set while When holds and the source byte's bits
                 // Argument >> 8 & 0xFF read Argument >> 16 & 0xFF, clear otherwise
    PattErrors,  // as Errors, in the units the generator steps through the pattern's own bits:
                 // Argument & 0xFFFF units every 10000 bits of the payload the pattern of source
                 // Argument >> 24 fills as the transmitter sends it (LoopPayloads.def)
    BlkErrors,   // as Errors, the units Argument >> 20 & 0xF a block of Argument & 0xFFFFF blocks a
                 // second: a block's check fails once however many of its units the generator errs
    SfpPower,    // the SFP image's receive power: the monitor (bytes 0-1, big-endian) reads Argument
                 // (0.1 uW) while When holds, else 0, with the coefficients R4 to R0 (bytes 4-23,
                 // big-endian floats) 0, 0, 0, 1, 0: a module that calibrates itself
    PacedBlks,   // as BlkErrors, for Argument >> 16 & 0xFF units a block of (Argument & 0xFFFF) thousand
                 // units a second, but a burst's errors come one spacing apart over the ticks they take,
                 // so that a counter the receiver reads narrower than a burst never wraps within a tick
    Timeslots,   // Count timeslot bytes from the transmitter's timeslot switches (the source's
                 // bit-array register; byte i is cell (Argument & 0xFF) + i), while When holds: a
                 // switched-on timeslot carries the pattern generator's user word where its length
                 // divides 8 (SentWord, the first bit in the byte's top bit; any other pattern leaves
                 // the byte as it is), a switched-off one the idle filling of the 16 cells of the
                 // bit-array register Argument >> 8 & 0xFFFF, cells 8 (i % 2) to 8 (i % 2) + 7, the first
                 // in the top bit; with Argument bit 31 a switched-off timeslot carries the framing and
                 // is left as it is
};

// A condition on the settings of both ends that a row's Framed also needs
// (LOOP_ROW_IF): the transmitter's field (TxAt, TxMask, write plane of its
// transmit area) against the receiver's (RxAt, RxMask, of its receive area),
// each shifted down to its lowest bit.
enum class ELoopMatch : uint8_t {
    Any,          // no condition
    Same,         // the two fields read the same value
    Covers,       // every bit the receiver's field has, the transmitter's has
    Clear,        // the transmitter's field reads 0 (the receiver's is not looked at)
    CellOff,      // cell TxMask of the transmitter's bit-array register TxAt is off
    Pattern,      // both ends are set to the same pattern, from TxAt and RxAt on: both take the user
                  // word (the Mask bit of byte 2) with the same length - 1 (byte 4) and the same bits
                  // below it (the cells of byte 3, each as bit 0 of byte 2 inverts it), or neither
                  // does, both take the same inversion (bit 0 of byte 2) and QRSS (bit 3 sent, bit 2
                  // taken), and both take the pattern memory (bit 4 sent, bit 3 taken) with the same
                  // length - 1 (16 bits at byte 8 sent, 0x11 taken) and the same bytes up to it (the
                  // memories behind byte 7 sent, 0x10 taken) or neither does and the taps (bytes 0,
                  // 1) agree
    Set,          // the transmitter's field does not read 0 (the receiver's is not looked at)
    Is,           // the transmitter's field reads the value RxMask (RxAt is not looked at)
    SameCellOff,  // Same, and cell Argument >> 8 & 0x7F of the transmitter's bit-array register
                  // Argument >> 16 is off (a Flag row's own bits are Argument's low byte)
    Ones,         // the whole frame carries the pattern generator's signal and that is all ones: cells
                  // 0 to TxMask - 1 of the transmitter's bit-array register TxAt are on and the
                  // generator sends a user word of ones (SentWord)
    ByteWord,     // both ends are set to the same pattern, from TxAt and RxAt on: the inversion bits
                  // (Argument's top byte) of byte 0 agree, and both take the word (the bit Argument >> 8
                  // & 0xFF of the transmitter's byte 0, Argument >> 16 & 0xFF of the receiver's) with the
                  // same 16-bit length - 1 (bytes 4, 5) and the same 2 x length bytes of the memories
                  // behind byte 3, or neither does and the fields TxMask and RxMask of byte 0 (the
                  // generator's code) agree
    AllOn,        // every bit of both fields is on (a mask of 0 asks nothing of its end)
    Lacks,        // the receiver's field has a bit the transmitter's lacks (not Covers)
    Label,        // a signal label mismatch: the label sent (the transmitter's field) and the one the
                  // receiver expects (its field) are both equipped (not 0), neither is "equipped
                  // non-specific" (1), and they differ
};

enum class ELoopWhen : uint8_t {
    Framed,      // the line arrives as the receiver is set to take it, it is one of the row's lines,
                 // and the row's match holds
    Lost,        // not Framed
    NoSignal,    // nothing reaches the input the receiver is set to
    NoLight,     // no light at the optical input
    Light,       // light at the optical input
    Electrical,  // an electrical signal on the cable
                 // that reaches the electrical input the receiver takes (the PDH receiver's balanced
                 // one where it takes that, else the unbalanced one)
    Astray,      // the line arrives as the receiver is set to take it and the receiver takes the row's
                 // path, but the transmitter sends another structure there: the path's detectors
                 // lock onto bytes that are not its own (and the row's match holds)
    Unlocked,    // Framed, or Astray whatever the match: a pointer the transmitter makes invalid, or
                 // one the receiver looks for where none is sent
};

// The paths of an SDH line a row speaks of, from the structure that both
// ends' mode registers give (transmit 0x100, receive 0x000: bits 0-3 the
// PDH mode, 4-6 the bulk container, bit 7 AU-3): a path row holds where the
// receiver takes the path the transmitter sends, and is Astray where the
// receiver takes it but the transmitter sends another structure there.
constexpr uint32_t kPathVc4 = 1u << 24;      // the AU-4's VC-4
constexpr uint32_t kPathVc3 = 1u << 25;      // the VC-3 of an AU-3, or of a TU-3 in an AU-4
constexpr uint32_t kPathTu3 = 1u << 26;      // a TU-3 in an AU-4
constexpr uint32_t kPathTu12 = 1u << 27;     // TU-12s in the same AU
constexpr uint32_t kPathTu11 = 1u << 28;     // TU-11s in the same AU
constexpr uint32_t kPathTug = 1u << 29;      // the H4 multiframe of TU-12s or TU-11s in the same AU
constexpr uint32_t kPathPayload = 1u << 30;  // the same container, mapped or bulk, in the same AU
constexpr uint32_t kPaths = kPathVc4 | kPathVc3 | kPathTu3 | kPathTu12 | kPathTu11 | kPathTug | kPathPayload;

struct CLoopRow {
    ELoopSource source;
    uint16_t from;
    ELoopTarget target;
    uint16_t to;
    uint16_t count;
    ELoopTransform transform;
    uint32_t argument;
    ELoopWhen when;
    uint32_t lines;
    uint16_t txAt;
    uint8_t txMask;
    uint16_t rxAt;
    uint8_t rxMask;
    ELoopMatch match;
};

struct CLoopMemory {
    const char* name;
    uint16_t addressRegister;
    uint8_t addressBytes;
    uint16_t dataRegister;
    uint16_t size;
};

// Which set's output each set's input hears; -1: no cable.
struct CLoopMode {
    std::array<int8_t, 2> from{{-1, -1}};
};

// "off", "on", "on 0", "on 1", "cross"; false for anything else.
bool parseLoopMode(const std::vector<std::string>& words, CLoopMode* mode);
std::string describeLoopMode(const CLoopMode& mode);

// What the loop reaches of the module.
struct CLoopModule {
    const uint8_t* written;
    uint8_t* read;
    const std::vector<bool>* readWrite;
    CSectionCaptures* section;
    COtnMemories* otn;
    const CSequencerModel* sequencers;
    const CCellRegisters* cells;
    const CFeacSender* feac;
    const CErrorGenerators* generators;
    CApsMemory* aps;
    CE1TsMemory* e1ts;
    CDs1Receiver* ds1;
};

class CLoopModel {
public:
    CLoopModel();

    static const std::vector<CLoopRow>& Rows();
    static const std::vector<CLoopMemory>& Memories();

    // A new mode applies every row at the next tick. An input the new mode
    // unplugs restores nothing: its next tick is one with nothing arriving
    // (loss of signal, the rest as it was), and then the loop leaves it alone.
    void SetMode(const CLoopMode& mode);
    CLoopMode Mode() const { return mode_; }

    // --- What the transmitter is given, whatever the mode.
    void Written(uint16_t address, uint8_t value, const uint8_t* writePlane);
    // The DDS word (register 2) and the 5 V chain's amplifier switches (register 4).
    void SerialLoaded(int set, uint8_t reg, uint32_t value);
    // A burst start of the set's first error-rate generator: the delay marker.
    void MarkerSent(int set, const CLoopModule& module);

    void Tick(const CLoopModule& module);

private:
    struct CLine;
    struct CRowState {
        bool valid = false;
        std::vector<uint8_t> last;
        double fraction = 0;
        double blockFraction = 0;  // of a pattern analyser's errored blocks
        bool marker = false;       // a marker on its way
        double pending = 0;        // errors of a burst still to come
    };
    struct CDds {
        std::array<uint16_t, 2> low{};  // frequency registers 0 and 1
        std::array<bool, 2> pending{};  // their low half came, the high one is next
        uint32_t word = 0;
        bool known = false;
    };

    CLine LineOf(int tx, int rx, const uint8_t* written) const;
    // unused: the row's tributary is one the transmitter leaves unused.
    bool Matches(const CLoopRow& row, int tx, int rx, const CLoopModule& module, bool unused) const;
    bool SamePattern(const CLoopRow& row, int tx, int rx, const CLoopModule& module) const;
    bool SameByteWord(const CLoopRow& row, int tx, int rx, const CLoopModule& module) const;
    // The memory of a set's transmit (or receive) area behind data register
    // offset; null if none.
    const std::vector<uint8_t>* MemoryAt(bool receive, int set, uint16_t offset) const;
    // The user word the transmitter's pattern generator at base sends, as it
    // leaves, the first bit first (its control at base + 2: bit 1 the word
    // switch, bit 0 the inversion; its cells at base + 3, bit 0 first; its
    // length - 1 at base + 4); false while it sends no word.
    static bool SentWord(int tx, uint16_t base, const CLoopModule& module, std::string* bits);
    // The address of a Marker row's flag byte at receiver rx.
    static uint16_t MarkerFlag(const CLoopRow& row, int rx);
    // The bits a second of the payload the pattern of a generator source
    // fills, as the transmitter tx sends it (LoopPayloads.def); 0 for another.
    static double PatternBits(int tx, uint8_t source, const CLoopModule& module);
    // The transmit clock's offset from nominal in ppm: the DDS word's while
    // the PLL takes the DDS as its reference, else 0.
    double ClockOffsetPpm(int set, const uint8_t* writePlane) const;
    // An error counter of the row's Count bytes (up to 4) at receive offset To counts errors on.
    void CountOn(const CLoopRow& row, int rx, double errors, const CLoopModule& module);
    // What the level detector at receive offset detector of set rx reads.
    uint32_t DetectorCounts(uint16_t detector, int rx, const CLine& line, const uint8_t* writePlane) const;
    // The errors of a tick (a generator's burst starts, their errors
    // msPerError apart, or its rate) as the APS sensor memory's entries of
    // the row's selection code.
    void SenseErrors(const CLoopRow& row, int rx, bool rateMode, double errors, double msPerError,
                     const CLoopModule& module) const;
    void Apply(size_t k, int tx, int rx, const CLine& line, double ppm, const CLoopModule& module);
    void Put(const CLoopRow& row, int rx, const std::vector<uint8_t>& bytes, uint8_t mask, const CLoopModule& module);
    // The errored blocks of an Errors row's errors, where its counter is a
    // pattern analyser's bit errors: into that analyser's block counter.
    void CountBlocks(const CLoopRow& row, int rx, const CLine& line, double blocks, const CLoopModule& module);

    CLoopMode mode_;
    std::array<bool, 2> pulled_{};  // unplugged since the last tick
    std::array<std::vector<std::vector<uint8_t>>, 2> memories_;
    std::array<std::vector<std::vector<uint8_t>>, 2> rxMemories_;  // by receiving set
    std::array<std::vector<CRowState>, 2> state_;                  // by receiving set, then row
    std::array<CDds, 2> dds_;
    std::array<uint32_t, 2> chain_{};  // the 5 V chain word of each set
    // The bits written set since the last tick, by address: a defect that a
    // sensor row senses and that came and went between two ticks still shows
    // for one tick instead of none.
    std::unordered_map<uint16_t, uint8_t> setSinceTick_;
    // The pointer sequencers' actions by Actions argument: counted so far, and run in this tick.
    static constexpr size_t kActionKinds = 4 * 3;
    std::array<std::array<uint64_t, kActionKinds>, 2> actionsSeen_{};
    std::array<std::array<uint64_t, kActionKinds>, 2> actionsNew_{};
    // The error-rate generators' burst starts by set and generator: counted so far, and in this tick.
    std::array<std::array<uint32_t, 2>, 2> startsSeen_{};
    std::array<std::array<uint32_t, 2>, 2> startsNew_{};
    std::vector<uint8_t> scratch_;
};

}  // namespace usbsim

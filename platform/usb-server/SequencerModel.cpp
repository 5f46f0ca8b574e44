/*
 * Simulates small pointer programs that the module loads through its transmit-area registers.
 * Written takes each register write, stores a program word on the strobe and follows the reset
 * bit; Tick then runs a fixed number of steps on each active sequencer that is out of reset. Step
 * decodes one word and Log records the pointer actions, which State, Actions and Count report.
 * kPorts, ESequencer and the inner index of sequencers_ share one order.
 */
#include "platform/usb-server/SequencerModel.h"

#include "platform/usb-server/ModuleRegisters.h"

#include <iterator>

namespace usbsim {

namespace {

struct CSequencerPorts {
    const char* name;
    uint16_t data;     // 32 bits; the program counter reads here
    uint16_t address;  // bits 0-8 the address, bit 9 the reset
    uint16_t strobe;
};

// In ESequencer order, by transmit-area offset.
constexpr CSequencerPorts kPorts[] = {
    {"au", 0x600, 0x604, 0x606},
    {"tu3", 0x800, 0x804, 0x806},
    {"tu12", 0x610, 0x614, 0x616},
    {"tu11", 0x620, 0x624, 0x626},
};

constexpr uint8_t kResetBit = 0x02;  // bit 9 of the address register, in its high byte
constexpr uint32_t kAddressMask = 0x1FF;
constexpr uint32_t kPointerMask = 0x3FF;
constexpr uint32_t kCountMask = 0xFFFFFFF;
// Deep enough for a loop around a wait; a deeper push drops the oldest count.
constexpr size_t kStackDepth = 8;

// The operation is the top four bits of a word and its operand sits in the low bits. 0x30000123 is
// an NDF with value 0x123, and 0xC0000005 jumps to word 5 while the count lasts.
enum EOperation : uint32_t {
    kNop = 0x0,
    kInc = 0x1,
    kDec = 0x2,
    kNdf = 0x3,
    kJump = 0x4,
    kLoad = 0x8,
    kJumpNz = 0xC,
};

}  // namespace

// RAM starts as zeros, which decode as kNop, so a sequencer released without a program only walks
// through its words and logs nothing.
CSequencerModel::CSequencerModel()
{
    for (auto& set : sequencers_)
        for (CSequencer& s : set)
            s.ram.assign(kSequencerWords, 0);
}

bool CSequencerModel::ByName(const std::string& name, ESequencer* sequencer)
{
    for (size_t k = 0; k < std::size(kPorts); ++k) {
        if (name == kPorts[k].name) {
            *sequencer = static_cast<ESequencer>(k);
            return true;
        }
    }
    return false;
}

std::string CSequencerModel::Names()
{
    std::string all;
    for (const CSequencerPorts& p : kPorts)
        all += std::string(all.empty() ? "" : "|") + p.name;
    return all;
}

// Expects the write plane to hold the new byte already, since it reads the byte back from there.
// It is called per byte address, and only the high address byte and the strobe have an effect
// beyond making the sequencer active.
void CSequencerModel::Written(uint16_t address, const uint8_t* writePlane)
{
    if (address & 0x4000)
        return;  // a receive area
    const int set = address >> 15;
    const uint16_t offset = static_cast<uint16_t>(address & 0x3FFF);
    for (size_t k = 0; k < std::size(kPorts); ++k) {
        const CSequencerPorts& p = kPorts[k];
        CSequencer& s = sequencers_[set][k];
        // Writing data bytes alone does not make a sequencer active; touching its address or
        // strobe register does.
        if (offset == p.address || offset == p.address + 1 || offset == p.strobe)
            s.active = true;
        if (offset == p.address + 1) {
            const bool reset = (writePlane[address] & kResetBit) != 0;
            // Only the change into reset clears the run; writing the bit again while it is set
            // changes nothing. The RAM and the totals behind Count are kept.
            if (reset && !s.reset) {
                s.pc = 0;
                s.stack.clear();
                s.log.clear();
                s.logged = 0;
                s.steps = 0;
            }
            s.reset = reset;
            return;
        }
        if (offset == p.strobe) {
            // A word is stored when the strobe is written as 0; any other value is ignored.
            if (writePlane[address] != 0)
                return;
            const uint16_t a = transmitAddress(set, p.address);
            // Address and data are picked up at the strobe, so both must be written before it. The
            // mask drops the reset bit: bytes 0x05 and 0x02 make 0x205, which is word 5, so a
            // program can be loaded while in reset.
            const uint32_t at = (writePlane[a] | writePlane[static_cast<uint16_t>(a + 1)] << 8) & kAddressMask;
            const uint16_t d = transmitAddress(set, p.data);
            uint32_t word = 0;
            for (int b = 0; b < 4; ++b)
                word |= static_cast<uint32_t>(writePlane[static_cast<uint16_t>(d + b)]) << (8 * b);
            s.ram[at] = word;
            return;
        }
    }
}

bool CSequencerModel::Read(uint16_t address, uint8_t* value) const
{
    if (address & 0x4000)
        return false;
    const int set = address >> 15;
    const uint16_t offset = static_cast<uint16_t>(address & 0x3FFF);
    for (size_t k = 0; k < std::size(kPorts); ++k) {
        if (!sequencers_[set][k].active)
            continue;
        // Only the two low bytes of the data register answer, with the program counter, low byte
        // first; the stored RAM word is not served here.
        if (offset == kPorts[k].data || offset == kPorts[k].data + 1) {
            const uint16_t pc = sequencers_[set][k].pc;
            *value = static_cast<uint8_t>(offset == kPorts[k].data ? pc : pc >> 8);
            return true;
        }
    }
    return false;
}

void CSequencerModel::Log(CSequencer& s, ESequencerAction action, uint16_t value)
{
    // Once full, the log keeps its oldest entries and drops new ones, while the totals below go on
    // counting.
    if (s.log.size() < kSequencerLogMax)
        s.log.push_back(CSequencerAction{s.steps, action, value});
    s.logged++;
    s.counts[static_cast<size_t>(action)]++;
}

void CSequencerModel::Step(CSequencer& s)
{
    const uint32_t word = s.ram[s.pc];
    uint32_t next = s.pc + 1u;
    // Counted before the operation runs, so an action in the first step after a reset is logged as
    // step 1.
    s.steps++;
    switch (word >> 28) {
    case kInc: Log(s, ESequencerAction::Inc, 0); break;
    case kDec: Log(s, ESequencerAction::Dec, 0); break;
    case kNdf: Log(s, ESequencerAction::Ndf, static_cast<uint16_t>(word & kPointerMask)); break;
    case kJump: next = word & kAddressMask; break;
    case kLoad:
        if (s.stack.size() == kStackDepth)
            s.stack.erase(s.stack.begin());
        s.stack.push_back(word & kCountMask);
        break;
    // The count is tested before it is lowered, so loading 2 jumps back twice and then falls
    // through: the loop body runs three times. The used-up count is popped, which brings an outer
    // loop's count back to the top. With no count there is no jump.
    case kJumpNz:
        if (s.stack.empty())
            break;
        if (s.stack.back() != 0) {
            s.stack.back()--;
            next = word & kAddressMask;
        } else {
            s.stack.pop_back();
        }
        break;
    case kNop:
    default: break;  // an unknown operation does nothing either
    }
    // Running off the last word continues at word 0, which also keeps the next RAM access in
    // range.
    s.pc = static_cast<uint16_t>(next % kSequencerWords);
}

void CSequencerModel::Tick()
{
    for (auto& set : sequencers_) {
        for (CSequencer& s : set) {
            if (s.reset || !s.active)
                continue;
            for (uint32_t n = 0; n < kSequencerStepsPerTick; ++n)
                Step(s);
        }
    }
}

CSequencerState CSequencerModel::State(int set, ESequencer sequencer) const
{
    if (set < 0 || set > 1)
        return {};
    const CSequencer& s = sequencers_[set][static_cast<size_t>(sequencer)];
    return CSequencerState{s.pc, s.reset, s.steps};
}

bool CSequencerModel::Ram(int set, ESequencer sequencer, uint32_t address, uint32_t count,
                          std::vector<uint32_t>* words) const
{
    // The address is checked before the subtraction, which could otherwise wrap. An address at the
    // very end is accepted with count 0 and gives an empty list.
    if (set < 0 || set > 1 || address > kSequencerWords || count > kSequencerWords - address)
        return false;
    const CSequencer& s = sequencers_[set][static_cast<size_t>(sequencer)];
    words->assign(s.ram.begin() + address, s.ram.begin() + address + count);
    return true;
}

std::vector<CSequencerAction> CSequencerModel::Actions(int set, ESequencer sequencer, uint32_t from,
                                                       uint64_t* total) const
{
    if (set < 0 || set > 1)
        return {};
    const CSequencer& s = sequencers_[set][static_cast<size_t>(sequencer)];
    *total = s.logged;
    // The total is already set at this point, so a caller asking past the kept entries still
    // learns how many actions ran. For an invalid set the total is left untouched.
    if (from >= s.log.size())
        return {};
    return std::vector<CSequencerAction>(s.log.begin() + from, s.log.end());
}

// Unlike Actions, this is not limited by the log size, and it does not start over on a reset.
uint64_t CSequencerModel::Count(int set, ESequencer sequencer, ESequencerAction action) const
{
    if (set < 0 || set > 1)
        return 0;
    return sequencers_[set][static_cast<size_t>(sequencer)].counts[static_cast<size_t>(action)];
}

}  // namespace usbsim

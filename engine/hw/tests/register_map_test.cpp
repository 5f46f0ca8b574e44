// The register maps as built for each test mode: which ports and areas exist
// in which slot, their classes and reset values, and, on the USB server
// stand-in, where every port reads and writes.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/hw/BitPorts.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/PortManager.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/hw/SerialArea.h"
#include "engine/hw/UsbArea.h"
#include "engine/hw/tests/support/HwTestSupport.h"
#include "platform/usb-server/UsbServer.h"

using hwtest::Bytes;
using hwtest::Captured;

namespace {

// ---------------------------------------------------------------------------
// The map tables as the tests see them: one entry per array (and one per
// element of a field array spread over plain registers), with access to its
// ports at any slot.

using PortAt = CPort* (*)(int slot, int j);

// `at` and `parentAt` are plain function pointers, so an entry looks up the global port arrays at
// the moment it is called. The tables can therefore be filled at program start, long before any
// port exists, and they show whatever is built at the time. An entry does not own a port.
struct CEntry {
    std::string name;
    EMapKind kind;
    int count;  // ports per slot (0: the array's elements are separate entries)
    PortAt at;
    // Gives the port of the register that holds the field, for the same slot and element; null for
    // registers and for entries with count 0.
    PortAt parentAt;  // bit fields
    const char* parent;
    // Offset within the area, not an absolute address. In the serial map it is the number of the
    // serial register instead, and for fields it is left at 0.
    uint32_t offset;
    // Distance between elements of a register array: element j lies at offset + step * j. It is 0
    // for everything else.
    uint32_t step;
    uint32_t length;  // byte arrays
    // Counted from the least significant bit: a field covers ((1 << width) - 1) << firstBit of its
    // register.
    uint8_t firstBit;
    uint8_t width;
    bool declares;  // names an array (false for the separate elements)
};

// A row name such as 5vChain starts with a digit but is still one preprocessing token, so it can
// be pasted onto ppPort and turned into a string. The lambdas capture nothing, which is what lets
// them convert to PortAt.
#define AT1(Name) [](int i, int) -> CPort* { return ppPort##Name[i]; }
// For arrays with a second dimension: the first index is the slot, the second the element within
// it.
#define ATJ(Name) [](int i, int j) -> CPort* { return ppPort##Name[i][j]; }
// Fixes the element when the macro is expanded, so the entry stands for one port per slot and
// ignores the j it is given.
#define ATK(Name, J) [](int i, int) -> CPort* { return ppPort##Name[i][J]; }

// The reset value and the Sub column of the row are dropped here. The tests take the expected
// resets from kNonZeroResets and the expected jitter ports from kJitterSubset, so a wrong value in
// the row shows up as a mismatch instead of confirming itself.
#define MAP_REG(Name, Kind, Offset, Reset, Sub) \
    {#Name, EMapKind::Kind, 1, AT1(Name), nullptr, nullptr, Offset, 0, 0, 0, 0, true},
// A byte array counts as one port with a length, unlike MAP_REGN, which gives one port per
// element.
#define MAP_ARRAY(Name, Offset, Length) \
    {#Name, EMapKind::RW8Array, 1, AT1(Name), nullptr, nullptr, Offset, 0, Length, 0, 0, true},
#define MAP_FIELD(Name, Parent, Kind, FirstBit, Width, Sub) \
    {#Name, EMapKind::Kind, 1, AT1(Name), AT1(Parent), #Parent, 0, 0, 0, FirstBit, Width, true},
#define MAP_REGN(Name, Kind, Count, Offset, Step, Reset) \
    {#Name, EMapKind::Kind, Count, ATJ(Name), nullptr, nullptr, Offset, Step, 0, 0, 0, true},
// Both lookups use j, so field element j belongs to register element j of the parent array.
#define MAP_FIELDN(Name, Parent, Kind, Count, FirstBit, Width) \
    {#Name, EMapKind::Kind, Count, ATJ(Name), ATJ(Parent), #Parent, 0, 0, 0, FirstBit, Width, true},
// Only records that the array exists. With count 0 every loop over the elements passes it by,
// which matters because its port lookups are null; its elements come from MAP_FIELDAT rows.
#define MAP_FIELDS(Name, Kind, Count) {#Name, EMapKind::Kind, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, true},
// Adjacent string literals join, giving a name such as Name[3]. The parent is looked up with AT1,
// since elements of one such array may sit on different plain registers, each named in its own
// row.
#define MAP_FIELDAT(Name, J, Parent, Kind, FirstBit, Width) \
    {#Name "[" #J "]", EMapKind::Kind, 1, ATK(Name, J), AT1(Parent), #Parent, 0, 0, 0, FirstBit, Width, false},

// Each row of the included table expands to one braced initialiser ending in a comma, so the
// macros above have to be defined before this point and stay defined until the third table is
// done.
const std::vector<CEntry> kTx = {
#include "engine/hw/TxRegisterMap.def"
};
const std::vector<CEntry> kRx = {
#include "engine/hw/RxRegisterMap.def"
};
const std::vector<CEntry> kSerial = {
#include "engine/hw/SerialRegisterMap.def"
};

#undef MAP_REG
#undef MAP_ARRAY
#undef MAP_FIELD
#undef MAP_REGN
#undef MAP_FIELDN
#undef MAP_FIELDS
#undef MAP_FIELDAT
#undef AT1
#undef ATJ
#undef ATK

// Read-write kinds (RW8 and RW8Array) satisfy none of the three predicates here and below, so
// callers have to ask for them separately.
bool IsField(EMapKind k)
{
    return k == EMapKind::BIT8 || k == EMapKind::BIT8_16 || k == EMapKind::BIT16 || k == EMapKind::BIT8_32;
}

bool IsWriteOnly(EMapKind k)
{
    return k == EMapKind::WO8 || k == EMapKind::WO16 || k == EMapKind::WO32;
}

bool IsReadOnly(EMapKind k)
{
    return k == EMapKind::RO8 || k == EMapKind::RO16 || k == EMapKind::RO32;
}

// Width in bytes. For RW8Array the result is one element, not the whole array, and for a field
// kind it says nothing about the register beneath; callers use the entry's length or the parent's
// kind there.
int WidthOf(EMapKind k)
{
    switch (k) {
    case EMapKind::RO16:
    case EMapKind::WO16: return 2;
    case EMapKind::RO32:
    case EMapKind::WO32: return 4;
    default: return 1;
    }
}

// Maps a table kind to the exact class its port must have, for comparison with the dynamic type of
// the built object.
const std::type_info& ClassOf(EMapKind k)
{
    switch (k) {
    case EMapKind::RO8: return typeid(CROPort8);
    case EMapKind::RO16: return typeid(CROPort16);
    case EMapKind::RO32: return typeid(CROPort32);
    case EMapKind::WO8: return typeid(CWOPort8);
    case EMapKind::WO16: return typeid(CWOPort16);
    case EMapKind::WO32: return typeid(CWOPort32);
    case EMapKind::RW8: return typeid(CRWPort8);
    case EMapKind::RW8Array: return typeid(CRWPort8Array);
    case EMapKind::BIT8: return typeid(CBitPort8);
    case EMapKind::BIT8_16: return typeid(CBitPort8_16);
    case EMapKind::BIT16: return typeid(CBitPort16);
    case EMapKind::BIT8_32: return typeid(CBitPort8_32);
    }
    // A kind without a case ends up here. No port object has the type void, so the comparison in
    // the class test then fails instead of passing unnoticed.
    return typeid(void);
}

// Finds the port's width by trying the three base classes in turn and widens the result to 32
// bits. On a write-only register this yields the shadow value, which is how the tests look at
// resets and at the effect of field writes.
uint32_t ReadAny(CPort* p)
{
    if (auto* q = dynamic_cast<CPort8*>(p))
        return q->Read();
    if (auto* q = dynamic_cast<CPort16*>(p))
        return q->Read();
    if (auto* q = dynamic_cast<CPort32*>(p))
        return q->Read();
    // Records a failure without ending the test, so the caller carries on with 0.
    ADD_FAILURE() << "not a register port";
    return 0;
}

// The casts cut the value to the port's width, so callers can hand over a full 32-bit pattern:
// 0x9E3779B1 reaches an 8-bit port as 0xB1 and a 16-bit port as 0x79B1.
void WriteAny(CPort* p, uint32_t v)
{
    if (auto* q = dynamic_cast<CPort8*>(p))
        q->Write(static_cast<uint8_t>(v));
    else if (auto* q = dynamic_cast<CPort16*>(p))
        q->Write(static_cast<uint16_t>(v));
    else if (auto* q = dynamic_cast<CPort32*>(p))
        q->Write(v);
    else
        ADD_FAILURE() << "not a register port";
}

// Every built port of a map at a slot, with its element index.
struct CBuilt {
    // Points into one of the constant tables, so it stays valid for the whole run.
    const CEntry* entry;
    int j;
    // Borrowed from the global arrays; not to be used after AppPortManagerDtor.
    CPort* port;
};

// Collects the ports that exist right now, leaving out null ones, so an unbuilt slot gives an
// empty list. The result keeps table order, on which the write test depends where registers
// overlap.
std::vector<CBuilt> Built(const std::vector<CEntry>& map, int slot)
{
    std::vector<CBuilt> out;
    for (const CEntry& e : map)
        for (int j = 0; j < e.count; ++j)
            if (CPort* p = e.at(slot, j))
                out.push_back({&e, j, p});
    return out;
}

// Adds the index only for real arrays. A MAP_FIELDAT entry has count 1 and already carries its
// index in the name, so both forms print alike.
std::string NameOf(const CBuilt& b)
{
    return b.entry->count > 1 ? b.entry->name + "[" + std::to_string(b.j) + "]" : b.entry->name;
}

// Kept as one value so that a single EXPECT_EQ compares both numbers and prints both on a
// mismatch.
struct CCounts {
    int registers;
    int fields;
    bool operator==(const CCounts& o) const { return registers == o.registers && fields == o.fields; }
};

// GoogleTest finds this operator through the argument's namespace and uses it to print the two
// sides of a failed comparison.
std::ostream& operator<<(std::ostream& os, const CCounts& c)
{
    return os << c.registers << " registers, " << c.fields << " fields";
}

// Counts ports, not arrays: each element of a register array adds one, while a byte array adds one
// in total. Whatever is not a field is a register.
CCounts Count(const std::vector<CEntry>& map, int slot)
{
    CCounts c{0, 0};
    for (const CBuilt& b : Built(map, slot))
        ++(IsField(b.entry->kind) ? c.fields : c.registers);
    return c;
}

// Counts arrays, whatever their number of elements, so the result differs from Count: the transmit
// map declares 489 names but has 226 + 313 = 539 ports in a full slot.
int Names(const std::vector<CEntry>& map)
{
    int n = 0;
    for (const CEntry& e : map)
        n += e.declares ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------------------
// What the modes are to build.

struct CAreaExpect {
    const char* name;
    // Absolute address of the area in the module's register space; table offsets are added to it.
    uint32_t base;
    uint32_t size;
    const char* tag;
};

// The four 0x4000-byte areas lie side by side and fill 0x0000 to 0xFFFF. The second set is the
// first moved up by 0x8000, and the same holds for the serial areas at 0x0030 and 0x8030, which
// fall inside the address range of the transmit areas.
const CAreaExpect kDtx = {"DTX", 0x0000, 0x4000, "TTTTTT"};
const CAreaExpect kDtx2 = {"DTX2", 0x8000, 0x4000, "RRRRRR"};
const CAreaExpect kDrx = {"DRX", 0x4000, 0x4000, "RRRRRR"};
const CAreaExpect kDrx2 = {"DRX2", 0xC000, 0x4000, "RRRRRR"};
const CAreaExpect kSer = {"SERIAL", 0x0030, 6, "SSSSSS"};
const CAreaExpect kSer2 = {"SERIAL2", 0x8030, 6, "SSSSSS"};

// Number of full maps to ask for. Mode 3 also gets ports in slot 1, but as a subset and not as a
// second instance, hence 1.
int InstancesFor(int mode)
{
    return mode == 2 ? 2 : 1;
}

// Slot and register set are not the same thing: in mode 1 the one instance sits in slot 0 yet
// works on the second set. So (1, 0) and (2, 1) give true, while (3, 0) gives false.
bool SecondSetAt(int mode, int slot)
{
    return slot == 1 || mode == 1;
}

// Ports of a complete slot, registers first, then fields.
const CCounts kTxFull{226, 313};
const CCounts kRxFull{314, 241};
const CCounts kSerialFull{4, 9};
const CCounts kNone{0, 0};

// The 40 ports expected in slot 1 in mode 3: 23 transmit, 5 receive and 12 serial. The counts
// checked in PortCountsPerSlot for that slot (9 + 14, 1 + 4 and 3 + 9) have to change together
// with this list.
const std::set<std::string> kJitterSubset = {
    // transmit
    "PllClockSetup", "PllRefSel", "VcxoRefSel", "PllClkDiv", "PllClkReset", "AdcAddr", "AdcData", "AdcStart",
    "AdcInProg", "InterfaceReg", "RxBalEn", "RxPdh1AmpEn", "RxPdhDiffEn", "RxPdh2AmpEn", "RxUnbalMute", "ClockReg",
    "RxVcxoPllRef", "RxTickSrc", "ExtClkReg", "SlicerOffsetDis", "OneHertzClk", "AdcSampleClkSrc", "VcxoCount",
    // receive
    "RxLineCodeReg", "RxLineCode", "Rx2mAmiMode", "RxCodir", "RxClockRecovery",
    // serial
    "Pll", "VcxoPll", "5vChain", "UnBalTermOn", "BalTermOn", "BalAmpOn", "SignalAttOff", "UnBalSrc", "AdcAmpOn",
    "PdhMux", "LedBalTx", "LedBalRx"};

// The write-only registers that start from something other than 0; all
// others (the whole receive and serial maps included) start from 0.
const std::map<std::string, uint32_t> kNonZeroResets = {
    {"PllClockSetup", 0x27}, {"InterfaceReg", 0x1E}, {"OpticalReg", 0x0B}, {"LedReg", 0x0F},
    {"AdcRange", 0x01},      {"FpgaReconfig", 0x01}, {"GxbReg", 0x1F},     {"GxbReg2", 0x03},
    {"GxbReg4", 0x0F},       {"JitGxbReg", 0x3F},    {"TxModeReg", 0x70},  {"TxStm0Reg", 0x01}};

// Offsets within the transmit area whose accesses are left out of the debug print; the receive
// list below is counted from its own area in the same way.
const std::vector<uint32_t> kTxIgnore = {0xD32};
const std::vector<uint32_t> kRxIgnore = {0x201, 0x204, 0x301, 0x401, 0xC02, 0xC22, 0xC32, 0xE01, 0xE03, 0xE06};

// Sets the global test mode for a scope and puts the old one back. It has to exist before
// AppPortManagerCtor runs, as the mode decides what gets built, and should outlast the matching
// AppPortManagerDtor.
class CModeGuard {
public:
    explicit CModeGuard(int mode) : m_nSaved(g_nTestMode) { g_nTestMode = mode; }
    ~CModeGuard() { g_nTestMode = m_nSaved; }

private:
    int m_nSaved;
};

// The caller reads the base from the area before this null check runs, so it must have checked the
// pointer itself. The ASSERT here leaves only this helper, not the test that called it.
void ExpectArea(const CMemoryArea* area, const CAreaExpect& e, uint32_t base)
{
    ASSERT_NE(area, nullptr) << e.name;
    EXPECT_STREQ(area->getName(), e.name);
    EXPECT_STREQ(area->getTag(), e.tag) << e.name;
    EXPECT_EQ(area->getSize(), e.size) << e.name;
    EXPECT_EQ(base, e.base) << e.name;
}

// Looks at the USB area, the areas of both slots and every port the tables know. The globals
// outlive a single test, so this is how a test notices that an earlier one left something built.
bool AllNull()
{
    if (pUsbArea != nullptr)
        return false;
    for (int s = 0; s < 2; ++s) {
        if (ppUsbAreaTx[s] || ppUsbAreaRx[s] || ppUsbAreaSerial[s])
            return false;
        for (const auto* map : {&kTx, &kRx, &kSerial})
            if (!Built(*map, s).empty())
                return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// The maps built with no USB server behind them: the build does not depend on
// the link, and nothing here needs the wire.

class MapPerMode : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, but TearDown still runs, so it has to cope
        // with a map that was never built.
        ASSERT_TRUE(AllNull());
        mode = GetParam();
        guard.reset(new CModeGuard(mode));
        // Nothing listens on this port, so the connection fails and the map is built without a
        // link.
        const uint16_t port = hwtest::UnusedPort();
        Captured([&] { AppPortManagerCtor(InstancesFor(mode), port); });
    }
    void TearDown() override
    {
        Captured([] { AppPortManagerDtor(); });
        EXPECT_TRUE(AllNull());
        // Released last, so that the teardown runs under the same mode as the build.
        guard.reset();
    }

    int mode = 0;
    std::unique_ptr<CModeGuard> guard;
};

// Slot 0 is complete in every mode; what varies is slot 1, which is a full copy in mode 2, the
// jitter subset in mode 3 and empty otherwise.
TEST_P(MapPerMode, PortCountsPerSlot)
{
    EXPECT_EQ(Count(kTx, 0), kTxFull);
    EXPECT_EQ(Count(kRx, 0), kRxFull);
    EXPECT_EQ(Count(kSerial, 0), kSerialFull);
    switch (mode) {
    case 2:
        EXPECT_EQ(Count(kTx, 1), kTxFull);
        EXPECT_EQ(Count(kRx, 1), kRxFull);
        EXPECT_EQ(Count(kSerial, 1), kSerialFull);
        break;
    case 3:
        EXPECT_EQ(Count(kTx, 1), (CCounts{9, 14}));
        EXPECT_EQ(Count(kRx, 1), (CCounts{1, 4}));
        EXPECT_EQ(Count(kSerial, 1), (CCounts{3, 9}));
        break;
    default:
        EXPECT_EQ(Count(kTx, 1), kNone);
        EXPECT_EQ(Count(kRx, 1), kNone);
        EXPECT_EQ(Count(kSerial, 1), kNone);
    }
}

TEST_P(MapPerMode, AreasOfEachSlot)
{
    ASSERT_NE(pUsbArea, nullptr);
    EXPECT_FALSE(pUsbArea->IsConnected());  // built all the same
    for (int slot = 0; slot < 2; ++slot) {
        // Modes 0 and 1 leave slot 1 without areas. Mode 3 has them there although only one
        // instance was asked for.
        const bool present = slot == 0 || mode == 2 || mode == 3;
        if (!present) {
            EXPECT_EQ(ppUsbAreaTx[slot], nullptr);
            EXPECT_EQ(ppUsbAreaRx[slot], nullptr);
            EXPECT_EQ(ppUsbAreaSerial[slot], nullptr);
            continue;
        }
        const bool second = SecondSetAt(mode, slot);
        // Fatal checks, because the lines below call getBase on all three pointers.
        ASSERT_NE(ppUsbAreaTx[slot], nullptr);
        ASSERT_NE(ppUsbAreaRx[slot], nullptr);
        ASSERT_NE(ppUsbAreaSerial[slot], nullptr);
        ExpectArea(ppUsbAreaTx[slot], second ? kDtx2 : kDtx, ppUsbAreaTx[slot]->getBase());
        ExpectArea(ppUsbAreaRx[slot], second ? kDrx2 : kDrx, ppUsbAreaRx[slot]->getBase());
        ExpectArea(ppUsbAreaSerial[slot], second ? kSer2 : kSer, ppUsbAreaSerial[slot]->getBase());
    }
}

TEST_P(MapPerMode, EveryPortHasTheClassOfItsRowAndIsItsOwnObject)
{
    // Shared by both slots and all three maps, so a port object reused in another slot or under
    // another name is caught as well.
    std::set<CPort*> seen;
    for (int slot = 0; slot < 2; ++slot)
        for (const auto* map : {&kTx, &kRx, &kSerial})
            for (const CBuilt& b : Built(*map, slot)) {
                // typeid of the dereferenced pointer gives the object's dynamic type and needs an
                // exact match; a class derived from the expected one would not pass, as it would
                // with dynamic_cast.
                EXPECT_EQ(typeid(*b.port), ClassOf(b.entry->kind)) << NameOf(b) << " slot " << slot;
                EXPECT_TRUE(seen.insert(b.port).second) << NameOf(b) << " slot " << slot << " shared";
            }
}

// Reads the shadow that a write-only port keeps, so no link to the module is needed. Slot 1 in
// mode 3 has to start from the same values as a full map.
TEST_P(MapPerMode, WriteOnlyRegistersStartFromTheirResetValues)
{
    for (int slot = 0; slot < 2; ++slot)
        for (const auto* map : {&kTx, &kRx, &kSerial})
            for (const CBuilt& b : Built(*map, slot)) {
                if (!IsWriteOnly(b.entry->kind))
                    continue;
                // The table of non-zero resets applies to the transmit map alone. Without this
                // test, a receive or serial register that took one of those names would be held to
                // the wrong value.
                const bool tx = map == &kTx;
                auto it = kNonZeroResets.find(b.entry->name);
                const uint32_t expected = tx && it != kNonZeroResets.end() ? it->second : 0;
                EXPECT_EQ(ReadAny(b.port), expected) << NameOf(b) << " slot " << slot;
            }
}

TEST_P(MapPerMode, DebugIgnoreOnEveryInstanceBuilt)
{
    const int instances = InstancesFor(mode);
    for (int slot = 0; slot < 2; ++slot) {
        if (ppUsbAreaTx[slot] == nullptr)
            continue;
        // In mode 2 both slots are below the count of 2 and have the list. In mode 3 the count is
        // 1, so slot 1 has areas but must report false for every offset.
        const bool listed = slot < instances;  // not the jitter subset's slot
        for (uint32_t offset : kTxIgnore)
            EXPECT_EQ(ppUsbAreaTx[slot]->IgnoreDebug(offset), listed) << std::hex << offset;
        for (uint32_t offset : kRxIgnore)
            EXPECT_EQ(ppUsbAreaRx[slot]->IgnoreDebug(offset), listed) << std::hex << offset;
        // Only those: neighbours and the other map's offsets are printed.
        EXPECT_FALSE(ppUsbAreaTx[slot]->IgnoreDebug(0xD33));
        // 0x201 is on the receive list and 0xD32 on the transmit list, so these checks would catch
        // the two lists being swapped or merged.
        EXPECT_FALSE(ppUsbAreaTx[slot]->IgnoreDebug(0x201));
        EXPECT_FALSE(ppUsbAreaRx[slot]->IgnoreDebug(0xD32));
        EXPECT_FALSE(ppUsbAreaRx[slot]->IgnoreDebug(0x202));
        for (uint32_t offset : kRxIgnore)
            EXPECT_FALSE(ppUsbAreaSerial[slot]->IgnoreDebug(offset));
    }
}

// Calls the teardown twice in a row, then builds again. The rebuilt map is left for the fixture's
// TearDown, which removes it and checks for leftovers.
TEST_P(MapPerMode, TeardownClearsEverythingAndCanBeRepeated)
{
    Captured([] { AppPortManagerDtor(); });
    EXPECT_TRUE(AllNull());
    Captured([] { AppPortManagerDtor(); });  // nothing left to delete twice
    EXPECT_TRUE(AllNull());
    // Built again from scratch, the same map.
    const uint16_t port = hwtest::UnusedPort();
    Captured([&] { AppPortManagerCtor(InstancesFor(mode), port); });
    EXPECT_EQ(Count(kTx, 0), kTxFull);
}

// The generator turns the parameter into names such as Mode3; GoogleTest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Modes, MapPerMode, ::testing::Values(0, 1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "Mode" + std::to_string(info.param); });

// Works on the tables alone, with no ports built.
TEST(RegisterMapNames, EachMapDeclaresItsArrays)
{
    EXPECT_EQ(Names(kTx), 489);
    EXPECT_EQ(Names(kRx), 497);
    EXPECT_EQ(Names(kSerial), 13);
    std::set<std::string> all;
    for (const auto* map : {&kTx, &kRx, &kSerial})
        for (const CEntry& e : *map)
            all.insert(e.name);
    // 489 + 497 + 13 = 999 declared arrays. Since a set drops duplicates, reaching the full sum
    // also shows that no name occurs in two maps or twice in one, and the names have to be unique
    // because each one is a global array.
    EXPECT_EQ(all.size(), 999u + 12u);  // and the twelve separate field elements
}

// Compares names and not just numbers, so a port swapped for another one is noticed even though
// the counts would still agree. It uses no fixture and therefore checks for leftovers and tears
// down by itself.
TEST(RegisterMapJitter, SlotOneHoldsExactlyTheJitterSubset)
{
    ASSERT_TRUE(AllNull());
    CModeGuard guard(3);
    const uint16_t port = hwtest::UnusedPort();
    Captured([&] { AppPortManagerCtor(1, port); });
    std::set<std::string> names;
    for (const auto* map : {&kTx, &kRx, &kSerial})
        for (const CBuilt& b : Built(*map, 1))
            names.insert(NameOf(b));
    EXPECT_EQ(names, kJitterSubset);
    // Goes to the global arrays directly, without the tables. The DDS port is the telling case:
    // present in slot 0, absent in slot 1.
    EXPECT_NE(ppPortInterfaceReg[1], nullptr);
    EXPECT_EQ(ppPortTxDacEn[1], nullptr);
    EXPECT_EQ(ppPortRxEqualiser[1], nullptr);
    EXPECT_EQ(ppPortDDS[1], nullptr);
    EXPECT_NE(ppPortDDS[0], nullptr);
    Captured([] { AppPortManagerDtor(); });
    EXPECT_TRUE(AllNull());
}

// ---------------------------------------------------------------------------
// The tables against the module's documented layout, independently of how
// the ports are built.

const CEntry* Find(const std::vector<CEntry>& map, const std::string& name)
{
    // Returns the first entry of that name, or null. Elements of an array with count above 1 are
    // not found by index: V4WanValue is found, V4WanValue[8] is not.
    for (const CEntry& e : map)
        if (e.name == name)
            return &e;
    return nullptr;
}

// One expected row, written out by hand so that it does not come from the table it is compared
// with.
struct CSample {
    const std::vector<CEntry>* map;
    const char* name;
    // Element index within the array, 0 for single registers.
    int j;
    EMapKind kind;
    // Offset of element j itself, not of the start of the array.
    uint32_t offset;
};

// The first and last register of every page, and a few in between.
const CSample kSamples[] = {
    {&kTx, "PllClockSetup", 0, EMapKind::WO8, 0x000},
    {&kTx, "Tick", 0, EMapKind::RO8, 0x000},
    {&kTx, "VcxoCount", 0, EMapKind::RO32, 0x002},
    {&kTx, "AdcData", 0, EMapKind::RW8, 0x041},
    {&kTx, "GxbRxFreq", 0, EMapKind::RO32, 0x054},
    {&kTx, "DacData", 0, EMapKind::WO16, 0x063},
    {&kTx, "AudioData", 0, EMapKind::RO16, 0x072},
    {&kTx, "JitGxbStatusReg", 0, EMapKind::RO8, 0x080},
    {&kTx, "TxModeReg", 0, EMapKind::WO8, 0x100},
    {&kTx, "TxInjBurstLen", 0, EMapKind::WO16, 0x11A},
    {&kTx, "SpInjNVal", 0, EMapKind::WO32, 0x140},
    {&kTx, "TxOtu1OpuRes2", 0, EMapKind::WO8, 0x154},
    {&kTx, "TxStm1FramerReg", 0, EMapKind::WO8, 0x200},
    {&kTx, "TxStm1MultiMask", 0, EMapKind::WO32, 0x209},
    {&kTx, "TxStm4FramingReg", 0, EMapKind::WO8, 0x300},
    {&kTx, "TxStm4MultiMask", 0, EMapKind::WO32, 0x30A},
    {&kTx, "TxStm16FramingReg", 0, EMapKind::WO8, 0x400},
    {&kTx, "TxStm16MultiMask", 0, EMapKind::WO32, 0x40C},
    {&kTx, "TxAu4AlarmInj", 0, EMapKind::WO8, 0x500},
    {&kTx, "TxAuData", 0, EMapKind::WO32, 0x600},
    {&kTx, "TxTu11PC", 0, EMapKind::RO16, 0x620},
    {&kTx, "TxTu11Write", 0, EMapKind::WO8, 0x626},
    {&kTx, "TxVc4N1Byte", 0, EMapKind::WO8, 0x700},
    {&kTx, "TxVc4MultiMask", 0, EMapKind::WO8, 0x70E},
    {&kTx, "TxTu3Data", 0, EMapKind::WO32, 0x800},
    {&kTx, "TxTu3Write", 0, EMapKind::WO8, 0x806},
    {&kTx, "TxVc3N1Byte", 0, EMapKind::WO8, 0x900},
    {&kTx, "TxVc3C2Byte", 0, EMapKind::WO8, 0x906},
    {&kTx, "TxVc3PdhFifoReset", 0, EMapKind::WO8, 0x90E},
    {&kTx, "TxVc12N2Byte", 0, EMapKind::WO8, 0xA00},
    {&kTx, "TxVc12PdhFifoReset", 0, EMapKind::WO8, 0xA0C},
    {&kTx, "TxVc11N2Byte", 0, EMapKind::WO8, 0xB00},
    {&kTx, "TxVc11PdhFifoReset", 0, EMapKind::WO8, 0xB0C},
    {&kTx, "TxBytePatternReg", 0, EMapKind::WO8, 0xC00},
    {&kTx, "TxByteDwordLength", 0, EMapKind::WO16, 0xC04},
    {&kTx, "TxPatternTap1", 0, EMapKind::WO8, 0xD00},
    {&kTx, "TxIsdnVoiceData", 0, EMapKind::WO8, 0xD32},
    {&kTx, "Tx2MV54Status", 0, EMapKind::RO8, 0xD68},
    {&kTx, "Tx45MLoopCode2", 0, EMapKind::WO16, 0xDB5},
    {&kTx, "Tx140MConfig", 0, EMapKind::WO8, 0xDC0},
    {&kTx, "SfpData", 0, EMapKind::RW8Array, 0xE00},
    {&kTx, "SfpHighPower", 0, EMapKind::RO8, 0xE02},
    {&kTx, "TxOtu1Reg1", 0, EMapKind::WO8, 0xF00},
    {&kTx, "TxOtu1TcmReg", 0, EMapKind::WO8, 0xF0A},
    {&kTx, "TxOtu1TcmReg", 5, EMapKind::WO8, 0xF0F},
    {&kTx, "TxOtu1MfasMask", 0, EMapKind::WO8, 0xF17},
    {&kTx, "TxJitAmp", 0, EMapKind::WO32, 0xF24},

    {&kRx, "RxSdhModeReg", 0, EMapKind::WO8, 0x000},
    {&kRx, "Stm0Freq", 0, EMapKind::RO32, 0x000},
    {&kRx, "RxPdhSampleClockRate", 0, EMapKind::WO32, 0x014},
    {&kRx, "1ppsDivider", 0, EMapKind::WO16, 0x076},
    {&kRx, "ApsSensorReg", 0, EMapKind::WO8, 0x100},
    {&kRx, "RtdTime", 0, EMapKind::RO32, 0x160},
    {&kRx, "RxOtu1OpuNjo", 0, EMapKind::RO8, 0x188},
    {&kRx, "RxStm16FramingReg", 0, EMapKind::WO8, 0x200},
    {&kRx, "SdhMsReiBlkErrStm16", 0, EMapKind::RO16, 0x216},
    {&kRx, "RxStm4FramingReg", 0, EMapKind::WO8, 0x300},
    {&kRx, "SdhMsReiBlkErrStm4", 0, EMapKind::RO16, 0x311},
    {&kRx, "RxStm1Scrambler", 0, EMapKind::WO8, 0x400},
    {&kRx, "SdhMsReiBlkErrStm1", 0, EMapKind::RO16, 0x411},
    {&kRx, "RxAu3Chan", 0, EMapKind::WO8, 0x500},
    {&kRx, "SdhAuNdf", 0, EMapKind::RO16, 0x50E},
    {&kRx, "RxMapReg", 0, EMapKind::WO8, 0x600},
    {&kRx, "SdhHpPoh", 0, EMapKind::RW8Array, 0x640},
    {&kRx, "SdhHpReiBlkErr", 0, EMapKind::RO16, 0x65A},
    {&kRx, "RxTu3AlarmsReg", 0, EMapKind::RO8, 0x700},
    {&kRx, "SdhTuNdfTu3", 0, EMapKind::RO16, 0x70C},
    {&kRx, "SdhJ1Vc3", 0, EMapKind::RW8Array, 0x800},
    {&kRx, "SdhReiBlkErrVc3", 0, EMapKind::RO16, 0x862},
    {&kRx, "SdhPlmExpectedVc12", 0, EMapKind::WO8, 0x900},
    {&kRx, "SdhTuPtrTu12", 0, EMapKind::RO8, 0x94E},
    {&kRx, "SdhLpBipBlkErrVc12", 0, EMapKind::RO16, 0x954},
    {&kRx, "SdhPlmExpectedVc11", 0, EMapKind::WO8, 0xA00},
    {&kRx, "SdhTuPtrTu11", 0, EMapKind::RO8, 0xA4E},
    {&kRx, "SdhLpBipBlkErrVc11", 0, EMapKind::RO16, 0xA54},
    {&kRx, "RxBytePatternReg", 0, EMapKind::WO8, 0xB00},
    {&kRx, "RxByteDwordLength", 0, EMapKind::WO16, 0xB04},
    {&kRx, "RxIsdnSampleData", 0, EMapKind::RO16, 0xC00},
    {&kRx, "Rx2MSaBits", 0, EMapKind::RW8Array, 0xC31},
    {&kRx, "SpRtdComplete", 0, EMapKind::RO8, 0xC84},
    {&kRx, "RxPatternTap1", 0, EMapKind::WO8, 0xD00},
    {&kRx, "45MFreq", 0, EMapKind::RO32, 0xD4D},
    {&kRx, "V4WanValue", 0, EMapKind::RO8, 0xD6E},
    {&kRx, "V4WanValue", 8, EMapKind::RO8, 0xD76},
    {&kRx, "Jit2PeakNeg", 0, EMapKind::RO32, 0xD89},
    {&kRx, "RxOtu1Reg1", 0, EMapKind::WO8, 0xE00},
    {&kRx, "RxOtu1TcmReg", 5, EMapKind::RO8, 0xE10},
    {&kRx, "RxOtu1TcmBip8Err", 0, EMapKind::RO32, 0xE23},
    {&kRx, "RxOtu1TcmBeiErr", 5, EMapKind::RO32, 0xE44},
    {&kRx, "RxOtu1UncorrErr", 0, EMapKind::RO32, 0xE4A},

    {&kSerial, "Pll", 0, EMapKind::WO32, 1},
    {&kSerial, "DDS", 0, EMapKind::WO32, 2},
    {&kSerial, "VcxoPll", 0, EMapKind::WO32, 3},
    {&kSerial, "5vChain", 0, EMapKind::WO32, 4},
};

TEST(RegisterMapLayout, SampleOffsetsAndKinds)
{
    for (const CSample& c : kSamples) {
        const CEntry* e = Find(*c.map, c.name);
        // Fatal, since the entry is dereferenced next; one missing name ends the test.
        ASSERT_NE(e, nullptr) << c.name;
        ASSERT_LT(c.j, e->count) << c.name;
        EXPECT_EQ(e->kind, c.kind) << c.name;
        // With the transmit register TxOtu1TcmReg, element 0 is at 0xF0A and element 5 at 0xF0A +
        // 5 * 1 = 0xF0F. Sampling a later element is what checks the step.
        EXPECT_EQ(e->offset + e->step * static_cast<uint32_t>(c.j), c.offset) << c.name << "[" << c.j << "]";
    }
}

using CPair = std::pair<std::string, std::string>;

// Pairs of registers of one side (reads: RO and RW; writes: WO and RW) whose
// bytes overlap.
std::set<CPair> Overlaps(const std::vector<CEntry>& map, bool writeSide)
{
    // Half-open byte range: end is the first offset after the register.
    struct CSpan {
        std::string name;
        uint32_t first;
        uint32_t end;
    };
    std::vector<CSpan> spans;
    for (const CEntry& e : map) {
        // A read-write register takes part on both sides. Reads and writes are compared separately
        // because one offset may hold a read-only and a different write-only register, as 0x000
        // does with Tick and PllClockSetup.
        const bool rw = e.kind == EMapKind::RW8 || e.kind == EMapKind::RW8Array;
        // Fields have no offset of their own in the table; taken in, they would all seem to lie at
        // 0.
        if (IsField(e.kind) || !(rw || (writeSide ? IsWriteOnly(e.kind) : IsReadOnly(e.kind))))
            continue;
        for (int j = 0; j < e.count; ++j) {
            const uint32_t first = e.offset + e.step * static_cast<uint32_t>(j);
            const uint32_t len = e.kind == EMapKind::RW8Array ? e.length : static_cast<uint32_t>(WidthOf(e.kind));
            spans.push_back({e.count > 1 ? e.name + "[" + std::to_string(j) + "]" : e.name, first, first + len});
        }
    }
    std::set<CPair> out;
    // Each pair is looked at once. VcxoCount covers 2 to 5, so its range is [2, 6), and
    // ExtClkCount covers [5, 9): 2 < 9 and 5 < 6, so they overlap. Ranges that merely touch do
    // not. minmax puts the two names in alphabetical order, so the result does not depend on which
    // row comes first.
    for (size_t a = 0; a < spans.size(); ++a)
        for (size_t b = a + 1; b < spans.size(); ++b)
            if (spans[a].first < spans[b].end && spans[b].first < spans[a].end)
                out.insert(std::minmax(spans[a].name, spans[b].name));
    return out;
}

// Puts the names of each pair in the same order as Overlaps does, so that the expected lists can
// be written either way round: VcxoCount with ExtClkCount is stored with ExtClkCount first.
std::set<CPair> Pairs(std::initializer_list<CPair> list)
{
    std::set<CPair> out;
    for (const CPair& p : list)
        out.insert(std::minmax(p.first, p.second));
    return out;
}

// Each register of a chain overlaps the next one.
void AddChain(std::set<CPair>* out, const std::vector<std::string>& chain)
{
    // A chain of n names adds n - 1 pairs. Written as i + 1 < size, the test also holds for an
    // empty chain, where size() - 1 would wrap round to a huge number.
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        out->insert(std::minmax(chain[i], chain[i + 1]));
}

// The sets must be equal, so the test fails for an overlap that is new and also for an expected
// one that has gone.
TEST(RegisterMapLayout, OnlyTheDocumentedRegistersOverlap)
{
    // The second pair comes from the 71 bytes of SfpData starting at 0xE00, which take in 0xE02.
    EXPECT_EQ(Overlaps(kTx, false), Pairs({{"VcxoCount", "ExtClkCount"}, {"SfpData", "SfpHighPower"}}));
    EXPECT_EQ(Overlaps(kTx, true), Pairs({}));

    // Many of these counters are read as 32 bits but placed closer together than four bytes, so a
    // read also brings in the first byte of the next counter.
    std::set<CPair> rxReads = Pairs({{"Rx1M5OnesDensity", "RxEqLevelValue"},
                                     {"SdhFasErrStm16", "SdhB1ErrStm16"},
                                     {"1M5Freq", "Rx1M5TsData"},
                                     {"2MReiErr", "Rx2MVfAbcd"},
                                     {"2MFreq", "Rx2MTsData"}});
    AddChain(&rxReads, {"SdhB2ErrStm16", "SdhMsReiErrStm16", "SdhB1BlkErrStm16"});
    AddChain(&rxReads, {"V4JitPeakPos", "V4JitPeakNeg", "V4Jit2PeakPos", "V4Jit2PeakNeg"});
    AddChain(&rxReads, {"JitPeakPos", "JitPeakNeg", "Jit2PeakPos", "Jit2PeakNeg"});
    std::vector<std::string> otu = {"RxOtu1FasErr",   "RxOtu1MfasErr",   "RxOtu1SmBip8Err",
                                    "RxOtu1SmBeiErr", "RxOtu1PmBip8Err", "RxOtu1PmBeiErr"};
    // The two arrays interleave: each Bip8Err element overlaps its BeiErr element, and that one
    // the Bip8Err of the next j. Names two places apart must not overlap: BeiErr[5] at 0xE44 ends
    // before 0xE48, while RxOtu1UncorrErr starts at 0xE4A.
    for (int j = 0; j < 6; ++j) {
        otu.push_back("RxOtu1TcmBip8Err[" + std::to_string(j) + "]");
        otu.push_back("RxOtu1TcmBeiErr[" + std::to_string(j) + "]");
    }
    otu.push_back("RxOtu1CorrErr");
    otu.push_back("RxOtu1UncorrErr");
    AddChain(&rxReads, otu);
    EXPECT_EQ(Overlaps(kRx, false), rxReads);

    // Here the order of writes matters, because a later write to a shared byte replaces an earlier
    // one. WritesLandAtBasePlusOffset copes with this by updating its image in the same order.
    EXPECT_EQ(Overlaps(kRx, true), Pairs({{"SdhHpJ1", "RxMapReg"},
                                          {"SdhHpJ1", "SdhPlmExpected"},
                                          {"SdhJ1Vc3", "SdhPlmExpectedVc3"},
                                          {"SdhJ1Vc3", "SdhTu11Chan"},
                                          {"SdhLpJ2Vc12", "SdhPlmExpectedVc12"},
                                          {"SdhLpJ2Vc11", "SdhPlmExpectedVc11"},
                                          {"Rx2MSaBits", "Rx2MConfig"},
                                          {"Rx2MSaBits", "Rx2MTsAddr"},
                                          {"Rx2MSaBits", "Rx2MTS"}}));
}

// Fields lie within their register, and share bits only where the hardware
// gives one bit two names.
TEST(RegisterMapLayout, FieldsFitTheirRegisterAndShareOnlyDocumentedBits)
{
    // Collected over all three maps, while the grouping by register starts afresh for each map.
    std::set<CPair> shared;
    for (const auto* map : {&kTx, &kRx, &kSerial}) {
        std::map<std::string, std::vector<const CEntry*>> byParent;
        for (const CEntry& e : *map) {
            // Entries with count 0 have a null parent name, which must not be turned into a
            // std::string for Find.
            if (!IsField(e.kind) || e.count == 0)
                continue;
            const CEntry* parent = Find(*map, e.parent);
            ASSERT_NE(parent, nullptr) << e.name;
            const int bits = 8 * WidthOf(parent->kind);
            // Size in bits of the register that the field kind works on: 8 for BIT8, 32 for
            // BIT8_32, 16 for BIT8_16 and BIT16. It must equal the parent's real size, so a
            // BIT8_16 field fits a WO16 or RO16 register and no other.
            const int reach = e.kind == EMapKind::BIT8 ? 8 : e.kind == EMapKind::BIT8_32 ? 32 : 16;
            EXPECT_EQ(bits, reach) << e.name << " on " << e.parent;
            // The sum is computed as int, so two uint8_t values cannot wrap and slip under the
            // limit.
            EXPECT_LE(e.firstBit + e.width, bits) << e.name;
            EXPECT_GE(e.width, 1) << e.name;
            // Reached as 8 bits, a field is at most 8 bits wide.
            if (e.kind != EMapKind::BIT16) {
                // BIT16 is exempt, being reached as a whole 16-bit value; the 9-bit TU-3 address
                // is a field that needs this.
                EXPECT_LE(e.width, 8) << e.name;
            }
            byParent[e.parent].push_back(&e);
        }
        for (const auto& group : byParent)
            for (size_t a = 0; a < group.second.size(); ++a)
                for (size_t b = a + 1; b < group.second.size(); ++b) {
                    const CEntry& x = *group.second[a];
                    const CEntry& y = *group.second[b];
                    // The same half-open test as for byte ranges, here on bit positions within one
                    // register.
                    if (x.firstBit < y.firstBit + y.width && y.firstBit < x.firstBit + x.width)
                        shared.insert(std::minmax(x.name, y.name));
                }
    }
    EXPECT_EQ(shared, Pairs({{"Tx1M556k", "Tx1M5InbandLoop"}, {"SdhTuLomTu12", "SdhTuLomTu11"}}));
}

// ---------------------------------------------------------------------------
// On the stand-in: where each port reads and writes.

struct CSlotCase {
    int mode;
    int slot;
};

// GoogleTest uses this to print the parameter of a failing case; without it the raw bytes of the
// struct would be shown.
void PrintTo(const CSlotCase& c, std::ostream* os)
{
    *os << "mode " << c.mode << " slot " << c.slot;
}

class MapOnStandIn : public ::testing::TestWithParam<CSlotCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AllNull());
        const CSlotCase c = GetParam();
        mode = c.mode;
        slot = c.slot;
        guard.reset(new CModeGuard(mode));
        usbsim::CUsbServerOptions options;
        options.frozen = true;
        server.reset(new usbsim::CUsbServer(options));
        std::string error;
        // The server has to run before the map is built, since the build connects to the port it
        // reports.
        ASSERT_TRUE(server->Start(&error)) << error;
        Captured([&] { AppPortManagerCtor(InstancesFor(mode), server->Port()); });
        // The tests below need the wire. Without this check a failed connection would appear as
        // many unrelated mismatches.
        ASSERT_TRUE(pUsbArea->IsConnected());
        const bool second = SecondSetAt(mode, slot);
        // Worked out from mode and slot and not asked from the areas, so that an area with a wrong
        // base makes the tests fail.
        txBase = second ? 0x8000 : 0x0000;
        rxBase = second ? 0xC000 : 0x4000;
        // First argument of the module's Serial call. Mode 1 works on set 1 even though its ports
        // are in slot 0.
        serialSet = second ? 1 : 0;
    }
    void TearDown() override
    {
        // The ports go first, while the server still runs, and the mode is restored last. The
        // server pointer is null if SetUp stopped before creating it.
        Captured([] { AppPortManagerDtor(); });
        if (server)
            server->Stop();
        guard.reset();
    }

    // Everything sent so far has been carried out by the stand-in.
    void Flush()
    {
        // Writes are gathered into batches, so this sends what is still waiting.
        pUsbArea->SendNow();
        // The value read is of no interest. Waiting for the reply is the point: once it is here,
        // the requests sent before it have been dealt with.
        pUsbArea->ReadEeprom(0x7F);
    }

    // Takes an absolute address and looks at the write plane, which is separate from the bytes
    // that SetRead supplies for reads.
    Bytes Written(uint32_t address, size_t count)
    {
        Bytes b;
        EXPECT_TRUE(server->Module().GetWritten(address, count, &b));
        return b;
    }

    int mode = 0;
    int slot = 0;
    uint32_t txBase = 0;
    uint32_t rxBase = 0;
    int serialSet = 0;
    std::unique_ptr<CModeGuard> guard;
    std::unique_ptr<usbsim::CUsbServer> server;
};

// The factor is odd, so different k give different 32-bit values, and k + 1 keeps the first one
// from being 0. Pattern(0) is 0x9E3779B1. Cut to 8 bits, the values repeat after 256 steps.
uint32_t Pattern(uint32_t k)
{
    return (k + 1) * 0x9E3779B1u;
}

// Every write-only and read-write register of the slot written once, in table
// order and one batch: the area's write plane must then hold each value at
// base + offset, little-endian, as if written to a plain byte image.
TEST_P(MapOnStandIn, WritesLandAtBasePlusOffset)
{
    for (const auto& pair : {std::make_pair(&kTx, txBase), std::make_pair(&kRx, rxBase)}) {
        // Bytes that no register covers stay 0 here and are compared too, so a write that strays
        // into a gap is noticed.
        std::vector<uint8_t> image(0x4000, 0);
        uint32_t k = 0;
        for (const CBuilt& b : Built(*pair.first, slot)) {
            const CEntry& e = *b.entry;
            const uint32_t offset = e.offset + e.step * static_cast<uint32_t>(b.j);
            // Advances for every built port, also for those not written. That is why k == 0
            // further down means that the slot has nothing in this map.
            const uint32_t v = Pattern(k++);
            if (IsWriteOnly(e.kind) || e.kind == EMapKind::RW8) {
                WriteAny(b.port, v);
                // The lowest byte goes to the lowest offset. Where two registers share bytes, the
                // later row overwrites the image just as it does in the module.
                for (int i = 0; i < WidthOf(e.kind); ++i)
                    image[offset + i] = static_cast<uint8_t>(v >> (8 * i));
            } else if (e.kind == EMapKind::RW8Array) {
                auto* array = static_cast<CPort8Array*>(b.port);
                EXPECT_EQ(array->getCount(), e.length) << e.name;
                // Each element gets a value one higher than its neighbour, so elements written to
                // the wrong index do not go unnoticed.
                for (uint32_t i = 0; i < e.length; ++i) {
                    array->Write(i, static_cast<uint8_t>(v + i));
                    image[offset + i] = static_cast<uint8_t>(v + i);
                }
            }
        }
        if (k == 0)
            continue;
        Flush();
        const Bytes written = Written(pair.second, image.size());
        // Stops at the first differing byte; one wrong offset would otherwise report a long run of
        // failures.
        for (uint32_t offset = 0; offset < image.size(); ++offset)
            ASSERT_EQ(written[offset], image[offset]) << std::hex << "address 0x" << pair.second + offset;
    }

    // The serial map: each register loads its own serial register number.
    uint32_t k = 0x100;
    std::map<int, uint32_t> loaded;
    // Fields are left out because writing one loads its whole register again, which would upset
    // the check for exactly one load.
    for (const CBuilt& b : Built(kSerial, slot)) {
        if (IsField(b.entry->kind))
            continue;
        const uint32_t v = Pattern(k++);
        WriteAny(b.port, v);
        loaded[static_cast<int>(b.entry->offset)] = v;
    }
    Flush();
    for (int reg = 1; reg <= 4; ++reg) {
        const usbsim::CSerialRegister r = server->Module().Serial(serialSet, reg);
        // In the jitter slot there is no DDS port, so register 2 has no entry in loaded and must
        // show no load at all.
        if (loaded.count(reg)) {
            EXPECT_EQ(r.value, loaded[reg]) << "register " << reg;
            // Exactly one load also means that building the ports has not loaded the register by
            // itself.
            EXPECT_EQ(r.loads, 1u) << "register " << reg;
        } else {
            EXPECT_EQ(r.loads, 0u) << "register " << reg;
        }
        // 1 - serialSet is the other set, which must not have seen any of these writes.
        EXPECT_EQ(server->Module().Serial(1 - serialSet, reg).loads, 0u) << "other set, register " << reg;
    }
}

// Every read-only and read-write register of the slot reads its bytes at base + offset.
TEST_P(MapOnStandIn, ReadsComeFromBasePlusOffset)
{
    for (const auto& pair : {std::make_pair(&kTx, txBase), std::make_pair(&kRx, rxBase)}) {
        Bytes plane(0x4000);
        // Taken alone, a * 131 + 7 repeats every 256 bytes. Adding a >> 8 shifts it by one per
        // page, so a read from the right offset in the wrong page differs: offset 0x000 holds 7,
        // offset 0x100 holds 8.
        for (uint32_t a = 0; a < plane.size(); ++a)
            plane[a] = static_cast<uint8_t>(a * 131 + 7 + (a >> 8));
        ASSERT_TRUE(server->Module().SetRead(pair.second, plane));
        for (const CBuilt& b : Built(*pair.first, slot)) {
            const CEntry& e = *b.entry;
            const uint32_t offset = e.offset + e.step * static_cast<uint32_t>(b.j);
            if (e.kind == EMapKind::RW8Array) {
                std::vector<uint8_t> got(e.length);
                static_cast<CPort8Array*>(b.port)->Read(got.data(), e.length, 0);
                EXPECT_EQ(got, Bytes(plane.begin() + offset, plane.begin() + offset + e.length)) << NameOf(b);
                continue;
            }
            // Write-only registers would return their shadow and not the plane, and fields have
            // their own test.
            if (!IsReadOnly(e.kind) && e.kind != EMapKind::RW8)
                continue;
            uint32_t expected = 0;
            // Assembles the value little-endian. For VcxoCount at 0x002 the plane holds 0x0D,
            // 0x90, 0x13, 0x96, so 0x9613900D is expected.
            for (int i = 0; i < WidthOf(e.kind); ++i)
                expected |= static_cast<uint32_t>(plane[offset + i]) << (8 * i);
            EXPECT_EQ(ReadAny(b.port), expected) << NameOf(b);
        }
    }
}

// Every field of the slot covers its bits of its own register: on a
// write-only register a field write changes exactly those bits of the
// shadow; on a read-only register a field read extracts them.
TEST_P(MapOnStandIn, FieldsCoverTheirBitsOfTheirRegister)
{
    Bytes plane(0x4000);
    for (uint32_t a = 0; a < plane.size(); ++a)
        plane[a] = static_cast<uint8_t>(a * 89 + 3);
    ASSERT_TRUE(server->Module().SetRead(txBase, plane));
    ASSERT_TRUE(server->Module().SetRead(rxBase, plane));
    for (const auto* map : {&kTx, &kRx, &kSerial})
        for (const CBuilt& b : Built(*map, slot)) {
            const CEntry& e = *b.entry;
            if (!IsField(e.kind))
                continue;
            CPort* parent = e.parentAt(slot, b.j);
            ASSERT_NE(parent, nullptr) << NameOf(b);
            // The shift is defined because every field is narrower than 32 bits;
            // FieldsFitTheirRegisterAndShareOnlyDocumentedBits checks the widths.
            const uint32_t ones = (1u << e.width) - 1;
            const uint32_t mask = ones << e.firstBit;
            // Tells a register that keeps a shadow from one that reads from the module. With a
            // shadow, the parent can be read back right after a field write, without waiting for
            // the wire.
            if (dynamic_cast<CPortResettable*>(parent) != nullptr) {
                const uint32_t before = ReadAny(parent);
                // First all ones, then all zeros: together they show that every bit of the field
                // follows the write and that no bit outside the mask moves, whatever the register
                // held before.
                WriteAny(b.port, ones);
                EXPECT_EQ(ReadAny(parent), before | mask) << NameOf(b);
                EXPECT_EQ(ReadAny(b.port), ones) << NameOf(b);
                WriteAny(b.port, 0);
                EXPECT_EQ(ReadAny(parent), before & ~mask) << NameOf(b);
                // Puts the register back, so the next field on it starts from the same value.
                WriteAny(parent, before);
            } else {
                // The plane does not change between the two reads, so the field must equal the
                // parent's bits shifted down. With bit 6 and a register value of 0x40, (0x40 &
                // 0x40) >> 6 gives 1.
                const uint32_t value = ReadAny(parent);
                EXPECT_EQ(ReadAny(b.port), (value & mask) >> e.firstBit) << NameOf(b);
            }
        }
    Flush();
}

// Slot 1 appears only with modes 2 and 3, where it has ports.
INSTANTIATE_TEST_SUITE_P(Slots, MapOnStandIn,
                         ::testing::Values(CSlotCase{0, 0}, CSlotCase{1, 0}, CSlotCase{2, 0}, CSlotCase{2, 1},
                                           CSlotCase{3, 0}, CSlotCase{3, 1}),
                         [](const ::testing::TestParamInfo<CSlotCase>& info) {
                             return "Mode" + std::to_string(info.param.mode) + "Slot" + std::to_string(info.param.slot);
                         });

// ---------------------------------------------------------------------------
// Spot checks of the map against the module's documented addresses.

class MapSpots : public MapOnStandIn {};

TEST_P(MapSpots, TransmitBoard)
{
    // The first field write merges into the reset value: 0x1E with bit 7 set.
    ppPortTxDacEn[0]->Write(1);
    // Bits 6 and 7 of the clock set-up carry no field and keep the shadow's.
    ppPortPllClockSetup[0]->Write(0xC0 | 0x27);
    // 0xC0 | 0x27 is 0xE7. Clearing PllClkReset takes away bit 5, and the 2 written to PllRefSel
    // turns the lowest two bits from 3 into 2, which leaves 0xC6.
    ppPortPllClkReset[0]->Write(0);
    ppPortPllRefSel[0]->Write(2);
    Flush();
    EXPECT_EQ(Written(txBase + 0x001, 1), Bytes{0x9E});
    EXPECT_EQ(Written(txBase + 0x000, 1), Bytes{0xC6});

    // The tick at offset 0 is read-only and not the clock set-up.
    ASSERT_TRUE(server->Module().SetRead(txBase + 0x000, {0x5A}));
    EXPECT_EQ(ppPortTick[0]->Read(), 0x5A);

    // The VCXO count's top byte is the external clock count's low byte.
    ASSERT_TRUE(server->Module().SetRead(txBase + 0x002, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77}));
    // The four bytes from 0x002 to 0x005, lowest first. The second counter starts at 0x005, so
    // 0x44 is part of both values.
    EXPECT_EQ(ppPortVcxoCount[0]->Read(), 0x44332211u);
    EXPECT_EQ(ppPortExtClkCount[0]->Read(), 0x77665544u);
    ppPortCodecReset[0]->Write(0xA5);
    Flush();
    // The same offset returned 0x44 as part of the counts, which shows that what is written there
    // and what is read there are kept apart.
    EXPECT_EQ(Written(txBase + 0x005, 1), Bytes{0xA5});
}

TEST_P(MapSpots, TransmitOverlapsAndSharedBits)
{
    // Bit 6 of the 1.5 Mbit/s framing register under two names.
    ppPortTx1M556k[0]->Write(1);
    // The read comes from the shadow, so no Flush is needed between the write and this check.
    EXPECT_EQ(ppPortTx1M5FramReg[0]->Read(), 0x40);
    EXPECT_EQ(ppPortTx1M5InbandLoop[0]->Read(), 1);
    ppPortTx1M5InbandLoop[0]->Write(0);
    EXPECT_EQ(ppPortTx1M5FramReg[0]->Read(), 0x00);

    // 71 bytes of SFP data from 0xE00 to 0xE46; 0xE02 is one of them.
    ASSERT_EQ(ppPortSfpData[0]->getCount(), 71u);
    // Index 70 is the last element: 0xE00 + 70 = 0xE46.
    ppPortSfpData[0]->Write(70, 0x3C);
    ASSERT_TRUE(server->Module().SetRead(txBase + 0xE02, {0x81}));
    EXPECT_EQ(ppPortSfpHighPower[0]->Read(), 0x81);
    EXPECT_EQ(ppPortSfpData[0]->Read(2), 0x81);

    // Tandem connection errors spread over two registers.
    ppPortTxOtu1TcmBeiErr[0][3]->Write(1);
    ppPortTxOtu1TcmBip8Err[0][5]->Write(1);
    ppPortTxOtu1TcmLtc[0][2]->Write(1);
    // Element 5 of the register array lies at 0xF0A + 5 = 0xF0F. The Ltc field with index 2
    // belongs to element 2, hence the check at 0xF0C.
    ppPortTxOtu1TcmReg[0][5]->Write(0x11);
    // The unnamed bits of the TU-12 alarm register keep the shadow's.
    ppPortTxTu12AlarmInj[0]->Write(0xC2);
    ppPortTxTu12Ais[0]->Write(1);
    // A 9-bit address field on a 16-bit register.
    ppPortTxTu3Addr[0]->Write(0x1FF);
    ppPortTxTu3Ais[0]->Write(1);
    Flush();
    EXPECT_EQ(Written(txBase + 0xE46, 1), Bytes{0x3C});
    // Each of the two field writes sets one bit, and they fall into neighbouring bytes although
    // both fields are indexed by the same j range.
    EXPECT_EQ(Written(txBase + 0xF11, 2), (Bytes{0x80, 0x04}));
    EXPECT_EQ(Written(txBase + 0xF0C, 1), Bytes{0x40});
    EXPECT_EQ(Written(txBase + 0xF0F, 1), Bytes{0x11});
    // 0xC2 with bit 2 added by the Ais field.
    EXPECT_EQ(Written(txBase + 0xA09, 1), Bytes{0xC6});
    // The address 0x1FF fills bits 0 to 8 and the Ais field adds bit 15, making 0x81FF, stored low
    // byte first.
    EXPECT_EQ(Written(txBase + 0x804, 2), (Bytes{0xFF, 0x81}));
    EXPECT_EQ(Written(txBase + 0xD32, 1), Bytes{0x00});  // a neighbour stays untouched
}

TEST_P(MapSpots, ReceiveMap)
{
    ASSERT_TRUE(server->Module().SetRead(rxBase + 0xB01, {0x01, 0x02, 0x03, 0x04}));
    // The counter covers 0xB01 to 0xB04, so the block counter at 0xB06 shares no byte with it.
    EXPECT_EQ(ppPortByteBitErr[0]->Read(), 0x04030201u);
    ASSERT_TRUE(server->Module().SetRead(rxBase + 0xB06, {0x05, 0x06}));
    EXPECT_EQ(ppPortByteBitBlkErr[0]->Read(), 0x0605) << "its own register, past the bit counter";
    ASSERT_TRUE(server->Module().SetRead(rxBase + 0x656, {0x40}));
    // Both names read the one bit that is set in 0x656, while SdhHpRdi must not pick it up.
    EXPECT_EQ(ppPortSdhTuLomTu12[0]->Read(), 1);
    EXPECT_EQ(ppPortSdhTuLomTu11[0]->Read(), 1);
    EXPECT_EQ(ppPortSdhHpRdi[0]->Read(), 0);
    ASSERT_TRUE(server->Module().SetRead(rxBase + 0xE44, {0xA1, 0xA2, 0xA3, 0xA4}));
    EXPECT_EQ(ppPortRxOtu1TcmBeiErr[0][5]->Read(), 0xA4A3A2A1u);
    ASSERT_TRUE(server->Module().SetRead(rxBase + 0xD76, {0x99}));
    EXPECT_EQ(ppPortV4WanValue[0][8]->Read(), 0x99);
    ASSERT_TRUE(server->Module().SetRead(rxBase + 0x508, {0xFF, 0x0F}));
    // The two bytes make 0x0FFF: ten ones for the pointer and two more above them for the SS bits.
    EXPECT_EQ(ppPortSdhAuPtr[0]->Read(), 0x3FF);
    EXPECT_EQ(ppPortSdhAuSSBit[0]->Read(), 0x3);

    // Two bits here, where the transmit namesake has one.
    ppPortRx2MMfasDisabled[0]->Write(3);
    // This field and RxEqualiser share the register at 0x010. The second write has to keep the
    // first, and each contributes one bit to 0x22.
    ppPortRxLineCode[0]->Write(2);
    ppPortRxEqualiser[0]->Write(1);
    ppPortJitHp2Filter[0]->Write(0x01020304);
    Flush();
    EXPECT_EQ(Written(rxBase + 0xC31, 1), Bytes{0x06});
    EXPECT_EQ(Written(rxBase + 0x010, 1), Bytes{0x22});
    EXPECT_EQ(Written(rxBase + 0xD84, 4), (Bytes{0x04, 0x03, 0x02, 0x01}));
}

TEST_P(MapSpots, SerialChain)
{
    ppPortDDS[0]->Write(0x12345678);
    ppPortLedBalRx[0]->Write(3);
    ppPortPdhMux[0]->Write(2);
    Flush();
    EXPECT_EQ(server->Module().Serial(serialSet, 2).value, 0x12345678u);
    const usbsim::CSerialRegister chain = server->Module().Serial(serialSet, 4);
    // LedBalRx = 3 gives 0x3000 and PdhMux = 2 adds 0x0200. The second load carries both, because
    // a field write sends the whole shadow.
    EXPECT_EQ(chain.value, 0x3200u);  // bit 1 and bits 14 to 31 stay as the shadow had them
    // One load per field write; the two are not merged into one.
    EXPECT_EQ(chain.loads, 2u);
}

// These tests use the ports of slot 0 and expect a full map there. Mode 1 runs the same checks
// against the second register set.
INSTANTIATE_TEST_SUITE_P(Modes, MapSpots, ::testing::Values(CSlotCase{0, 0}, CSlotCase{1, 0}, CSlotCase{2, 0}),
                         [](const ::testing::TestParamInfo<CSlotCase>& info) {
                             return "Mode" + std::to_string(info.param.mode);
                         });

TEST(RegisterMapFpga, ImageChosenByTestMode)
{
    for (int mode = 0; mode < 4; ++mode) {
        // Declared before the server, so it is destroyed after it, and each round starts with the
        // mode restored.
        CModeGuard guard(mode);
        usbsim::CUsbServerOptions options;
        options.frozen = true;
        usbsim::CUsbServer server(options);
        ASSERT_TRUE(server.Start());
        Captured([&] { AppPortManagerCtor(InstancesFor(mode), server.Port()); });
        pUsbArea->ReadEeprom(0x7F);  // the download's reply came before this one
        // Only mode 3 gets the second image.
        EXPECT_EQ(server.Module().FpgaImage(), mode == 3 ? 2 : 1) << "mode " << mode;
        // One download per build, not one per instance: mode 2 builds two instances and still
        // expects 1.
        EXPECT_EQ(server.Module().FpgaDownloads(), 1u) << "mode " << mode;
        Captured([] { AppPortManagerDtor(); });
        server.Stop();
    }
}

TEST(RegisterMapJitter, SecondPortClockingReachesTheSecondSet)
{
    CModeGuard guard(3);
    usbsim::CUsbServerOptions options;
    options.frozen = true;
    usbsim::CUsbServer server(options);
    ASSERT_TRUE(server.Start());
    Captured([&] { AppPortManagerCtor(1, server.Port()); });
    // InterfaceReg starts from 0x1E in slot 1 as well; clearing bit 4 leaves the 0x0E expected at
    // 0x8001.
    ppPortRxUnbalMute[1]->Write(0);
    ppPortRxClockRecovery[1]->Write(1);
    ppPortLedBalTx[1]->Write(1);
    ppPortVcxoPll[1]->Write(0xCAFE);
    // Sends the batch and waits for a later reply, the same sequence as the fixture's Flush.
    pUsbArea->SendNow();
    pUsbArea->ReadEeprom(0x7F);
    Bytes b;
    ASSERT_TRUE(server.Module().GetWritten(0x8001, 1, &b));
    EXPECT_EQ(b, Bytes{0x0E});
    ASSERT_TRUE(server.Module().GetWritten(0xC010, 1, &b));
    EXPECT_EQ(b, Bytes{0x10});
    EXPECT_EQ(server.Module().Serial(1, 4).value, 0x400u);
    EXPECT_EQ(server.Module().Serial(1, 3).value, 0xCAFEu);
    EXPECT_EQ(server.Module().Serial(0, 4).loads, 0u);
    ASSERT_TRUE(server.Module().GetWritten(0x0001, 1, &b));
    // The shadow of slot 0 starts from 0x1E, yet the module still holds 0: a reset value stays in
    // the shadow until the register is first written.
    EXPECT_EQ(b, Bytes{0x00});  // slot 0 untouched
    Captured([] { AppPortManagerDtor(); });
    server.Stop();
}

// The stand-in treats as read-write exactly the bytes that the maps' read-write
// ports cover and that no write-only register also uses.
TEST(RegisterMapStandIn, ReadWriteSetAgreesWithTheMaps)
{
    // Built from the tables in absolute addresses for both register sets, without ports or a
    // server.
    std::set<uint32_t> expected;
    for (uint32_t second = 0; second < 2; ++second) {
        const uint32_t bases[2] = {second ? 0x8000u : 0x0000u, second ? 0xC000u : 0x4000u};
        const std::vector<CEntry>* maps[2] = {&kTx, &kRx};
        for (int m = 0; m < 2; ++m) {
            std::set<uint32_t> rw;
            // Gathered over the whole map before any byte is decided on, as an overlapping
            // write-only register may come earlier or later than the read-write one.
            std::set<uint32_t> wo;
            for (const CEntry& e : *maps[m]) {
                for (int j = 0; j < e.count; ++j) {
                    const uint32_t offset = e.offset + e.step * static_cast<uint32_t>(j);
                    if (e.kind == EMapKind::RW8)
                        rw.insert(offset);
                    if (e.kind == EMapKind::RW8Array)
                        for (uint32_t i = 0; i < e.length; ++i)
                            rw.insert(offset + i);
                    if (IsWriteOnly(e.kind))
                        for (int i = 0; i < WidthOf(e.kind); ++i)
                            wo.insert(offset + i);
                }
            }
            // A byte that a write-only register also uses is dropped, so a read-write array may be
            // expected only in part.
            for (uint32_t offset : rw)
                if (!wo.count(offset))
                    expected.insert(bases[m] + offset);
        }
    }
    usbsim::CModuleModel model;
    std::set<uint32_t> actual;
    // Asks about every address, so a byte wrongly treated as read-write is found as well as one
    // that is missing.
    for (uint32_t a = 0; a < usbsim::kRegisterSpace; ++a)
        if (model.IsReadWrite(static_cast<uint16_t>(a)))
            actual.insert(a);
    EXPECT_EQ(actual, expected);
}

}  // namespace

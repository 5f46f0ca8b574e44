// The pointer sequencers of the stand-in: program words written through the
// data, address and strobe registers as the engine writes them, held in
// reset or run 800 steps a tick, the program counter read at the data
// register, and the pointer actions logged with their steps.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using usbsim::test::Bytes;
using usbsim::test::CServerFixture;
using usbsim::test::operator+;

constexpr uint32_t kInc = 0x10000000, kDec = 0x20000000, kNdf = 0x30000000, kJump = 0x40000000, kLoad = 0x80000000,
                   kJumpNz = 0xC0000000;

// A sequencer's registers: the data register's address (its program
// counter reads there), the address register 4 and the strobe 6 above it.
struct SSequencer {
    const char* name;
    uint16_t data;
};

class UsbSequencer : public ::testing::Test, public CServerFixture {
protected:
    UsbSequencer() : CServerFixture(CServerFixture::Frozen()) {}
    void TearDown() override { EXPECT_EQ(server->Log().Errors(), 0u); }

    static Bytes WriteByte(uint16_t address, uint8_t value)
    {
        return {0x93, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address), value};
    }
    // The address register: the address in bits 0-8, the reset in bit 9.
    static Bytes Address(uint16_t data, uint16_t address, bool reset)
    {
        const uint16_t value = static_cast<uint16_t>(address | (reset ? 0x200 : 0));
        return WriteByte(static_cast<uint16_t>(data + 4), static_cast<uint8_t>(value)) +
               WriteByte(static_cast<uint16_t>(data + 5), static_cast<uint8_t>(value >> 8));
    }
    // A program from address 1, written with the sequencer held in reset, then released.
    void Load(uint16_t data, const std::vector<uint32_t>& words)
    {
        Bytes request = Address(data, 0, true);
        for (size_t k = 0; k < words.size(); ++k) {
            for (int b = 0; b < 4; ++b)
                request =
                    request + WriteByte(static_cast<uint16_t>(data + b), static_cast<uint8_t>(words[k] >> (8 * b)));
            request = request + Address(data, static_cast<uint16_t>(k + 1), true) +
                      WriteByte(static_cast<uint16_t>(data + 6), 0);
        }
        request = request + Address(data, 0, false);
        Synced(request, 0);
    }
    uint16_t ProgramCounter(uint16_t data)
    {
        const Bytes pc = Synced(
            {0x91, static_cast<uint8_t>(data >> 8), static_cast<uint8_t>(data), 0x90, static_cast<uint8_t>(data + 1)},
            2);
        return pc.size() == 2 ? static_cast<uint16_t>(pc[0] | pc[1] << 8) : 0xFFFF;
    }
    // The steps of the logged actions, each line "INDEX STEP ACTION [VALUE]".
    std::vector<std::string> Actions(const std::string& sequencer, uint32_t from = 0)
    {
        std::vector<std::string> lines;
        std::istringstream in(server->Control("seq 0 " + sequencer + " actions " + std::to_string(from)));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(UsbSequencer, EachSequencerStoresItsWordsAndReportsItsState)
{
    const SSequencer sequencers[] = {{"au", 0x0600}, {"tu3", 0x0800}, {"tu12", 0x0610}, {"tu11", 0x0620}};
    // Until the engine drives it, a sequencer stands and its data register is a plain byte.
    ASSERT_EQ(Status("poke 0x0600 0x5A 0x01"), "ok");
    ASSERT_EQ(Status("step 1").rfind("ok", 0), 0u);
    EXPECT_EQ(ProgramCounter(0x0600), 0x015A);
    for (const SSequencer& s : sequencers)
        EXPECT_EQ(Status(std::string("seq 0 ") + s.name), "ok 0 0 0") << s.name << ": released, never run";
    for (const SSequencer& s : sequencers) {
        SCOPED_TRACE(s.name);
        Load(s.data, {kDec, kJump | 2});
        EXPECT_EQ(server->Control(std::string("seq 0 ") + s.name + " ram 0 3"),
                  "0 0x00000000\n1 0x20000000\n2 0x40000002\nok\n");
        EXPECT_EQ(Status(std::string("seq 1 ") + s.name + " ram 1"), "ok") << "the other set is its own";
        EXPECT_EQ(server->Control(std::string("seq 1 ") + s.name + " ram 1"), "1 0x00000000\nok\n");
        ASSERT_EQ(Status("step 1").rfind("ok", 0), 0u);
        // NOP at 0, DEC at 1, then the self-jump at 2.
        EXPECT_EQ(Status(std::string("seq 0 ") + s.name), "ok 2 0 800");
        EXPECT_EQ(ProgramCounter(s.data), 2);
        EXPECT_EQ(Actions(s.name), (std::vector<std::string>{"0 2 DEC", "ok 1"}));
        // Reset holds it at address 0 and empties its log; the RAM stays.
        Synced(Address(s.data, 0, true), 0);
        ASSERT_EQ(Status("step 1").rfind("ok", 0), 0u);
        EXPECT_EQ(Status(std::string("seq 0 ") + s.name), "ok 0 1 0");
        EXPECT_EQ(ProgramCounter(s.data), 0);
        EXPECT_EQ(Actions(s.name), (std::vector<std::string>{"ok 0"}));
        EXPECT_EQ(server->Control(std::string("seq 0 ") + s.name + " ram 2"), "2 0x40000002\nok\n");
    }
}

// The programs the pointer generator compiles for the settings its Part
// gives as examples, run as the hardware runs them.
TEST_F(UsbSequencer, ThePointerProgramsRunTheirActions)
{
    // BAS, INC, CONT, interval 100: INC, WAIT(99), JUMP 1; every word is a
    // step, the JUMP too.
    Load(0x0600, {kInc, kLoad | 97, kJumpNz | 3, kJump | 1});
    ASSERT_EQ(Status("step 1").rfind("ok", 0), 0u);
    std::vector<std::string> expected;
    for (int k = 0; k < 8; ++k)
        expected.push_back(std::to_string(k) + " " + std::to_string(2 + 101 * k) + " INC");
    expected.push_back("ok 8");
    EXPECT_EQ(Actions("au"), expected);

    // BAS, NEW 522: NDF with its value word, then the self-jump at 3.
    Load(0x0600, {kNdf | 522, 522, kJump | 3});
    ASSERT_EQ(Status("step 1").rfind("ok", 0), 0u);
    EXPECT_EQ(ProgramCounter(0x0600), 3);
    EXPECT_EQ(Actions("au"), (std::vector<std::string>{"0 2 NDF 522", "ok 1"}));

    // 87_3 with T2 272: 87 decrements a loop pass (X, WAIT(271), JUMPNZ) apart,
    // then three missing: the cycle is 1 + 87 x 273 + 815 + 1 steps.
    Load(0x0800, {kLoad | 86, kDec, kLoad | 269, kJumpNz | 4, kJumpNz | 2, kLoad | 813, kJumpNz | 7, kJump | 1});
    ASSERT_EQ(Status("step 62").rfind("ok", 0), 0u);  // two cycles and two passes
    const std::vector<std::string> lines = Actions("tu3");
    ASSERT_EQ(lines.back(), "ok 176");
    std::vector<uint64_t> steps;
    for (size_t k = 0; k + 1 < lines.size(); ++k) {
        std::istringstream in(lines[k]);
        uint64_t index = 0, step = 0;
        std::string action;
        in >> index >> step >> action;
        EXPECT_EQ(action, "DEC");
        steps.push_back(step);
    }
    ASSERT_EQ(steps.front(), 3u);
    for (size_t k = 1; k < steps.size(); ++k)
        EXPECT_EQ(steps[k] - steps[k - 1], k % 87 == 0 ? 272u + 815 + 1 + 1 + 1 : 273u) << "gap before action " << k;
}

TEST_F(UsbSequencer, BadArgumentsAreRefusedWithTheUsage)
{
    const std::string usage = "fail usage: seq SET au|tu3|tu12|tu11 | seq SET NAME ram ADDR [COUNT] | "
                              "seq SET NAME actions [FROM]";
    for (const char* bad : {"seq 0", "seq 0 vc4", "seq 0 au run", "seq 0 au actions x", "seq 0 au actions 1 2"})
        EXPECT_EQ(Status(bad), usage) << bad;
    EXPECT_EQ(Status("seq 0 au ram 512"), usage + ", ADDR 0..511");
    EXPECT_EQ(Status("seq 0 au ram 500 13"), "fail beyond the 512 words");
    EXPECT_EQ(Status("seq 2 au").rfind("fail ", 0), 0u);
    EXPECT_EQ(Status("seq 0 au ram 511 1"), "ok");
}

}  // namespace

// The chassis boards: types by serial and module text, slot locations and
// their texts, serial numbers and network interfaces over fake sysfs trees,
// and the panel segment's attach.
#include "base/kestacfg.h"
#include "base/qofs.h"
#include "base/tests/support/BaseTestSupport.h"
#include "client/LumoBoardRes.h"
#include "client/tests/support/FakeSysfs.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

namespace {

using clienttest::CFakeSysfs;

TEST(LumoBoardTypes, ComeFromTheSerialsThirdAndFourthLetters)
{
    const struct {
        const char* serial;
        int type;
    } cases[] = {{"SNUX0001", 1}, {"SNUM0001", 2}, {"SNUK0001", 3}, {"SNUJ0001", 4}, {"SNUL0001", 5},
                 {"SNUH0001", 6}, {"SNUP0001", 7}, {"SNUO0001", 8}, {"SNUQ0001", 8}, {"SNUE0001", 9},
                 {"SNux0001", 0}, {"", 0},         {"UX", 0},       {nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial ? c.serial : "(null)");
        EXPECT_EQ(c.type, lumo_boardres_sn2type(c.serial));
    }
}

TEST(LumoBoardTypes, NameTheirModulesAndPortSets)
{
    const char* const names[] = {"", "40g", "40ge", "10g", "2g5", "1ge", "100ge", "16g", "combo", "osa"};
    const int portsets[] = {0, 1, 1, 2, 2, 2, 1, 1, 1, 1};
    for (int type = 0; type <= 9; ++type) {
        SCOPED_TRACE(type);
        char text[16] = "junk";
        EXPECT_EQ(type ? 0 : -1, lumo_boardres_type2modstr(type, text));
        EXPECT_STREQ(names[type], text);
        EXPECT_EQ(portsets[type], lumo_boardres_type2portsetnum(type));
        int back = -1;
        EXPECT_EQ(type ? 0 : -1, lumo_boardres_modstr2type(names[type], &back));
        EXPECT_EQ(type, back);
    }
    char text[16] = "junk";
    EXPECT_EQ(-1, lumo_boardres_type2modstr(10, text));
    EXPECT_STREQ("", text);
    int type = 5;
    EXPECT_EQ(-1, lumo_boardres_modstr2type("40G", &type)) << "case-sensitive";
    EXPECT_EQ(0, type);
    EXPECT_EQ(-1, lumo_boardres_modstr2type(nullptr, &type));
}

TEST(LumoBoardSlots, HaveTheirUsbPaths)
{
    const int want[6][3] = {{1, 1, 2}, {1, 5, -1}, {1, 1, 3}, {1, 3, -1}, {1, 1, 4}, {1, 1, 1}};
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        int bus = 0, port = 0, sub = 0;
        EXPECT_EQ(0, lumo_boardres_ind2usbpath(slot, &bus, &port, &sub));
        EXPECT_EQ(want[slot][0], bus);
        EXPECT_EQ(want[slot][1], port);
        EXPECT_EQ(want[slot][2], sub);
    }
    for (int slot : {-1, 6}) {
        int bus = 0, port = 0, sub = 0;
        EXPECT_EQ(-1, lumo_boardres_ind2usbpath(slot, &bus, &port, &sub));
        EXPECT_EQ(-1, bus);
        EXPECT_EQ(-1, port);
        EXPECT_EQ(-1, sub);
    }
    EXPECT_EQ(0, lumo_boardres_ind2usbpath(0, nullptr, nullptr, nullptr));
}

TEST(LumoBoardSlots, WriteAndReadLocationTexts)
{
    const struct {
        int slot, portset, ret;
        const char* text;
    } written[] = {{0, -1, 0, "L-A"}, {1, 0, 0, "R-A-1"}, {2, 1, 0, "L-B-2"}, {3, 3, 0, "R-B-4"},
                   {4, 4, 0, "L-C"},  {5, 1, 0, "R-C-2"}, {6, 0, -1, ""},     {-1, 0, -1, ""}};
    for (const auto& c : written) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.portset));
        char text[32] = "junk";
        EXPECT_EQ(c.ret, lumo_boardres_ind2locstr(c.slot, c.portset, text));
        EXPECT_STREQ(c.text, text);
    }
    const struct {
        const char* text;
        int slot, portset;
    } read[] = {{"L-A", 0, -1},  {"R-B-2", 3, 1},  {"R-B-3", 3, -1}, {"X-A", -1, -1},
                {"L-C-1", 4, 0}, {"R-D-1", -1, 0}, {"", -1, -1},     {nullptr, -1, -1}};
    for (const auto& c : read) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        int slot = 9, portset = 9;
        EXPECT_EQ(0, lumo_boardres_locstr2ind(c.text, &slot, &portset));
        EXPECT_EQ(c.slot, slot);
        EXPECT_EQ(c.portset, portset);
    }
}

class LumoBoardSysfs : public ::testing::Test {
protected:
    void SetUp() override { std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.path().c_str()); }
    void TearDown() override { kesta_fakeroot[0] = '\0'; }

    qotest::TempDir m_root;
    CFakeSysfs m_sysfs{m_root.path()};
};

TEST_F(LumoBoardSysfs, ReadSerialsCutAtTheFirstOddCharacter)
{
    m_sysfs.addBoardDevice("1-1.2", "AB12-X\n");
    m_sysfs.addBoardDevice("1-5", "SNUJ0123456789ABCDEF\n");
    m_sysfs.addBoardDevice("1-1.3", "");
    char serial[17] = "junk";
    EXPECT_EQ(0, lumo_boardres_ind2sn(0, serial));
    EXPECT_STREQ("AB12", serial);
    EXPECT_EQ(0, lumo_boardres_ind2sn(1, serial));
    EXPECT_STREQ("SNUJ0123456789AB", serial) << "16 characters";
    EXPECT_EQ(0, lumo_boardres_ind2sn(2, serial)) << "a device without a serial file";
    EXPECT_STREQ("", serial);
    EXPECT_EQ(0, lumo_boardres_ind2sn(3, serial)) << "no device";
    EXPECT_STREQ("", serial);
    EXPECT_EQ(-1, lumo_boardres_ind2sn(6, serial));
    EXPECT_STREQ("", serial);
    EXPECT_EQ(-1, lumo_boardres_ind2sn(7, serial));
}

TEST_F(LumoBoardSysfs, FindTheBoardsNetworkInterface)
{
    // "lo" stands in for the board's interface: the test machine has it.
    m_sysfs.addBoardDevice("1-3", "SNUK0001", "lo", 1);
    m_sysfs.addBoardDevice("1-1.4", "SNUK0002", "usb9", 0);
    char name[65] = "junk";
    in_addr_t peer = 1, own = 1;
    EXPECT_EQ(0, lumo_boardres_ind2netif(3, name, &peer, &own));
    EXPECT_STREQ("lo", name);
    EXPECT_EQ(htonl(0x7F000001), own);
    EXPECT_EQ(htonl(0x7F000002), peer);
    EXPECT_EQ(0, lumo_boardres_ind2netif(4, name, nullptr, nullptr)) << "no address asked";
    EXPECT_STREQ("usb9", name);
    peer = own = 1;
    EXPECT_EQ(0, lumo_boardres_ind2netif(4, name, &peer, &own)) << "an interface without an address";
    EXPECT_EQ(0u, own);
    EXPECT_EQ(0u, peer);
    EXPECT_EQ(-1, lumo_boardres_ind2netif(0, name, &peer, &own)) << "no device";
    EXPECT_STREQ("", name);
    EXPECT_EQ(-1, lumo_boardres_ind2netif(6, name, &peer, &own));
}

TEST(LumoBoardPeer, IsTheOwnAddressWithItsLastBytePlusOne)
{
    EXPECT_EQ(htonl(0x0A000000), lumo_boardres_peeraddr(htonl(0x0A0000FF))) << "10.0.0.255 wraps";
    EXPECT_EQ(htonl(0xC0A80102), lumo_boardres_peeraddr(htonl(0xC0A80101)));
    EXPECT_EQ(0u, lumo_boardres_peeraddr(0));
}

TEST_F(LumoBoardSysfs, AttachOnlyAWholePanelSegment)
{
    EXPECT_EQ(nullptr, lumo_panelres_shmat()) << "no key file";
    char key[512];
    lumo_panelres_keyfile(key, sizeof key);
    qo_mkdir_parent(key, 0755);
    qotest::writeFile(key, "");
    EXPECT_EQ(nullptr, lumo_panelres_shmat()) << "no segment";
    const key_t k = ftok(key, LUMO_PANELRES_PROJID);
    ASSERT_NE(-1, k);
    for (const int size : {8000, LUMO_PANELRES_SIZE}) {
        SCOPED_TRACE(size);
        const int id = shmget(k, static_cast<size_t>(size), IPC_CREAT | IPC_EXCL | 0600);
        ASSERT_GE(id, 0);
        void* at = lumo_panelres_shmat();
        EXPECT_EQ(size == 8000, at == nullptr);
        lumo_panelres_shmdt(at);
        shmctl(id, IPC_RMID, nullptr);
    }
    lumo_panelres_shmdt(nullptr);
    lumo_panelres_shmdt(reinterpret_cast<void*>(-1));
}

}  // namespace

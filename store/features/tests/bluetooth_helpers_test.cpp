// The Bluetooth address and service helpers: device addresses shown and
// read back, the validity checks, which service records offer dial-up or
// PAN, the names and hex forms of service-class UUIDs, and the table of
// service classes.
#include "store/features/KestaBthHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Calls the Bluetooth address and service-class helpers on fixed inputs, without a device or a
// fixture. An address is held with its last displayed group first, so 01 to 06 here reads as
// 06-05-04-03-02-01. For the service tests setUuid16, setUuid32 and setUuid128 build class UUIDs
// of each width, which are placed in records or turned into text. The last test checks the class
// table itself, which the name lookups depend on. Where a table of cases is looped, SCOPED_TRACE
// names the one that failed.
const uint8_t kOneToSix[6] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};

// Copies six bytes into a vector so that addresses compare by content and a failure prints them.
std::vector<uint8_t> bytes(const uint8_t* at)
{
    return std::vector<uint8_t>(at, at + 6);
}

TEST(BthAddress, TheDisplayFormPrintsTheLastByteFirst)
{
    EXPECT_STREQ("06-05-04-03-02-01", _bth_bdaddr_to_str(kOneToSix));
    const uint8_t high[6] = {0xAB, 0xCD, 0xEF, 0x00, 0x10, 0xFF};
    EXPECT_STREQ("FF-10-00-EF-CD-AB", _bth_bdaddr_to_str(high));
    EXPECT_STREQ("", _bth_bdaddr_to_str(nullptr));
}

TEST(BthAddress, TextsGiveTheirBytesBackOrSixZeros)
{
    const std::vector<uint8_t> oneToSix = bytes(kOneToSix);
    const std::vector<uint8_t> zeros(6, 0);
    // Either separator serves and a group may have one digit, but a text that mixes separators,
    // stops early or holds a non-hexadecimal group gives zeros as a whole. In "106-5-4-3-2-1" the
    // first group is 0x106, whose low byte is 0x06.
    const struct {
        const char* text;
        std::vector<uint8_t> expected;
    } cases[] = {
        {"06:05:04:03:02:01", oneToSix},
        {"6-5-4-3-2-1", oneToSix},
        {"06-05-04-03-02-01", oneToSix},
        {"ff:ee:dd:cc:bb:aa", {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}},
        {"106-5-4-3-2-1", oneToSix},  // a group above 0xFF keeps its low 8 bits
        {"06-05-04", zeros},
        {"06:05:04", zeros},
        {"06-05-04:03:02:01", zeros},
        {"", zeros},
        {nullptr, zeros},
        {"zz-05-04-03-02-01", zeros},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        // The result is read for the null text too, so a failure must show as a zeroed buffer and
        // not as a null pointer. That buffer has to be at least eight bytes long.
        const uint8_t* got = _bth_str_to_bdaddr(c.text);
        EXPECT_EQ(c.expected, bytes(got));
        EXPECT_EQ(0, got[6] | got[7]) << "the buffer's tail stays zero";
    }
}

TEST(BthAddress, AnAddressOrAPairRecordIsValidWhenGivenAndNotAllZero)
{
    const uint8_t zero[6] = {};
    // Only the final byte is set, so a check that stopped before the sixth byte would wrongly call
    // this address invalid.
    const uint8_t last[6] = {0, 0, 0, 0, 0, 1};
    EXPECT_EQ(0, _bth_badddr_isvalid(zero));
    EXPECT_EQ(0, _bth_badddr_isvalid(nullptr));
    EXPECT_EQ(1, _bth_badddr_isvalid(last));
    EXPECT_EQ(1, _bth_badddr_isvalid(kOneToSix));
    // Joins the two helpers: unreadable text becomes six zeros, and six zeros are no valid
    // address.
    EXPECT_EQ(0, _bth_badddr_isvalid(_bth_str_to_bdaddr("not an address")));

    stIPC_bthpair_setting pair;
    pair.set_with_key(1);
    pair.set_pair_timeout(30);
    EXPECT_EQ(0, _bth_pair_badddr_isvalid(&pair)) << "only the device address counts";
    pair.set_pair_bdaddr(last);
    EXPECT_EQ(1, _bth_pair_badddr_isvalid(&pair));
    EXPECT_EQ(0, _bth_pair_badddr_isvalid(nullptr));
    EXPECT_STREQ("", _bth_obexfile_overallstat(nullptr));
}

// Stores the class low byte first, so 0x1103 becomes 03 11. The reset before it clears any bytes
// left from a wider value.
void setUuid16(qo_uuid_t* u, uint16_t value)
{
    *u = qo_uuid_t();
    u->set_type(KESTA_BTH_UUID16);
    u->value()[0] = static_cast<uint8_t>(value);
    u->value()[1] = static_cast<uint8_t>(value >> 8);
}

// Also low byte first: 0x1103 becomes 03 11 00 00.
void setUuid32(qo_uuid_t* u, uint32_t value)
{
    *u = qo_uuid_t();
    u->set_type(KESTA_BTH_UUID32);
    for (int i = 0; i < 4; ++i)
        u->value()[i] = static_cast<uint8_t>(value >> (8 * i));
}

// The 16-bit class in the Bluetooth base UUID, network order.
void setUuid128(qo_uuid_t* u, uint16_t value)
{
    // This form runs high byte first, unlike the two shorter ones. The class goes into bytes 2 and
    // 3, so 0x1103 gives 00001103-0000-1000-8000-00805f9b34fb.
    static const uint8_t base[16] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                     0x80, 0x00, 0x00, 0x80, 0x5f, 0x9b, 0x34, 0xfb};
    *u = qo_uuid_t();
    u->set_type(KESTA_BTH_UUID128);
    std::memcpy(u->value(), base, sizeof base);
    u->value()[2] = static_cast<uint8_t>(value >> 8);
    u->value()[3] = static_cast<uint8_t>(value);
}

// A record, with room after it where a fifth UUID would lie.
struct SRecordAndBeyond {
    qo_sdpsrv_record record;
    // Zero unless a case fills it, so only the case that plants classes here can make a read
    // beyond the record look like a match.
    uint8_t beyond[20] = {};
};

TEST(BthServices, DialUpNeedsClass0x1103WithRfcommAndPanClass0x1117)
{
    // make fills a fresh record, and the three numbers are the answers expected from it; channel
    // is -1 wherever dial-up is refused.
    struct SCase {
        const char* what;
        std::function<void(SRecordAndBeyond&)> make;
        int dialup;
        int channel;
        int pan;
    };
    const SCase cases[] = {
        {"serial port and dial-up, RFCOMM 1 on channel 4",
         [](SRecordAndBeyond& b) {
             // The dial-up class stands second, so the search has to go on after a first UUID that
             // does not match.
             setUuid16(b.record.uuids(0), 0x1101);
             setUuid16(b.record.uuids(1), 0x1103);
             b.record.set_uuid_num(2);
             b.record.set_with_rfcomm(1);
             b.record.set_rfcomm_chan(4);
         },
         1, 4, 0},
        {"the same without RFCOMM",
         [](SRecordAndBeyond& b) {
             // The class and a channel number are both present, yet without the RFCOMM flag the
             // record offers no dial-up.
             setUuid16(b.record.uuids(0), 0x1101);
             setUuid16(b.record.uuids(1), 0x1103);
             b.record.set_uuid_num(2);
             b.record.set_rfcomm_chan(4);
         },
         0, -1, 0},
        {"a 32-bit dial-up class",
         [](SRecordAndBeyond& b) {
             setUuid32(b.record.uuids(0), 0x1103);
             b.record.set_uuid_num(1);
             b.record.set_with_rfcomm(1);
             b.record.set_rfcomm_chan(2);
         },
         1, 2, 0},
        {"a 128-bit dial-up class only",
         [](SRecordAndBeyond& b) {
             // The 128-bit form of the same class is not recognised as dial-up, unlike the 32-bit
             // form in the case before.
             setUuid128(b.record.uuids(0), 0x1103);
             b.record.set_uuid_num(1);
             b.record.set_with_rfcomm(1);
             b.record.set_rfcomm_chan(2);
         },
         0, -1, 0},
        {"count 0",
         [](SRecordAndBeyond& b) {
             // Both classes lie in the slots but the count is left at its initial value, so
             // neither may be found.
             setUuid16(b.record.uuids(0), 0x1103);
             setUuid16(b.record.uuids(1), 0x1117);
             b.record.set_with_rfcomm(1);
             b.record.set_rfcomm_chan(3);
         },
         0, -1, 0},
        {"count 7 with the dial-up class fifth",
         [](SRecordAndBeyond& b) {
             for (int i = 0; i < 4; ++i)
                 setUuid16(b.record.uuids(i), 0x1101);
             b.record.set_uuid_num(7);
             b.record.set_with_rfcomm(1);
             // Read past the four, the channel word would be a 16-bit type
             // and the bytes after the record 0x1103 and 0x1117.
             b.record.set_rfcomm_chan(KESTA_BTH_UUID16);
             const uint8_t past[] = {0x03, 0x11, 0x17, 0x11};
             std::memcpy(b.beyond, past, sizeof past);
         },
         0, -1, 0},
        {"count -2",
         [](SRecordAndBeyond& b) {
             setUuid16(b.record.uuids(0), 0x1103);
             setUuid16(b.record.uuids(1), 0x1117);
             // A negative count has to mean no classes, even with both of them present in the
             // slots.
             b.record.set_uuid_num(-2);
             b.record.set_with_rfcomm(1);
             b.record.set_rfcomm_chan(3);
         },
         0, -1, 0},
        {"PAN group network without RFCOMM",
         [](SRecordAndBeyond& b) {
             setUuid16(b.record.uuids(0), 0x1115);
             setUuid16(b.record.uuids(1), 0x1117);
             b.record.set_uuid_num(2);
         },
         0, -1, 1},
        {"a 32-bit PAN class fourth",
         [](SRecordAndBeyond& b) {
             // The first three slots keep their initial state; the search must pass over them and
             // reach the last one.
             setUuid32(b.record.uuids(3), 0x1117);
             b.record.set_uuid_num(4);
         },
         0, -1, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SRecordAndBeyond b;
        c.make(b);
        // No case expects 99, so the check of channel also proves that a refusal writes -1 instead
        // of leaving the variable alone.
        int channel = 99;
        EXPECT_EQ(c.dialup, _bthsrv_is_dialupsrv(&b.record, &channel));
        EXPECT_EQ(c.channel, channel);
        // The channel is optional: a null pointer must not change the answer.
        EXPECT_EQ(c.dialup, _bthsrv_is_dialupsrv(&b.record, nullptr));
        EXPECT_EQ(c.pan, _bthsrv_is_pansrv(&b.record));
    }
    int channel = 99;
    EXPECT_EQ(0, _bthsrv_is_dialupsrv(nullptr, &channel));
    EXPECT_EQ(-1, channel);
    EXPECT_EQ(0, _bthsrv_is_pansrv(nullptr));
}

TEST(BthServices, ClassTextsGiveNameAndHexForm)
{
    qo_uuid_t dialup, unknown, base128, dialup32;
    setUuid16(&dialup, 0x1103);
    setUuid16(&unknown, 0x1234);
    setUuid128(&base128, 0x1103);
    setUuid32(&dialup32, 0x1103);
    EXPECT_STREQ("Dialup Networking (0x1103)", _bth_srvclass2str(&dialup));
    // An unknown class has an empty name but keeps its hex form, hence the leading blank.
    EXPECT_STREQ(" (0x1234)", _bth_srvclass2str(&unknown));
    // No name is looked up for a 128-bit UUID, although this one carries the dial-up class.
    EXPECT_STREQ("Class UUID 128: (0x00001103-0000-1000-8000-00805f9b34fb)", _bth_srvclass2str(&base128));
    EXPECT_STREQ("Dialup Networking (0x00001103)", _bth_srvclass2str(&dialup32));

    qo_uuid_t odd;
    odd.set_type(0x55);
    struct SCase {
        const char* what;
        const qo_uuid_t* uuid;
        size_t size;
        int hexRet;
        const char* hex;
        int nameRet;
        const char* name;
    };
    // The size includes the terminator: 5 leaves room for "0000" or "Dial", and 1 for an empty
    // text. A shortened text still returns 0, while an unknown type returns -1 and a null UUID -2,
    // both with a message in the buffer.
    const SCase cases[] = {
        {"16-bit", &dialup, 64, 0, "1103", 0, "Dialup Networking"},
        {"unknown 16-bit", &unknown, 64, 0, "1234", 0, ""},
        {"32-bit", &dialup32, 64, 0, "00001103", 0, "Dialup Networking"},
        {"128-bit", &base128, 64, 0, "00001103-0000-1000-8000-00805f9b34fb", 0, "00001103-0000-1000-8000-00805f9b34fb"},
        {"type 0x55", &odd, 64, -1, "Type of UUID (55) unknown.", -1, "Type of UUID (0x55) unknown."},
        {"null", nullptr, 64, -2, "NULL", -2, "NULL"},
        {"size 5", &dialup32, 5, 0, "0000", 0, "Dial"},
        {"size 1", &dialup, 1, 0, "", 0, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        char text[80];
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(c.hexRet, sdp_uuid2strn(c.uuid, text, c.size));
        EXPECT_STREQ(c.hex, text);
        EXPECT_EQ('x', text[c.size]) << "nothing written past the size";
        // Refilled so that the second call cannot pass on text left behind by the first.
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(c.nameRet, uuid2str(g_stBthServiceClasses, c.uuid, text, c.size));
        EXPECT_STREQ(c.name, text);
        EXPECT_EQ('x', text[c.size]);
    }
    EXPECT_EQ(0, sdp_uuid2strn(&dialup, nullptr, 10)) << "no text to write into";
}

TEST(BthServices, TheTableHoldsTheAssignedRangesAndOneVendorRow)
{
    // Both ends are included: 3 + 48 + 7 + 6 + 3 + 1 classes make the 68 rows expected below.
    const struct {
        uint32_t first;
        uint32_t last;
    } ranges[] = {{0x1000, 0x1002}, {0x1101, 0x1130}, {0x1200, 0x1206},
                  {0x1300, 0x1305}, {0x1400, 0x1402}, {0x2112, 0x2112}};
    std::set<uint32_t> expected;
    for (const auto& r : ranges)
        for (uint32_t u = r.first; u <= r.last; ++u)
            expected.insert(u);
    std::set<uint32_t> seen;
    int rows = 0;
    uint32_t previous = 0;
    // A row whose uuid is 0 ends the table, so 0 cannot be used as a class; afterwards rows is the
    // index of that end row.
    for (const stBthServiceClass* row = g_stBthServiceClasses; row->uuid; ++row, ++rows) {
        SCOPED_TRACE(row->uuid);
        EXPECT_GT(row->uuid, previous) << "in order, each once";
        previous = row->uuid;
        seen.insert(row->uuid);
        // An assertion that leaves the test, because the next lines read through the pointer.
        ASSERT_NE(nullptr, row->name);
        EXPECT_NE('\0', row->name[0]);
        EXPECT_LT(std::strlen(row->name), 64u) << "fits the name buffer";
    }
    EXPECT_EQ(68, rows);
    EXPECT_EQ(expected, seen);
    EXPECT_EQ(nullptr, g_stBthServiceClasses[rows].name) << "the end row";

    const struct {
        uint32_t uuid;
        const char* name;
    } telling[] = {{0x1000, "SDP Server"},       {0x1101, "Serial Port"},       {0x1103, "Dialup Networking"},
                   {0x1105, "OBEX Object Push"}, {0x1117, "PAN Group Network"}, {0x112f, "Phonebook Access - PSE"},
                   {0x2112, "Apple Agent"}};
    for (const auto& t : telling)
        EXPECT_STREQ(t.name, string_lookup(g_stBthServiceClasses, t.uuid)) << t.uuid;
    // 0x1100 lies in the gap before the second range. Class 0 equals the end row's uuid, whose
    // name is null, and must still give an empty text.
    EXPECT_STREQ("", string_lookup(g_stBthServiceClasses, 0x1100));
    EXPECT_STREQ("", string_lookup(g_stBthServiceClasses, 0));
    EXPECT_STREQ("", string_lookup(nullptr, 0x1103));
}

}  // namespace

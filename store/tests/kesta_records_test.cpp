// The platform's fixed records, field by field, and the factory rows of the
// platform's own store classes.
#include "store/KestaRecords.h"
#include "store/KestaSampleStores.h"
#include "store/KestaScreenCapture.h"
#include "store/KestaSettingStores.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

// One row of a layout check: the offset the compiler gives, next to the offset the record must
// have. The name serves the failure message.
struct SField {
    const char* name;
    size_t offset;
    size_t expected;
};

// The member's own spelling becomes the name, so a nested member such as
// screen_setting.br_level_AC shows up in full when its offset is wrong.
#define FIELD(Record, Member, Expected)             \
    {                                               \
#Member, offsetof(Record, Member), Expected \
    }

// The size is checked apart from the offsets, as bytes added behind the last member would move no
// offset. The checks go on after a mismatch, so one run shows each listed member that a change has
// shifted.
void expectLayout(const char* record, size_t size, size_t expectedSize, std::initializer_list<SField> fields)
{
    SCOPED_TRACE(record);
    EXPECT_EQ(expectedSize, size);
    for (const SField& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.expected, f.offset);
    }
}

TEST(KestaRecords, EverySizeAndOffsetIsTheOneGiven)
{
    using G = stKesta_global_setting;
    // A nested record is checked member by member too, since a change inside it need not move its
    // start. fname_prefix takes 64 bytes, from 16 to 80, and screen_setting 24 bytes, from 96 to
    // 120.
    expectLayout("global settings", sizeof(G), 1024,
                 {FIELD(G, state, 0),
                  FIELD(G, unittype, 4),
                  FIELD(G, audible_alarm, 8),
                  FIELD(G, show_password, 12),
                  FIELD(G, fname_prefix, 16),
                  FIELD(G, profdel_type, 80),
                  FIELD(G, profsave_type, 84),
                  FIELD(G, rsltsave_type, 88),
                  FIELD(G, advanced_save, 92),
                  FIELD(G, screen_setting, 96),
                  FIELD(G, screen_setting.bl_off_battery_on, 96),
                  FIELD(G, screen_setting.bl_off_battery_time, 100),
                  FIELD(G, screen_setting.bl_off_AC_on, 104),
                  FIELD(G, screen_setting.bl_off_AC_time, 108),
                  FIELD(G, screen_setting.br_level_battery, 112),
                  FIELD(G, screen_setting.br_level_AC, 116),
                  FIELD(G, save_screen_enable, 120),
                  FIELD(G, save_screen_compress, 124),
                  FIELD(G, save_screen_curnum, 128),
                  FIELD(G, save_screen_maxnum, 132),
                  FIELD(G, screen_locked, 136),
                  FIELD(G, reserved0, 140),
                  FIELD(G, lastinput_sec, 144),
                  FIELD(G, lastinput_usec, 148),
                  FIELD(G, reserved1, 152),
                  FIELD(G, lumospec, 512),
                  FIELD(G, lumospec.initdef_appindex, 512),
                  FIELD(G, lumospec.manport_bootconnect, 516),
                  FIELD(G, lumospec.clock_source, 520)});
    // reserved1 fills the space up to the fixed place of lumospec: 152 + 360 = 512, and 512 + 512
    // gives the 1024 of the whole. A member added in front of lumospec has to take its bytes from
    // a reserve.
    EXPECT_EQ(360u, sizeof(G::reserved1));
    EXPECT_EQ(512u, sizeof(stKesta_global_lumospec));
    EXPECT_EQ(24u, sizeof(stKesta_screen_setting));

    using R = stKesta_remoteaccess_setting;
    // A password takes 64 bytes, so the last one runs from 284 to 348, the end of the record.
    expectLayout("remote access", sizeof(R), 348,
                 {FIELD(R, with_cliserver, 0), FIELD(R, cliadmin_passwd, 4), FIELD(R, with_vncserver, 68),
                  FIELD(R, with_vncsupuser, 72), FIELD(R, with_vncreguser, 76), FIELD(R, with_webserver, 80),
                  FIELD(R, with_websupuser, 84), FIELD(R, with_webreguser, 88), FIELD(R, vncsupuser_passwd, 92),
                  FIELD(R, vncreguser_passwd, 156), FIELD(R, websupuser_passwd, 220),
                  FIELD(R, webreguser_passwd, 284)});

    using O = stKesta_Result_OEMInfo;
    // Five flags fill the first 20 bytes. save_time has the four bytes from 20 to 24, so a wider
    // time type would move what lies behind it.
    expectLayout("OEM information", sizeof(O), 168,
                 {FIELD(O, save_time_valid, 0), FIELD(O, serial_number_valid, 4), FIELD(O, mac_address_valid, 8),
                  FIELD(O, software_version_valid, 12), FIELD(O, mark_fields_valid, 16), FIELD(O, save_time, 20),
                  FIELD(O, serial_number, 24), FIELD(O, mac_address, 88), FIELD(O, software_version, 96),
                  FIELD(O, mark_fields, 160)});

    // The texts of 22, 32, 32, 30, 30, 22, 32 and 32 bytes back to back.
    using A = stKesta_Result_ADVInfo;
    expectLayout("advanced save", sizeof(A), 232,
                 {FIELD(A, job_id, 0), FIELD(A, location, 22), FIELD(A, comment, 54), FIELD(A, locator, 86),
                  FIELD(A, advtype, 116), FIELD(A, account_id, 146), FIELD(A, tech_id, 168), FIELD(A, tech_name, 200)});

    using P = stKesta_profs_setting;
    // Four names of 64 bytes make 256, and four port blocks of 2048 follow: 256 + 4 * 2048 = 8448.
    expectLayout("profile names", sizeof(P), 8448,
                 {FIELD(P, kestawindow_setting, 0), FIELD(P, kestaglobal_setting, 64), FIELD(P, raset, 128),
                  FIELD(P, advsave_setup, 192), FIELD(P, port_man, 256), FIELD(P, port_wifi, 2304),
                  FIELD(P, port_bthdial, 4352), FIELD(P, port_dcard, 6400)});
    using N = stKesta_netport_profnames;
    // Offsets past the first few are written as index times 64. The last name has index 31, and 32
    // * 64 gives the 2048 of the block.
    expectLayout("port block", sizeof(N), 2048,
                 {FIELD(N, name_ui, 0), FIELD(N, name_pcap, 64), FIELD(N, name_netset, 128),
                  FIELD(N, name_ping, 7 * 64), FIELD(N, name_browser, 14 * 64), FIELD(N, name_darada01, 16 * 64),
                  FIELD(N, name_voip01, 20 * 64), FIELD(N, name_iptv01, 24 * 64), FIELD(N, name_addtest01, 28 * 64),
                  FIELD(N, name_addtest04, 31 * 64)});

    using S = stKesta_sample_text;
    // A length of 4 bytes and a text of 128 make 132.
    expectLayout("sample", sizeof(S), 132, {FIELD(S, length, 0), FIELD(S, text, 4)});
}

// ---- factory rows ----

class KestaFactoryTest : public kestatest::KestaFixture {};

// Its instances share one signature whatever T is, so a table row can hold the check as a plain
// function pointer. A class derived from T passes as well.
template <class T>
bool isA(CStoreOBJ_base* obj)
{
    return dynamic_cast<T*>(obj) != nullptr;
}

// Port and type decide together: type 12009 gives a class at port 0 and nothing at port 5, and
// 10030 gives nothing at port 1002.
TEST_F(KestaFactoryTest, ThePlatformsPairsGiveTheirClassesAndOthersNone)
{
    struct Case {
        int port, type;
        bool (*isClass)(CStoreOBJ_base*);  // null: no object
    };
    const Case cases[] = {
        {0, 10000, isA<CKestaProfile_BinSample>},
        {0, 10001, isA<CKestaProfile_XmlSample>},
        {0, 12009, isA<CKestaResult_ScreenCapture>},
        {0, 10010, isA<CKestaProfile_KestaProfs>},
        {0, 10030, isA<CKestaProfile_Global>},
        {0, 10031, isA<CKestaProfile_RemoteAccessSetting>},
        {0, 10032, isA<CKestaProfile_AdvSaveSetting>},
        {5, 12009, nullptr},
        {0, 12000, nullptr},
        {0, 12001, nullptr},
        {1002, 10030, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + "/" + std::to_string(c.type));
        CStoreOBJ_base* made = nullptr;
        // The lambda has to return a status, so the object leaves it through made. A refused pair
        // counts as -1 but must be as silent in the log as a served one.
        const std::string log = storetest::runLogged(
                                    "", [&] { return (made = m_manager->allocStoreOBJ(c.port, c.type)) ? 0 : -1; }, 2)
                                    .log;
        // Owned from here on, so an ASSERT that leaves the test early still frees the object.
        std::unique_ptr<CStoreOBJ_base> obj(made);
        // No feature hook answered.
        EXPECT_EQ("", log);
        if (!c.isClass) {
            EXPECT_EQ(nullptr, obj);
            continue;
        }
        ASSERT_NE(nullptr, obj);
        // typeid on a reference to a polymorphic object names the class that was really built,
        // which is what a failure should print.
        const CStoreOBJ_base& object = *obj;
        EXPECT_TRUE(c.isClass(obj.get())) << typeid(object).name();
        EXPECT_EQ(c.type, obj->getStoreType());
        EXPECT_EQ(0, obj->getStorePortID());
    }
}

}  // namespace

// The platform's setting records: defaults, round trips through their
// files, the readings and repairs their loads make, what a bad file does,
// and where the remote-access passwords may (not) appear.
#include "base/kestacfg.h"
#include "base/qolog.h"
#include "base/tests/support/BaseTestSupport.h"
#include "store/KestaFactoryPasswords.h"
#include "store/KestaSettingStores.h"
#include "store/KestaSettingXml.h"
#include "store/KestaUnitOptions.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using kestatest::KestaFixture;
using qotest::readFile;
using qotest::writeFile;
using storetest::exists;

// An array, not a std::string: wrap it in std::string before adding a literal, since two character
// arrays cannot be added.
constexpr char kHead[] = "<?xml version=\"1.0\"?>\n";

// Base of the setting tests: plants and finds setting files under the fixture's root and puts a
// made-up unit in place for the code that asks g_pKestaUnitOptions.
class KestaSettingsTest : public KestaFixture {
protected:
    // Undoes what a test changed for the whole process, then lets the base class clean up.
    void TearDown() override
    {
        // m_unit is destroyed with the fixture, after this call, so the global pointer would
        // otherwise be left pointing at freed memory for the next test.
        g_pKestaUnitOptions = nullptr;
        ::unsetenv(KESTA_RA_PASSWD_FILE_ENV);
        KestaFixture::TearDown();
    }
    // The stored file of a setting named name, and a planted one.
    std::string stored(const char* typeKey, const char* name = "N") const
    {
        return at(std::string("home/kesta/kesta-prof/") + typeKey + "/" + name);
    }
    // Makes the folder first, so a test can plant a file before any save. A file of the same name
    // is overwritten.
    void plant(const char* typeKey, const std::string& xml, const char* name = "N") const
    {
        std::filesystem::create_directories(at(std::string("home/kesta/kesta-prof/") + typeKey));
        writeFile(stored(typeKey, name), xml);
    }
    // A unit identity of the model letters and revision.
    void useUnit(const char* model, char revision)
    {
        // Starts all zero, so the unit carries nothing but the three bytes set below.
        uint8_t about[KESTA_ABOUT_SIZE] = {};
        uint8_t* eprom = about + KESTA_ABOUT_EPROM;
        // The positions are counted from the start of the EPROM part, not of the whole block:
        // model letters at 17 and 18, revision at 36.
        eprom[17] = static_cast<uint8_t>(model[0]);
        eprom[18] = static_cast<uint8_t>(model[1]);
        eprom[36] = static_cast<uint8_t>(revision);
        // m_unit owns the options and the global merely points at them. A second call in one test
        // frees the earlier options, so do not keep a pointer to them.
        m_unit = std::make_unique<CKestaUnitOptions>();
        m_unit->init(about);
        g_pKestaUnitOptions = m_unit.get();
    }
    // Asks the object for its buffer on each call, since bindRecord can move the record elsewhere.
    // The object must be a global setting; the cast does not check it.
    static stKesta_global_setting* global(CStoreOBJ_base& obj)
    {
        return static_cast<stKesta_global_setting*>(obj.getStoreBuffPtr());
    }

    std::unique_ptr<CKestaUnitOptions> m_unit;
};

// Puts a text in a field, zeros behind it as a load leaves them.
template <size_t N>
void put(char (&field)[N], const char* text)
{
    // The zeros matter because records are compared byte by byte: old characters behind a shorter
    // text would make equal texts differ.
    std::memset(field, 0, N);
    // Copies at most N - 1 characters, so the zero in the last byte stays as the terminator.
    std::strncpy(field, text, N - 1);
}

// The global settings with the chassis' clocks of the test's choice.
class CChassisGlobal : public CKestaProfile_Global {
public:
    CChassisGlobal(int gps, int atomic) : m_gps(gps), m_atomic(atomic) {}
    // Answers with the values given to the constructor and reports success, so a load settles the
    // clock sources by the test's facts.
    int onQueryChassisClocks(int* withGps, int* withAtomic) override
    {
        *withGps = m_gps;
        *withAtomic = m_atomic;
        return 0;
    }

private:
    int m_gps;
    int m_atomic;
};

TEST_F(KestaSettingsTest, DefaultsAreTheFactorySettings)
{
    CKestaProfile_Global g;
    ASSERT_EQ(0, g.initDefault());
    const stKesta_global_setting& r = *global(g);
    // The state tells where a record came from: 0x01010101 after initDefault, 0x02020202 after a
    // load.
    EXPECT_EQ(0x01010101u, r.state);
    EXPECT_EQ(0, r.unittype);
    EXPECT_EQ(0, r.audible_alarm);
    EXPECT_EQ(1, r.show_password);
    EXPECT_STREQ("", r.fname_prefix);
    EXPECT_EQ(0, r.advanced_save);
    // Values in the order of the struct's members, compared as one block of bytes so that all six
    // are checked together.
    const stKesta_screen_setting backlight = {1, 30, 0, 300, 50, 63};
    EXPECT_EQ(0, std::memcmp(&backlight, &r.screen_setting, sizeof backlight));
    EXPECT_EQ(3, r.save_screen_compress);
    EXPECT_EQ(50, r.save_screen_maxnum);
    // Atomic stays the default here because no unit is set and the chassis counts as having both
    // clocks.
    for (int slot = 0; slot < KESTA_CLOCK_SLOTS; ++slot)
        EXPECT_EQ(KESTA_CLOCK_ATOMIC, r.lumospec.clock_source[slot]) << slot;

    // Advanced saving is on by default on the Hult boards only.
    for (const char* model : {"CE", "CU", "CD", "T4"}) {
        SCOPED_TRACE(model);
        useUnit(model, 'A');
        // Created after useUnit, so the new unit is in place before the defaults are made.
        CKestaProfile_Global unit;
        ASSERT_EQ(0, unit.initDefault());
        // The comparisons bind tighter than the conditional, so this reads as (E or U) ? 1 : 0. CE
        // and CU expect 1, CD and T4 expect 0.
        EXPECT_EQ(model[1] == 'E' || model[1] == 'U' ? 1 : 0, global(unit)->advanced_save);
    }

    CKestaProfile_RemoteAccessSetting ra;
    ASSERT_EQ(0, ra.initDefault());
    const auto& a = *static_cast<stKesta_remoteaccess_setting*>(ra.getStoreBuffPtr());
    EXPECT_EQ(1, a.with_cliserver);
    EXPECT_EQ(1, a.with_vncserver);
    EXPECT_EQ(1, a.with_webserver);
    // The built-in passwords, in force as long as no password file is named in the environment.
    // VNC and web share one for the super user and one for the regular user.
    EXPECT_STREQ("ruvik", a.cliadmin_passwd);
    EXPECT_STREQ("tuwe3", a.vncsupuser_passwd);
    EXPECT_STREQ("tuwe4", a.vncreguser_passwd);
    EXPECT_STREQ("tuwe3", a.websupuser_passwd);
    EXPECT_STREQ("tuwe4", a.webreguser_passwd);

    CKestaProfile_KestaProfs profs;
    ASSERT_EQ(0, profs.initDefault());
    const auto& p = *static_cast<stKesta_profs_setting*>(profs.getStoreBuffPtr());
    // A fresh record names the last configuration everywhere checked here. A loaded file that
    // merely leaves a name out gets "Default" instead.
    EXPECT_STREQ("Last configuration", p.kestawindow_setting);
    EXPECT_STREQ("Last configuration", p.advsave_setup);
    EXPECT_STREQ("Last configuration", p.port_man.name_ui);
    EXPECT_STREQ("Last configuration", p.port_dcard.name_addtest04);

    CKestaProfile_AdvSaveSetting adv;
    ASSERT_EQ(0, adv.initDefault());
    // The defaults of this record are all zero bytes, so a zeroed struct is the expected value.
    const stKesta_Result_ADVInfo empty = {};
    EXPECT_EQ(0, std::memcmp(&empty, adv.getStoreBuffPtr(), sizeof empty));
}

// Fills a record, saves it, loads it into a second object and compares the two byte by byte.
TEST_F(KestaSettingsTest, EveryRecordComesBackAsItWasSaved)
{
    // Each record filled with values away from the defaults, a text of
    // every field's full length among them.
    struct Case {
        const char* what;
        // Returns a bare new object; the loop puts it into a unique_ptr at once and so owns it.
        std::function<CStoreOBJ_base*()> make;
        // Takes void* because each case has a record type of its own; the lambda casts to the type
        // its make creates.
        std::function<void(void* record)> fill;
        size_t size;
    };
    const Case cases[] = {
        {"global", [] { return new CKestaProfile_Global; },
         [](void* record) {
             auto& r = *static_cast<stKesta_global_setting*>(record);
             r.unittype = 1;
             r.audible_alarm = 1;
             r.show_password = 0;
             // Fills the field except its last byte, which is still zero from initDefault and ends
             // the text.
             std::memset(r.fname_prefix, 'p', sizeof r.fname_prefix - 1);
             r.profdel_type = r.profsave_type = r.rsltsave_type = 1;
             r.advanced_save = 1;
             r.screen_setting = {0, 45, 1, 900, 12, 40};
             r.save_screen_enable = 1;
             // 7 is a level that has a word in the file, "high". A level without one, such as 5,
             // would not come back.
             r.save_screen_compress = 7;
             // The largest value a load accepts; anything above would return as 1000 and spoil the
             // comparison.
             r.save_screen_maxnum = 1000;
             r.lumospec.initdef_appindex = 3;
             r.lumospec.manport_bootconnect = 1;
             // Each of the four sources appears at least once. They come back unchanged because
             // this test sets no unit and the chassis counts as having both clocks.
             const int32_t sources[KESTA_CLOCK_SLOTS] = {1, 2, 3, 4, 1, 2};
             std::memcpy(r.lumospec.clock_source, sources, sizeof sources);
             // Without this the saved record would keep 0x01010101 from initDefault and differ
             // from the loaded one in the state alone.
             r.state = 0x02020202;  // what a load sets
         },
         sizeof(stKesta_global_setting)},
        {"remote access", [] { return new CKestaProfile_RemoteAccessSetting; },
         [](void* record) {
             auto& r = *static_cast<stKesta_remoteaccess_setting*>(record);
             r.with_cliserver = 0;
             r.with_vncserver = 0;
             r.with_webserver = 1;
             std::memset(r.cliadmin_passwd, 'a', sizeof r.cliadmin_passwd - 1);
             // Holds the characters that XML has to escape in an attribute, so the escaping is
             // tested both ways.
             put(r.vncsupuser_passwd, "v-s&<\"");
             put(r.vncreguser_passwd, "v-r");
             put(r.websupuser_passwd, "w-s");
             // An empty password is a value of its own and must come back empty, not as the
             // built-in one that an absent attribute gives.
             put(r.webreguser_passwd, "");
         },
         sizeof(stKesta_remoteaccess_setting)},
        {"advanced save", [] { return new CKestaProfile_AdvSaveSetting; },
         [](void* record) {
             auto& r = *static_cast<stKesta_Result_ADVInfo*>(record);
             std::memset(r.job_id, 'j', sizeof r.job_id - 1);
             put(r.location, "Exchange 7");
             std::memset(r.tech_name, 'n', sizeof r.tech_name - 1);
         },
         sizeof(stKesta_Result_ADVInfo)},
        {"profile names", [] { return new CKestaProfile_KestaProfs; },
         [](void* record) {
             auto& r = *static_cast<stKesta_profs_setting*>(record);
             put(r.kestaglobal_setting, "lab");
             // Stored as empty, this name must stay empty; "Default" is for a name the file does
             // not have.
             put(r.raset, "");
             put(r.port_wifi.name_ping, "wifi ping");
             std::memset(r.port_dcard.name_addtest04, 'z', sizeof r.port_dcard.name_addtest04 - 1);
         },
         sizeof(stKesta_profs_setting)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CStoreOBJ_base> out(c.make());
        // Gives the fields that the case does not fill a defined content, and zeros behind the
        // texts.
        ASSERT_EQ(0, out->initDefault());
        c.fill(out->getStoreBuffPtr());
        ASSERT_EQ(0, out->saveStore("N"));
        // A second object, so the match can come from the file and not from memory that was never
        // changed.
        std::unique_ptr<CStoreOBJ_base> in(c.make());
        ASSERT_EQ(0, in->loadStore("N"));
        EXPECT_EQ(0, std::memcmp(out->getStoreBuffPtr(), in->getStoreBuffPtr(), c.size));
        EXPECT_STREQ("N", in->getStoreNamePtr());
    }
}

TEST_F(KestaSettingsTest, GlobalSettingsReadingsAndRepairs)
{
    // The document up to the place where a case's own element goes; the loop closes data behind
    // it.
    const std::string open = std::string(kHead) + "<data port=\"\" type=\"kestaglobal-setting\" version=\"1.0\">";
    struct Case {
        const char* what;
        const char* element;  // inside data
        std::function<void(const stKesta_global_setting&)> check;
    };
    // The maximum is brought into range on load: 5000 and a number too big for an int both become
    // 1000, and -4 becomes 1. Zero is kept as 0, and a word that is no number also reads as 0. For
    // compression, nocompress, low and high stand for 0, 3 and 7.
    const Case cases[] = {
        {"no backlight element", "<kestaglobal-setting/>",
         [](const stKesta_global_setting& r) {
             const stKesta_screen_setting expected = {1, 30, 0, 300, 50, 63};
             EXPECT_EQ(0, std::memcmp(&expected, &r.screen_setting, sizeof expected));
         }},
        {"an empty backlight element", "<kestaglobal-setting><screen_setting/></kestaglobal-setting>",
         [](const stKesta_global_setting& r) {
             // Differs from the case above in the first value alone. Without the element the
             // defaults apply as a whole; with an empty one the absent first attribute reads as 0,
             // while the other five keep their defaults.
             const stKesta_screen_setting expected = {0, 30, 0, 300, 50, 63};
             EXPECT_EQ(0, std::memcmp(&expected, &r.screen_setting, sizeof expected));
         }},
        {"every attribute absent", "<kestaglobal-setting/>",
         [](const stKesta_global_setting& r) {
             EXPECT_EQ(0x02020202u, r.state);
             // An absent attribute is not the same as a fresh record: initDefault sets this to 1,
             // a file without it gives 0.
             EXPECT_EQ(0, r.show_password);
             EXPECT_EQ(3, r.save_screen_compress);
             EXPECT_EQ(50, r.save_screen_maxnum);
             // The same holds for the clocks: absent sources read as TCXO, although initDefault
             // chooses atomic.
             for (int slot = 0; slot < KESTA_CLOCK_SLOTS; ++slot)
                 EXPECT_EQ(KESTA_CLOCK_TCXO, r.lumospec.clock_source[slot]);
         }},
        {"compression low", "<kestaglobal-setting save_screen_compress=\"low\"/>",
         [](const stKesta_global_setting& r) { EXPECT_EQ(3, r.save_screen_compress); }},
        {"compression high", "<kestaglobal-setting save_screen_compress=\"high\"/>",
         [](const stKesta_global_setting& r) { EXPECT_EQ(7, r.save_screen_compress); }},
        {"no compression", "<kestaglobal-setting save_screen_compress=\"nocompress\"/>",
         [](const stKesta_global_setting& r) { EXPECT_EQ(0, r.save_screen_compress); }},
        {"maximum minus four", "<kestaglobal-setting save_screen_maxnum=\"-4\"/>",
         [](const stKesta_global_setting& r) { EXPECT_EQ(1, r.save_screen_maxnum); }},
        {"maximum 5000", "<kestaglobal-setting save_screen_maxnum=\"5000\"/>",
         [](const stKesta_global_setting& r) { EXPECT_EQ(1000, r.save_screen_maxnum); }},
        {"maximum 0", "<kestaglobal-setting save_screen_maxnum=\"0\"/>",
         [](const stKesta_global_setting& r) { EXPECT_EQ(0, r.save_screen_maxnum); }},
        {"maximum far beyond any int", "<kestaglobal-setting save_screen_maxnum=\"99999999999999999999\"/>",
         [](const stKesta_global_setting& r) { EXPECT_EQ(1000, r.save_screen_maxnum); }},
        {"maximum no number", "<kestaglobal-setting save_screen_maxnum=\"many\"/>",
         [](const stKesta_global_setting& r) { EXPECT_EQ(0, r.save_screen_maxnum); }},
        {"words of each choice",
         "<kestaglobal-setting unittype=\"english\" audible_alarm=\"on\" profdel_type=\"prompt\" "
         "profsave_type=\"force\" rsltsave_type=\"prompt\" manport_bootconnect=\"on\" initdef_appindex=\"2\" "
         "clock_source_5=\"none\" clock_source_4=\"atomic_10m\"/>",
         [](const stKesta_global_setting& r) {
             // The choices are stored as words: english, on and prompt read as 1, force as 0.
             EXPECT_EQ(1, r.unittype);
             EXPECT_EQ(1, r.audible_alarm);
             EXPECT_EQ(1, r.profdel_type);
             EXPECT_EQ(0, r.profsave_type);
             EXPECT_EQ(1, r.rsltsave_type);
             EXPECT_EQ(1, r.lumospec.manport_bootconnect);
             EXPECT_EQ(2, r.lumospec.initdef_appindex);
             // "none" has no value of its own and ends as TCXO. The file names slot 5 before slot
             // 4, so the slot must come from the attribute's name and not from its place.
             EXPECT_EQ(KESTA_CLOCK_TCXO, r.lumospec.clock_source[5]);
             EXPECT_EQ(KESTA_CLOCK_ATOMIC_10M, r.lumospec.clock_source[4]);
         }},
        {"a file-name prefix longer than its field",
         "<kestaglobal-setting "
         "fname_prefix=\"0123456789012345678901234567890123456789012345678901234567890123456789\"/>",
         [](const stKesta_global_setting& r) {
             // 70 characters are in the file; the first 63 stay, with the terminator behind them.
             EXPECT_STREQ("012345678901234567890123456789012345678901234567890123456789012", r.fname_prefix);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file and is read by a new object, so nothing carries over
        // from one case to the next.
        plant("kestaglobal-setting", open + c.element + "</data>");
        CKestaProfile_Global g;
        ASSERT_EQ(0, g.loadStore("N"));
        c.check(*global(g));
    }

    // A level the pages should not set is saved without it and reads back
    // as the middle one.
    CKestaProfile_Global g;
    ASSERT_EQ(0, g.initDefault());
    // The file knows words for 0, 3 and 7 only, so 5 cannot be written as one of them.
    global(g)->save_screen_compress = 5;
    ASSERT_EQ(0, g.saveStore("five"));
    // Looks through the attributes for one that should not be there; the load below then shows
    // what its absence means.
    for (const std::string& attr : kestatest::attributes(stored("kestaglobal-setting", "five"), "kestaglobal-setting"))
        EXPECT_EQ(std::string::npos, attr.find("save_screen_compress")) << attr;
    CKestaProfile_Global back;
    ASSERT_EQ(0, back.loadStore("five"));
    EXPECT_EQ(3, global(back)->save_screen_compress);
}

TEST_F(KestaSettingsTest, ClockSourcesFollowTheChassisAndTheBoardRevision)
{
    // For each stored source, what it ends as for the facts (GPS receiver,
    // atomic clock, revision E) 000, 001, 010, 011, 100, 101, 110, 111.
    struct Case {
        const char* stored;
        // Indexed by the three facts read as a binary number, GPS first: entry 5 is 101, a GPS
        // receiver, no atomic clock, revision E.
        const char* endsAs[8];
    };
    // Two steps explain the table. A source whose clock is missing falls back, atomic to GPS if
    // there is a receiver, otherwise to TCXO. Then revision E turns TCXO into GPS. So "atomic"
    // under 001 goes to TCXO and on to GPS, while under 011 it finds its clock and stays.
    const Case cases[] = {
        {"tcxo", {"tcxo", "gps", "tcxo", "gps", "tcxo", "gps", "tcxo", "gps"}},
        {"none", {"tcxo", "gps", "tcxo", "gps", "tcxo", "gps", "tcxo", "gps"}},
        {"gps", {"tcxo", "gps", "tcxo", "gps", "gps", "gps", "gps", "gps"}},
        {"atomic", {"tcxo", "gps", "atomic", "atomic", "gps", "gps", "atomic", "atomic"}},
        {"atomic_10m", {"tcxo", "gps", "atomic_10m", "atomic_10m", "gps", "gps", "atomic_10m", "atomic_10m"}},
    };
    // Indexed by the stored number of a source, so the order must follow the KESTA_CLOCK values.
    // The empty entry 0 makes an unset source fail the comparison.
    const char* names[] = {"", "tcxo", "gps", "atomic", "atomic_10m"};
    for (const Case& c : cases) {
        // Two slots are planted, so a rule applied to the first slot alone would be noticed.
        plant("kestaglobal-setting", std::string(kHead) +
                                         "<data port=\"\" type=\"kestaglobal-setting\" version=\"1.0\">"
                                         "<kestaglobal-setting clock_source_0=\"" +
                                         c.stored + "\" clock_source_3=\"" + c.stored + "\"/></data>");
        for (int facts = 0; facts < 8; ++facts) {
            // Takes the bits apart in the table's order: facts 6 is 110, so GPS and atomic are 1
            // and revision E is 0.
            const int gps = (facts >> 2) & 1, atomic = (facts >> 1) & 1, revE = facts & 1;
            SCOPED_TRACE(std::string(c.stored) + " gps=" + std::to_string(gps) + " atomic=" + std::to_string(atomic) +
                         " revE=" + std::to_string(revE));
            // The model stays the same and only the revision letter changes; D serves as a
            // revision other than E.
            useUnit("T4", revE ? 'E' : 'D');
            CChassisGlobal g(gps, atomic);
            ASSERT_EQ(0, g.loadStore("N"));
            const int32_t* sources = global(g)->lumospec.clock_source;
            EXPECT_STREQ(c.endsAs[facts], names[sources[0]]);
            EXPECT_STREQ(c.endsAs[facts], names[sources[3]]);
        }
    }
    // Until the platform tells, the chassis has both clocks: the defaults
    // and every stored source stay as they are.
    g_pKestaUnitOptions = nullptr;
    CKestaProfile_Global g;
    ASSERT_EQ(0, g.initDefault());
    EXPECT_EQ(KESTA_CLOCK_ATOMIC, global(g)->lumospec.clock_source[0]);
    // The file still holds the last case of the loop, atomic_10m, which is why the next line
    // expects that source.
    ASSERT_EQ(0, g.loadStore("N"));
    EXPECT_EQ(KESTA_CLOCK_ATOMIC_10M, global(g)->lumospec.clock_source[3]);
}

TEST_F(KestaSettingsTest, RemoteAccessReadingsAndTheForcedUserSwitches)
{
    plant("kestara-setting", std::string(kHead) +
                                 "<data port=\"\" type=\"kestara-setting\" version=\"1.0\"><kestara-setting "
                                 "with_cliserver=\"off\" with_vncserver=\"off\" with_webserver=\"yes\" "
                                 "with_vncsupuser=\"off\" with_vncreguser=\"off\" with_websupuser=\"off\" "
                                 "with_webreguser=\"nope\" vncsupuser_passwd=\"from-file\" webreguser_passwd=\"\"/>"
                                 "</data>");
    // The planted file turns off the two servers and the user switches, leaves out some passwords
    // and gives one as empty.
    CKestaProfile_RemoteAccessSetting ra;
    ASSERT_EQ(0, ra.loadStore("N"));
    const auto& r = *static_cast<stKesta_remoteaccess_setting*>(ra.getStoreBuffPtr());
    EXPECT_EQ(0, r.with_cliserver);
    EXPECT_EQ(0, r.with_vncserver);
    // "yes" counts as on for this switch.
    EXPECT_EQ(1, r.with_webserver);
    // The four user switches end as 1 whatever the file says: three are "off" there and one holds
    // a word that is no switch at all.
    EXPECT_EQ(1, r.with_vncsupuser);
    EXPECT_EQ(1, r.with_vncreguser);
    EXPECT_EQ(1, r.with_websupuser);
    EXPECT_EQ(1, r.with_webreguser);
    // Not in the file, so the built-in password fills in.
    EXPECT_STREQ("ruvik", r.cliadmin_passwd);
    EXPECT_STREQ("from-file", r.vncsupuser_passwd);
    EXPECT_STREQ("tuwe4", r.vncreguser_passwd);
    // Present but empty, and kept so: an absent attribute is replaced by the built-in password, an
    // empty one is not.
    EXPECT_STREQ("", r.webreguser_passwd);
}

TEST_F(KestaSettingsTest, ProfileNamesReadingsAndAnotherType)
{
    plant("kestaprofs-setting", std::string(kHead) +
                                    "<data port=\"\" type=\"kestaprofs-setting\" version=\"1.0\"><kestaprofs-setting "
                                    "raset=\"ra-lab\"><port_man name_ui=\"ui-lab\" name_iptv04=\"tv\"/>"
                                    "<port_bthdial/></kestaprofs-setting></data>");
    CKestaProfile_KestaProfs profs;
    ASSERT_EQ(0, profs.loadStore("N"));
    const auto& r = *static_cast<stKesta_profs_setting*>(profs.getStoreBuffPtr());
    EXPECT_STREQ("ra-lab", r.raset);
    // A name missing from an element that exists reads as "Default".
    EXPECT_STREQ("Default", r.kestaglobal_setting);
    EXPECT_STREQ("ui-lab", r.port_man.name_ui);
    EXPECT_STREQ("tv", r.port_man.name_iptv04);
    EXPECT_STREQ("Default", r.port_man.name_ping);
    // The element is there without attributes, so its names read as "Default". The ports below,
    // whose elements are missing, read differently.
    EXPECT_STREQ("Default", r.port_bthdial.name_addtest01);
    // Missing port elements give their port's defaults in every name.
    for (const stKesta_netport_profnames* block : {&r.port_wifi, &r.port_dcard}) {
        // Walks the struct as a row of names of KESTA_NAME_SIZE bytes each. This holds as long as
        // the struct consists of such fields alone; a member of another size would shift the names
        // behind it.
        const char* names = reinterpret_cast<const char*>(block);
        for (size_t i = 0; i < sizeof *block / KESTA_NAME_SIZE; ++i)
            EXPECT_STREQ("Last configuration", names + i * KESTA_NAME_SIZE) << i;
    }

    // A document in this type's folder that declares the type of the global settings. It gets a
    // name of its own, so N stays as planted.
    plant("kestaprofs-setting",
          std::string(kHead) +
              "<data port=\"\" type=\"kestaglobal-setting\" version=\"1.0\"><kestaprofs-setting/></data>",
          "other");
    // runLogged hands back the return value, the log and the step reported by the named function,
    // here onLoadImpl.
    const storetest::Outcome o = storetest::runLogged("onLoadImpl", [&] { return profs.loadStore("other"); });
    EXPECT_EQ(-1, o.ret);
    EXPECT_EQ(11, o.step) << o.log;
    // The object held a good load a moment ago; the failed one must take that validity away.
    EXPECT_FALSE(profs.isOBJValid());
}

TEST_F(KestaSettingsTest, AdvancedSaveTextsAreCutToTheirFields)
{
    // 40 characters; the comment holds 31. A cut never splits a character.
    plant("advsave-setting", std::string(kHead) +
                                 "<data port=\"\" type=\"advsave-setting\" version=\"1.0\" "
                                 "comment=\"0123456789012345678901234567890123456789\" "
                                 "location=\"012345678901234567890123456789\xC3\xA9\" tech_name=\"Ada\"/>");
    // This type keeps its texts as attributes of data itself, with no element below it.
    CKestaProfile_AdvSaveSetting adv;
    ASSERT_EQ(0, adv.loadStore("N"));
    const auto& r = *static_cast<stKesta_Result_ADVInfo*>(adv.getStoreBuffPtr());
    EXPECT_STREQ("0123456789012345678901234567890", r.comment);
    // 30 digits and a two-byte character make 32 bytes. The 31st byte would be half of that
    // character, so it is dropped whole and 30 digits stay.
    EXPECT_STREQ("012345678901234567890123456789", r.location);
    EXPECT_STREQ("Ada", r.tech_name);
    EXPECT_STREQ("", r.job_id);
    // What was cut saves and loads again.
    ASSERT_EQ(0, adv.saveStore("again"));
    CKestaProfile_AdvSaveSetting back;
    ASSERT_EQ(0, back.loadStore("again"));
    // Compares the full records, so the cuts must leave no stray bytes behind the shortened texts.
    // r still refers to the first object's buffer.
    EXPECT_EQ(0, std::memcmp(&r, back.getStoreBuffPtr(), sizeof r));
}

TEST_F(KestaSettingsTest, ABadFileLeavesTheObjectEmpty)
{
    // Each case plants one bad file and names the function and the step at which its load must
    // stop.
    struct Case {
        const char* what;
        const char* typeKey;
        std::function<CStoreOBJ_base*()> make;
        std::string file;
        const char* func;  // whose step is checked
        int step;
    };
    // A good document with a maximum of 7, a value unlike the default, from which the cut file is
    // taken.
    const std::string global = std::string(kHead) + "<data port=\"\" type=\"kestaglobal-setting\" version=\"1.0\">"
                                                    "<kestaglobal-setting save_screen_maxnum=\"7\"/></data>";
    // The first 80 characters end just inside the child's start tag, so the XML cannot be parsed:
    // step 101, the same as for an empty file. A document without data is step 102. Both come from
    // loadStore; faults in the type, the version or the element come from onLoadImpl, where the
    // missing element is step 21 for the profile names and 11 for the others.
    const Case cases[] = {
        {"a cut file", "kestaglobal-setting", [] { return new CKestaProfile_Global; }, global.substr(0, 80),
         "loadStore", 101},
        {"no data element", "kestaglobal-setting", [] { return new CKestaProfile_Global; },
         std::string(kHead) + "<other/>", "loadStore", 102},
        {"no type", "kestaglobal-setting", [] { return new CKestaProfile_Global; },
         std::string(kHead) + "<data version=\"1.0\"><kestaglobal-setting/></data>", "onLoadImpl", 6},
        {"no version", "kestara-setting", [] { return new CKestaProfile_RemoteAccessSetting; },
         std::string(kHead) + "<data type=\"kestara-setting\" version=\"\"><kestara-setting/></data>", "onLoadImpl", 7},
        {"no global element", "kestaglobal-setting", [] { return new CKestaProfile_Global; },
         std::string(kHead) + "<data type=\"kestaglobal-setting\" version=\"1.0\"><kestara-setting/></data>",
         "onLoadImpl", 11},
        {"no remote-access element", "kestara-setting", [] { return new CKestaProfile_RemoteAccessSetting; },
         std::string(kHead) + "<data type=\"kestara-setting\" version=\"1.0\"/>", "onLoadImpl", 11},
        {"no profile-names element", "kestaprofs-setting", [] { return new CKestaProfile_KestaProfs; },
         std::string(kHead) + "<data type=\"kestaprofs-setting\" version=\"1.0\"/>", "onLoadImpl", 21},
        {"an empty file", "advsave-setting", [] { return new CKestaProfile_AdvSaveSetting; }, "", "loadStore", 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plant(c.typeKey, c.file);
        std::unique_ptr<CStoreOBJ_base> obj(c.make());
        // Fills the object first, so the checks below prove that the failed load clears it and not
        // that it was empty anyway.
        ASSERT_EQ(0, obj->initDefault());
        const storetest::Outcome o = storetest::runLogged(c.func, [&] { return obj->loadStore("N"); });
        EXPECT_EQ(-1, o.ret);
        EXPECT_EQ(c.step, o.step) << o.log;
        EXPECT_FALSE(obj->isOBJValid());
        // Nothing of the default or the file is left.
        const std::vector<char> zero(sizeof(stKesta_Result_ADVInfo), 0);
        // The buffer is still there after the failure, just zeroed. The size is that of the
        // advanced-save record for each case, so a longer record is checked in its first part, and
        // no record used here may be shorter.
        EXPECT_EQ(0, std::memcmp(zero.data(), obj->getStoreBuffPtr(), zero.size()));
    }
}

TEST_F(KestaSettingsTest, TheGlobalSettingsCanLiveInAnotherBlock)
{
    // Declared before the object, so it is destroyed after it and the bound pointer stays good for
    // the object's whole life.
    stKesta_global_setting shared = {};
    CKestaProfile_Global g;
    // From here on the object works in the caller's block: defaults, saves and loads go straight
    // to it without a copy step.
    g.bindRecord(&shared);
    EXPECT_EQ(&shared, g.getStoreBuffPtr());
    ASSERT_EQ(0, g.initDefault());
    EXPECT_EQ(0x01010101u, shared.state);
    EXPECT_EQ(50, shared.save_screen_maxnum);
    // Changed behind the object's back; the save has to pick it up from the shared block.
    shared.save_screen_maxnum = 9;
    ASSERT_EQ(0, g.saveStore("N"));
    // Cleared in memory, so the 9 expected below can come only from the file.
    shared.save_screen_maxnum = 0;
    ASSERT_EQ(0, g.loadStore("N"));
    EXPECT_EQ(9, shared.save_screen_maxnum);
    EXPECT_EQ(0x02020202u, shared.state);
    // Null returns the object to its own record.
    g.bindRecord(nullptr);
    EXPECT_NE(&shared, g.getStoreBuffPtr());
    // Its own record was never touched while the other block was bound: the state is neither
    // 0x01010101 nor 0x02020202.
    EXPECT_EQ(0u, global(g)->state);
}

TEST_F(KestaSettingsTest, PasswordsStayInTheirPrivateFile)
{
    // An older file readable by all is replaced by a private one.
    plant("kestara-setting", "old");
    ::chmod(stored("kestara-setting").c_str(), 0644);
    CKestaProfile_RemoteAccessSetting ra;
    ASSERT_EQ(0, ra.initDefault());
    auto& r = *static_cast<stKesta_remoteaccess_setting*>(ra.getStoreBuffPtr());
    // Both test passwords contain "Secret", so one search finds either. The fields left alone keep
    // their built-in passwords, which the search for the common start of those covers.
    std::strcpy(r.cliadmin_passwd, "Secret-Admin-1");
    std::strcpy(r.websupuser_passwd, "Secret-Web-2");
    // Raises the log levels before the second object is created, so that its load logs as much as
    // it can.
    for (const char* v : {"STOREOBJ_DBGLEVEL", "STORELOAD_DBGLEVEL", "STORESAVE_DBGLEVEL", "STOREDUMP_DBGLEVEL"})
        ::setenv(v, "dbg4", 1);
    CKestaProfile_RemoteAccessSetting in;  // reads the levels
    // No function is named here, since the return value and the log are what counts.
    const storetest::Outcome saved = storetest::runLogged("", [&] { return ra.saveStore("N"); });
    ASSERT_EQ(0, saved.ret);
    struct stat st;
    ASSERT_EQ(0, ::stat(stored("kestara-setting").c_str(), &st));
    // The mask keeps the permission bits and the set-id and sticky bits and drops the file type.
    // The file planted with 0644 must now be 0600.
    EXPECT_EQ(0600u, st.st_mode & 07777);
    // The same for a name that had no file before, where there is no old mode to replace.
    ASSERT_EQ(0, ra.saveStore("fresh"));
    ASSERT_EQ(0, ::stat(stored("kestara-setting", "fresh").c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 07777);

    const storetest::Outcome loaded = storetest::runLogged("", [&] { return in.loadStore("N"); });
    ASSERT_EQ(0, loaded.ret);
    // Shows that the password did reach the record; a load that lost it would pass the searches
    // below for nothing.
    EXPECT_STREQ("Secret-Admin-1", static_cast<stKesta_remoteaccess_setting*>(in.getStoreBuffPtr())->cliadmin_passwd);
    const std::string report = reportInto(in, "report/ra.html");
    const std::string copy = readFile(at("home/fileman/kesta/kesta-prof/kestara-setting/N.html"));
    // An empty copy would contain no password either, so its content is required before it is
    // searched.
    ASSERT_FALSE(copy.empty());
    // The four places a password could slip into: the log of the save, the log of the load, the
    // report and its HTML copy.
    for (const std::string& text : {saved.log, loaded.log, report, copy}) {
        EXPECT_EQ(std::string::npos, text.find("Secret")) << text;
        EXPECT_EQ(std::string::npos, text.find("tuwe")) << text;
    }
}

TEST_F(KestaSettingsTest, FactoryPasswordsComeFromAPrivateSettingsFile)
{
    const std::string file = at("passwords");
    ::setenv(KESTA_RA_PASSWD_FILE_ENV, file.c_str(), 1);
    struct Case {
        const char* what;
        const char* text;  // null: no file
        // The loop's check on 077 reads this mode even when no file is written, so the case
        // without a file needs a private one.
        mode_t mode;
        const char* admin;
        const char* super;
        const char* regular;
    };
    // The blanks around a value are not part of it: s-2 comes back without them. A user the file
    // does not name keeps the built-in password. A file open to group or others is not used at
    // all, so the admin's password stays the built-in one.
    const Case cases[] = {
        {"no file", nullptr, 0600, "ruvik", "tuwe3", "tuwe4"},
        {"every user", "admin: a-1\nsuper-user:  s-2 \nregular-user: r-3\n", 0600, "a-1", "s-2", "r-3"},
        {"one user", "super-user: only-super\n", 0600, "ruvik", "only-super", "tuwe4"},
        {"readable by the group", "admin: leaked\n", 0640, "ruvik", "tuwe3", "tuwe4"},
        {"readable by all", "admin: leaked\n", 0644, "ruvik", "tuwe3", "tuwe4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without the file, so neither text nor mode of the case before remains.
        std::filesystem::remove(file);
        if (c.text) {
            writeFile(file, c.text, c.mode);
            ::chmod(file.c_str(), c.mode);
        }
        // Zeroed, so the passwords found afterwards were put there by the call.
        stKesta_remoteaccess_setting r = {};
        const storetest::Outcome o = storetest::runLogged("", [&] { return init_kesta_remoteaccess_setting(&r); });
        ASSERT_EQ(0, o.ret);
        EXPECT_STREQ(c.admin, r.cliadmin_passwd);
        // One super-user line serves both VNC and web, and so does the regular user's.
        EXPECT_STREQ(c.super, r.vncsupuser_passwd);
        EXPECT_STREQ(c.super, r.websupuser_passwd);
        EXPECT_STREQ(c.regular, r.vncreguser_passwd);
        EXPECT_STREQ(c.regular, r.webreguser_passwd);
        // The refusal may be logged, the content of the refused file may not.
        EXPECT_EQ(std::string::npos, o.log.find("leaked")) << o.log;
        // Holds both ways: with 0640 or 0644 the mask gives a nonzero value and the log must
        // mention the refusal; with 0600 it gives 0 and the log must not.
        EXPECT_EQ((c.mode & 077) != 0, o.log.find("refused") != std::string::npos) << o.log;
    }
}

}  // namespace

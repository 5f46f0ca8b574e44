// The event names: both tables hold the ids in their order, each once, then
// the end mark; the SDH and SONET names of every id; "Unknown" for an id of
// no entry; and after a language switch the names from string-table slots
// follow the language while the layer literals stay English.
#include "module-ui/results/events/EventNames.h"
#include "module-ui/results/events/tests/support/EventsTest.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <set>
#include <string>

namespace {

using eventstest::CSonetMode;

// Checks the two name tables entry by entry against one expected list, then the lookups built on
// them. eventNameIn() searches a table the caller passes, while eventName() takes a port and picks
// the table from that port's SONET mode. The names that come from the string table are read from
// the global g_QuorStrTable, so the language test overwrites that block in place and puts it back
// when its guard object dies. A test that leaves the block or the mode changed would alter the
// names the other tests expect.
struct SName {
    uint32_t id;
    const char* sdh;
    const char* sonet;
};

// In table order: the measurement, line, section, high- and low-order path,
// 140M, 34M, 8M, 2M, 45M, 1.5M, pattern, OTN, then 6M.
const SName kNames[] = {
    {0, "Start", "Start"},
    {100, "LOS", "LOS"},
    {101, "CODE", "CODE"},
    {102, "EXLOS", "EXLOS"},
    {200, "MS-AIS", "AIS-L"},
    {201, "LOF", "LOF"},
    {202, "OOF", "SEF"},
    {203, "MS-RDI", "RDI-L"},
    {204, "RS-TIM", "TIM-S"},
    {205, "FAS", "FAS"},
    {206, "B1", "S-BIP"},
    {208, "MS-REI", "REI-L"},
    {207, "B2", "L-BIP"},
    {300, "HP-UNEQ", "UNEQ-P"},
    {301, "HP-PLM", "PLM-P"},
    {302, "AU-LOP", "LOP-P"},
    {303, "AU-AIS", "AIS-P"},
    {304, "HP-RDI", "RDI-P"},
    {305, "HP-TIM", "TIM-P"},
    {306, "B3", "P-BIP"},
    {307, "HP-REI", "REI-P"},
    {308, "AU-PJE", "P-PJE"},
    {309, "AU-NJE", "P-NJE"},
    {310, "AU-NDF", "P-NDF"},
    {400, "LP-UNEQ", "UNEQ-V"},
    {401, "LP-PLM", "PLM-V"},
    {403, "TU-LOP", "LOP-V"},
    {402, "TU-LOM", "LOM"},
    {404, "TU-AIS", "AIS-V"},
    {405, "LP-RDI", "RDI-V"},
    {406, "LP-RFI", "RFI-V"},
    {407, "LP-TIM", "TIM-V"},
    {408, "LP-BIP", "V-BIP"},
    {409, "LP-REI", "REI-V"},
    {410, "TU-PJE", "V-PJE"},
    {411, "TU-NJE", "V-NJE"},
    {412, "TU-NDF", "V-NDF"},
    {500, "140M:AIS", "140M:AIS"},
    {501, "140M:LOF", "140M:LOF"},
    {502, "140M:RDI", "140M:RDI"},
    {503, "140M:FAS", "140M:FAS"},
    {600, "34M:AIS", "34M:AIS"},
    {601, "34M:LOF", "34M:LOF"},
    {602, "34M:RDI", "34M:RDI"},
    {603, "34M:FAS", "34M:FAS"},
    {1100, "8M:AIS", "8M:AIS"},
    {1101, "8M:LOF", "8M:LOF"},
    {1102, "8M:RDI", "8M:RDI"},
    {1103, "8M:FAS", "8M:FAS"},
    {700, "2M:AIS", "2M:AIS"},
    {701, "2M:LOF", "2M:LOF"},
    {702, "2M:LOMF", "2M:LOMF"},
    {703, "2M:RDI", "2M:RDI"},
    {704, "2M:FAS", "2M:FAS"},
    {705, "2M:CRC", "2M:CRC"},
    {706, "2M:REI", "2M:REI"},
    {901, "45M:LOF", "45M:LOF"},
    {902, "45M:OOF", "45M:OOF"},
    {900, "45M:AIS", "45M:AIS"},
    {903, "45M:IDLE", "45M:IDLE"},
    {904, "45M:YELL", "45M:YELL"},
    {905, "45M:MFAS", "45M:MFAS"},
    {906, "45M:FAS", "45M:FAS"},
    {908, "45M:PAR", "45M:PAR"},
    {907, "45M:CPAR", "45M:CPAR"},
    {909, "45M:REI", "45M:REI"},
    {1001, "1.5M:LOF", "1.5M:LOF"},
    {1002, "1.5M:OOF", "1.5M:OOF"},
    {1000, "1.5M:AIS", "1.5M:AIS"},
    {1003, "1.5M:YELL", "1.5M:YELL"},
    {1004, "1.5M:FAS", "1.5M:FAS"},
    {1005, "1.5M:CRC", "1.5M:CRC"},
    {800, "LSS", "LSS"},
    {801, "BIT", "BIT"},
    {1300, "OTU:LOF", "OTU:LOF"},
    {1301, "OTU:OOF", "OTU:OOF"},
    {1302, "OTU:LOM", "OTU:LOM"},
    {1303, "OTU:OOM", "OTU:OOM"},
    {1304, "OTU:AIS", "OTU:AIS"},
    {1305, "OTU:IAE", "OTU:IAE"},
    {1307, "OTU:BDI", "OTU:BDI"},
    {1306, "OTU:BIAE", "OTU:BIAE"},
    {1308, "OTU:TIM", "OTU:TIM"},
    {1309, "OTU:FAS", "OTU:FAS"},
    {1310, "OTU:MFAS", "OTU:MFAS"},
    {1311, "OTU:BIP", "OTU:BIP"},
    {1312, "OTU:BEI", "OTU:BEI"},
    {1313, "OTU:CORFEC", "OTU:CORFEC"},
    {1314, "OTU:UNCORFEC", "OTU:UNCORFEC"},
    {1315, "ODU:AIS", "ODU:AIS"},
    {1316, "ODU:OCI", "ODU:OCI"},
    {1317, "ODU:LCK", "ODU:LCK"},
    {1318, "ODU:BDI", "ODU:BDI"},
    {1319, "ODU:TIM", "ODU:TIM"},
    {1320, "ODU:BIP", "ODU:BIP"},
    {1321, "ODU:BEI", "ODU:BEI"},
    {1322, "OPU:PLM", "OPU:PLM"},
    {1200, "6M:AIS", "6M:AIS"},
    {1201, "6M:LOF", "6M:LOF"},
    {1202, "6M:OOF", "6M:OOF"},
    {1203, "6M:IDLE", "6M:IDLE"},
    {1204, "6M:YELL", "6M:YELL"},
    {1205, "6M:MFAS", "6M:MFAS"},
    {1206, "6M:FAS", "6M:FAS"},
    {1207, "6M:CPAR", "6M:CPAR"},
    {1208, "6M:PAR", "6M:PAR"},
    {1209, "6M:REI", "6M:REI"},
};

// Entries are compared by position, not looked up by id, because the order is not numeric: 208
// stands before 207, 403 before 402 and 901 before 900. Sorting either side would fail here.
TEST(EventNames, BothTablesHoldTheIdsInOrderEachOnceThenTheEndMark)
{
    // The loop below indexes kNames and both tables with the same bound, so the lengths must
    // agree. An id added to the tables without a row in kNames stops the build instead of reading
    // past the array.
    static_assert(sizeof kNames / sizeof kNames[0] == EVENT_TRANSLATIONS, "one expected name an id");
    for (const SEventTranslation* table : {eventTranslatorSdh, eventTranslatorSonet}) {
        SCOPED_TRACE(table == eventTranslatorSdh ? "SDH" : "SONET");
        // A fresh set for each table, since both tables hold the same ids and a shared set would
        // report every SONET id as a duplicate.
        std::set<uint32_t> seen;
        for (int i = 0; i < EVENT_TRANSLATIONS; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(kNames[i].id, table[i].id);
            // insert() returns false in `second` when the id is already in the set, which is how a
            // repeated entry shows.
            EXPECT_TRUE(seen.insert(table[i].id).second) << "an id comes once";
            EXPECT_STREQ(table == eventTranslatorSdh ? kNames[i].sdh : kNames[i].sonet, table[i].text);
        }
        // Index EVENT_TRANSLATIONS is one past the last name, so each array has to be one entry
        // longer than that constant.
        EXPECT_EQ(0xFFFFFFFFu, table[EVENT_TRANSLATIONS].id);
        EXPECT_STREQ("", table[EVENT_TRANSLATIONS].text);
    }
}

TEST(EventNames, TheLookupNamesByTableAndKnowsNoOtherId)
{
    // 1234 falls in the gap between the 6M ids, which end at 1209, and the OTU ids, which begin at
    // 1300. 0xFFFFFFFF is the id of the end mark itself: a lookup that compared the end mark too
    // would return its empty text instead of "Unknown".
    const struct {
        uint32_t id;
        const char* sdh;
        const char* sonet;
    } cases[] = {
        {202, "OOF", "SEF"},        {402, "TU-LOM", "LOM"},       {206, "B1", "S-BIP"},
        {207, "B2", "L-BIP"},       {208, "MS-REI", "REI-L"},     {705, "2M:CRC", "2M:CRC"},
        {1209, "6M:REI", "6M:REI"}, {1234, "Unknown", "Unknown"}, {0xFFFFFFFFu, "Unknown", "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_STREQ(c.sdh, eventNameIn(eventTranslatorSdh, c.id));
        EXPECT_STREQ(c.sonet, eventNameIn(eventTranslatorSonet, c.id));
    }
}

TEST(EventNames, ThePortsSonetModeChoosesTheTable)
{
    CSonetMode mode;
    // Before any set() the port is expected to name in SDH, so 202 reads "OOF".
    EXPECT_STREQ("OOF", eventName(0, 202));
    mode.set(true);
    EXPECT_STREQ("SEF", eventName(0, 202));
    EXPECT_STREQ("LOM", eventName(0, 402));
    EXPECT_STREQ("Unknown", eventName(0, 1234));
    mode.set(false);
    // Switching back must take effect at once: 402 read "LOM" a moment ago and is "TU-LOM" again,
    // so a table choice kept from an earlier call would fail.
    EXPECT_STREQ("TU-LOM", eventName(0, 402));
}

// The German test module's block over the table while it lives.
class CGermanTexts {
public:
    // When this body runs, m_english already holds the English block, because member initializers
    // run first. That order is what makes it possible to overwrite the global here. A missing
    // module or symbol leaves the table untouched and taken() false.
    CGermanTexts()
    {
        // RTLD_LOCAL keeps the module's symbols out of the global lookup, so its table is reached
        // only through this handle.
        void* module = dlopen(EVENTS_DE_MODULE, RTLD_NOW | RTLD_LOCAL);
        if (!module)
            return;
        if (const void* table = dlsym(module, "__quor_strtable__0")) {
            // The copy has to come before dlclose(), since `table` points into the module and may
            // be unmapped afterwards.
            std::memcpy(&g_QuorStrTable, table, QUOR_STRTABLE_SIZE);
            m_taken = true;
        }
        dlclose(module);
    }
    // Restores the block even if the German one was not taken, in which case it writes back the
    // same contents.
    ~CGermanTexts() { g_QuorStrTable = *m_english; }
    // One object owns the restore; a copy would write the English block back while the other still
    // relies on the German one.
    CGermanTexts(const CGermanTexts&) = delete;
    CGermanTexts& operator=(const CGermanTexts&) = delete;
    bool taken() const { return m_taken; }

private:
    // Held on the heap and filled from the global at construction, so guards may nest: an inner
    // one would restore the outer one's texts.
    const std::unique_ptr<SQuorStrTable> m_english{new SQuorStrTable(g_QuorStrTable)};
    bool m_taken = false;
};

TEST(EventNames, AfterALanguageSwitchTheSlotNamesFollowAndTheLiteralsStay)
{
    {
        // The inner scope ends the guard's life before the last check of the test. If the ASSERT
        // below returns early, the destructor still runs and the following tests see English.
        CGermanTexts german;
        ASSERT_TRUE(german.taken());
        const struct {
            uint32_t id;
            // std::string on the expected side makes EXPECT_EQ compare the characters, not two
            // addresses.
            std::string sdh, sonet;
        } cases[] = {
            {202, "de:OOF", "de:SEF"},   {200, "de:MS-AIS", "de:AIS-L"},
            {0, "de:Start", "de:Start"}, {705, "2M:CRC", "2M:CRC"},
            {100, "LOS", "LOS"},         {1234, "Unknown", "Unknown"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.id);
            EXPECT_EQ(c.sdh, eventNameIn(eventTranslatorSdh, c.id));
            EXPECT_EQ(c.sonet, eventNameIn(eventTranslatorSonet, c.id));
        }
    }
    // The same id read "de:OOF" inside the scope, so this shows that the lookup reads the current
    // block on each call.
    EXPECT_STREQ("OOF", eventNameIn(eventTranslatorSdh, 202)) << "English again";
}

}  // namespace

// Store identifiers and the manager base.
#include "store/StoreManager_base.h"
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Tests the two process-wide id tables, ports and types, and the global pointer to the live
// manager. The table tests share this fixture, which resets both tables before and after each
// test, since the tables are static state that would otherwise carry entries from one test into
// the next. They register entries, then look them up both by id and by key, and in the order test
// straight in the global arrays. The manager tests need no tables: they construct and destroy
// bases in different orders and watch where the global pointer goes.
class IdTableTest : public ::testing::Test {
protected:
    void SetUp() override { CStoreManager_base::resetStoreStrMAP(); }
    void TearDown() override { CStoreManager_base::resetStoreStrMAP(); }
};

TEST_F(IdTableTest, RefusedRegistrationsLeaveTheTableAsItWas)
{
    ASSERT_EQ(CStoreManager_base::registerPortMAP(1002, "manport", "Management"), 0);
    ASSERT_EQ(CStoreManager_base::registerPortMAP(1003, "wifiport", "WiFi"), 0);
    // Both id and key must be unique and usable: 1002 is refused even with a fresh key, and
    // "wifiport" is refused even with the fresh id 1012.
    struct Case {
        const char* what;
        int id;
        const char* key;
    } cases[] = {
        {"id 0", 0, "zero"},         {"negative id", -4, "neg"},       {"empty key", 1010, ""},
        {"null key", 1011, nullptr}, {"existing id", 1002, "another"}, {"existing key", 1012, "wifiport"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CStoreManager_base::registerPortMAP(c.id, c.key, "t"), -1);
        // The size is checked after each case, so a refusal that had already added a row shows up
        // in the case that caused it.
        EXPECT_EQ(g_iMAPPort2Str_size, 2);
        EXPECT_STREQ(CStoreManager_base::portID2portStr(1002), "manport");
        EXPECT_STREQ(CStoreManager_base::portID2portTitle(1002), "Management");
        EXPECT_EQ(CStoreManager_base::portStr2portID("wifiport"), 1003);
    }
}

TEST_F(IdTableTest, KeysAndTitlesAreCutToTheirFields)
{
    // Both texts are longer than their fields: of 70 key characters 63 are kept, and of 200 title
    // characters 127.
    const std::string key(70, 'k');
    const std::string title(200, 't');
    ASSERT_EQ(CStoreManager_base::registerTypeMAP(7, key.c_str(), title.c_str()), 0);
    EXPECT_EQ(std::string(CStoreManager_base::typeID2typeStr(7)), key.substr(0, 63));
    EXPECT_EQ(std::string(CStoreManager_base::typeID2typeTitle(7)), title.substr(0, 127));
    EXPECT_EQ(CStoreManager_base::typeStr2typeID(key.substr(0, 63).c_str()), 7);
    // A second long key with the same first 63 characters would be the same key.
    EXPECT_EQ(CStoreManager_base::registerTypeMAP(8, (key + "x").c_str(), nullptr), -1);
    // A null title is accepted and reads back as empty text, while a null key is refused.
    ASSERT_EQ(CStoreManager_base::registerTypeMAP(9, "plain", nullptr), 0);
    EXPECT_STREQ(CStoreManager_base::typeID2typeTitle(9), "");
}

TEST_F(IdTableTest, UnknownIdsAndKeysAnswerEmptyTextAndZero)
{
    ASSERT_EQ(CStoreManager_base::registerPortMAP(1002, "manport", "Management"), 0);
    ASSERT_EQ(CStoreManager_base::registerTypeMAP(5, "ping", "Ping"), 0);
    struct Case {
        const char* what;
        int id;
    } ids[] = {{"unregistered", 1009}, {"zero", 0}, {"negative", -1}};
    for (const Case& c : ids) {
        SCOPED_TRACE(c.what);
        // Lookups answer a miss with a pointer to empty text, so callers can use the result
        // without a null check.
        ASSERT_NE(CStoreManager_base::portID2portStr(c.id), nullptr);
        EXPECT_STREQ(CStoreManager_base::portID2portStr(c.id), "");
        EXPECT_STREQ(CStoreManager_base::portID2portTitle(c.id), "");
        EXPECT_STREQ(CStoreManager_base::typeID2typeStr(c.id), "");
        EXPECT_STREQ(CStoreManager_base::typeID2typeTitle(c.id), "");
    }
    // Keys match exactly: another case or a trailing space is a miss.
    for (const char* key : {"nope", "", "Manport", "manport "}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(CStoreManager_base::portStr2portID(key), 0);
    }
    // Zero can stand for "not found" because registration refuses id 0.
    EXPECT_EQ(CStoreManager_base::portStr2portID(nullptr), 0);
    // Port and type tables are apart.
    EXPECT_EQ(CStoreManager_base::typeStr2typeID("manport"), 0);
    EXPECT_EQ(CStoreManager_base::portStr2portID("ping"), 0);
}

TEST_F(IdTableTest, RegistrationOrderIsKeptAndResetEmptiesBoth)
{
    // Neither ids nor keys are in sorted order, so a table that sorted its rows would fail the
    // index checks below.
    const int ids[] = {30, 10, 20};
    const char* keys[] = {"c", "a", "b"};
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(CStoreManager_base::registerTypeMAP(ids[i], keys[i], nullptr), 0);
    ASSERT_EQ(g_iMAPType2Str_size, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_pMAPType2Str[i].id, ids[i]);
        EXPECT_STREQ(g_pMAPType2Str[i].key, keys[i]);
        EXPECT_EQ(_strmap_findbyid(g_pMAPType2Str, g_iMAPType2Str_size, ids[i]), i);
        EXPECT_EQ(_strmap_findbystr(g_pMAPType2Str, g_iMAPType2Str_size, keys[i]), i);
    }
    // The given size bounds the search: id 30 is in the first row, yet with size 0 it is not
    // found. A null table gives -1 whatever the size.
    EXPECT_EQ(_strmap_findbyid(g_pMAPType2Str, 0, 30), -1);
    EXPECT_EQ(_strmap_findbyid(nullptr, 3, 30), -1);
    // A port row is added so that the reset has something to empty in both tables.
    CStoreManager_base::registerPortMAP(1, "p", nullptr);
    CStoreManager_base::resetStoreStrMAP();
    EXPECT_EQ(g_iMAPType2Str_size, 0);
    EXPECT_EQ(g_iMAPPort2Str_size, 0);
    EXPECT_EQ(g_pMAPType2Str, nullptr);
    EXPECT_STREQ(CStoreManager_base::typeID2typeStr(30), "");
}

TEST(StoreManagerBase, LiveManagerAndBaseAnswers)
{
    // This holds only if no earlier test in the process left a manager alive.
    EXPECT_EQ(g_pQOStoreManager, nullptr);
    {
        CStoreManager_base first;
        EXPECT_EQ(g_pQOStoreManager, &first);
        {
            CStoreManager_base second;
            EXPECT_EQ(g_pQOStoreManager, &second);
        }
        // The newest manager takes the pointer, and its end sets it to null. The pointer does not
        // go back to the first manager, though that one is still alive.
        EXPECT_EQ(g_pQOStoreManager, nullptr);

        char out[256];
        EXPECT_EQ(first.initManager(), 0);
        EXPECT_EQ(first.switchStrTable(1, out), -1);
        EXPECT_EQ(first.switchFonts(1, out), -1);
        // The return value is -1 although the buffer is filled, so the text is there even when the
        // call reports failure.
        EXPECT_EQ(first.getAppModName(out), -1);
        EXPECT_STREQ(out, "base");
        EXPECT_EQ(first.getAppResPath(out), -1);
        EXPECT_STREQ(out, "/usr/local/share/res");
        EXPECT_EQ(first.allocStoreOBJ(1002, 5001), nullptr);
    }
    EXPECT_EQ(g_pQOStoreManager, nullptr);
}

TEST(StoreManagerBase, AnOlderManagerGoingLeavesTheNewerLive)
{
    // The older manager is on the heap because locals are destroyed in reverse order, which could
    // not end it before the newer one.
    auto* older = new CStoreManager_base;
    CStoreManager_base newer;
    delete older;
    EXPECT_EQ(g_pQOStoreManager, &newer);
}

}  // namespace

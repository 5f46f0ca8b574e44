// The channel tables: the header and rows as written, rows read back (leading
// zeros gone, a last line without its line feed not read, a CR before LF
// harmless, bad rows and long lines skipped), the limits of 128 rows and 64
// tables, what a listing takes (regular *.csv files only), the names a save
// refuses, and a save over a longer file leaving only the new content.
#include "base/kestacfg.h"
#include "platform-ui/iptv/KestaIptvSettings.h"
#include "platform-ui/iptv/KestaIptvTables.h"
#include "platform/qvfb/tests/support/QvfbChild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string kHeader =
    "Channel #,Name,Type,Host,Port,Path,Ctrl,SSM,Transport Protocol,Video Codec,Mpeg Type,Pid0,Pid1\n";

std::string row(int n, const std::string& host, int port, const std::string& type = "ipv4-multicast")
{
    return std::to_string(n) + ",chan " + std::to_string(n) + "," + type + "," + host + "," + std::to_string(port) +
           ",NONE,NONE,NONE,Auto,Auto,TS ISO,NONE,NONE\n";
}

std::string hostOf(stIPC_IPTV_probe& p, int i)
{
    return record_get_text(p.chan_hosts() + 32 * i, 32);
}

uint32_t portOf(stIPC_IPTV_probe& p, int i)
{
    return static_cast<uint32_t>(record_get_le(p.chan_ports() + 4 * i, 4));
}

uint32_t kindOf(stIPC_IPTV_probe& p, int i)
{
    return static_cast<uint32_t>(record_get_le(p.chan_kinds() + 4 * i, 4));
}

void setChannel(stIPC_IPTV_probe& p, int i, const std::string& host, uint32_t port, uint32_t kind)
{
    record_put_text(p.chan_hosts() + 32 * i, 32, host.c_str());
    record_put_le(p.chan_ports() + 4 * i, 4, port);
    record_put_le(p.chan_kinds() + 4 * i, 4, kind);
}

class IptvTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.Path().c_str());
        g_stKestaIPTVSettings = SKestaIPTVSettings{};
        ASSERT_EQ(0, kestaIPTV_addTablesDir(kestaIPTV_tablesDir()));
    }
    void TearDown() override
    {
        kesta_fakeroot[0] = 0;
        g_stKestaIPTVSettings = SKestaIPTVSettings{};
    }
    std::string dir() const { return kestaIPTV_tablesDir(); }
    void put(const std::string& name, const std::string& text) const
    {
        std::ofstream(dir() + "/" + name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(dir() + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    stIPC_IPTV_probe load(const std::string& name, int* ret = nullptr) const
    {
        stIPC_IPTV_probe p{};
        std::memset(static_cast<void*>(&p), 0x5a, sizeof p);
        const int r = kestaIPTV_readTable(dir(), name.c_str(), &p);
        if (ret)
            *ret = r;
        return p;
    }
    std::set<std::string> listed() const
    {
        stTableList list;
        std::memset(static_cast<void*>(&list), 0x5a, sizeof list);
        kestaIPTV_listDir(dir(), &list);
        std::set<std::string> out;
        for (uint32_t i = 0; i < list.tableCount; ++i)
            out.insert(list.tableName[i]);
        EXPECT_EQ(out.size(), list.tableCount);
        return out;
    }

    qvfb::test::CTempDir m_root;
};

TEST_F(IptvTables, TheFolderLiesUnderTheRootAtTheFixedPath)
{
    struct stat st {};
    ASSERT_EQ(0, stat((m_root.Path() + "/root/kesta-prof/iptv-channels").c_str(), &st));
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(0, kestaIPTV_addTablesDir(dir()));  // an existing folder is no error
}

TEST_F(IptvTables, TheFolderIsNotMadeThroughALink)
{
    qvfb::test::CTempDir elsewhere;
    ASSERT_EQ(0, symlink(elsewhere.Path().c_str(), (m_root.Path() + "/link").c_str()));
    EXPECT_EQ(-1, kestaIPTV_addTablesDir(m_root.Path() + "/link/tables"));
    struct stat st {};
    EXPECT_NE(0, stat((elsewhere.Path() + "/tables").c_str(), &st));
}

TEST_F(IptvTables, TheHeaderIs95BytesAndTheExampleRowIsWrittenAsShown)
{
    ASSERT_EQ(95u, kHeader.size());
    EXPECT_EQ(kHeader, g_strIptvTableHeader);
    stIPC_IPTV_probe p{};
    p.set_chan_num(2);
    setChannel(p, 0, "239.255.0.11", 1234, 1);
    setChannel(p, 1, "10.0.0.5", 5000, 0);
    ASSERT_EQ(0, kestaIPTV_saveTable(dir(), "news", p));
    EXPECT_EQ(kHeader + "1,chan 1,ipv4-multicast,239.255.0.11,1234,NONE,NONE,NONE,Auto,Auto,TS ISO,NONE,NONE\n" +
                  "2,chan 2,ipv4-unicast,10.0.0.5,5000,NONE,NONE,NONE,Auto,Auto,TS ISO,NONE,NONE\n",
              read("news.csv"));
}

TEST_F(IptvTables, TheExampleFileReadsAsOneChannelOfTypeZero)
{
    put("a.csv", kHeader + "1,chan 1,ipv4-multicast,239.255.0.11,1234,NONE,NONE,NONE,Auto,Auto,TS ISO,NONE,NONE\n");
    stIPC_IPTV_probe p = load("a.csv");
    ASSERT_EQ(1, p.chan_num());
    EXPECT_EQ("239.255.0.11", hostOf(p, 0));
    EXPECT_EQ(1234u, portOf(p, 0));
    EXPECT_EQ(0u, kindOf(p, 0));
    // The rest of the record is cleared.
    EXPECT_EQ("", hostOf(p, 1));
    EXPECT_EQ(0u, portOf(p, 1));
}

TEST_F(IptvTables, ATableOf128ChannelsReadsBackWhole)
{
    stIPC_IPTV_probe p{};
    p.set_chan_num(128);
    for (int i = 0; i < 128; ++i)
        setChannel(p, i, "239.1." + std::to_string(i / 100) + "." + std::to_string(i), 5000 + i, i % 2);
    ASSERT_EQ(0, kestaIPTV_saveTable(dir(), "full", p));
    stIPC_IPTV_probe back = load("full.csv");
    ASSERT_EQ(128, back.chan_num());
    for (int i = 0; i < 128; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hostOf(p, i), hostOf(back, i));
        EXPECT_EQ(5000u + i, portOf(back, i));
        EXPECT_EQ(0u, kindOf(back, i));
    }
}

TEST_F(IptvTables, RowsAreReadAsTheFileHoldsThem)
{
    const std::string good = row(1, "239.1.1.1", 1000);
    const std::string longLine = "1,chan 1,ipv4-multicast,239.9.9.9,9,NONE," + std::string(159, 'x') + "\n";
    ASSERT_EQ(201u, longLine.size());
    const struct {
        const char* what;
        std::string text;
        std::vector<std::pair<std::string, uint32_t>> channels;
    } cases[] = {
        {"header only", kHeader, {}},
        {"empty file", "", {}},
        {"no line feed at all", "Channel #,Name", {}},
        {"last line without LF", kHeader + good + "2,chan 2,x,239.2.2.2,2000,NONE", {{"239.1.1.1", 1000}}},
        {"CR before LF",
         kHeader + "1,chan 1,ipv4-multicast,239.1.1.1,1000,NONE,NONE,NONE,Auto,Auto,TS ISO,NONE,NONE\r\n",
         {{"239.1.1.1", 1000}}},
        {"leading zeros", kHeader + row(1, "239.001.000.011", 1234), {{"239.1.0.11", 1234}}},
        {"a 200-character line", kHeader + longLine + good, {{"239.1.1.1", 1000}}},
        {"malformed rows skipped",
         kHeader + "junk\n" + row(1, "239.1.2", 1) + row(2, "256.1.1.1", 1) + row(3, "1.1.1.1", 65536) + good,
         {{"239.1.1.1", 1000}}},
        {"apostrophe ends the type", kHeader + "1,chan 1,ipv4'm,239.1.1.1,1000,NONE\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put("t.csv", c.text);
        int ret = -2;
        stIPC_IPTV_probe p = load("t.csv", &ret);
        EXPECT_EQ(0, ret);
        ASSERT_EQ(static_cast<int>(c.channels.size()), p.chan_num());
        for (size_t i = 0; i < c.channels.size(); ++i) {
            EXPECT_EQ(c.channels[i].first, hostOf(p, static_cast<int>(i)));
            EXPECT_EQ(c.channels[i].second, portOf(p, static_cast<int>(i)));
        }
    }
}

TEST_F(IptvTables, AtMost128RowsAreRead)
{
    std::string text = kHeader;
    for (int i = 1; i <= 129; ++i)
        text += row(i, "239.0.0." + std::to_string(i % 256), i);
    put("big.csv", text);
    stIPC_IPTV_probe p = load("big.csv");
    EXPECT_EQ(128, p.chan_num());
    EXPECT_EQ(128u, portOf(p, 127));
}

TEST_F(IptvTables, AMissingFileOrALinkHasNoChannels)
{
    int ret = 0;
    EXPECT_EQ(0, load("none.csv", &ret).chan_num());
    EXPECT_EQ(-1, ret);
    put("real.csv", kHeader + row(1, "239.1.1.1", 1));
    ASSERT_EQ(0, symlink((dir() + "/real.csv").c_str(), (dir() + "/link.csv").c_str()));
    EXPECT_EQ(0, load("link.csv", &ret).chan_num());
    EXPECT_EQ(-1, ret);
    EXPECT_EQ(0, load("../x.csv", &ret).chan_num());
    EXPECT_EQ(-1, ret);
}

TEST_F(IptvTables, AListingTakesRegularCsvFilesOnly)
{
    put("a.csv", kHeader);
    put(".csv", kHeader);
    put("a.CSV", kHeader);
    put("notes.txt", "");
    ASSERT_EQ(0, mkdir((dir() + "/b.csv").c_str(), 0700));
    ASSERT_EQ(0, symlink((dir() + "/a.csv").c_str(), (dir() + "/l.csv").c_str()));
    EXPECT_EQ(std::set<std::string>{"a.csv"}, listed());
}

TEST_F(IptvTables, AListingStopsAt64Tables)
{
    for (int i = 0; i < 65; ++i)
        put("t" + std::to_string(i) + ".csv", kHeader);
    EXPECT_EQ(64u, listed().size());
}

TEST_F(IptvTables, AMissingFolderListsNothing)
{
    stTableList list;
    std::memset(static_cast<void*>(&list), 0x5a, sizeof list);
    EXPECT_EQ(0, kestaIPTV_listDir(m_root.Path() + "/nowhere", &list));
    EXPECT_EQ(0u, list.tableCount);
    EXPECT_EQ(0, list.tableName[0][0]);
    EXPECT_EQ(0, list.tableData[63].chan_num());
}

TEST_F(IptvTables, RefusedNamesWriteNothing)
{
    stIPC_IPTV_probe p{};
    p.set_chan_num(1);
    setChannel(p, 0, "239.1.1.1", 1, 1);
    for (const char* name : {"../x", "a/b", "", ".x", "a\nb"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(-1, kestaIPTV_saveTable(dir(), name, p));
    }
    EXPECT_EQ(-1, kestaIPTV_saveTable(dir(), nullptr, p));
    EXPECT_TRUE(listed().empty());
    struct stat st {};
    EXPECT_NE(0, stat((m_root.Path() + "/root/kesta-prof/x.csv").c_str(), &st));
}

TEST_F(IptvTables, ASaveOverALongerTableLeavesOnlyTheNewContent)
{
    std::string old = kHeader;
    for (int i = 1; i <= 20; ++i)
        old += row(i, "239.9.9." + std::to_string(i), 9000 + i);
    put("news.csv", old);
    stIPC_IPTV_probe p{};
    p.set_chan_num(1);
    setChannel(p, 0, "239.1.1.1", 1234, 1);
    ASSERT_EQ(0, kestaIPTV_saveTable(dir(), "news", p));
    EXPECT_EQ(kHeader + row(1, "239.1.1.1", 1234), read("news.csv"));
}

TEST_F(IptvTables, ATableThatCannotBeWrittenSaysSo)
{
    stIPC_IPTV_probe p{};
    p.set_chan_num(1);
    setChannel(p, 0, "239.1.1.1", 1234, 1);
    // A folder standing at the table's name takes no file.
    ASSERT_EQ(0, mkdir((dir() + "/busy.csv").c_str(), 0755));
    EXPECT_EQ(-2, kestaIPTV_saveTable(dir(), "busy", p));
    // A missing folder likewise; the name is fine, so not -1.
    EXPECT_EQ(-2, kestaIPTV_saveTable(dir() + "/gone", "news", p));
}

TEST_F(IptvTables, ACountAbove128WritesOnly128Rows)
{
    stIPC_IPTV_probe p{};
    p.set_chan_num(1000);
    ASSERT_EQ(0, kestaIPTV_saveTable(dir(), "many", p));
    const std::string text = read("many.csv");
    EXPECT_EQ(129, std::count(text.begin(), text.end(), '\n'));
}

TEST_F(IptvTables, TheLastCharactersAreCopied)
{
    const struct {
        const char* src;
        size_t n;
        const char* want;
    } cases[] = {{"a.csv", 4, ".csv"}, {"csv", 4, "csv"}, {"", 4, ""}, {"abcdef", 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.src);
        char out[16];
        EXPECT_EQ(out, kestaIPTV_strrncpy(out, c.src, c.n));
        EXPECT_STREQ(c.want, out);
    }
}

}  // namespace

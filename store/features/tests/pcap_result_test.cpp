// The capture result: the capture stored beside the record byte for byte,
// the captures a record may not name, a disk that fills during the copy,
// the stored capture following its record through deletes and renames, the
// names that never reach a capture path, the values a document gives back,
// the report's figures and averages and its side file, and the index.
#include "base/kestacfg.h"
#include "base/tests/support/BaseTestSupport.h"
#include "store/StoreIo.h"
#include "store/features/KestaPcapRecords.h"
#include "store/features/KestaPcapXml.h"
#include "store/features/tests/support/PcapFiles.h"
#include "store/features/tests/support/PortFixture.h"
#include "store/features/tests/support/VoipTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using featuretest::CDoc;
using featuretest::CNewDoc;
using featuretest::htmlOf;
using featuretest::kManPort;
using PcapResultRec = stIPC_pcap_result;

size_t errorLines(const std::string& log)
{
    size_t n = 0;
    for (size_t at = 0; (at = log.find("err(", at)) != std::string::npos; ++at)
        if (at == 0 || log[at - 1] == '\n')
            ++n;
    return n;
}

class PcapResult : public kestatest::KestaFixture {
protected:
    void SetUp() override
    {
        KestaFixture::SetUp();
        ::unsetenv(KESTA_PCAP_DIR_ENV);
        fs::create_directories(captureDir());
    }
    std::unique_ptr<CKestaResult_PCap> make()
    {
        CStoreOBJ_base* obj = m_manager->allocStoreOBJ(kManPort, 12503);
        auto* made = dynamic_cast<CKestaResult_PCap*>(obj);
        EXPECT_NE(nullptr, made);
        if (!made)
            delete obj;
        return std::unique_ptr<CKestaResult_PCap>(made);
    }
    std::string captureDir() const { return at("tmp/pcap"); }
    std::string folder() const { return at("home/kesta/kesta-rslt/manport/pcap-result"); }
    std::string stored(const std::string& name) const { return folder() + "/" + name; }
    std::string capture(const std::string& name) const { return folder() + "/files/" + name + ".pcap"; }
    static PcapResultRec& record(CStoreOBJ_base& obj) { return *static_cast<PcapResultRec*>(obj.getStoreBuffPtr()); }

    // A result of the capture at path, saved as name; the save's outcome.
    storetest::Outcome saveOf(CKestaResult_PCap& result, const std::string& path, const std::string& name,
                              const std::vector<featuretest::SPcapPacket>& packets = featuretest::threePackets())
    {
        record(result) = featuretest::pcapReport(path, packets);
        result.forceOBJValid(1);
        return storetest::runLogged("saveStore", [&] { return result.saveStore(name.c_str()); });
    }
    // A capture file of the three packets in the capture folder.
    std::string planted(const std::string& leaf = "cap1.pcap") const
    {
        const std::string path = captureDir() + "/" + leaf;
        EXPECT_TRUE(featuretest::writePcap(path, featuretest::threePackets()));
        return path;
    }
};

TEST_F(PcapResult, ASaveCopiesTheCaptureByteForByteAndNamesItByTheStoreName)
{
    const std::string source = planted();
    auto result = make();
    EXPECT_FALSE(fs::exists(folder() + "/files"));
    const storetest::Outcome saved = saveOf(*result, source, "demo");
    ASSERT_EQ(0, saved.ret) << saved.log;
    EXPECT_EQ(0u, errorLines(saved.log)) << saved.log;
    EXPECT_EQ(featuretest::pcapBytes(featuretest::threePackets()), qotest::readFile(capture("demo")));
    EXPECT_EQ((std::vector<std::string>{"demo.pcap"}), kestatest::KestaFixture::namesIn(folder() + "/files"));
    EXPECT_EQ(source, record(*result).filename()) << "the object still names the capture";
    const std::vector<std::string> children = kestatest::childElements(stored("demo"));
    ASSERT_GE(children.size(), 2u);
    EXPECT_EQ("pcapresult", children.back());
    EXPECT_EQ("pcapsetup", children[children.size() - 2]);
    EXPECT_EQ((std::vector<std::string>{"filename=demo", "filesize=294", "starttime=1330837567", "endtime=1330837569",
                                        "elapse=2", "desp=Ethernet", "pktlen=222", "pktsize=222", "pktnum=3"}),
              kestatest::attributes(stored("demo"), "pcapresult"));

    auto back = make();
    ASSERT_EQ(0, back->loadStore("demo"));
    const PcapResultRec& r = record(*back);
    EXPECT_EQ("demo", r.filename());
    EXPECT_EQ(294, r.filesize());
    EXPECT_EQ(1330837567, r.starttime());
    EXPECT_EQ(2, r.elapse());
    EXPECT_EQ("Ethernet", r.desp());
    EXPECT_EQ(222, r.pktlen());
    EXPECT_EQ(3, r.pktnum());
    EXPECT_EQ(0, r.state()) << "only the stored values come back";
}

TEST_F(PcapResult, ACaptureTheRecordMayNotNameIsNotCopiedAndTheSaveGoesOn)
{
    const std::string real = planted();
    const std::string outside = at("tmp/other.pcap");
    featuretest::writePcap(outside, featuretest::threePackets());
    // Beside the capture folder, under a name it begins with.
    const std::string besides = captureDir() + "X/a.pcap";
    fs::create_directories(captureDir() + "X");
    featuretest::writePcap(besides, featuretest::threePackets());
    ASSERT_EQ(0, ::symlink(real.c_str(), (captureDir() + "/link.pcap").c_str()));
    ASSERT_EQ(0, ::mkfifo((captureDir() + "/fifo.pcap").c_str(), 0600));
    fs::create_directories(captureDir() + "/folder.pcap");
    ASSERT_EQ(0, ::symlink(at("tmp").c_str(), (captureDir() + "/up").c_str()));
    struct SCase {
        const char* what;
        std::string path;
        bool unterminated;
    } cases[] = {
        {"outside the capture folder", outside, false},
        {"in a folder named as the capture folder and more", besides, false},
        {"a way out of it", captureDir() + "/../other.pcap", false},
        {"a relative path", "tmp/pcap/cap1.pcap", false},
        {"a link", captureDir() + "/link.pcap", false},
        {"through a linked folder", captureDir() + "/up/other.pcap", false},
        {"a FIFO", captureDir() + "/fifo.pcap", false},
        {"a folder", captureDir() + "/folder.pcap", false},
        {"missing", captureDir() + "/gone.pcap", false},
        {"128 bytes without terminator", real, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier save of the name had a capture: it is not this record's.
        fs::create_directories(folder() + "/files");
        qotest::writeFile(capture("refused"), "older capture");
        auto result = make();
        record(*result) = featuretest::pcapReport(c.path, featuretest::threePackets());
        if (c.unterminated)
            std::memset(record(*result).data() + PcapResultRec::filename_offset, 'a', PcapResultRec::filename_width);
        result->forceOBJValid(1);
        const storetest::Outcome saved =
            storetest::runLogged("saveStore", [&] { return result->saveStore("refused"); });
        EXPECT_EQ(0, saved.ret) << saved.log;
        EXPECT_EQ(1u, errorLines(saved.log)) << saved.log;
        EXPECT_FALSE(fs::exists(fs::symlink_status(capture("refused"))));
        EXPECT_EQ((std::vector<std::string>{"filename=refused"}),
                  std::vector<std::string>(1, kestatest::attributes(stored("refused"), "pcapresult").at(0)));
    }
    EXPECT_EQ((std::vector<std::string>{}), kestatest::KestaFixture::namesIn(folder() + "/files"));
    EXPECT_EQ(featuretest::pcapBytes(featuretest::threePackets()), qotest::readFile(outside)) << "untouched";
    EXPECT_EQ(featuretest::pcapBytes(featuretest::threePackets()), qotest::readFile(besides)) << "untouched";
}

TEST_F(PcapResult, TheCaptureFolderIsASetting)
{
    const std::string elsewhere = at("var/captures");
    fs::create_directories(elsewhere);
    const std::string source = elsewhere + "/c.pcap";
    featuretest::writePcap(source, featuretest::threePackets());
    ::setenv(KESTA_PCAP_DIR_ENV, (elsewhere + "/").c_str(), 1);
    EXPECT_EQ(elsewhere, kesta_pcap_capture_dir());
    auto result = make();
    EXPECT_EQ(0, saveOf(*result, source, "moved").ret);
    EXPECT_TRUE(fs::exists(capture("moved")));
    for (const char* refused : {"relative/dir", "/tmp/../etc", ""}) {
        ::setenv(KESTA_PCAP_DIR_ENV, refused, 1);
        EXPECT_EQ(captureDir(), kesta_pcap_capture_dir()) << refused;
    }
    ::unsetenv(KESTA_PCAP_DIR_ENV);
}

TEST_F(PcapResult, AFullDiskDuringTheCopyLeavesNoCaptureAndNoTemporary)
{
    // Four chunks and a bit, so that the copy writes several times.
    std::vector<featuretest::SPcapPacket> packets;
    for (uint32_t i = 0; i < 200; ++i)
        packets.push_back(featuretest::packetOf(1000 + i, 1400));
    const std::string source = captureDir() + "/big.pcap";
    ASSERT_TRUE(featuretest::writePcap(source, packets));
    const std::string bytes = qotest::readFile(source);
    auto result = make();
    ASSERT_EQ(0, saveOf(*result, source, "full", packets).ret);
    fs::remove(capture("full"));
    fs::remove(stored("full"));
    qostore_io_fail_at(0, 0);
    ASSERT_EQ(0, result->saveStore("full"));
    const int calls = qostore_io_calls();
    int copyFailures = 0;
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE(n);
        fs::remove(capture("full"));
        fs::remove(stored("full"));
        qostore_io_fail_at(n, ENOSPC);
        const int ret = result->saveStore("full");
        qostore_io_fail_at(0, 0);
        if (ret == 0 && !fs::exists(capture("full")))
            ++copyFailures;
        if (fs::exists(capture("full"))) {
            EXPECT_EQ(bytes, qotest::readFile(capture("full"))) << "whole or not at all";
        }
        for (const auto& e : fs::recursive_directory_iterator(m_root.path()))
            EXPECT_EQ(std::string::npos, e.path().filename().string().find(".tmp")) << e.path();
    }
    EXPECT_GE(copyFailures, 4) << "the create, the writes, the fsync and the rename of the copy each fail it";
}

TEST_F(PcapResult, TheStoredCaptureGoesWithItsDeletedRecord)
{
    const std::string source = planted();
    auto result = make();
    ASSERT_EQ(0, saveOf(*result, source, "gone").ret);
    ASSERT_TRUE(fs::exists(capture("gone")));
    EXPECT_EQ(0, result->deleteStore("gone"));
    EXPECT_FALSE(fs::exists(stored("gone")));
    EXPECT_FALSE(fs::exists(capture("gone")));

    // A result stored without a capture is deleted all the same.
    ASSERT_EQ(0, saveOf(*result, "", "bare").ret);
    EXPECT_FALSE(fs::exists(capture("bare")));
    const storetest::Outcome deleted = storetest::runLogged("deleteStore", [&] { return result->deleteStore("bare"); });
    EXPECT_EQ(0, deleted.ret);
    EXPECT_EQ(0u, errorLines(deleted.log)) << deleted.log;

    // A delete that fails leaves the capture where it is.
    qotest::writeFile(capture("ghost"), "kept");
    EXPECT_EQ(-1, result->deleteStore("ghost"));
    EXPECT_EQ("kept", qotest::readFile(capture("ghost")));
}

TEST_F(PcapResult, TheStoredCaptureMovesOnlyWithItsRenamedRecord)
{
    const std::string source = planted();
    auto result = make();
    ASSERT_EQ(0, saveOf(*result, source, "first").ret);
    ASSERT_EQ(0, result->renameStore("first", "second"));
    EXPECT_FALSE(fs::exists(capture("first")));
    EXPECT_EQ(featuretest::pcapBytes(featuretest::threePackets()), qotest::readFile(capture("second")));

    // The renamed record still says "first"; its report finds the capture
    // of its new name.
    auto back = make();
    ASSERT_EQ(0, back->loadStore("second"));
    EXPECT_EQ("first", record(*back).filename());
    reportInto(*back, "reports/second.html");
    EXPECT_EQ(featuretest::pcapBytes(featuretest::threePackets()),
              qotest::readFile(at("reports/second_files/pcap-second.pcap")));

    qotest::writeFile(capture("ghost"), "kept");
    EXPECT_EQ(-1, result->renameStore("ghost", "other"));
    EXPECT_EQ("kept", qotest::readFile(capture("ghost")));
    EXPECT_FALSE(fs::exists(capture("other")));
}

TEST_F(PcapResult, NamesThatAreNoStoredNamesNeverReachACapturePath)
{
    auto result = make();
    fs::create_directories(folder() + "/files/a");
    qotest::writeFile(folder() + "/files/a/b.pcap", "a/b");
    qotest::writeFile(folder() + "/files/...pcap", "dots");
    qotest::writeFile(folder() + "/b.pcap", "above");
    for (const char* name : {"a/b", "..", "../b"}) {
        SCOPED_TRACE(name);
        CNewDoc doc;
        PcapResultRec r = featuretest::pcapReport(planted(), featuretest::threePackets());
        EXPECT_EQ(-1, mxml_save_pcapresult_v1(doc.data(), &r, (folder() + "/files").c_str(), name));
        EXPECT_EQ(nullptr, mxmlFindElement(doc.data(), doc.data(), "pcapresult", nullptr, nullptr, MXML_DESCEND));
        EXPECT_EQ(-1, result->deleteStore(name));
        EXPECT_EQ(-1, result->renameStore(name, "x"));
        result->onStoreEV_deleted(name);
        result->onStoreEV_renamed(name, "x");
        result->onStoreEV_renamed("x", name);
    }
    EXPECT_EQ("a/b", qotest::readFile(folder() + "/files/a/b.pcap"));
    EXPECT_EQ("dots", qotest::readFile(folder() + "/files/...pcap"));
    EXPECT_EQ("above", qotest::readFile(folder() + "/b.pcap"));
    EXPECT_FALSE(fs::exists(folder() + "/files/x.pcap"));
    CNewDoc doc;
    PcapResultRec r;
    EXPECT_EQ(-1, mxml_save_pcapresult_v1(doc.data(), &r, "", "name")) << "no files folder";
    EXPECT_EQ(-1, mxml_save_pcapresult_v1(doc.data(), &r, nullptr, "name"));
    EXPECT_EQ(-1, mxml_save_pcapresult_v1(doc.data(), nullptr, "/f", "name"));
    EXPECT_EQ(-1, mxml_save_pcapresult_v1(nullptr, &r, "/f", "name"));
}

TEST_F(PcapResult, AFilesFolderThatDoesNotFitItsFieldFailsTheSaveAndTouchesNothing)
{
    // The root made deep enough that ".../pcap-result/files" passes 127
    // bytes; the captures stay where they were.
    const std::string source = planted();
    ::setenv(KESTA_PCAP_DIR_ENV, captureDir().c_str(), 1);
    const std::string deep = m_root.path() + "/" + std::string(60, 'd') + "/" + std::string(30, 'e');
    fs::create_directories(deep);
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", deep.c_str());
    auto result = make();
    const storetest::Outcome saved = saveOf(*result, source, "long");
    ::unsetenv(KESTA_PCAP_DIR_ENV);
    EXPECT_EQ(-1, saved.ret);
    EXPECT_FALSE(fs::exists(deep + "/home/kesta/kesta-rslt/manport/pcap-result/files"));
    EXPECT_FALSE(fs::exists(deep + "/home/kesta/kesta-rslt/manport/pcap-result/long"));
}

TEST(PcapResultXml, ValuesComeBackWithinTheirFields)
{
    struct SCase {
        const char* attrs;
        std::function<void(const PcapResultRec&)> check;
    } cases[] = {
        {"pktlen=\"-1294967296\"", [](const PcapResultRec& r) { EXPECT_EQ(-1294967296LL, r.pktlen()); }},
        {"filesize=\"99999999999999999999\"", [](const PcapResultRec& r) { EXPECT_EQ(INT64_MAX, r.filesize()); }},
        {"filesize=\"4294967297\"", [](const PcapResultRec& r) { EXPECT_EQ(4294967297LL, r.filesize()); }},
        {"pktnum=\"4294967297\"", [](const PcapResultRec& r) { EXPECT_EQ(INT32_MAX, r.pktnum()); }},
        {"elapse=\"abc\"", [](const PcapResultRec& r) { EXPECT_EQ(0, r.elapse()); }},
        {"", [](const PcapResultRec& r) { EXPECT_EQ("", r.filename()); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.attrs);
        CDoc doc(std::string("<data><pcapresult ") + c.attrs + "/></data>");
        PcapResultRec r = featuretest::pcapReport("/x", {});
        ASSERT_EQ(0, mxml_load_pcapresult_v1(doc.data(), &r));
        c.check(r);
        EXPECT_EQ(0, r.state()) << "the record is zeroed first";
    }
    const std::string longName(200, 'n');
    const std::string longText(100, 't');
    CDoc doc("<data><pcapresult filename=\"" + longName + "\" desp=\"" + longText + "\"/></data>");
    PcapResultRec r;
    ASSERT_EQ(0, mxml_load_pcapresult_v1(doc.data(), &r));
    EXPECT_EQ(std::string(127, 'n'), r.filename());
    EXPECT_EQ(std::string(63, 't'), r.desp());
    const PcapResultRec before = featuretest::pcapReport("/x", featuretest::threePackets());
    PcapResultRec kept = before;
    CDoc none("<data><pcapsetup/></data>");
    EXPECT_EQ(-1, mxml_load_pcapresult_v1(none.data(), &kept));
    EXPECT_EQ(0, std::memcmp(before.data(), kept.data(), PcapResultRec::kSize));
    EXPECT_EQ(-1, mxml_load_pcapresult_v1(nullptr, &kept));
    EXPECT_EQ(-1, mxml_load_pcapresult_v1(none.data(), nullptr));
}

TEST_F(PcapResult, ALengthPastInt32IsStoredByItsLow32Bits)
{
    auto result = make();
    record(*result).set_pktlen(3000000000LL);
    record(*result).set_pktsize(-5);
    result->forceOBJValid(1);
    ASSERT_EQ(0, result->saveStore("long"));
    const std::vector<std::string> attrs = kestatest::attributes(stored("long"), "pcapresult");
    EXPECT_EQ("pktlen=-1294967296", attrs.at(6));
    EXPECT_EQ("pktsize=-5", attrs.at(7));
    auto back = make();
    ASSERT_EQ(0, back->loadStore("long"));
    EXPECT_EQ(-1294967296LL, record(*back).pktlen());
}

std::string resultRow(const char* label, const std::string& value)
{
    return std::string("\t<tr><font size=\"3\"><td>") + label + "</td><td>" + value + "</td></font></tr>\n";
}

std::string localText(time_t t)
{
    struct tm tm = {};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

TEST(PcapResultHtml, TheTableShowsTheFiguresAndTheAveragesOfACaptureOfSomeLength)
{
    struct SCase {
        int32_t packets, bytes, elapse;
        const char* elapsed;
        std::vector<std::string> averages;
    } cases[] = {
        {10, 12345, 4, "0:0:4", {"2.500", "1234.500bytes", "0.025", "3086.000"}},
        {10, 12345, 0, "0:0:0", {}},
        {0, 0, 4, "0:0:4", {"0.000", "N/A", "0.000", "0.000"}},
        {7, 700, 3725, "1:2:5", {"0.002", "100.000bytes", "0.000", "0.000"}},
        {1, 2000000000, 90061, "1:1:1", {"0.000", "2000000000.000bytes", "0.178", "22207.000"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.elapse);
        PcapResultRec r;
        r.set_pktnum(c.packets);
        r.set_pktsize(c.bytes);
        r.set_elapse(c.elapse);
        r.set_pktlen(5000000000LL);
        r.set_desp("Ethernet <raw>");
        r.set_starttime(1330837567);
        r.set_endtime(1330837571);
        std::string expected =
            "<table border=\"1\">\n" + resultRow("Length:", "5000000000bytes") +
            resultRow("Encapsulation:", "Ethernet &lt;raw&gt;") + resultRow("First packet:", localText(1330837567)) +
            resultRow("Last packet:", localText(1330837571)) + resultRow("Elapsed:", c.elapsed) +
            resultRow("# Packets:", std::to_string(c.packets)) + resultRow("# Bytes:", std::to_string(c.bytes));
        const char* labels[] = {"Avg. packets/sec:", "Avg. packet size:", "Avg. Mbit/sec:", "Avg. Bytes/sec:"};
        for (size_t i = 0; i < c.averages.size(); ++i)
            expected += resultRow(labels[i], c.averages[i]);
        EXPECT_EQ(expected + "</table>", htmlOf([&](FILE* out) { html_dumpresult_pcap(&r, out, "", 3, nullptr); }));
    }
}

TEST_F(PcapResult, TheReportAfterASaveCarriesTheCaptureNamedByTheStoreName)
{
    const std::string source = planted();
    auto result = make();
    ASSERT_EQ(0, saveOf(*result, source, "demo").ret);
    const std::string side = at("home/fileman/kesta/kesta-rslt/manport/pcap-result/demo_files/pcap-demo.pcap");
    EXPECT_EQ(featuretest::pcapBytes(featuretest::threePackets()), qotest::readFile(side));
    const std::string html = qotest::readFile(at("home/fileman/kesta/kesta-rslt/manport/pcap-result/demo.html"));
    EXPECT_NE(std::string::npos, html.find("Packet Capture Test Result Content Index")) << html;
    EXPECT_NE(
        std::string::npos,
        html.find("<br> <font size=\"4\"> <a href=\"#meassetup\">Packet Capture Test Setup</a> </font> </br>\n"
                  "<br> <font size=\"4\"> <a href=\"#measresult\">Packet Capture Test Result</a> </font> </br>\n"))
        << html;
    EXPECT_NE(std::string::npos,
              html.find("<br> <font size=\"4\"> <a id=\"measresult\">Packet Capture Test Result</a> </font> </br>\n"
                        "<table border=\"1\">\n"))
        << html;
    EXPECT_EQ(std::string::npos, html.find(source)) << "the report shows no capture path";

    // A record that names no stored name gets no side file.
    auto other = make();
    record(*other) = featuretest::pcapReport("../demo", featuretest::threePackets());
    reportInto(*other, "reports/other.html");
    EXPECT_FALSE(fs::exists(at("reports/other_files")));
}

TEST(PcapCaptureIndex, GrowsFromTheNewestNodeAndIsFreedWithItsResult)
{
    CKestaResult_PCap result(1002);
    ASSERT_NE(nullptr, result.pcapNodes_init(1));
    struct SCase {
        int add;
        std::vector<int32_t> nodes;
    } cases[] = {
        {-1, {0}}, {0, {0}}, {2, {2, 1, 0}}, {1, {2, 1, 0}}, {4, {4, 3, 2, 1, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.add);
        stPCapNodes_head* head = result.pcapNodes_add(c.add);
        ASSERT_EQ(result.getPCapNodes_head(), head);
        std::vector<int32_t> nodes;
        for (stPCapNodes_node* n = head->newest; n; n = n->next)
            nodes.push_back(n->num);
        EXPECT_EQ(c.nodes, nodes);
    }
    result.cleanupOBJ();
    EXPECT_NE(nullptr, result.getPCapNodes_head()) << "the clean-up leaves the index";
    EXPECT_EQ(0, result.cleanTestResult());
    EXPECT_NE(nullptr, result.getPCapNodes_head());
}

}  // namespace

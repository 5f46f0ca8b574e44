// The TCP throughput blocks and record: the layouts of the setup, the two
// report forms, the statistics and a session; the setup element with its
// defaults, an all-zero result through the XML and the headings-only report
// (the factory, which makes none on any port: ip_test_records_test.cpp).
#include "store/iptools/IpTcpBlocks.h"
#include "store/iptools/IpTcpXml.h"
#include "store/iptools/KestaResult_TcpThrpt.h"
#include "store/iptools/tests/support/IpRecordsTestSupport.h"
#include "store/iptools/tests/support/NetSetupTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using iptest::bytes;
using iptest::CXmlDoc;
using iptest::kManPort;

// One layout check: the offset and width a block declares beside those the wire format demands.
// The name identifies the row in a failure message.
struct SAt {
    const char* name;
    uint32_t offset, width, wantOffset, wantWidth;
};

// Uses EXPECT inside a trace per row, so one run reports every misplaced field rather than
// stopping at the first.
void expectAt(const std::vector<SAt>& cases)
{
    for (const SAt& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.wantOffset, c.offset);
        EXPECT_EQ(c.wantWidth, c.width);
    }
}

// Builds one SAt row from a block and a field name by pasting _offset and _width onto the field.
// AT(stIPC_TCPTHRPT_setup, use_client, 8, 4) reads use_client_offset and use_client_width, and is
// named "stIPC_TCPTHRPT_setup.use_client".
#define AT(Block, field, off, w)                                               \
    {                                                                          \
#Block "." #field, Block::field##_offset, Block::field##_width, off, w \
    }

TEST(TcpBlocks, EveryFieldAtItsOffsetInEachForm)
{
    EXPECT_EQ(88u, sizeof(stIPC_TCPTHRPT_setup));
    EXPECT_EQ(168u, sizeof(stIPC_TCPTHRPT_result));
    EXPECT_EQ(100u, sizeof(stIPC_TCPTHRPT_stat));
    EXPECT_EQ(160u, sizeof(stIPC_TCPTHRPT_srvsession));
    // The server and client forms share the bytes from 32 on, so a byte's meaning depends on the
    // form chosen. Bytes 64 to 67 start the server's statistics but hold the client's port, and
    // the client's statistics begin four bytes later, at 68.
    const uint32_t form = stIPC_TCPTHRPT_result::form_offset;
    EXPECT_EQ(32u, form);
    expectAt({
        AT(stIPC_TCPTHRPT_setup, use_client, 8, 4),
        AT(stIPC_TCPTHRPT_setup, server_locport, 12, 4),
        AT(stIPC_TCPTHRPT_setup, client_remhost, 16, 64),
        AT(stIPC_TCPTHRPT_setup, client_remport, 80, 4),
        AT(stIPC_TCPTHRPT_setup, client_testtime, 84, 4),
        AT(stIPC_TCPTHRPT_result, server_mode, 20, 4),
        AT(stIPC_TCPTHRPT_stat, total_bytes, 12, 8),
        AT(stIPC_TCPTHRPT_stat, total_start, 20, 4),
        AT(stIPC_TCPTHRPT_stat, cur_bytes, 36, 4),
        AT(stIPC_TCPTHRPT_stat, max_bytes, 48, 4),
        AT(stIPC_TCPTHRPT_stat, speedcur, 52, 4),
        AT(stIPC_TCPTHRPT_stat, speedmax, 64, 4),
        AT(stIPC_TCPTHRPT_srvsession, index, 24, 4),
        AT(stIPC_TCPTHRPT_srvsession, peer_addr4, 36, 4),
        AT(stIPC_TCPTHRPT_srvsession, peer_addr6, 40, 16),
        AT(stIPC_TCPTHRPT_srvsession, peer_port, 56, 4),
        AT(stIPC_TCPTHRPT_srvsession, stat, 60, 100),
    });
    // The forms' fields at their offsets in the whole report.
    const struct {
        const char* name;
        uint32_t inReport, want;
    } forms[] = {
        {"server sessions", form + stIPC_TCPTHRPT_srvform::sessions_offset, 32},
        {"server listening IPv4", form + stIPC_TCPTHRPT_srvform::listen_addr4_offset, 40},
        {"server listening IPv6", form + stIPC_TCPTHRPT_srvform::listen_addr6_offset, 44},
        {"server port", form + stIPC_TCPTHRPT_srvform::listen_port_offset, 60},
        {"server statistics", form + stIPC_TCPTHRPT_srvform::stat_offset, 64},
        {"server reserved", form + stIPC_TCPTHRPT_srvform::reserved0_offset, 164},
        {"client resolve", form + stIPC_TCPTHRPT_cliform::err_resolve_offset, 32},
        {"client send", form + stIPC_TCPTHRPT_cliform::err_send_offset, 40},
        {"client IPv4", form + stIPC_TCPTHRPT_cliform::dest_addr4_offset, 44},
        {"client IPv6", form + stIPC_TCPTHRPT_cliform::dest_addr6_offset, 48},
        {"client port", form + stIPC_TCPTHRPT_cliform::dest_port_offset, 64},
        {"client statistics", form + stIPC_TCPTHRPT_cliform::stat_offset, 68},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.want, f.inReport);
    }
}

TEST(TcpBlocks, AReportReadsThroughItsFormAndStatistics)
{
    stIPC_TCPTHRPT_result r;
    // The 64-bit total of a client's statistics: offset 68 + 12 in the report.
    const uint64_t total = 0x0102030405060708ull;
    // Stores the total byte by byte, lowest first: 0x08 goes to byte 80 and 0x01 to byte 87.
    // Writing to the wire directly checks the accessors against the layout rather than against
    // their own setters.
    for (int i = 0; i < 8; ++i)
        r.wire[80 + i] = static_cast<uint8_t>(total >> (8 * i));
    r.wire[64] = 0x89;  // the client's port, low byte
    r.wire[65] = 0x13;
    const stIPC_TCPTHRPT_cliform client = ip_tcp_form<stIPC_TCPTHRPT_cliform>(r);
    // The bytes 0x89 and 0x13, low one first, make 0x1389, which is 5001.
    EXPECT_EQ(5001u, client.dest_port());
    EXPECT_EQ(total, ip_tcp_stat(client).total_bytes());

    stIPC_TCPTHRPT_srvform server;
    server.set_sessions(3);
    server.set_listen_port(5001);
    stIPC_TCPTHRPT_stat stat;
    // A negative speed shows that the field is signed: it is stored as 0xFFFFFFFF and has to come
    // back as -1.
    stat.set_speedmax(-1);
    server.set_stat(stat.wire);
    // The server form goes over the same bytes that held the client's port and total, so the
    // client values cannot be read from the report after this.
    ip_tcp_set_form(&r, server);
    EXPECT_EQ(3, static_cast<int32_t>(record_get_le(r.wire + 32, 4)));
    // The statistics start at 64 in a server report and speedmax lies 64 bytes into them, so it is
    // found at byte 128.
    EXPECT_EQ(0xFFFFFFFFu, record_get_le(r.wire + 64 + 64, 4));
    EXPECT_EQ(-1, ip_tcp_stat(ip_tcp_form<stIPC_TCPTHRPT_srvform>(r)).speedmax());

    stIPC_TCPTHRPT_srvsession session;
    // A session carries its statistics at byte 60, with the total 12 bytes further on. Setting the
    // low byte alone gives a total of 7.
    session.wire[60 + 12] = 7;
    EXPECT_EQ(7u, ip_tcp_stat(session).total_bytes());
}

TEST(TcpXml, ASetupWithoutAttributesIsAServerOnPort5001)
{
    CXmlDoc doc("<tcpthrptsetup/>");
    stIPC_TCPTHRPT_setup s;
    // Both fields are set to 1 beforehand, so the zeros checked below must have been written by
    // the load.
    s.set_start(1);
    s.set_use_client(1);
    EXPECT_EQ(0, mxml_loadsetup_iptcpthrpt_v1(doc.root(), &s));
    EXPECT_EQ(0, s.start()) << "cleared once found";
    EXPECT_EQ(0, s.use_client());
    EXPECT_EQ(5001, s.server_locport());
    EXPECT_EQ("192.168.0.1", s.client_remhost());
    EXPECT_EQ(5001, s.client_remport());
    EXPECT_EQ(3, s.client_testtime());

    stIPC_TCPTHRPT_setup fresh;
    fresh.set_start(1);
    fresh.set_use_client(1);
    // The default function sets the setup values but does not touch start, whereas the load clears
    // the block before reading. That is why start is set to 0 by hand before the two blocks are
    // compared byte for byte.
    ASSERT_EQ(0, kestainit_iptools_tcpthrptset(&fresh));
    EXPECT_EQ(1, fresh.start()) << "the rest of the block is left as it was";
    EXPECT_EQ(0, fresh.use_client());
    fresh.set_start(0);
    EXPECT_EQ(bytes(s), bytes(fresh));
    EXPECT_EQ(-1, kestainit_iptools_tcpthrptset(nullptr));
}

TEST(TcpXml, TheClientSwitchBothWaysAndALongHostCut)
{
    const struct {
        int client;
        const char* word;
    } cases[] = {{1, "yes"}, {0, "no"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        stIPC_TCPTHRPT_setup s;
        kestainit_iptools_tcpthrptset(&s);
        // Every value except the switch differs from its default, so an attribute lost on the way
        // could not be hidden by the default the load fills in.
        s.set_use_client(c.client);
        s.set_server_locport(6000);
        s.set_client_remhost("iperf.lab.example.net");
        s.set_client_remport(5201);
        s.set_client_testtime(30);
        CXmlDoc doc;
        ASSERT_EQ(0, mxml_savesetup_iptcpthrpt(doc.root(), &s));
        EXPECT_STREQ(c.word, doc.attr("tcpthrptsetup", "use_client"));
        EXPECT_STREQ("6000", doc.attr("tcpthrptsetup", "server_locport"));
        EXPECT_STREQ("30", doc.attr("tcpthrptsetup", "client_testtime"));
        stIPC_TCPTHRPT_setup back;
        ASSERT_EQ(0, mxml_loadsetup_iptcpthrpt_v1(doc.root(), &back));
        // Comparing whole blocks also covers start, which a load leaves at 0. It matches because
        // start was not set in the block that was saved.
        EXPECT_EQ(bytes(s), bytes(back));
    }
    // The word is matched exactly and with its case. Anything else, the empty text included,
    // selects the server and is not reported as an error.
    for (const char* other : {"Yes", "on", "1", ""}) {
        SCOPED_TRACE(other);
        CXmlDoc doc(std::string("<tcpthrptsetup use_client=\"") + other + "\"/>");
        stIPC_TCPTHRPT_setup s;
        // Starts as a client, so the 0 checked below has to come from the read.
        s.set_use_client(1);
        mxml_loadsetup_iptcpthrpt_v1(doc.root(), &s);
        EXPECT_EQ(0, s.use_client()) << "only \"yes\" is the client";
    }
    // The host field is 64 bytes wide and keeps its last byte for the terminating zero, so 63 of
    // the 70 characters remain. The rest of the name is dropped without an error.
    CXmlDoc doc("<tcpthrptsetup client_remhost=\"" + std::string(70, 'h') + "\"/>");
    stIPC_TCPTHRPT_setup s;
    mxml_loadsetup_iptcpthrpt_v1(doc.root(), &s);
    EXPECT_EQ(std::string(63, 'h'), s.client_remhost());
}

TEST(TcpXml, TheReadersAnswerZeroAndChangeNothingWithoutTheirParts)
{
    stIPC_TCPTHRPT_setup s;
    kestainit_iptools_tcpthrptset(&s);
    s.set_start(1);
    // A copy of the filled block, start included, to show that none of the three calls below
    // clears it. The clearing happens only once the element has been found.
    const std::vector<uint8_t> before = bytes(s);
    CXmlDoc other("<tcpthrptresult/>");
    // Null root, null block and missing element all answer 0, so a caller cannot tell from the
    // return value whether anything was loaded.
    EXPECT_EQ(0, mxml_loadsetup_iptcpthrpt_v1(nullptr, &s));
    EXPECT_EQ(0, mxml_loadsetup_iptcpthrpt_v1(other.root(), nullptr));
    EXPECT_EQ(0, mxml_loadsetup_iptcpthrpt_v1(other.root(), &s));
    EXPECT_EQ(before, bytes(s));

    stIPC_TCPTHRPT_result r;
    // Serves as a marker: still being 1 at the end proves that the result was not cleared.
    r.set_has_result(1);
    CXmlDoc setupOnly("<tcpthrptsetup/>");
    EXPECT_EQ(0, mxml_load_iptcpthrptresult_v1(nullptr, &r));
    EXPECT_EQ(0, mxml_load_iptcpthrptresult_v1(setupOnly.root(), nullptr));
    EXPECT_EQ(0, mxml_load_iptcpthrptresult_v1(setupOnly.root(), &r));
    EXPECT_EQ(1, r.has_result());

    CXmlDoc doc;
    // The writers do report a missing root or block, with -1, unlike the readers above.
    EXPECT_EQ(-1, mxml_savesetup_iptcpthrpt(nullptr, &s));
    EXPECT_EQ(-1, mxml_savesetup_iptcpthrpt(doc.root(), nullptr));
    EXPECT_EQ(-1, mxml_save_iptcpthrptresult_v1(nullptr, &r));
    EXPECT_EQ(-1, mxml_save_iptcpthrptresult_v1(doc.root(), nullptr));
}

TEST(TcpXml, AResultWrittenAndReadBackIsAllZero)
{
    stIPC_TCPTHRPT_result r;
    // Gives each of the 168 bytes a value from 1 to 168, so no byte is zero before the save and
    // any left over would show.
    for (uint32_t i = 0; i < stIPC_TCPTHRPT_result::kSize; ++i)
        r.wire[i] = static_cast<uint8_t>(i + 1);
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_iptcpthrptresult_v1(doc.root(), &r));
    mxml_node_t* e = doc.find("tcpthrptresult");
    ASSERT_NE(nullptr, e);
    // The element is written as a bare marker; none of the report's values reach the document.
    EXPECT_EQ(0, mxmlElementGetAttrCount(e));
    // Reads into the same block, which still holds the pattern. Finding the element is enough to
    // clear it, so the zeros come from the load and not from a fresh block.
    ASSERT_EQ(0, mxml_load_iptcpthrptresult_v1(doc.root(), &r));
    EXPECT_EQ(bytes(stIPC_TCPTHRPT_result{}), bytes(r));
}

// Adds nothing to the shared fixture; the name of its own groups these tests, and reportInto comes
// from the base.
class TcpRecord : public iptest::CRecordsFixture {};

TEST_F(TcpRecord, TheReportHoldsTheFourHeadingsAndNoTable)
{
    for (int port : {kManPort, 1}) {
        SCOPED_TRACE(port);
        // The management port has a derived record class; port 1 stands for the ordinary ports,
        // which use the base class directly.
        std::unique_ptr<CKestaResult_TcpThrpt> r(port == kManPort ? new CKestaResult_TcpThrpt_EthComm(port)
                                                                  : new CKestaResult_TcpThrpt(port));
        r->forceOBJValid(1);
        EXPECT_EQ(12107, r->getStoreType());
        EXPECT_EQ(nullptr, r->getStoreBuffPtr()) << "no block";
        // The kind of network statistics object follows the port: the EthComm one is expected on
        // the management port and must not appear on port 1.
        EXPECT_EQ(port == kManPort, dynamic_cast<CKestaResult_NetStat_EthComm*>(r->getNetStatOBJ(1)) != nullptr);
        char title[512] = "";
        EXPECT_EQ(0, r->getDocIndexTitle(title));
        EXPECT_STREQ("TCP Throughput Test Result Content Index", title);
        // The four sections go into one stream in report order, so the comparison fails on a
        // changed order or on any output between the headings. Both index lines link to the ids
        // that the body headings carry.
        std::string sections = iptest::captured([&](FILE* f) {
            r->onDumpImpl_index_meassetup(f, "");
            r->onDumpImpl_index_measresult(f, "");
            r->onDumpImpl_body_meassetup(f, "");
            r->onDumpImpl_body_measresult(f, "");
        });
        EXPECT_EQ("<br> <font size=\"4\"> <a href=\"#meassetup\">TCP Throughput Test Setup Content Index</a> </font> "
                  "</br>\n"
                  "<br> <font size=\"4\"> <a href=\"#measresult\">TCP Throughput Test Result Content Index</a> "
                  "</font> </br>\n"
                  "<br> <font size=\"4\"> <a id=\"meassetup\">TCP Throughput Test Setup</a> </font> </br>\n"
                  "<br> <font size=\"4\"> <a id=\"measresult\">TCP Throughput Test Result</a> </font> </br>\n",
                  sections);
        const std::string html = reportInto(*r, "tcp.html");
        EXPECT_NE(std::string::npos, html.find("<title>TCP Throughput Test Result</title>"));
        const size_t setupHead = html.find("<a id=\"meassetup\">");
        ASSERT_NE(std::string::npos, setupHead);
        // The search starts at the setup heading, since the parts of the report before it may hold
        // tables of their own.
        EXPECT_EQ(std::string::npos, html.find("<table", setupHead)) << "no table after the headings";
    }
}

TEST_F(TcpRecord, ASetupCopiedInGoesThroughTheDocumentAndTheResultStaysZero)
{
    CKestaResult_TcpThrpt r(1);
    stIPC_TCPTHRPT_setup s;
    kestainit_iptools_tcpthrptset(&s);
    s.set_use_client(1);
    // The setup is handed over as its raw wire bytes. A null pointer is accepted with 0 as well
    // and leaves the stored setup unchanged, as the comparison after both calls shows.
    EXPECT_EQ(0, r.setResult_meassetup(s.wire));
    EXPECT_EQ(0, r.setResult_meassetup(nullptr));
    EXPECT_EQ(bytes(s), bytes(*r.getPtr_Setup()));
    // A value set in the source must not reach the document, and the running flag set in the
    // target below must not survive the load. Together they show that the result ends up zero
    // whatever either side held.
    r.getPtr_Result()->set_has_result(1);
    CXmlDoc doc;
    // Setup and result are separate elements under one root, so both can be saved before either is
    // loaded.
    EXPECT_EQ(0, r.onSaveImpl_meassetup(doc.root(), "x"));
    EXPECT_EQ(0, r.onSaveImpl_measresult(doc.root(), "x"));
    CKestaResult_TcpThrpt back(1);
    back.getPtr_Result()->set_flag_running(1);
    EXPECT_EQ(0, back.onLoadImpl_meassetup(doc.root(), "x", "1.0"));
    EXPECT_EQ(0, back.onLoadImpl_measresult(doc.root(), "x", "1.0"));
    EXPECT_EQ(bytes(s), bytes(*back.getPtr_Setup()));
    EXPECT_EQ(bytes(stIPC_TCPTHRPT_result{}), bytes(*back.getPtr_Result()));
}

}  // namespace

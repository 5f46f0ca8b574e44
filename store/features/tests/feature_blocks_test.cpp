// The feature records as their commands and reports carry them: each the size
// of its payload with every field at the offset the payload gives, the
// fields covering the record without overlap, numbers little-endian in
// place, texts kept inside their fields and array elements at their pitch.
#include "store/features/FeatureBlocks.h"
#include "store/features/tests/support/FeatureTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct SAt {
    const char* field;
    uint32_t offset;
    uint32_t width;
};

struct SRecord {
    const char* name;
    uint32_t size;
    uint32_t declared;
    const record_field* fields;
    size_t count;
    std::vector<SAt> given;
};

template <class Record>
SRecord record(const char* name, uint32_t size, std::vector<SAt> given)
{
    return {
        name, size, static_cast<uint32_t>(sizeof(Record)), Record::fields(), Record::fieldCount(), std::move(given)};
}

// Sizes and the offsets the payloads give (the VoIP setups give widths in
// order; their offsets follow from those).
const std::vector<SRecord>& records()
{
    static const std::vector<SRecord> all = {
        record<stIPC_VOIP_Setup>("stIPC_VOIP_Setup", 60,
                                 {{"serveraddr", 0, 40},
                                  {"codec", 40, 4},
                                  {"durationstyle", 44, 4},
                                  {"duration", 48, 4},
                                  {"jitter", 52, 4},
                                  {"port", 56, 4}}),
        record<stIPC_VOIP_PhoneSetup>("stIPC_VOIP_PhoneSetup", 860,
                                      {{"portocol", 0, 4},
                                       {"stunswitch", 32, 4},
                                       {"regvalue", 36, 64},
                                       {"password", 292, 64},
                                       {"loginid", 356, 64},
                                       {"codec", 420, 4},
                                       {"jitterbuffer", 460, 4},
                                       {"stunserver", 464, 64},
                                       {"peeraddr", 528, 64},
                                       {"h323_id", 592, 50},
                                       {"h323_usernumber", 742, 50},
                                       {"h323_gkip", 792, 40},
                                       {"h323_gkport", 832, 6},
                                       {"reserved", 838, 16},
                                       {"h323_gkdiscovery", 856, 4}}),
        record<stIPC_VOIP_Result>(
            "stIPC_VOIP_Result", 1452,
            {{"head", 0, 56},           {"moslq_up", 56, 16},      {"moslq_dn", 72, 16},    {"moscq_up", 88, 16},
             {"moscq_dn", 104, 16},     {"rlq_up", 120, 16},       {"rlq_dn", 136, 16},     {"rcq_up", 152, 16},
             {"rcq_dn", 168, 16},       {"burst_up", 184, 16},     {"burst_dn", 200, 16},   {"gap_up", 216, 16},
             {"gap_dn", 232, 16},       {"moslq", 248, 16},        {"moscq", 264, 16},      {"rlq", 280, 16},
             {"rcq", 296, 16},          {"burst", 312, 16},        {"gap", 328, 16},        {"data_rel", 344, 16},
             {"data_thr", 360, 16},     {"pck_los", 376, 16},      {"pck_dis", 392, 16},    {"burst_los", 408, 16},
             {"burst_len", 424, 16},    {"gap_los", 440, 16},      {"gap_len", 456, 16},    {"pck_rec", 472, 16},
             {"pck_loscount", 488, 16}, {"pck_discount", 504, 16}, {"oos_pck", 520, 16},    {"dup_pck", 536, 16},
             {"ppdc_jit", 552, 16},     {"madv_jit", 568, 16},     {"avg_pdv", 584, 16},    {"max_pdv", 600, 16},
             {"data_thr_up", 616, 16},  {"data_thr_dn", 632, 16},  {"pck_los_up", 648, 16}, {"pck_rec_up", 840, 16},
             {"max_pdv_up", 1096, 16},  {"max_pdv_dn", 1112, 16},  {"event_num", 1128, 4},  {"events", 1132, 320}}),
        record<stIPC_VOIP_Event>("stIPC_VOIP_Event", 8, {{"time", 0, 4}, {"status", 4, 4}}),
        record<stIPC_VOIP_TraceMsg>("stIPC_VOIP_TraceMsg", 1284,
                                    {{"ring", 0, 4}, {"header", 4, 80}, {"message", 84, 1200}}),
        record<stIPC_VOIP_PhoneResult>("stIPC_VOIP_PhoneResult", 39976,
                                       {{"result", 0, 1452}, {"trace_num", 1452, 4}, {"traces", 1456, 38520}}),
        record<stIPTV_analys_setup>("stIPTV_analys_setup", 372,
                                    {{"connect_type", 0, 4},
                                     {"url_host", 4, 128},
                                     {"url_port", 132, 16},
                                     {"url_dir", 148, 208},
                                     {"control_type", 356, 4},
                                     {"transport_protocol", 360, 4},
                                     {"codec_protocol", 364, 4},
                                     {"mpeg_type", 368, 4}}),
        record<stIPC_IPTV_probe>(
            "stIPC_IPTV_probe", 7684,
            {{"chan_num", 0, 4}, {"chan_hosts", 4, 4096}, {"chan_ports", 4100, 512}, {"chan_kinds", 6404, 512}}),
        record<stIPTV_program>("stIPTV_program", 384,
                               {{"pat_pid", 0, 4},
                                {"program_number", 44, 4},
                                {"pmt_pid", 52, 4},
                                {"video_pid", 96, 4},
                                {"video_pid_num", 120, 4},
                                {"video_desp", 132, 32},
                                {"audio_pid", 164, 4},
                                {"audio_pid_num", 188, 4},
                                {"audio_desp", 200, 32},
                                {"cat_pid", 232, 4},
                                {"nit_pid", 276, 4}}),
        record<stIPC_IPTV_analys>("stIPC_IPTV_analys", 10072,
                                  {{"programs", 0, 9216},
                                   {"program_index", 9224, 4},
                                   {"actual_programs", 9228, 4},
                                   {"other_programs", 9232, 4},
                                   {"transport_errors", 9236, 4},
                                   {"total_packets", 9240, 4},
                                   {"total_pids", 9244, 4},
                                   {"total_bandwidth", 9248, 4},
                                   {"pat_packets", 9252, 4},
                                   {"pmt_packets", 9256, 4},
                                   {"video_packets", 9260, 4},
                                   {"video_bandwidth", 9444, 4},
                                   {"absmosv_min", 9452, 4},
                                   {"absmosv_avg", 9456, 4},
                                   {"absmosv_max", 9460, 4},
                                   {"absmosv_below", 9468, 4},
                                   {"relmosv_min", 9472, 4},
                                   {"relmosv_below", 9488, 4},
                                   {"mosav_min", 9492, 4},
                                   {"mosav_max", 9500, 4},
                                   {"mosav_below", 9508, 4},
                                   {"vstq", 9512, 4},
                                   {"epsnr", 9516, 4},
                                   {"epsnr_atis", 9520, 4},
                                   {"iframe_bw_avg", 9524, 4},
                                   {"iframe_bw_max", 9528, 4},
                                   {"pframe_bw_avg", 9540, 4},
                                   {"bframe_bw_avg", 9556, 4},
                                   {"siframe_bw_avg", 9572, 4},
                                   {"spframe_bw_max", 9592, 4},
                                   {"video_bw_avg", 9604, 4},
                                   {"video_bw_max", 9608, 4},
                                   {"pat_bandwidth", 9620, 4},
                                   {"pmt_bandwidth", 9624, 4},
                                   {"iframe_recv", 9628, 4},
                                   {"iframe_impaired_share", 9636, 4},
                                   {"pframe_recv", 9640, 4},
                                   {"bframe_recv", 9652, 4},
                                   {"siframe_recv", 9664, 4},
                                   {"spframe_recv", 9676, 4},
                                   {"iframe_pkt_recv", 9688, 4},
                                   {"iframe_pkt_impaired_share", 9700, 4},
                                   {"pframe_pkt_recv", 9704, 4},
                                   {"bframe_pkt_recv", 9724, 4},
                                   {"siframe_pkt_recv", 9744, 4},
                                   {"spframe_pkt_recv", 9760, 4},
                                   {"spframe_pkt_impaired_share", 9772, 4},
                                   {"audio_packets", 9876, 4},
                                   {"audio_bandwidth", 9948, 4},
                                   {"mosa_min", 9956, 4},
                                   {"mosa_avg", 9960, 4},
                                   {"mosa_max", 9964, 4},
                                   {"mosa_below", 9972, 4},
                                   {"audio_bw_avg", 9976, 4},
                                   {"audio_bw_peak", 9980, 4},
                                   {"sync_loss", 10008, 4},
                                   {"sync_byte", 10012, 4},
                                   {"pat_error", 10016, 4},
                                   {"pat_error2", 10020, 4},
                                   {"cc_error", 10024, 4},
                                   {"pid_error", 10036, 4},
                                   {"transport_error", 10040, 4},
                                   {"crc_error", 10044, 4},
                                   {"pcr_discontinuity", 10056, 4},
                                   {"pcr_accuracy", 10060, 4},
                                   {"pts_error", 10064, 4}}),
        // The form a stored analysis is read into, in the attributes' order.
        record<stIPTV_analys_result>("stIPTV_analys_result", 2560,
                                     {{"TestResult", 0, 32}, {"Actual_Programs", 32, 4}, {"PID", 2556, 4}}),
        record<stIPC_bthscan_setting>("stIPC_bthscan_setting", 28,
                                      {{"scan_switch", 0, 4},
                                       {"reserved0", 4, 4},
                                       {"req_time", 8, 4},
                                       {"max_results", 12, 4},
                                       {"lap", 16, 3},
                                       {"reserved1", 19, 1},
                                       {"reserved2", 20, 4},
                                       {"scan_flag", 24, 4}}),
        record<stIPC_bthpair_setting>("stIPC_bthpair_setting", 64,
                                      {{"command", 0, 4},
                                       {"with_key", 4, 4},
                                       {"pair_timeout", 8, 4},
                                       {"pair_bdaddr", 12, 6},
                                       {"padding", 18, 2},
                                       {"pair_authflag", 20, 4},
                                       {"pair_masterflag", 24, 4},
                                       {"reserved0", 28, 4},
                                       {"pair_linkkey", 32, 16},
                                       {"reserved1", 48, 16}}),
        record<qo_uuid_t>("qo_uuid_t", 20, {{"type", 0, 1}, {"padding", 1, 3}, {"value", 4, 16}}),
        record<qo_sdpsrv_record>("qo_sdpsrv_record", 164,
                                 {{"srv_name", 0, 64},
                                  {"uuid_num", 64, 4},
                                  {"with_l2cap", 68, 4},
                                  {"with_rfcomm", 72, 4},
                                  {"with_obex", 76, 4},
                                  {"uuids", 80, 80},
                                  {"rfcomm_chan", 160, 4}}),
        record<stIPC_WIFISCAN_setup>("stIPC_WIFISCAN_setup", 40,
                                     {{"scan_switch", 0, 4}, {"essid", 4, 32}, {"timeout", 36, 4}}),
        record<stIPC_WIFICONN_setup>("stIPC_WIFICONN_setup", 192,
                                     {{"connect", 0, 4},
                                      {"bssid", 4, 6},
                                      {"padding", 10, 2},
                                      {"essid", 12, 32},
                                      {"mode", 44, 8},
                                      {"with_enc", 52, 4},
                                      {"enctype", 56, 8},
                                      {"enckey", 64, 128}}),
        record<stIPC_WIFICONN_result>("stIPC_WIFICONN_result", 132,
                                      {{"valid", 0, 4},
                                       {"connecting", 4, 4},
                                       {"reserved0", 8, 4},
                                       {"connected", 12, 4},
                                       {"ended", 16, 4},
                                       {"state", 20, 4},
                                       {"bssid", 24, 6},
                                       {"padding", 30, 2},
                                       {"essid", 32, 32},
                                       {"mode", 64, 8},
                                       {"frequency", 72, 32},
                                       {"channel", 104, 4},
                                       {"reserved1", 108, 4},
                                       {"enctype", 112, 8},
                                       {"cur_quality", 120, 4},
                                       {"cur_signal", 124, 4},
                                       {"cur_noise", 128, 4}}),
        record<stIPC_WIFISCAN_result>("stIPC_WIFISCAN_result", 220,
                                      {{"flag_valid", 0, 4},
                                       {"reserved0", 4, 4},
                                       {"flag_pass", 8, 4},
                                       {"flag_abort", 12, 4},
                                       {"flag_fail", 16, 4},
                                       {"ap_number", 20, 4},
                                       {"record_num", 24, 4},
                                       {"record", 28, 192}}),
        record<stIPC_WIFISCAN_aprec>("stIPC_WIFISCAN_aprec", 192,
                                     {{"bssid", 0, 6},
                                      {"padding", 6, 2},
                                      {"essid", 8, 32},
                                      {"mode", 40, 40},
                                      {"channel", 80, 4},
                                      {"with_enc", 84, 4},
                                      {"enctype", 88, 8},
                                      {"str_quality", 96, 32},
                                      {"str_signal", 128, 32},
                                      {"str_noise", 160, 32}}),
        record<stIPC_pcap_setup>("stIPC_pcap_setup", 140,
                                 {{"command", 0, 4},          {"reserved", 4, 20},     {"mode", 24, 4},
                                  {"bufferSize", 28, 4},      {"frame_count", 32, 4},  {"truncation", 36, 4},
                                  {"filtermode", 40, 4},      {"macs_ource", 44, 6},   {"padding0", 50, 2},
                                  {"mac_destination", 52, 6}, {"padding1", 58, 2},     {"ip_source", 60, 4},
                                  {"ip_destination", 64, 4},  {"ipv6_source", 68, 16}, {"ipv6_destination", 84, 16},
                                  {"protocol", 100, 4},       {"events", 104, 4},      {"macipcombina", 108, 4},
                                  {"ethernet_type", 112, 2},  {"padding2", 114, 2},    {"vlan_tags", 116, 4},
                                  {"vlan_id1", 120, 2},       {"vlan_id2", 122, 2},    {"vlan_id3", 124, 2},
                                  {"padding3", 126, 2},       {"mpls_tags", 128, 4},   {"mpls_id1", 132, 2},
                                  {"mpls_id2", 134, 2},       {"mpls_id3", 136, 2},    {"padding4", 138, 2}}),
        record<stIPC_pcap_result>("stIPC_pcap_result", 268,
                                  {{"state", 0, 4},
                                   {"filename", 4, 128},
                                   {"filesize", 132, 8},
                                   {"first_offset", 140, 4},
                                   {"reserved0", 144, 4},
                                   {"new_packets", 148, 4},
                                   {"reserved1", 152, 8},
                                   {"starttime", 160, 4},
                                   {"endtime", 164, 4},
                                   {"elapse", 168, 4},
                                   {"desp", 172, 64},
                                   {"pktlen", 236, 8},
                                   {"pktsize", 244, 4},
                                   {"pktnum", 248, 4},
                                   {"reserved2", 252, 16}}),
    };
    return all;
}

const record_field* find(const SRecord& r, const char* name)
{
    for (size_t i = 0; i < r.count; ++i)
        if (std::strcmp(r.fields[i].name, name) == 0)
            return &r.fields[i];
    return nullptr;
}

TEST(FeatureBlocks, EachRecordIsItsPayloadsSizeWithEveryGivenFieldInItsPlace)
{
    for (const SRecord& r : records()) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.size, r.declared);
        for (const SAt& at : r.given) {
            SCOPED_TRACE(at.field);
            const record_field* f = find(r, at.field);
            ASSERT_NE(nullptr, f);
            EXPECT_EQ(at.offset, f->offset);
            EXPECT_EQ(at.width, f->width);
        }
    }
}

TEST(FeatureBlocks, TheVoipDirectionalPacketValuesStandAtTheirPitch)
{
    // Value k up at 616 + 32 k and down at 632 + 32 k, in the report's order.
    const char* values[] = {"data_thr", "pck_los",  "pck_dis",      "burst_los",    "burst_len", "gap_los",
                            "gap_len",  "pck_rec",  "pck_loscount", "pck_discount", "oos_pck",   "dup_pck",
                            "ppdc_jit", "madv_jit", "avg_pdv",      "max_pdv"};
    const SRecord& result = records()[2];
    ASSERT_STREQ("stIPC_VOIP_Result", result.name);
    for (uint32_t k = 0; k < std::size(values); ++k) {
        SCOPED_TRACE(values[k]);
        const record_field* up = find(result, (std::string(values[k]) + "_up").c_str());
        const record_field* down = find(result, (std::string(values[k]) + "_dn").c_str());
        ASSERT_NE(nullptr, up);
        ASSERT_NE(nullptr, down);
        EXPECT_EQ(616 + 32 * k, up->offset);
        EXPECT_EQ(632 + 32 * k, down->offset);
        EXPECT_EQ(16u, up->width);
        EXPECT_EQ(16u, down->width);
    }
}

TEST(FeatureBlocks, TheFieldsOfARecordCoverItWholeInOrder)
{
    for (const SRecord& r : records()) {
        SCOPED_TRACE(r.name);
        uint32_t at = 0;
        for (size_t i = 0; i < r.count; ++i) {
            SCOPED_TRACE(r.fields[i].name);
            EXPECT_EQ(at, r.fields[i].offset) << "a gap or an overlap before it";
            EXPECT_EQ(0u, r.fields[i].width % r.fields[i].element);
            at = r.fields[i].offset + r.fields[i].width;
        }
        EXPECT_EQ(r.size, at);
    }
}

TEST(FeatureBlocks, ArraysHoldTheirElementsAtTheirPitch)
{
    stIPC_VOIP_PhoneResult phone;
    const uint8_t* base = phone.data();
    const struct {
        const char* what;
        const void* at;
        ptrdiff_t expected;
    } cases[] = {
        {"trace 0", phone.traces(0), 1456},
        {"trace 1", phone.traces(1), 1456 + 1284},
        {"trace 29", phone.traces(29), 1456 + 1284 * 29},
        {"trace 29 header", phone.traces(29)->data() + stIPC_VOIP_TraceMsg::header_offset, 1456 + 1284 * 29 + 4},
        {"trace 29 message", phone.traces(29)->data() + stIPC_VOIP_TraceMsg::message_offset, 1456 + 1284 * 29 + 84},
        {"event 39 of the result", phone.result(0)->events(39), 1132 + 8 * 39},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, static_cast<const uint8_t*>(c.at) - base);
    }
    EXPECT_EQ(30, phone.traces_count);
    EXPECT_EQ(40, stIPC_VOIP_Result::events_count);
    EXPECT_EQ(nullptr, phone.traces(30));
    EXPECT_EQ(nullptr, phone.traces(-1));
    EXPECT_EQ(nullptr, phone.result(1));

    stIPC_IPTV_analys analys;
    EXPECT_EQ(24, analys.programs_count);
    EXPECT_EQ(2 * 384 + 44, analys.programs(2)->data() + stIPTV_program::program_number_offset - analys.data());
    EXPECT_EQ(nullptr, analys.programs(24));
    qo_sdpsrv_record service;
    EXPECT_EQ(80 + 3 * 20, service.uuids(3)->data() - service.data());
    EXPECT_EQ(nullptr, service.uuids(4));
    stIPC_WIFISCAN_result scan;
    EXPECT_EQ(28, scan.record(0)->data() - scan.data());
}

TEST(FeatureBlocks, NumbersAreLittleEndianInPlaceAndTextsStayInTheirFields)
{
    stIPC_pcap_result r = featuretest::patterned<stIPC_pcap_result>(3);
    r.set_pktlen(-2);
    r.set_filesize(0x0102030405060708);
    r.set_pktnum(0x11223344);
    const uint8_t pktlen[8] = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const uint8_t filesize[8] = {8, 7, 6, 5, 4, 3, 2, 1};
    const uint8_t pktnum[4] = {0x44, 0x33, 0x22, 0x11};
    EXPECT_EQ(0, std::memcmp(r.data() + 236, pktlen, 8));
    EXPECT_EQ(0, std::memcmp(r.data() + 132, filesize, 8));
    EXPECT_EQ(0, std::memcmp(r.data() + 248, pktnum, 4));
    EXPECT_EQ(-2, r.pktlen());
    EXPECT_EQ(0x0102030405060708, r.filesize());

    stIPC_pcap_setup s;
    s.set_ethernet_type(0x88A8);
    s.set_vlan_id2(4094);
    EXPECT_EQ(0xA8, s.data()[112]);
    EXPECT_EQ(0x88, s.data()[113]);
    EXPECT_EQ(4094, s.vlan_id2());
    EXPECT_TRUE(featuretest::isZero(s.data() + 114, 8)) << "the padding and the first id stay";

    qo_uuid_t uuid;
    uuid.set_type(0x1C);
    EXPECT_EQ(0x1C, uuid.data()[0]);
    EXPECT_TRUE(featuretest::isZero(uuid.data() + 1, 19));

    // A text of the field's width is cut before the next field, whose bytes
    // stay; one read of a full field without a zero stops at its end.
    stIPC_VOIP_Setup setup = featuretest::patterned<stIPC_VOIP_Setup>(9);
    const std::string longAddress(60, 'a');
    setup.set_serveraddr(longAddress.c_str());
    EXPECT_EQ(std::string(39, 'a'), setup.serveraddr());
    EXPECT_EQ(0, setup.data()[39]);
    stIPC_VOIP_Setup untouched = featuretest::patterned<stIPC_VOIP_Setup>(9);
    EXPECT_EQ(0, std::memcmp(untouched.data() + 40, setup.data() + 40, 20));
    std::memset(untouched.data(), 'b', 40);
    EXPECT_EQ(std::string(40, 'b'), untouched.serveraddr());
}

}  // namespace

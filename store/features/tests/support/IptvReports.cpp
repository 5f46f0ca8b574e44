/*
 * Builds two IPTV report records with fixed contents for tests to compare against. Each starts as
 * a full byte pattern, and the known fields are then written over it, so bytes that no field sets
 * stay nonzero and a copy that misses them shows.
 */
#include "store/features/tests/support/IptvReports.h"

#include "store/features/tests/support/FeatureTestSupport.h"

#include <string>

namespace featuretest {

stIPC_IPTV_probe iptvProbeReport(int count)
{
    stIPC_IPTV_probe p = patterned<stIPC_IPTV_probe>(40);
    p.set_chan_num(count);
    for (int i = 0; i < 128; ++i) {
        const std::string host = i < count ? "239.1.1." + std::to_string(i + 1) : "";
        record_put_text(p.chan_hosts() + 32 * i, 32, host.c_str());
        record_put_le(p.chan_ports() + 4 * i, 4, i < count ? 5000 + i + 1 : 0);
        record_put_le(p.chan_kinds() + 4 * i, 4, i < count && i % 2 == 0 ? 1 : 0);
    }
    return p;
}

stIPC_IPTV_analys iptvAnalysReport(uint32_t index)
{
    stIPC_IPTV_analys a = patterned<stIPC_IPTV_analys>(41);
    // Values differ from program to program: for i = 2 the number is 103, the video PID 288 and
    // the audio PID 289. The step of 16 keeps the PIDs of neighbouring programs apart.
    for (int i = 0; i < stIPC_IPTV_analys::programs_count; ++i) {
        stIPTV_program* p = a.programs(i);
        p->set_pat_pid(0);
        p->set_program_number(101 + i);
        p->set_pmt_pid(4096 + i);
        p->set_video_pid(256 + 16 * i);
        p->set_video_pid_num(1 + i % 2);
        p->set_video_desp(("MPEG-2 Video " + std::to_string(i)).c_str());
        p->set_audio_pid(257 + 16 * i);
        p->set_audio_pid_num(1 + i % 3);
        p->set_audio_desp(("MPEG-1 Layer II " + std::to_string(i)).c_str());
        p->set_cat_pid(1);
        p->set_nit_pid(16);
    }
    a.set_program_index(index);
    a.set_actual_programs(3);
    a.set_other_programs(1);
    a.set_transport_errors(2);
    a.set_total_packets(125000);
    a.set_total_pids(6);
    a.set_total_bandwidth(4194304);
    a.set_pat_packets(500);
    a.set_pmt_packets(510);
    a.set_video_packets(110000);
    a.set_video_bandwidth(3145728);
    a.set_absmosv_min(1024);
    a.set_absmosv_avg(1088);
    a.set_absmosv_max(1152);
    a.set_absmosv_below(2147483648u);
    a.set_relmosv_min(896);
    a.set_relmosv_avg(960);
    a.set_relmosv_max(1024);
    a.set_relmosv_below(1073741824u);
    a.set_mosav_min(768);
    a.set_mosav_avg(832);
    a.set_mosav_max(896);
    a.set_mosav_below(429496730u);
    a.set_vstq(20480);
    a.set_epsnr(9216);
    a.set_epsnr_atis(9344);
    a.set_iframe_bw_avg(1048576);
    a.set_iframe_bw_max(2097152);
    a.set_pframe_bw_avg(524288);
    a.set_pframe_bw_max(786432);
    a.set_bframe_bw_avg(262144);
    a.set_bframe_bw_max(393216);
    a.set_siframe_bw_avg(0);
    a.set_siframe_bw_max(0);
    a.set_spframe_bw_avg(1000);
    a.set_spframe_bw_max(1023);
    a.set_video_bw_avg(3145728);
    a.set_video_bw_max(3670016);
    a.set_pat_bandwidth(1023);
    a.set_pmt_bandwidth(1024);
    // The third column is the second divided by the first, as a fraction of 2^32: 2 / 250 = 0.008
    // gives 34359738, and 12 / 12 gives the largest 32-bit value. Rows of zeros cover a frame type
    // that never occurred.
    const uint32_t frames[5][3] = {
        {250, 2, 34359738u}, {1000, 5, 21474836u}, {2000, 0, 0}, {0, 0, 0}, {12, 12, 4294967295u}};
    const uint32_t packets[5][4] = {{25000, 3, 1, 515396076u},
                                    {50000, 10, 2, 85899346u},
                                    {35000, 0, 0, 0},
                                    {0, 0, 0, 0},
                                    {100, 50, 50, 2147483648u}};
    for (int t = 0; t < 5; ++t) {
        // These groups are written by byte offset, so the offsets must follow the record's layout.
        // Packet groups lie 16 or 20 bytes apart, which is why they are listed and not computed
        // from a stride.
        static const uint32_t frameAt[5] = {9628, 9640, 9652, 9664, 9676};
        static const uint32_t packetAt[5] = {9688, 9704, 9724, 9744, 9760};
        for (int k = 0; k < 3; ++k)
            record_put_le(a.data() + frameAt[t] + 4 * k, 4, frames[t][k]);
        for (int k = 0; k < 4; ++k)
            record_put_le(a.data() + packetAt[t] + 4 * k, 4, packets[t][k]);
    }
    a.set_audio_packets(8000);
    a.set_audio_bandwidth(196608);
    a.set_mosa_min(1024);
    a.set_mosa_avg(1056);
    a.set_mosa_max(1088);
    a.set_mosa_below(2147483648u);
    a.set_audio_bw_avg(196608);
    a.set_audio_bw_peak(262144);
    // Each counter gets its own value, 0 to 10, so two swapped fields cannot go unnoticed.
    a.set_sync_loss(0);
    a.set_sync_byte(1);
    a.set_pat_error(2);
    a.set_pat_error2(3);
    a.set_cc_error(4);
    a.set_pid_error(5);
    a.set_transport_error(6);
    a.set_crc_error(7);
    a.set_pcr_discontinuity(8);
    a.set_pcr_accuracy(9);
    a.set_pts_error(10);
    return a;
}

}  // namespace featuretest

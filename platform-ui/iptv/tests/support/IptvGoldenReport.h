// The analyser report the Analysis tab's tests show: stream data whose
// every cell value is known.
#pragma once

#include "store/features/KestaIptvRecords.h"
#include "store/records/RecordRows.h"

#include <cstdint>

namespace iptvtest {

inline void fillGolden(stIPC_IPTV_analys* r)
{
    *r = stIPC_IPTV_analys();
    stIPTV_program* p = r->programs(0);
    p->set_pat_pid(0);
    p->set_program_number(7);
    p->set_pmt_pid(4096);
    p->set_video_pid(256);
    p->set_video_pid_num(1);
    p->set_audio_pid(257);
    p->set_audio_pid_num(2);
    r->set_actual_programs(3);
    r->set_other_programs(1);
    r->set_total_packets(90000);
    r->set_total_pids(5);
    r->set_total_bandwidth(1048576);
    r->set_pat_packets(40);
    r->set_pmt_packets(41);
    r->set_video_packets(80000);
    r->set_video_bandwidth(5000000);
    r->set_pat_bandwidth(512);
    r->set_pmt_bandwidth(1024);
    r->set_audio_packets(9000);
    r->set_audio_bandwidth(2048);
    r->set_mosa_min(1024);
    r->set_mosa_avg(1100);
    r->set_mosa_max(1280);
    r->set_mosa_below(2147483648u);
    r->set_audio_bw_avg(1023);
    r->set_audio_bw_peak(1048576);
    for (int k = 0; k < 15; ++k)
        record_put_le(r->data() + 10008 + 4 * k, 4, static_cast<uint32_t>(k == 3 ? -1 : 10 * (k + 1)));
}

}  // namespace iptvtest

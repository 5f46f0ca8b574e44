// The analyser report the Analysis tab's tests show: stream data whose
// every cell value is known.
#pragma once

#include "store/features/KestaIptvRecords.h"
#include "store/records/RecordRows.h"

#include <cstdint>

namespace iptvtest {

// What the PID map and the Video view read: three programs, an HD
// picture, and video figures with the edge values of each number form.
inline void fillDetails(stIPC_IPTV_analys* r)
{
    // Program 0 gets here only the fields that fillGolden leaves unset, so its PIDs and program
    // number come from there. Programs 1 and 2 get just a number, and program 1 a PAT PID as well;
    // the rest of them stays as the record had it.
    stIPTV_program* p = r->programs(0);
    p->set_cat_pid(1);
    p->set_nit_pid(16);
    p->set_video_desp("MPEG-2 Video");
    p->set_audio_desp("MPEG-1 Audio Layer II");
    r->programs(1)->set_program_number(8);
    r->programs(1)->set_pat_pid(33);
    r->programs(2)->set_program_number(9);
    r->set_picture_width(1920);
    r->set_picture_height(1080);
    // Pairs of byte offset in the record and 32-bit value. Several sit on an edge: 1023 and 1024,
    // or 1048575 and 1048576, lie on both sides of a unit step; 0x80000000 is the first value past
    // the signed range; 0xFFFFFFFB reads as -5 when taken as signed.
    const uint32_t words[][2] = {
        {9452, 1024},
        {9456, 1100},
        {9460, 1280},
        {9468, 0x80000000u},
        {9472, 768},
        {9476, 900},
        {9480, 1000},
        {9488, 0x40000000u},
        {9492, 512},
        {9496, 600},
        {9500, 700},
        {9508, 0},
        {9512, 1024},
        {9516, 8192},
        {9520, 8320},
        {9604, 3800000},
        {9608, 4194304},
        {9524, 1023},
        {9528, 1024},
        {9540, 1048575},
        {9544, 1048576},
        {9556, 0xFFFFFFFBu},
        {9560, 0x80000000u},
        {9572, 2048},
        {9576, 4096},
        {9588, 0},
        {9592, 512},
        {9628, 100},
        {9632, 2},
        {9636, 0xC0000000u},
        {9640, 200},
        {9644, 0x80000000u},
        {9648, 0x80000000u},
        {9652, 300},
        {9656, 3},
        {9660, 0x40000000u},
        {9676, 5},
        {9680, 0xFFFFFFFFu},
        {9688, 1000},
        {9692, 10},
        {9696, 5},
        {9700, 0x40000000u},
        {9704, 2000},
        {9708, 20},
        {9712, 6},
        {9716, 0xC0000000u},
        {9724, 3000},
        {9728, 30},
        {9732, 7},
        {9736, 0},
        {9744, 4000},
        {9748, 0x80000001u},
        {9752, 8},
        {9756, 0x80000000u},
        {9760, 5000},
        {9764, 50},
        {9768, 9},
        {9772, 0x20000000u},
        // Between the packet blocks; never shown.
        {9720, 77},
        {9740, 78},
    };
    // Written by raw offset, with no setter in between, so a change of the record's layout means
    // changing the offsets by hand. Where an offset falls on a field set earlier, the table's
    // value wins.
    for (const auto& w : words)
        record_put_le(r->data() + w[0], 4, w[1]);
}

// Starts from a fresh record, so nothing of an earlier fill survives and two calls give the same
// bytes.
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
    // Three matches the programs given a number: 0 here, 1 and 2 in fillDetails.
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
    // This is 2 to the power of 31, one more than a signed 32-bit field can hold, so a reader that
    // takes it as signed shows a negative number.
    r->set_mosa_below(2147483648u);
    r->set_audio_bw_avg(1023);
    r->set_audio_bw_peak(1048576);
    // Fifteen words in a row, at offsets 10008 to 10064, holding 10, 20, 30, -1, 50 and so on up
    // to 150. The odd one, k = 3 at offset 10020, is stored as 0xFFFFFFFF.
    for (int k = 0; k < 15; ++k)
        record_put_le(r->data() + 10008 + 4 * k, 4, static_cast<uint32_t>(k == 3 ? -1 : 10 * (k + 1)));
    fillDetails(r);
}

}  // namespace iptvtest

/*
 * Fills the WiFi records with one consistent access point, "Lab-AP", so that setup, connection
 * status and scan can be used together. The setup and the status share kBssid, and wifiScanAp(0)
 * gives the same address, name and encryption with the same signal as text. The ping report stands
 * apart from them.
 */
#include "store/features/tests/support/WifiReports.h"

#include <cstdio>

namespace featuretest {

namespace {

const uint8_t kBssid[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

}  // namespace

stIPC_WIFICONN_setup wifiConnSetup()
{
    stIPC_WIFICONN_setup s;
    s.set_bssid(kBssid);
    s.set_essid("Lab-AP");
    s.set_mode("Managed");
    s.set_with_enc(1);
    s.set_enctype("WPA2");
    s.set_enckey(kWifiKey);
    return s;
}

stIPC_WIFICONN_result wifiConnStatus()
{
    stIPC_WIFICONN_result r;
    r.set_valid(1);
    r.set_connecting(1);
    r.set_connected(1);
    r.set_state(3);
    r.set_bssid(kBssid);
    r.set_essid("Lab-AP");
    r.set_mode("Managed");
    r.set_frequency("2.437 GHz");
    r.set_channel(6);
    r.set_enctype("WPA2");
    r.set_cur_quality(70);
    r.set_cur_signal(-45);
    r.set_cur_noise(-95);
    return r;
}

// The index varies each access point: i = 1 gives an address ending in 5F, "Lab-AP-1", channel 6,
// no encryption, "60/70" and "-55 dBm". Even indexes are encrypted with WPA2.
stIPC_WIFISCAN_aprec wifiScanAp(int i)
{
    stIPC_WIFISCAN_aprec ap;
    uint8_t bssid[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, static_cast<uint8_t>(0x5E + i)};
    ap.set_bssid(bssid);
    char text[32];
    std::snprintf(text, sizeof text, i == 0 ? "Lab-AP" : "Lab-AP-%d", i);
    ap.set_essid(text);
    ap.set_mode("Master");
    ap.set_channel(1 + 5 * i);
    ap.set_with_enc(i % 2 == 0);
    ap.set_enctype(i % 2 == 0 ? "WPA2" : "Off");
    std::snprintf(text, sizeof text, "%d/70", 70 - 10 * i);
    ap.set_str_quality(text);
    std::snprintf(text, sizeof text, "%d dBm", -45 - 10 * i);
    ap.set_str_signal(text);
    ap.set_str_noise("-95 dBm");
    return ap;
}

stIPC_WIFISCAN_result wifiScanHeader(int count)
{
    stIPC_WIFISCAN_result h;
    h.set_flag_valid(1);
    h.set_flag_pass(1);
    h.set_ap_number(count);
    h.set_record_num(count);
    // The header carries one record, the last access point of the scan: for count 3 it is
    // wifiScanAp(2). A count of 0 leaves it as constructed.
    if (count > 0)
        *h.record(0) = wifiScanAp(count - 1);
    return h;
}

stIPC_PING_result wifiPingReport()
{
    stIPC_PING_result r;
    r.set_state(6);
    const uint8_t dst[4] = {192, 0, 2, 1};
    r.set_dst_addr(dst);
    r.set_pkt_sent(4);
    r.set_pkt_recv(3);
    r.set_pkt_miss(1);
    r.set_rtp_cur(2100);
    r.set_rtp_avg(2400);
    r.set_rtp_min(1900);
    r.set_rtp_max(3100);
    return r;
}

}  // namespace featuretest

#include "store/iptools/tests/support/IpKindSamples.h"

#include "store/iptools/IpTraceHops.h"

#include <cstdlib>
#include <ctime>

namespace iptest {

namespace ping {

stIPC_PING_setup customSetup()
{
    stIPC_PING_setup s;
    s.set_switchon(0);
    s.set_host("lab-gw.example.net");
    s.set_continuous(1);
    s.set_number(250);
    s.set_speed(5);
    s.set_length(1472);
    s.set_timeout(2500);
    return s;
}

stIPC_PING_result measured()
{
    stIPC_PING_result r;
    r.set_state(6);
    setV4(r.dst_addr(), "93.184.216.34");
    r.set_pkt_sent(10);
    r.set_pkt_recv(9);
    r.set_pkt_dup(1);
    r.set_pkt_unreach(2);
    r.set_pkt_miss(1);
    r.set_rtp_cur(1250);
    r.set_rtp_avg(1000);
    r.set_rtp_min(999);
    r.set_rtp_max(12345);
    return r;
}

}  // namespace ping

namespace trace {

void setHop(stIPC_TRACERT_result* r, int i, int ms, const char* address, bool inet6)
{
    stIPC_TRACERT_hop h;
    h.set_hop_resp(ms);
    if (address)
        (inet6 ? setV6 : setV4)(h.hop_addr(), address);
    kesta_trace_sethop(r, i, h);
}

stIPC_TRACERT_result example()
{
    stIPC_TRACERT_result r;
    r.set_state(6);
    setV4(r.dst_addr4(), "192.0.2.80");
    r.set_hop_num(2);
    setHop(&r, 0, 3, "192.0.2.254");
    setHop(&r, 1, 0, nullptr);
    return r;
}

}  // namespace trace

namespace arp {

stIPC_ARPWIZ_record answered(const char* address, int us)
{
    stIPC_ARPWIZ_record r;
    setV4(r.dst_addr4(), address);
    r.set_host_resp(us);
    const uint8_t mac[6] = {0x00, 0x1b, 0x21, 0xa0, 0x0f, 0xee};
    if (us)
        r.set_mac_addr(mac);
    return r;
}

}  // namespace arp

namespace ftp {

namespace {

template <class Block>
void common(Block* s)
{
    s->set_switchon(0);
    s->set_ipv6(1);
    s->set_withpasv(1);
    s->set_withactive(1);
    s->set_flag_flttcp113(1);
    s->set_srvhost("ftp.lab.example.net");
    s->set_username("lab");
    s->set_password(kSecret);
}

}  // namespace

stIPC_FTPGET_setup downloadSetup()
{
    stIPC_FTPGET_setup s;
    common(&s);
    s.set_path("/pub/5MB.bin");
    return s;
}

stIPC_FTPPUT_setup uploadSetup()
{
    stIPC_FTPPUT_setup s;
    common(&s);
    s.set_filepath("up/lab.bin");
    s.set_filesize(1048576);
    return s;
}

}  // namespace ftp

namespace http {

CZone::CZone(const char* zone)
{
    const char* was = std::getenv("TZ");
    m_had = was != nullptr;
    if (was)
        m_was = was;
    ::setenv("TZ", zone, 1);
    ::tzset();
}

CZone::~CZone()
{
    if (m_had)
        ::setenv("TZ", m_was.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

stIPC_HTTPGET_setup getSetup()
{
    stIPC_HTTPGET_setup s;
    s.set_switchon(0);
    s.set_ipv6(1);
    s.set_flag_flttcp113(1);
    s.set_urlpath("http://lab.example.net/big.bin?x=1&y=<2>");
    return s;
}

stIPC_BROWSER_setup browserSetup()
{
    stIPC_BROWSER_setup s;
    s.set_with_javascript(1);
    s.set_with_proxy(1);
    s.set_proxy_addr("proxy.lab.example.net");
    s.set_proxy_port(3128);
    s.set_proxy_user("lab");
    s.set_proxy_pass(kProxySecret);
    s.set_url_home("http://home.example.net/");
    s.set_url_start("http://start.example.net/");
    return s;
}

stIPC_HTTPGET_result measured()
{
    stIPC_HTTPGET_result r;
    r.reserved0()[0] = 0xAA;
    r.set_flag_running(0);
    r.set_flag_abort(0);
    r.set_overall_step(6);
    r.set_time_start(1700000000);
    r.set_time_elapse(5);
    r.set_step_prepare(6);
    r.set_step_connect(6);
    r.set_step_gethead(6);
    r.set_step_download(6);
    r.set_err_connectdown(0);
    r.set_err_connecterr(0);
    setV4(r.dstaddr4(), "192.0.2.80");
    r.set_time_conn(12);
    r.set_time_head(30);
    r.set_time_data(4200);
    r.set_size_head(512);
    r.set_size_data(15728128);
    r.set_speedcur(3900000);
    r.set_speedmin(-1);
    r.set_speedmax(4194304);
    r.set_speedavg(3744914);
    r.set_with_rx_linerate(1);
    r.set_ln_rx_cur(4000000);
    r.set_ln_rx_min(1000);
    r.set_ln_rx_max(4194304);
    r.set_ln_rx_avg(2000000);
    r.set_with_tx_linerate(1);
    r.set_ln_tx_cur(77);
    r.set_ln_tx_min(78);
    r.set_ln_tx_max(79);
    r.set_ln_tx_avg(80);
    return r;
}

stIPC_HTTPGET_result stored(stIPC_HTTPGET_result r)
{
    r.set_reserved0(nullptr);
    r.set_reserved1(nullptr);
    r.set_reserved2(nullptr);
    return r;
}

}  // namespace http

}  // namespace iptest

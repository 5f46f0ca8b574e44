// The records each IP test's tests start from, by kind: a setup as a user
// makes it and a report as the daemon sends it when the test is done.
#pragma once

#include "store/iptools/IpBlocks.h"
#include "store/iptools/tests/support/NetSetupTestSupport.h"

#include <string>

namespace iptest {

namespace ping {

stIPC_PING_setup customSetup();
stIPC_PING_result measured();

}  // namespace ping

namespace trace {

// Hop i answering after ms from the address (none for null).
void setHop(stIPC_TRACERT_result* r, int i, int ms, const char* address, bool inet6 = false);
// Two hops, the second one silent.
stIPC_TRACERT_result example();

}  // namespace trace

namespace arp {

// A record of the address answering after us microseconds (none for 0).
stIPC_ARPWIZ_record answered(const char* address, int us);

}  // namespace arp

namespace ftp {

constexpr char kSecret[] = "Fq3-lab-secret";

stIPC_FTPGET_setup downloadSetup();
stIPC_FTPPUT_setup uploadSetup();

// A finished download: every field its own value, one minimum not
// measured, the receive line rate measured.
template <class Result = stIPC_FTPGET_result>
Result measured()
{
    Result r;
    r.reserved0()[0] = 0xAA;
    r.set_overall_step(6);
    r.set_step_dns(6);
    r.set_step_ctrlconn(6);
    r.set_step_ctrlauth(6);
    r.set_step_ctrlget(6);
    r.set_step_dataconn(6);
    r.set_step_datatran(6);
    setV4(r.dstaddr4(), "192.0.2.21");
    r.set_srv_resp(35);
    r.set_data_size(15728640);
    r.set_data_time(4200);
    r.set_speedcur(3900000);
    r.set_speedmin(-1);
    r.set_speedmax(4194304);
    r.set_speedavg(3744914);
    r.set_with_rx_linerate(1);
    r.set_ln_rx_cur(4000000);
    r.set_ln_rx_min(1000);
    r.set_ln_rx_max(4194304);
    r.set_ln_rx_avg(-1);
    r.set_ln_tx_cur(77);
    return r;
}

// What a result reads back: the reserved bytes and connection flags zero.
template <class Result>
Result stored(Result r)
{
    r.set_reserved0(nullptr);
    r.set_reserved1(nullptr);
    r.set_reserved2(nullptr);
    r.set_reserved3(nullptr);
    r.set_flag_conndown(0);
    r.set_flag_connerror(0);
    return r;
}

}  // namespace ftp

namespace http {

constexpr char kProxySecret[] = "Px7-proxy-secret";

// TZ for one scope, restored after it.
class CZone {
public:
    explicit CZone(const char* zone);
    ~CZone();
    CZone(const CZone&) = delete;
    CZone& operator=(const CZone&) = delete;

private:
    bool m_had = false;
    std::string m_was;
};

stIPC_HTTPGET_setup getSetup();
stIPC_BROWSER_setup browserSetup();
// A finished HTTP get: every stored field its own value.
stIPC_HTTPGET_result measured();
// What a result reads back: the reserved bytes zero.
stIPC_HTTPGET_result stored(stIPC_HTTPGET_result r);

}  // namespace http

}  // namespace iptest

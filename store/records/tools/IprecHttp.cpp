#include "store/records/tools/IprecHttp.h"

#include "store/KestaStoreManager.h"
#include "store/iptools/IpHttpDefaults.h"
#include "store/iptools/KestaProfile_IpHttp.h"
#include "store/iptools/KestaResult_IpHttpGet.h"
#include "store/records/tools/IprecSnapshot.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr char kPage[] = "http://www.example.com/lab/10MB.bin";
// 2024-03-01 09:30:00 UTC, the start of the fixture's run.
constexpr int32_t kStart = 1709285400;

// The daemon's last report of a finished get of a 10 MiB page.
stIPC_HTTPGET_result report()
{
    stIPC_HTTPGET_result r;
    for (auto set : {&stIPC_HTTPGET_result::set_overall_step, &stIPC_HTTPGET_result::set_step_prepare,
                     &stIPC_HTTPGET_result::set_step_connect, &stIPC_HTTPGET_result::set_step_gethead,
                     &stIPC_HTTPGET_result::set_step_download})
        (r.*set)(KESTA_STEP_PASS);
    r.set_time_start(kStart);
    r.set_time_elapse(3);
    inet_pton(AF_INET, "192.0.2.80", r.dstaddr4());
    r.set_time_conn(18);
    r.set_time_head(42);
    r.set_time_data(2560);
    r.set_size_head(384);
    r.set_size_data(10 << 20);
    r.set_speedcur(4100000);
    r.set_speedmin(3900000);
    r.set_speedmax(4194304);
    r.set_speedavg(4096000);
    r.set_with_rx_linerate(1);
    r.set_ln_rx_cur(4200000);
    r.set_ln_rx_min(3950000);
    r.set_ln_rx_max(4300000);
    r.set_ln_rx_avg(4150000);
    return r;
}

template <class Profile>
Profile* fresh(CKestaStoreManager& manager, int port, int type, std::unique_ptr<CStoreOBJ_base>* owner)
{
    owner->reset(manager.allocStoreOBJ(port, type));
    auto* profile = dynamic_cast<Profile*>(owner->get());
    return profile && profile->initDefault() == 0 ? profile : nullptr;
}

}  // namespace

int iprec_http_profile(CKestaStoreManager& manager, int port, const char* name)
{
    std::unique_ptr<CStoreOBJ_base> obj;
    auto* profile = fresh<CKestaProfile_IpHttpGet>(manager, port, 10108, &obj);
    if (!profile)
        return 1;
    profile->getPtr_Setup()->set_urlpath(kPage);
    if (profile->saveStore(name) != 0) {
        std::fprintf(stderr, "records ip: HTTP profile \"%s\" not saved\n", name);
        return 1;
    }
    return 0;
}

int iprec_browser_profile(CKestaStoreManager& manager, int port, const char* name, const std::string& password)
{
    std::unique_ptr<CStoreOBJ_base> obj;
    auto* profile = fresh<CKestaProfile_IpHttpBrowser>(manager, port, 10107, &obj);
    if (!profile)
        return 1;
    stIPC_BROWSER_setup* s = profile->getPtr_Setup();
    s->set_with_javascript(1);
    s->set_with_proxy(1);
    s->set_proxy_addr("proxy.example.com");
    s->set_proxy_port(3128);
    s->set_proxy_user("lab");
    s->set_proxy_pass(password.c_str());
    const int saved = profile->saveStore(name);
    s->set_proxy_pass(nullptr);
    if (saved != 0) {
        std::fprintf(stderr, "records ip: browser profile \"%s\" not saved\n", name);
        return 1;
    }
    return 0;
}

int iprec_http_result(CKestaStoreManager& manager, CKestaProfile_NetSetup* netSetup, const char* name)
{
    const int port = netSetup->getStorePortID();
    std::unique_ptr<CStoreOBJ_base> obj(manager.allocStoreOBJ(port, 12106));
    std::unique_ptr<CStoreOBJ_base> statusObj(manager.allocStoreOBJ(port, 12100));
    auto* result = dynamic_cast<CKestaResult_IpHttpGet*>(obj.get());
    auto* status = dynamic_cast<CKestaResult_NetStat*>(statusObj.get());
    if (!result || !status)
        return 1;
    const stIPC_HTTPGET_result daemon = report();
    std::memcpy(result->getStoreBuffPtr(), daemon.data(), stIPC_HTTPGET_result::kSize);
    stIPC_HTTPGET_setup ran;
    kestainit_httpget_setup(&ran);
    ran.set_urlpath(kPage);
    result->setResult_meassetup(ran.data());
    status->cleanup();
    iprec_connect_ipv4(status);
    status->fillSetup(netSetup);
    if (iprec_take_snapshot(result, netSetup, status) != 0 || result->saveStore(name) != 0) {
        std::fprintf(stderr, "records ip: HTTP result \"%s\" not saved\n", name);
        return 1;
    }
    return 0;
}

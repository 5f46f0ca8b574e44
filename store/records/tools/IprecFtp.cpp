#include "store/records/tools/IprecFtp.h"

#include "store/KestaStoreManager.h"
#include "store/iptools/IpFtpDefaults.h"
#include "store/iptools/KestaProfile_IpFtp.h"
#include "store/iptools/KestaResult_IpFtp.h"
#include "store/records/tools/IprecSnapshot.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr char kServer[] = "ftp.example.com";
constexpr char kUser[] = "lab";

template <class Setup>
void login(Setup* s, const std::string& password)
{
    s->set_srvhost(kServer);
    s->set_username(kUser);
    s->set_password(password.c_str());
}

// The daemon's last report of a finished transfer of 10 MiB: the upload's
// sends at a steadier rate and measures the transmit line rate.
stIPC_FTPGET_result report(bool upload)
{
    stIPC_FTPGET_result r;
    for (auto set : {&stIPC_FTPGET_result::set_overall_step, &stIPC_FTPGET_result::set_step_dns,
                     &stIPC_FTPGET_result::set_step_ctrlconn, &stIPC_FTPGET_result::set_step_ctrlauth,
                     &stIPC_FTPGET_result::set_step_ctrlget, &stIPC_FTPGET_result::set_step_dataconn,
                     &stIPC_FTPGET_result::set_step_datatran})
        (r.*set)(KESTA_STEP_PASS);
    inet_pton(AF_INET, "192.0.2.21", r.dstaddr4());
    r.set_srv_resp(upload ? 41 : 35);
    r.set_data_size(10u << 20);
    r.set_data_time(upload ? 2750 : 2600);
    r.set_speedcur(upload ? 3800000 : 4100000);
    r.set_speedmin(upload ? 3500000 : -1);
    r.set_speedmax(upload ? 3900000 : 4194304);
    r.set_speedavg(upload ? 3813003 : 4032984);
    if (upload) {
        r.set_with_tx_linerate(1);
        r.set_ln_tx_cur(3900000);
        r.set_ln_tx_min(3600000);
        r.set_ln_tx_max(4000000);
        r.set_ln_tx_avg(3910000);
    } else {
        r.set_with_rx_linerate(1);
        r.set_ln_rx_cur(4200000);
        r.set_ln_rx_min(3900000);
        r.set_ln_rx_max(4300000);
        r.set_ln_rx_avg(4150000);
    }
    return r;
}

template <class Result, class Setup>
int saveResult(CKestaStoreManager& manager, CKestaProfile_NetSetup* netSetup, int type, bool upload, const char* name,
               Setup* ran)
{
    const int port = netSetup->getStorePortID();
    std::unique_ptr<CStoreOBJ_base> obj(manager.allocStoreOBJ(port, type));
    std::unique_ptr<CStoreOBJ_base> statusObj(manager.allocStoreOBJ(port, 12100));
    auto* result = dynamic_cast<Result*>(obj.get());
    auto* status = dynamic_cast<CKestaResult_NetStat*>(statusObj.get());
    if (!result || !status)
        return 1;
    const stIPC_FTPGET_result daemon = report(upload);
    std::memcpy(result->getStoreBuffPtr(), daemon.data(), stIPC_FTPGET_result::kSize);
    result->setResult_meassetup(ran->data());
    status->cleanup();
    iprec_connect_ipv4(status);
    status->fillSetup(netSetup);
    if (iprec_take_snapshot(result, netSetup, status) != 0 || result->saveStore(name) != 0) {
        std::fprintf(stderr, "records ip: FTP result \"%s\" not saved\n", name);
        return 1;
    }
    return 0;
}

}  // namespace

int iprec_ftp_profile(CKestaStoreManager& manager, int port, const char* name, const std::string& password)
{
    std::unique_ptr<CStoreOBJ_base> obj(manager.allocStoreOBJ(port, 10105));
    auto* profile = dynamic_cast<CKestaProfile_IpFtpGet*>(obj.get());
    if (!profile || profile->initDefault() != 0)
        return 1;
    stIPC_FTPGET_setup* s = profile->getPtr_Setup();
    login(s, password);
    s->set_path("/pub/lab/10MB.bin");
    const int saved = profile->saveStore(name);
    s->set_password(nullptr);
    if (saved != 0) {
        std::fprintf(stderr, "records ip: FTP profile \"%s\" not saved\n", name);
        return 1;
    }
    return 0;
}

int iprec_ftp_result(CKestaStoreManager& manager, CKestaProfile_NetSetup* setup, bool upload, const char* name,
                     const std::string& password)
{
    if (upload) {
        stIPC_FTPPUT_setup s;
        kestainit_ftpput_setup(&s);
        login(&s, password);
        s.set_filesize(10 << 20);
        const int ret = saveResult<CKestaResult_IpFtpPut>(manager, setup, 12105, true, name, &s);
        s.set_password(nullptr);
        return ret;
    }
    stIPC_FTPGET_setup s;
    kestainit_ftpget_setup(&s);
    login(&s, password);
    s.set_path("/pub/lab/10MB.bin");
    const int ret = saveResult<CKestaResult_IpFtpGet>(manager, setup, 12104, false, name, &s);
    s.set_password(nullptr);
    return ret;
}

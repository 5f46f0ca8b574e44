#include "platform/daemons/KestaDaemons.h"

#include "platform/daemons/DaemonControl.h"
#include "platform/daemons/LoopbackSockets.h"

#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace daemonsim {

CKestaDaemons::CKestaDaemons(SDaemonsOptions options) : options_(std::move(options)) {}

CKestaDaemons::~CKestaDaemons()
{
    Stop();
}

bool CKestaDaemons::Start(std::string* error)
{
    Stop();
    auto fail = [this]() {
        CloseAll();
        segment_.Remove();
        panel_.Remove();
        return false;
    };
    // With the store service the engine address takes TCP too: a free UDP
    // port whose TCP twin is taken is given back and another one tried.
    for (int attempt = 0; attempt < 20; ++attempt) {
        engineFd_ = bindLoopbackUdp(options_.enginePort, &enginePort_, error);
        if (engineFd_ < 0)
            return fail();
        if (StartStore(error) || options_.enginePort != 0)
            break;
        close(engineFd_);
        engineFd_ = -1;
    }
    if (engineFd_ < 0 || (!options_.storeService.empty() && storeFd_ < 0))
        return fail();
    networkFd_ = bindLoopbackUdp(options_.networkPort, &networkPort_, error);
    if (networkFd_ < 0)
        return fail();
    controlFd_ = listenLoopbackTcp(options_.controlPort, &controlPort_, error);
    if (controlFd_ < 0)
        return fail();
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
        *error = std::string("pipe: ") + std::strerror(errno);
        return fail();
    }
    if (options_.panel && !panel_.Create(options_.root, error))
        return fail();
    if (!LoadScenario(error))
        return fail();
    if (!segment_.Create(options_.root, error))
        return fail();
    nextStatus_ = Clock::now() + std::chrono::seconds(1);
    thread_ = std::thread([this] { Loop(); });
    return true;
}

void CKestaDaemons::Stop()
{
    if (thread_.joinable()) {
        const char stop = 1;
        ssize_t n = write(wake_[1], &stop, 1);
        (void)n;
        thread_.join();
    }
    transfers_.StopAll();
    CloseAll();
    ReapStore(true);
    segment_.Remove();
    panel_.Remove();
}

void CKestaDaemons::CloseAll()
{
    for (int* fd : {&engineFd_, &networkFd_, &controlFd_, &storeFd_, &wake_[0], &wake_[1]}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
    for (SControl& c : controls_)
        close(c.fd);
    controls_.clear();
    outgoing_.clear();
}

bool CKestaDaemons::LoadScenario(std::string* error)
{
    if (options_.scenario.empty())
        return true;
    std::ifstream in(options_.scenario);
    if (!in) {
        *error = "cannot read the scenario " + options_.scenario;
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const std::string answer = executeDaemonLine(*this, line, ECommandWhere::Scenario);
        // A scenario line answers one line: "ok ..." or "fail REASON".
        if (answer.compare(0, 5, "fail ") == 0) {
            *error = options_.scenario + ":" + std::to_string(number) + ": " + answer.substr(5, answer.size() - 6);
            return false;
        }
    }
    return true;
}

void CKestaDaemons::Queue(EDaemon via, const std::vector<sockaddr_in>& to, const std::vector<uint8_t>& bytes,
                          int delayMs)
{
    const Clock::time_point due = Clock::now() + std::chrono::milliseconds(delayMs);
    for (const sockaddr_in& a : to)
        outgoing_.push_back({due, via, a, bytes});
}

std::vector<uint8_t> CKestaDaemons::StatusReport() const
{
    std::vector<uint8_t> payload = *scenario_.Record(20000);
    auto put = [&payload](size_t at, uint32_t value) {
        if (at + 4 <= payload.size())
            putLe32(&payload[at], value);
    };
    const_cast<CKestaDaemons*>(this)->UseClockZone();
    const time_t now = static_cast<time_t>(std::time(nullptr) + clockOffset_);
    tm local{};
    localtime_r(&now, &local);
    put(0, static_cast<uint32_t>(now));
    // The C library's broken-down time as the 32-bit platform lays it out;
    // the zone-name pointer means nothing to another process.
    const int32_t words[11] = {local.tm_sec,
                               local.tm_min,
                               local.tm_hour,
                               local.tm_mday,
                               local.tm_mon,
                               local.tm_year,
                               local.tm_wday,
                               local.tm_yday,
                               local.tm_isdst,
                               static_cast<int32_t>(local.tm_gmtoff),
                               0};
    for (size_t i = 0; i < 11; ++i)
        put(8 + 4 * i, static_cast<uint32_t>(words[i]));
    const std::vector<uint8_t>& power = *scenario_.Record(20003);
    for (size_t i = 0; i < 36 && i < power.size() && 52 + i < payload.size(); ++i)
        payload[52 + i] = power[i];
    // The seventh platform word, which the WiFi port reads as its adapter.
    if (wifi_.adapter >= 0)
        put(112, static_cast<uint32_t>(wifi_.adapter));
    return payload;
}

}  // namespace daemonsim

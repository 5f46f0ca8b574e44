// voip-engine: stands in for the VoIP daemon on its three shared-memory rings.
// It takes the command slots in order from slot 0, appends one line per
// package to <root>/var/log/voip-engine.packages (mode 0600) and answers from
// its scenario (VoipScenario.cpp), writing result units and trace slots in
// slot order, each only once that slot's ready word is 0. It sends nothing on
// any network.
//
//   voip-engine [--root DIR] [--trace-key K] [--cmd-key K] [--result-key K]
//               [--period MS] [--deaf] [--incoming CALLER] [--headset-fail]
//
// --period is the pause between two passes (default 20 ms; one answer is
// written a pass); --deaf takes no command. SIGTERM or SIGINT ends it.
#include "VoipScenario.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

// The ring's segment with exactly size bytes, owned by this user; created
// (0600, zero-filled) when missing.
uint8_t* attach(int key, int size)
{
    int id = ::shmget(key, static_cast<size_t>(size), IPC_CREAT | IPC_EXCL | 0600);
    if (id < 0 && errno == EEXIST) {
        id = ::shmget(key, 0, 0);
        shmid_ds st{};
        if (id < 0 || ::shmctl(id, IPC_STAT, &st) != 0 || st.shm_perm.uid != ::getuid() ||
            st.shm_segsz != static_cast<size_t>(size)) {
            std::fprintf(stderr, "voip-engine: key %d: not our ring of %d bytes\n", key, size);
            return nullptr;
        }
    }
    if (id < 0) {
        std::fprintf(stderr, "voip-engine: key %d: %s\n", key, std::strerror(errno));
        return nullptr;
    }
    void* at = ::shmat(id, nullptr, 0);
    return at == reinterpret_cast<void*>(-1) ? nullptr : static_cast<uint8_t*>(at);
}

uint32_t ready(const uint8_t* slot)
{
    return __atomic_load_n(reinterpret_cast<const uint32_t*>(slot), __ATOMIC_ACQUIRE);
}

void setReady(uint8_t* slot, uint32_t value)
{
    __atomic_store_n(reinterpret_cast<uint32_t*>(slot), value, __ATOMIC_RELEASE);
}

// The slot's bytes but the ready word, then the ready word.
void put(uint8_t* slot, const std::vector<uint8_t>& record)
{
    std::memcpy(slot + 4, record.data() + 4, record.size() - 4);
    setReady(slot, getLe(record.data(), 4));
}

// Each queued record into the next slot of its ring once that slot is free.
struct SRing {
    SRing(uint8_t* b, int size) : base(b), slotSize(size) {}
    uint8_t* base;
    int slotSize;
    int next = 0;
    std::deque<std::vector<uint8_t>> queue;
    void step()
    {
        if (queue.empty())
            return;
        uint8_t* slot = base + next * slotSize;
        if (ready(slot) != 0)
            return;
        put(slot, queue.front());
        queue.pop_front();
        next = (next + 1) % 30;
    }
};

int number(const char* text)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 0);
    if (!*text || *end || v <= 0 || v > 0x7fffffff) {
        std::fprintf(stderr, "voip-engine: not a positive number: %s\n", text);
        std::exit(2);
    }
    return static_cast<int>(v);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string root;
    int traceKey = 5679, cmdKey = 5680, resultKey = 5681, periodMs = 20;
    bool deaf = false;
    SScenarioOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--root" && more)
            root = argv[++i];
        else if (a == "--trace-key" && more)
            traceKey = number(argv[++i]);
        else if (a == "--cmd-key" && more)
            cmdKey = number(argv[++i]);
        else if (a == "--result-key" && more)
            resultKey = number(argv[++i]);
        else if (a == "--period" && more)
            periodMs = number(argv[++i]);
        else if (a == "--incoming" && more)
            options.incomingCaller = argv[++i];
        else if (a == "--deaf")
            deaf = true;
        else if (a == "--headset-fail")
            options.headsetFails = true;
        else {
            std::fprintf(stderr, "voip-engine: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    uint8_t* traces = attach(traceKey, 30 * kTraceSlot);
    uint8_t* commands = attach(cmdKey, 30 * kCmdSlot);
    uint8_t* results = attach(resultKey, 30 * kResultSlot);
    if (!traces || !commands || !results)
        return 1;
    const std::string recordPath = root + "/var/log/voip-engine.packages";
    const int record = ::open(recordPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (record < 0) {
        std::fprintf(stderr, "voip-engine: %s: %s\n", recordPath.c_str(), std::strerror(errno));
        return 1;
    }
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    std::printf("voip-engine: rings %d %d %d, period %d ms%s\n", traceKey, cmdKey, resultKey, periodMs,
                deaf ? ", deaf" : "");
    std::fflush(stdout);

    SRing resultRing(results, kResultSlot);
    SRing traceRing(traces, kTraceSlot);
    int nextCommand = 0;
    while (!g_stop) {
        uint8_t* slot = commands + nextCommand * kCmdSlot;
        if (!deaf && ready(slot) != 0) {
            uint8_t package[kCmdSlot];
            std::memcpy(package, slot, sizeof package);
            setReady(slot, 0);
            const std::string line = describe(nextCommand, package) + "\n";
            if (::write(record, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                std::fprintf(stderr, "voip-engine: record not written\n");
            SAnswers answers = answerTo(package, options);
            for (auto& u : answers.units)
                resultRing.queue.push_back(std::move(u));
            for (auto& t : answers.traces)
                traceRing.queue.push_back(std::move(t));
            nextCommand = (nextCommand + 1) % 30;
        }
        resultRing.step();
        traceRing.step();
        ::usleep(static_cast<useconds_t>(periodMs) * 1000);
    }
    ::close(record);
    ::shmdt(traces);
    ::shmdt(commands);
    ::shmdt(results);
    return 0;
}

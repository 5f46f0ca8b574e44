// The data card's AT command port: opening and setting it, reads, and the
// signal level.
#include "base/kestacfg.h"
#include "base/qolog.h"
#include "base/qoproc.h"
#include "client/KestaDataCardState.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

stKesta_datacard_setting g_stDataCardSetting;

namespace datacard {

namespace {

stKesta_datacard_state makeState()
{
    stKesta_datacard_state s{};
    s.atPort = -1;
    std::snprintf(s.signalText, sizeof s.signalText, "N/A");
    return s;
}

char g_readBuffer[KESTA_DCARD_READ_SIZE];

// What the data-card page reads: the ready flag and the signal text.
struct SInfo {
    std::mutex lock;
    int32_t portReady = 0;
    char signalText[KESTA_DCARD_SIGNAL_SIZE] = "N/A";
};

SInfo& info()
{
    static SInfo i;
    return i;
}

}  // namespace

std::mutex& guard()
{
    static std::mutex m;
    return m;
}

void publish()
{
    SInfo& i = info();
    const std::lock_guard<std::mutex> lock(i.lock);
    i.portReady = state().portReady;
    std::memcpy(i.signalText, state().signalText, sizeof i.signalText);
}

stKesta_datacard_state& state()
{
    static stKesta_datacard_state s = makeState();
    return s;
}

void sleepMs(int ms)
{
    if (g_stDataCardSetting.sleepMs)
        g_stDataCardSetting.sleepMs(ms);
    else
        ::usleep(static_cast<useconds_t>(ms) * 1000);
}

int level()
{
    static const int l = quorlog_str2level(std::getenv("DATAGPSOBJ_DBGLEVEL"));
    return l;
}

std::string rooted(const char* path)
{
    return std::string(kesta_fakeroot) + path;
}

int runTool(const char* tool, const char* const* args)
{
    const std::string path = rooted(tool);
    const pid_t pid = ::fork();
    if (pid == 0) {
        qo_proc_clean(1, 0);
        qo_proc_invokev(-1, path.c_str(), args);
        ::_exit(127);
    }
    if (pid < 0)
        return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void closePort()
{
    stKesta_datacard_state& s = state();
    if (s.atPort >= 0)
        ::close(s.atPort);
    s.atPort = -1;
    s.portReady = 0;
    publish();
}

}  // namespace datacard

using datacard::state;

const stKesta_datacard_state& qospec_datagps_state()
{
    return state();
}

void qospec_datagps_reset()
{
    const std::lock_guard<std::mutex> lock(datacard::guard());
    datacard::closePort();
    state() = stKesta_datacard_state{};
    state().atPort = -1;
    std::snprintf(state().signalText, sizeof state().signalText, "N/A");
    datacard::publish();
}

int serial_set_speed(int fd, int speed)
{
    static const struct {
        int speed;
        speed_t code;
    } kSpeeds[] = {{115200, B115200}, {38400, B38400}, {19200, B19200}, {9600, B9600},
                   {4800, B4800},     {2400, B2400},   {1200, B1200},   {300, B300}};
    termios t{};
    if (::tcgetattr(fd, &t) != 0)
        return -1;
    for (const auto& s : kSpeeds) {
        if (s.speed != speed)
            continue;
        ::tcflush(fd, TCIOFLUSH);
        ::cfsetispeed(&t, s.code);
        ::cfsetospeed(&t, s.code);
        return ::tcsetattr(fd, TCSANOW, &t) == 0 ? 0 : -1;
    }
    return 0;
}

int serial_set_parity(int fd, int dataBits, int stopBits, const char* parity)
{
    termios t{};
    if (!parity || ::tcgetattr(fd, &t) != 0)
        return -1;
    t.c_cflag &= ~CSIZE;
    if (dataBits == 7)
        t.c_cflag |= CS7;
    else if (dataBits == 8)
        t.c_cflag |= CS8;
    else
        return -1;
    switch (parity[0]) {
    case 'n':
    case 'N':
        t.c_cflag &= ~PARENB;
        t.c_iflag &= ~INPCK;
        break;
    case 'o':
    case 'O':
        t.c_cflag |= PARODD | PARENB;
        t.c_iflag |= INPCK;
        break;
    case 'e':
    case 'E':
        t.c_cflag |= PARENB;
        t.c_cflag &= ~PARODD;
        t.c_iflag |= INPCK;
        break;
    case 's':
    case 'S':
        t.c_cflag &= ~PARENB;
        t.c_cflag &= ~CSTOPB;
        break;
    default: return -1;
    }
    if (stopBits == 1)
        t.c_cflag &= ~CSTOPB;
    else if (stopBits == 2)
        t.c_cflag |= CSTOPB;
    else
        return -1;
    t.c_iflag = 0;
    t.c_oflag = 0;
    t.c_lflag = 0;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    ::tcflush(fd, TCIFLUSH);
    return ::tcsetattr(fd, TCSANOW, &t) == 0 ? 0 : -1;
}

int SerialRead(int fd, char* buffer, int length, int)
{
    if (length > KESTA_DCARD_READ_SIZE - 1)
        length = KESTA_DCARD_READ_SIZE - 1;
    if (fd < 0 || !buffer || length < 1)
        return -1;
    const ssize_t n = ::read(fd, datacard::g_readBuffer, static_cast<size_t>(length));
    if (n < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
    if (n == 0)
        return 0;
    std::memcpy(buffer, datacard::g_readBuffer, static_cast<size_t>(n));
    buffer[n - 1] = '\0';
    return static_cast<int>(n);
}

int FlushPort(int fd)
{
    char discard[KESTA_DCARD_READ_SIZE];
    // A port that never stops talking is left after a while.
    for (int i = 0; i < 50 && SerialRead(fd, discard, 255, 0) > 0; ++i)
        datacard::sleepMs(200);
    return 0;
}

int GetATResponse(int fd, char* text)
{
    int count = 0;
    for (int i = 0; i < 50; ++i) {
        char chunk[KESTA_DCARD_READ_SIZE] = {};
        count = SerialRead(fd, chunk, 255, 0);
        if (count > 0)
            std::memcpy(text, chunk, KESTA_DCARD_READ_SIZE);
        datacard::sleepMs(200);
        if (count <= 0 || text[0] != '\n')
            break;
    }
    return count < 0 ? 0 : count;
}

int initCMDPort(int, const char* path)
{
    stKesta_datacard_state& s = state();
    s.failures = 0;
    if (!path)
        return 1;
    const int fd = ::open(path, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    datacard::sleepMs(200);
    if (fd < 0) {
        quorlog(datacard::level(), "AT port(%s) not ready!", path);
        return -1;
    }
    if (serial_set_speed(fd, 115200) != 0 || serial_set_parity(fd, 8, 1, "N") != 0) {
        ::close(fd);
        return -1;
    }
    s.atPort = fd;
    static const char kEchoOff[] = "ATE0\r";
    ssize_t n = ::write(fd, kEchoOff, sizeof kEchoOff);
    (void)n;
    datacard::sleepMs(200);
    FlushPort(fd);
    return 0;
}

namespace {

// The CSQ levels: 0 (-113 dBm or less) to 31 (-51 dBm or more); 99 is "not
// known or not detectable" (3GPP TS 27.007), no level.
constexpr int kCsqRssiMax = 31;

int pollSignal(int type)
{
    stKesta_datacard_state& s = state();
    if (s.atPort < 0)
        return 0;
    const bool rssiCommand = type == 1;
    static const char kRssi[] = "at!rssi?\r";
    static const char kCsq[] = "AT+CSQ\r";
    const char* command = rssiCommand ? kRssi : kCsq;
    const size_t size = rssiCommand ? sizeof kRssi : sizeof kCsq;
    if (::write(s.atPort, command, size) != static_cast<ssize_t>(size)) {
        std::snprintf(s.signalText, sizeof s.signalText, "write fail");
        return 1;
    }
    datacard::sleepMs(200);
    char answer[KESTA_DCARD_READ_SIZE] = {};
    if (GetATResponse(s.atPort, answer) <= 0) {
        std::snprintf(s.signalText, sizeof s.signalText, rssiCommand ? "read fail" : "--");
        return 1;
    }
    answer[KESTA_DCARD_READ_SIZE - 1] = '\0';
    int rssi = 0, ber = 0;
    char field[32];
    if (rssiCommand) {
        if (std::sscanf(answer, "%d", &rssi) == 1) {
            s.rssi = rssi;
            std::snprintf(s.signalText, sizeof s.signalText, "%d dBm", rssi);
        } else {
            std::snprintf(s.signalText, sizeof s.signalText, "N/A");
        }
    } else if (std::sscanf(answer, "%31s %d,%d", field, &rssi, &ber) == 3 && rssi >= 0 && rssi <= kCsqRssiMax) {
        s.rssi = 2 * rssi - 113;
        std::snprintf(s.signalText, sizeof s.signalText, "%ddBm (+CSQ: %d,%d)", s.rssi, rssi, ber);
    } else {
        std::snprintf(s.signalText, sizeof s.signalText, "N/A");
    }
    return 0;
}

}  // namespace

int getSignalInfo(int type)
{
    const int failed = pollSignal(type);
    datacard::publish();
    return failed;
}

int qospec_datagps_readinfo(const int32_t*, char* text)
{
    if (!text)
        return 0;
    std::memset(text, 0, KESTA_DCARD_INFO_SIZE);
    datacard::SInfo& i = datacard::info();
    const std::lock_guard<std::mutex> lock(i.lock);
    if (i.portReady)
        std::snprintf(text, KESTA_DCARD_INFO_SIZE, "%s", i.signalText);
    return 0;
}

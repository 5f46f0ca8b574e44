// dhcp-server-init: the stand-in of the platform's DHCP server init script,
// installed as "<root>/usr/etc/init.d/dhcpd". Each run appends to
// "<root>/var/log/dhcp-server-init.log" its path, its arguments, the value
// of WAIT_APP_STOPPED and the bytes of "<root>/var/etc/dhcpd.env". The
// scenario file "<root>/var/etc/dhcp-server-init.scenario" may hold lines:
//   lease A.B.C.D MS   a start writes a lease of A.B.C.D after MS ms
//   hang               the run never ends
//   exit N             the run ends with status N
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

const char kSelf[] = "/usr/etc/init.d/dhcpd";

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeLease(const std::string& root, const std::string& address)
{
    const std::string path = root + "/var/db/dhcpd.leases";
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << "lease " << address << " {\n"
            << "  starts 2 2026/12/29 12:00:00;\n"
            << "  ends 3 2026/12/30 12:00:00;\n"
            << "  binding state active;\n"
            << "  hardware ethernet 00:1b:21:3c:4d:5e;\n"
            << "}\n";
    }
    std::rename(tmp.c_str(), path.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string self = argv[0];
    const size_t n = std::strlen(kSelf);
    const std::string root = self.size() >= n && self.compare(self.size() - n, n, kSelf) == 0
                                 ? self.substr(0, self.size() - n)
                                 : std::string();
    const char* wait = std::getenv("WAIT_APP_STOPPED");
    {
        std::ofstream log(root + "/var/log/dhcp-server-init.log", std::ios::binary | std::ios::app);
        log << "path " << self << "\nargs";
        for (int i = 1; i < argc; ++i)
            log << " [" << argv[i] << "]";
        log << "\nWAIT_APP_STOPPED=" << (wait ? wait : "(unset)") << "\nenv\n"
            << fileBytes(root + "/var/etc/dhcpd.env") << "end\n";
    }
    const bool start = argc > 1 && std::strcmp(argv[1], "start") == 0;
    std::istringstream scenario(fileBytes(root + "/var/etc/dhcp-server-init.scenario"));
    std::string line;
    int status = 0;
    while (std::getline(scenario, line)) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "hang") {
            for (;;)
                pause();
        } else if (word == "exit") {
            words >> status;
        } else if (word == "lease" && start) {
            std::string address;
            long ms = 0;
            words >> address >> ms;
            if (ms <= 0) {
                writeLease(root, address);
            } else if (fork() == 0) {
                // Later, as the server would: the run itself ends at once.
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                writeLease(root, address);
                _exit(0);
            }
        }
    }
    return status;
}

// flash_save_tscal: stands in for the platform's touch-calibration save
// program. Installed as a copy at <root>/usr/local/lib/ts/bin/flash_save_tscal,
// it reads its scenario beside itself (P.script, by its own path P), appends
// "run" and then what it did to P.log, and:
//   delay MS   deletes <root>/var/etc/tscal.mark after MS ms, ends with 0 (the default, 200 ms)
//   fail       ends with 1 and leaves the mark
//   never      leaves the mark and waits until a signal ends it
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* kSelf = "/usr/local/lib/ts/bin/flash_save_tscal";

std::string selfPath()
{
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    buffer[n] = '\0';
    return buffer;
}

void note(const std::string& self, const char* what)
{
    if (FILE* log = std::fopen((self + ".log").c_str(), "a")) {
        std::fprintf(log, "%s\n", what);
        std::fclose(log);
    }
}

}  // namespace

int main()
{
    const std::string self = selfPath();
    const size_t at = self.rfind(kSelf);
    const std::string root =
        at != std::string::npos && at + std::strlen(kSelf) == self.size() ? self.substr(0, at) : "";
    char word[32] = "delay";
    long ms = 200;
    if (FILE* script = std::fopen((self + ".script").c_str(), "r")) {
        if (std::fscanf(script, "%31s %ld", word, &ms) < 1)
            std::snprintf(word, sizeof word, "delay");
        std::fclose(script);
    }
    note(self, "run");
    if (std::strcmp(word, "fail") == 0) {
        note(self, "failed");
        return 1;
    }
    if (std::strcmp(word, "never") == 0) {
        note(self, "never");
        while (true)
            pause();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms < 0 ? 0 : ms));
    unlink((root + "/var/etc/tscal.mark").c_str());
    note(self, "saved");
    return 0;
}

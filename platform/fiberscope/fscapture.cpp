// fscapture stand-in: writes the picture into the capture file again and
// again (each time whole, through a rename) until it is killed. The picture
// is the bytes of the scenario file (FSCAPTURE_SCENARIO), or a 320 x 240
// grey ramp without one.
//   fscapture -d DEVICE FILE
#include "ScopeStandIn.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::vector<char> picture()
{
    if (const char* scenario = std::getenv("FSCAPTURE_SCENARIO")) {
        std::ifstream in(scenario, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<char> ramp(320 * 240);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<char>(i % 320 * 255 / 319);
    return ramp;
}

bool writeWhole(const std::string& file, const std::vector<char>& data)
{
    const std::string temp = file + ".part";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out)
        return false;
    const bool ok = std::fwrite(data.data(), 1, data.size(), out) == data.size();
    if (std::fclose(out) != 0 || !ok)
        return false;
    return std::rename(temp.c_str(), file.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || std::strcmp(argv[1], "-d") != 0) {
        std::fprintf(stderr, "usage: fscapture -d DEVICE FILE\n");
        return 2;
    }
    const int fd = open(argv[2], O_RDWR | O_NONBLOCK);
    if (fd < 0) {
        std::perror("fscapture: device");
        return 1;
    }
    close(fd);
    const std::vector<char> data = picture();
    for (;;) {
        if (!writeWhole(argv[3], data))
            std::perror("fscapture: capture file");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

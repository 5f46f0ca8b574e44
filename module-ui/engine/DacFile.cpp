#include "module-ui/engine/DacCalibration.h"

#include "base/qoio.h"
#include "base/qosave.h"
#include "engine/remote/RemoteServicePath.h"
#include "module-ui/engine/ModuleOptions.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const mode_t kDacFileMode = 0644;

}  // namespace

bool BrennDacFilePath(const std::string& moduleDirectory, const char* serial, int testMode, int instance,
                      std::string& path)
{
    path.clear();
    if (!BrennSerialUsable(serial))
        return false;
    const int port = testMode == 1 ? 2 : instance + 1;
    char name[96];
    std::snprintf(name, sizeof name, "%s_port%d", serial, port);
    path = moduleDirectory + "/" + kCalibrationFolder + "/" + name;
    return true;
}

bool BrennLoadDacFile(const std::string& path, uint16_t* table, bool* missing)
{
    *missing = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *missing = errno == ENOENT;
        return false;
    }
    struct stat st;
    // One byte more than a file holds shows a long file.
    uint8_t bytes[kDacFileSize + 1];
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    bool failed = true;
    const size_t got = regular ? qo_read_all(fd, bytes, sizeof bytes, &failed) : 0;
    ::close(fd);
    if (failed || got != kDacFileSize)
        return false;
    uint16_t codes[kDacAddresses];
    for (int a = 0; a < kDacAddresses; ++a) {
        codes[a] = static_cast<uint16_t>(bytes[2 * a] | (bytes[2 * a + 1] << 8));
        if (codes[a] > kDacMaxCode)
            return false;
    }
    for (int a = 0; a < kDacAddresses; ++a)
        table[a] = codes[a];
    return true;
}

bool BrennSaveDacFile(const std::string& path, const uint16_t* table)
{
    uint8_t bytes[kDacFileSize];
    for (int a = 0; a < kDacAddresses; ++a) {
        bytes[2 * a] = static_cast<uint8_t>(table[a] & 0xFF);
        bytes[2 * a + 1] = static_cast<uint8_t>(table[a] >> 8);
    }
    return qo_save_file(path.c_str(), bytes, sizeof bytes, kDacFileMode) == 0;
}

// The DAC calibration file reader, BrennLoadDacFile, on the file as it lies
// in the module directory.
// Invariants: the file loads exactly when it holds 512 bytes of codes up to
// 2047; a refused file leaves the table untouched; a loaded table holds the
// file's little-endian codes and saves to the same bytes.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "module-ui/engine/DacCalibration.h"

namespace {

constexpr uint16_t kUntouched = 0xBEEF;

bool Acceptable(const uint8_t* data, size_t size)
{
    if (size != kDacFileSize)
        return false;
    for (size_t a = 0; a < kDacAddresses; ++a)
        if ((data[2 * a] | (data[2 * a + 1] << 8)) > kDacMaxCode)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WriteScratchFile("SN0001_port1", data, size);
    uint16_t table[kDacAddresses];
    for (uint16_t& code : table)
        code = kUntouched;
    bool missing = true;
    const bool loaded = BrennLoadDacFile(path, table, &missing);
    FUZZ_CHECK(!missing);
    FUZZ_CHECK(loaded == Acceptable(data, size));
    if (!loaded) {
        for (uint16_t code : table)
            FUZZ_CHECK(code == kUntouched);
        return 0;
    }
    for (size_t a = 0; a < kDacAddresses; ++a)
        FUZZ_CHECK(table[a] == (data[2 * a] | (data[2 * a + 1] << 8)));
    const std::string copy = fuzz::ScratchDir() + "/SN0001_port2";
    FUZZ_CHECK(BrennSaveDacFile(copy, table));
    const std::string saved = fuzz::ReadFile(copy);
    FUZZ_CHECK(saved.size() == size && std::memcmp(saved.data(), data, size) == 0);
    return 0;
}

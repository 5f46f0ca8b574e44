// storage's command line, which web pages build from what a browser sends:
// the bytes split at NUL into arguments, run in process through the option
// parsing, the start-up and the dispatch on a temporary root with a few
// stored reports (the converters are missing there, so conversions fail
// fast). The answer's file is always one in the scratch folder, and syslog
// stays closed.
// Invariants: the run ends with 0 or 255; it leaves no store manager, unit
// identity or store table behind; nothing appears outside the root.
#include "apps/storage/StorageMain.h"
#include "base/kestacfg.h"
#include "fuzz/FuzzSupport.h"
#include "store/KestaUnitOptions.h"
#include "store/StoreManager_base.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kArgsMax = 64;

std::string Root()
{
    return fuzz::ScratchDir() + "/root";
}

void Plant()
{
    namespace fs = std::filesystem;
    fuzz::ClearDirectory(fuzz::ScratchDir());
    for (const char* folder :
         {"home/2g5/html-files/bert", "home/2g5/html-files/pulse", "home/usbd", "var/www/pdf-files", "tmp"})
        fs::create_directories(Root() + "/" + folder);
    const uint8_t report[] = "<html><body><table><tr><td>BER</td><td>0</td></tr></table></body></html>\n";
    fuzz::WriteScratchFile("root/home/2g5/html-files/bert/office.html", report, sizeof report - 1);
    fuzz::WriteScratchFile("root/home/2g5/html-files/pulse/mask.htm", report, sizeof report - 1);
}

// Arguments the harness may not pass on as they are: an answer file outside
// the scratch folder, and syslog.
bool Keep(std::string& arg)
{
    if (arg.rfind("--o", 0) == 0) {
        arg = "--outfile=" + fuzz::ScratchDir() + "/answer";
        return true;
    }
    return arg.rfind("--sy", 0) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("KESTA_FAKEROOT", Root().c_str(), 1);
    ::setenv("HOME", Root().c_str(), 1);
    ::setenv("STORAGE_PATHPREF", Root().c_str(), 1);
    ::setenv("TMPDIR", (Root() + "/tmp").c_str(), 1);
    ::setenv("STORAGE_CONVERT_TIMEOUT", "1", 1);
    ::setenv("KESTA_RSA_KEYFILE", (Root() + "/no-key.pem").c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Plant();
    std::vector<std::string> words = {"storage"};
    std::string word;
    for (size_t i = 0; i <= size && words.size() <= kArgsMax; ++i) {
        if (i < size && data[i] != '\0') {
            word += static_cast<char>(data[i]);
            continue;
        }
        if (Keep(word))
            words.push_back(word);
        word.clear();
    }
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(&w[0]);
    argv.push_back(nullptr);

    // The answer on standard output goes nowhere; --stdout may replace the
    // descriptor, which is put back.
    const int savedOut = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
    const int status = kesta_cgi_storage_main(static_cast<int>(words.size()), argv.data());
    ::dup2(savedOut, STDOUT_FILENO);
    ::close(savedOut);

    FUZZ_CHECK(status == 0 || status == 255);
    FUZZ_CHECK(g_pQOStoreManager == nullptr);
    FUZZ_CHECK(g_pKestaUnitOptions == nullptr);
    FUZZ_CHECK(g_iMAPType2Str_size == 0);
    // The scratch folder holds the root and at most the answer.
    for (const auto& e : std::filesystem::directory_iterator(fuzz::ScratchDir())) {
        const std::string name = e.path().filename().string();
        FUZZ_CHECK(name == "root" || name == "answer");
    }
    return 0;
}

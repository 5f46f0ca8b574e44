// The replay driver: runs every file named on the command line (a directory:
// every regular file below it, in path order) once through the target, with
// no fuzzing engine. Used by the ordinary build, so that every input kept in
// the corpora stays handled. "--shard=I/N" as the first argument runs only
// the inputs I, I + N, I + 2N ... of that order, so that N tests share a
// slow target's inputs and run side by side.
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// Targets without set-up leave it undefined.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    size_t shard = 0;
    size_t shards = 1;
    int first = 1;
    if (argc > 1 && std::strncmp(argv[1], "--shard=", 8) == 0) {
        if (std::sscanf(argv[1] + 8, "%zu/%zu", &shard, &shards) != 2 || shards == 0 || shard >= shards) {
            std::fprintf(stderr, "%s: --shard=I/N with I < N\n", argv[0]);
            return 2;
        }
        first = 2;
    }
    std::vector<fs::path> inputs;
    for (int i = first; i < argc; ++i) {
        std::error_code error;
        if (fs::is_directory(argv[i], error)) {
            for (const auto& entry : fs::recursive_directory_iterator(argv[i], error))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else if (fs::is_regular_file(argv[i], error)) {
            inputs.emplace_back(argv[i]);
        } else {
            std::fprintf(stderr, "%s: no such file or directory\n", argv[i]);
            return 2;
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s FILE-OR-DIRECTORY...: no input found\n", argv[0]);
        return 2;
    }
    std::sort(inputs.begin(), inputs.end());

    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    size_t replayed = 0;
    for (size_t n = shard; n < inputs.size(); n += shards) {
        const fs::path& input = inputs[n];
        ++replayed;
        const std::string bytes = fuzz::ReadFile(input.string());
        // Named before it runs: a crash shows which input it was.
        std::fprintf(stderr, "replay %s (%zu bytes)\n", input.c_str(), bytes.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "replayed %zu inputs\n", replayed);
    return 0;
}

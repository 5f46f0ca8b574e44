// The fiber scope's stored pictures: listing a scope directory of 100
// pictures (and a few other files), in µs; saving a 1 MB capture as the next
// picture (copy, sync, no-replace rename), in ms.
#include "platform-ui/fiberscope/KestaFS_Pictures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class CScratch {
public:
    CScratch()
    {
        char tmpl[] = "/tmp/fs-bench-XXXXXX";
        if (mkdtemp(tmpl))
            m_dir = std::string(tmpl) + "/";
    }
    ~CScratch()
    {
        std::error_code ignored;
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir, ignored);
    }
    const std::string& dir() const { return m_dir; }
    void put(const std::string& file, const std::string& data) const
    {
        std::ofstream(m_dir + file, std::ios::binary) << data;
    }

private:
    std::string m_dir;
};

void BM_ListHundredPictures(benchmark::State& state)
{
    CScratch s;
    const char* kinds[] = {"None", "Before", "After"};
    for (int i = 0; i < 100; ++i)
        s.put("Pic" + std::to_string(i) + "_" + kinds[i % 3] + ".raw", "x");
    for (const char* other : {"fscapture.raw", ".hidden_None.raw", "notes.txt"})
        s.put(other, "x");
    for (auto _ : state) {
        auto list = kestaFS_list(s.dir());
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_ListHundredPictures)->Unit(benchmark::kMicrosecond);

void BM_SaveOneMegabytePicture(benchmark::State& state)
{
    CScratch s;
    const std::string capture = s.dir() + "fscapture.raw";
    s.put("fscapture.raw", std::string(1024 * 1024, '\x5a'));
    int32_t sequence = 1, number = 0;
    for (auto _ : state) {
        if (kestaFS_save(s.dir(), capture, "Cap", &sequence, &number) != 0)
            state.SkipWithError("save failed");
        state.PauseTiming();
        unlink((s.dir() + "Cap" + std::to_string(number) + "_None.raw").c_str());
        sequence = 1;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveOneMegabytePicture)->Unit(benchmark::kMillisecond);

}  // namespace

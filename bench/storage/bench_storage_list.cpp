// storage --storelistall as the web page runs it: one process over a root
// holding N stored reports spread over the module's six report types. The
// time of one run and the time per listed document; the latter stays flat
// when the listing grows linearly.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const char* const kFolders[] = {"bert", "jit", "mtj", "jtf", "wan", "pulse"};

// A root with count reports, made once per count and removed at exit.
class CBenchRoot {
public:
    explicit CBenchRoot(int count)
    {
        char name[] = "/tmp/bench_storage_XXXXXX";
        m_path = ::mkdtemp(name) ? name : "";
        const std::string report = "<html><body><table><tr><td>BER</td><td>0</td></tr></table></body></html>\n";
        for (int i = 0; i < count; ++i) {
            const std::string folder = m_path + "/home/2g5/html-files/" + kFolders[i % 6];
            if (i < 6)
                std::filesystem::create_directories(folder);
            const std::string file = folder + "/report-" + std::to_string(i) + ".html";
            if (FILE* f = std::fopen(file.c_str(), "w")) {
                std::fputs(report.c_str(), f);
                std::fclose(f);
            }
        }
    }
    ~CBenchRoot()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

CBenchRoot& rootFor(int count)
{
    static std::map<int, std::unique_ptr<CBenchRoot>> roots;
    auto& root = roots[count];
    if (!root)
        root = std::make_unique<CBenchRoot>(count);
    return *root;
}

// One run of the program with its answer thrown away; its exit status.
int runListing(const std::string& root)
{
    const std::string rootVar = "KESTA_FAKEROOT=" + root;
    std::vector<char*> envp = {const_cast<char*>(rootVar.c_str()), nullptr};
    const char* argv[] = {STORAGE_PROGRAM, "--storelistall", "--xmlout", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int status = -1;
    if (posix_spawn(&pid, STORAGE_PROGRAM, &actions, nullptr, const_cast<char**>(argv), envp.data()) == 0)
        ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

void BM_StorageListAll(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const CBenchRoot& root = rootFor(count);
    for (auto _ : state) {
        if (runListing(root.path()) != 0) {
            state.SkipWithError("storage failed");
            break;
        }
    }
    state.counters["per_document"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StorageListAll)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// mod-list-app: stands in for a chassis board's module lister. Installed as
// a copy named "mod-list-app-<sub-module>" under
// <root>/usr/local/<module>/bin, it finds its scenario beside itself by its
// own path P: it appends its arguments (one a line, "arg: ...") and its
// environment ("env: ...") to P.log, prints P.about for --about or P.modes
// for --modelist to standard output, and ends with the number in P.status
// (0 when there is none).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

extern char** environ;

namespace {

std::string selfPath()
{
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    buffer[n] = '\0';
    return buffer;
}

void copyTo(const std::string& path, FILE* out)
{
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in)
        return;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;)
        std::fwrite(chunk, 1, n, out);
    std::fclose(in);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string self = selfPath();
    if (self.empty())
        return 2;
    if (FILE* log = std::fopen((self + ".log").c_str(), "a")) {
        for (int i = 0; i < argc; ++i)
            std::fprintf(log, "arg: %s\n", argv[i]);
        for (char** e = environ; e && *e; ++e)
            std::fprintf(log, "env: %s\n", *e);
        std::fprintf(log, "end\n");
        std::fclose(log);
    }
    bool about = false, modes = false;
    for (int i = 1; i < argc; ++i) {
        about = about || std::strcmp(argv[i], "--about") == 0;
        modes = modes || std::strcmp(argv[i], "--modelist") == 0;
    }
    if (about)
        copyTo(self + ".about", stdout);
    if (modes)
        copyTo(self + ".modes", stdout);
    std::fflush(stdout);
    int status = 0;
    if (FILE* s = std::fopen((self + ".status").c_str(), "r")) {
        if (std::fscanf(s, "%d", &status) != 1)
            status = 0;
        std::fclose(s);
    }
    return status;
}

// dcard-tool-recorder: stands in for the mount, kernel-module and
// mode-switch tools the data card's detection runs. It appends its name and
// arguments as one line to the file DCARD_TOOL_LOG names and succeeds.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const char* path = std::getenv("DCARD_TOOL_LOG");
    FILE* out = path && *path ? std::fopen(path, "a") : stderr;
    if (!out)
        return 1;
    const char* name = std::strrchr(argv[0], '/');
    std::fputs(name ? name + 1 : argv[0], out);
    for (int i = 1; i < argc; ++i)
        std::fprintf(out, " %s", argv[i]);
    std::fputc('\n', out);
    if (out != stderr)
        std::fclose(out);
    return 0;
}

// ffmpeg-iptv-app: stands in for the IPTV stream viewer. It appends its
// arguments as one line to the file IPTV_APP_LOG names and waits to be
// killed; it sends nothing.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (const char* log = std::getenv("IPTV_APP_LOG")) {
        if (FILE* out = std::fopen(log, "a")) {
            std::fputs("ffmpeg-iptv-app", out);
            for (int i = 1; i < argc; ++i)
                std::fprintf(out, " %s", argv[i]);
            std::fputc('\n', out);
            std::fclose(out);
        }
    }
    for (;;)
        pause();
}

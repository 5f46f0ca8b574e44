// lumo-html2txt: an HTML report as plain text, or its tables as CSV.
//   lumo-html2txt [--hide] [--auto-quit] [--csv] --input FILE --output FILE
// Ends with 0 once the output is written whole, 1 on any error, 2 on a
// command line it does not take.
#include "platform/html-convert/HtmlDocument.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int usage(const char* why)
{
    std::fprintf(stderr,
                 "lumo-html2txt: %s\nusage: lumo-html2txt [--hide] [--auto-quit] [--csv] --input FILE --output FILE\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    bool csv = false;
    std::string input;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // The window options of a browser that renders on screen mean nothing here.
        if (!std::strcmp(a, "--hide") || !std::strcmp(a, "--auto-quit"))
            continue;
        if (!std::strcmp(a, "--csv"))
            csv = true;
        else if ((!std::strcmp(a, "--input") || !std::strcmp(a, "--output")) && i + 1 < argc)
            (a[2] == 'i' ? input : output) = argv[++i];
        else
            return usage((std::string("unknown or incomplete option ") + a).c_str());
    }
    if (input.empty() || output.empty())
        return usage("--input and --output are needed");
    SHtmlDocument doc;
    std::string error;
    if (!html_read_document(input, &doc, &error) ||
        !html_write_output(output, csv ? html_csv(doc) : html_text(doc), false, &error)) {
        std::fprintf(stderr, "lumo-html2txt: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

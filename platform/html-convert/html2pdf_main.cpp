// lumo-html2pdf: an HTML report as a PDF document.
//   lumo-html2pdf [--encoding utf8] [--fsync] INPUT OUTPUT
// Ends with 0 once the output is written whole (and with --fsync forced to
// disk), 1 on any error, 2 on a command line it does not take.
#include "platform/html-convert/HtmlDocument.h"
#include "platform/html-convert/PdfDocument.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

int usage(const char* why)
{
    std::fprintf(stderr, "lumo-html2pdf: %s\nusage: lumo-html2pdf [--encoding utf8] [--fsync] INPUT OUTPUT\n", why);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    bool sync = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!std::strcmp(a, "--fsync")) {
            sync = true;
        } else if (!std::strcmp(a, "--encoding") && i + 1 < argc) {
            const char* encoding = argv[++i];
            if (::strcasecmp(encoding, "utf8") != 0 && ::strcasecmp(encoding, "utf-8") != 0)
                return usage((std::string("encoding ") + encoding + " is not known").c_str());
        } else if (a[0] == '-' && a[1] == '-') {
            return usage((std::string("unknown or incomplete option ") + a).c_str());
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2)
        return usage("one input and one output file are needed");
    SHtmlDocument doc;
    std::string pdf;
    std::string error;
    if (!html_read_document(files[0], &doc, &error) || !pdf_render_lines(doc.lines, &pdf, &error) ||
        !html_write_output(files[1], pdf, sync, &error)) {
        std::fprintf(stderr, "lumo-html2pdf: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

/*
 * Helpers for the report tests: one runs a finished document through the external xmllint parser
 * and judges its messages, one captures in memory what a FILE* writer prints, and one builds the
 * heading markup a section is expected to write. They share no state, and the parser check needs a
 * shell that can find xmllint.
 */
#include "module-ui/report/tests/support/HtmlCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace reporttest {

void ExpectParsesAsHtml(const std::string& document)
{
    char path[] = "/tmp/report-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    FILE* file = fdopen(fd, "w");
    std::fwrite(document.data(), 1, document.size(), file);
    std::fclose(file);
    const std::string out = std::string(path) + ".out";
    const std::string command = std::string("xmllint --html --noout ") + path + " > " + out + " 2>&1";
    EXPECT_EQ(0, std::system(command.c_str()));
    FILE* messages = std::fopen(out.c_str(), "r");
    ASSERT_NE(nullptr, messages);
    char line[512];
    int errors = 0;
    while (std::fgets(line, sizeof line, messages)) {
        // Lines are counted, not distinct problems: one misplaced-head message passes, but a
        // second breaks the limit below although its text is the accepted one.
        if (std::strstr(line, "error") || std::strstr(line, "warning")) {
            ++errors;
            EXPECT_NE(nullptr, std::strstr(line, "misplaced <head> tag")) << line;
        }
    }
    EXPECT_LE(errors, 1);
    std::fclose(messages);
    std::remove(out.c_str());
    std::remove(path);
}

std::string written(const std::function<void(FILE*)>& write)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    write(stream);
    // Closing flushes the stream and settles buffer and size, so both are read only afterwards;
    // the buffer is malloc memory and is freed here.
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

std::string heading(int level, const std::string& id, const std::string& text, bool blank)
{
    const std::string h = std::to_string(level);
    return "<h" + h + "> <a id=\"" + id + "\">" + text + "</a>" + (blank ? " " : "") + "</h" + h + ">\n";
}

}  // namespace reporttest

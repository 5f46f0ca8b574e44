// What the converters read of an HTML page: its text as lines, and its
// tables as rows of cells, in document order.
#pragma once

#include <string>
#include <vector>

struct SHtmlDocument {
    // The visible text of the body: one entry a line (a block or a table
    // row), the cells of a row separated by a tab; no empty lines.
    std::vector<std::string> lines;
    // Every table (nested ones too) with the text of each row's own cells.
    std::vector<std::vector<std::vector<std::string>>> tables;
};

// Reads the page at path (UTF-8). An empty file is an empty page; false with
// the reason when the file cannot be read or parsed.
bool html_read_document(const std::string& path, SHtmlDocument* doc, std::string* error);

// The lines joined, each ended by "\n".
std::string html_text(const SHtmlDocument& doc);
// The tables as comma-separated values (RFC 4180 quoting, "\r\n" line
// ends), an empty line between two tables.
std::string html_csv(const SHtmlDocument& doc);

// Writes data to path, created or truncated (never through a link, never
// anything but a regular file) and, with sync, forced to disk; a file not
// written whole is removed. False with the reason.
bool html_write_output(const std::string& path, const std::string& data, bool sync, std::string* error);

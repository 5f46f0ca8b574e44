// The report tests' checks: a document parses as HTML (xmllint --html),
// what a writer puts into a stream, and the pieces of HTML the sections
// write around their rows.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace reporttest {

// The parser's status is 0 and it complains of nothing but the head tag
// that follows the meta line (the stored reports' layout).
void ExpectParsesAsHtml(const std::string& document);

// What a writer puts into a stream.
std::string written(const std::function<void(FILE*)>& write);

// A section's table opening.
inline const std::string kTable = "<table border=\"1\">\n";

// A section's heading with its anchor; a few close it without the blank.
std::string heading(int level, const std::string& id, const std::string& text, bool blank = true);

}  // namespace reporttest

// Checks that a report document parses as HTML (xmllint --html).
#pragma once

#include <string>

namespace reporttest {

// The parser's status is 0 and it complains of nothing but the head tag
// that follows the meta line (the stored reports' layout).
void ExpectParsesAsHtml(const std::string& document);

}  // namespace reporttest

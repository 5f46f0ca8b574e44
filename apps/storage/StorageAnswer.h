// How texts go into storage's answer lines. Web pages read the answers, so
// every text between double quotes is escaped for its form; ordinary text
// (no markup, quote, backslash or control character) stays byte-identical.
#pragma once

#include <string>

// For an XML attribute: "&", "<", ">", '"', "'", tab, newline, carriage
// return and DEL as character references; the other control characters,
// which XML 1.0 cannot carry, as U+FFFD.
std::string kesta_cgi_xml_escape(const std::string& text);
// For a double-quoted argument of a script call: a backslash before "\" and
// '"'; "\n" for a newline, "\xHH" for every other control character and for
// "<", ">", "&" and "'"; "\u2028" and "\u2029" for those line separators.
std::string kesta_cgi_script_escape(const std::string& text);
// The form of this run's answers (--xmlout).
std::string kesta_cgi_escape(const std::string& text);
// A path for a link: every byte but letters, digits, "-", ".", "_", "~" and
// "/" as "%HH".
std::string kesta_cgi_url_path(const std::string& path);

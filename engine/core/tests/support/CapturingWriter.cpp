/*
 * Both overloads append exactly one entry per call, even for null text.
 */
#include "engine/core/tests/support/CapturingWriter.h"

void CCapturingWriter::Write(const char* text)
{
    lines.emplace_back(text ? text : "");
}

void CCapturingWriter::Write(const std::string& text)
{
    lines.push_back(text);
}

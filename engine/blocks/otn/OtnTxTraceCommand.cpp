/*
 * Checks a trace text before the base command may write it. The check unquotes a copy, because the
 * base command still needs the original; a null value or a text that does not unquote is left for
 * the base command to judge.
 */
#include "engine/blocks/otn/OtnTxTraceCommand.h"

#include <algorithm>

#include "engine/core/Parameter.h"

bool OtnTxTraceTextAllowed(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, a byte such as 0xE9 would be negative and fail the comparison with
        // 0x20.
        const auto u = static_cast<unsigned char>(c);
        return u == 0 || (u >= 0x20 && u != 0x7F && u != '"');
    });
}

bool COtnTxTraceCommand::Command(std::string* value)
{
    std::string text;
    if (value != nullptr && RemoteUnquote(new std::string(*value), text) && !OtnTxTraceTextAllowed(text)) {
        // The base command is not reached on this path, so the value is deleted here.
        delete value;
        return Fail(std::string(m_pParameter->getName()) + ": control character in trace");
    }
    return CRemoteUint8ArrayStringCommand::Command(value);
}

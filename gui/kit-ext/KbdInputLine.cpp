// The input line as the rules see it: its text read through MSG_GETTEXT and
// changed only through its selection and edit messages, with the rules' byte
// positions turned into the line's character positions.
#include "gui/kit-ext/KbdRules.h"

#include <algorithm>

namespace kbd {

namespace {

// What the rules read of the text, terminating zero included.
constexpr int kReadBytes = 256;

}  // namespace

CInputLine::CInputLine(HWND line) : m_line(line)
{
    m_ok = line && line != HWND_INVALID && IsWindow(line);
    read();
}

void CInputLine::read()
{
    m_text.clear();
    m_length = 0;
    m_selStart = m_selEnd = 0;
    if (!m_ok)
        return;
    char buf[kReadBytes] = {};
    const int n = SendMessage(m_line, MSG_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf));
    m_text.assign(buf, static_cast<size_t>(std::clamp(n, 0, kReadBytes - 1)));
    m_length = SendMessage(m_line, MSG_GETTEXTLENGTH, 0, 0);
    int s = 0, e = 0;
    SendMessage(m_line, KBDEM_GETSELSTART, 0, reinterpret_cast<LPARAM>(&s));
    SendMessage(m_line, KBDEM_GETSELEND, 0, reinterpret_cast<LPARAM>(&e));
    s = std::clamp(s, 0, m_length);
    e = std::clamp(e, 0, m_length);
    m_selStart = byteOf(std::min(s, e));
    m_selEnd = byteOf(std::max(s, e));
}

int CInputLine::charsBefore(int byte) const
{
    if (byte == kEnd)
        return m_length;
    int chars = 0;
    for (int pos = 0, n = 0; pos < byte && (n = KBDEditCharBytes(m_text.c_str() + pos)) > 0; pos += n)
        ++chars;
    return chars;
}

int CInputLine::byteOf(int chars) const
{
    int pos = 0;
    for (int n = 0; chars > 0 && (n = KBDEditCharBytes(m_text.c_str() + pos)) > 0; --chars)
        pos += n;
    return pos;
}

void CInputLine::send(int message, LPARAM lParam)
{
    if (!m_ok)
        return;
    SendMessage(m_line, message, 0, lParam);
    read();
}

void CInputLine::select(int a, int b)
{
    if (!m_ok)
        return;
    SendMessage(m_line, KBDEM_SETSELSTART, 0, static_cast<LPARAM>(charsBefore(a)));
    SendMessage(m_line, KBDEM_SETSELEND, 0, static_cast<LPARAM>(charsBefore(b)));
    read();
}

void CInputLine::insert(const char* text)
{
    send(KBDEM_INSERTTEXT, reinterpret_cast<LPARAM>(text));
}

void CInputLine::replace(int a, int b, const std::string& text)
{
    // "To the end" can be compared only when the text read is all of it.
    const bool whole = charsBefore(static_cast<int>(m_text.size())) == m_length;
    if (b != kEnd || whole) {
        const size_t from = static_cast<size_t>(a), to = b == kEnd ? m_text.size() : static_cast<size_t>(b);
        if (from <= to && to <= m_text.size() && m_text.compare(from, to - from, text) == 0)
            return;
    }
    select(a, b);
    insert(text.empty() ? nullptr : text.c_str());
}

void CInputLine::removeForward()
{
    send(KBDEM_REMOVEFORWARD);
}

void CInputLine::removeBackward()
{
    send(KBDEM_REMOVEBACKWARD);
}

void CInputLine::removeAll()
{
    send(KBDEM_REMOVEALL);
}

// ---- verdicts and shared helpers ----

SVerdict valid()
{
    return SVerdict{};
}

SVerdict validRewritten(int a, int b, std::string text)
{
    SVerdict v;
    v.hasEdit = true;
    v.edit = SEdit{a, b, std::move(text)};
    return v;
}

SVerdict defect(int a, int b, std::string text)
{
    SVerdict v = validRewritten(a, b, std::move(text));
    v.valid = false;
    return v;
}

SVerdict defectForGood()
{
    SVerdict v;
    v.valid = false;
    return v;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int countOf(const std::string& s, char c)
{
    return static_cast<int>(std::count(s.begin(), s.end(), c));
}

char at(const std::string& s, int i)
{
    return i >= 0 && static_cast<size_t>(i) < s.size() ? s[static_cast<size_t>(i)] : '\0';
}

int digitRun(const std::string& s, int i, int64_t limit, int64_t* value)
{
    // limit * 10 + 9 must fit: the callers' limits are far below 2^59.
    int n = 0;
    int64_t v = 0;
    for (; isDigit(at(s, i + n)); ++n)
        v = std::min(limit, v * 10 + (at(s, i + n) - '0'));
    if (value)
        *value = v;
    return n;
}

void insertKey(CInputLine& line, const std::string& key)
{
    line.insert(key.c_str());
}

void caretBehindSign(CInputLine& line)
{
    if (at(line.text(), 0) == '-' && line.caretOnly() && line.selStart() == 0)
        line.select(1, 1);
}

}  // namespace kbd

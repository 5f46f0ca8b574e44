// The keyboard's input rules: per mode a filter that decides what a key puts
// into the input line, and a check that says whether the text is acceptable
// and names the repair of its first defect. They reach the input line only
// through its messages (CInputLine). One source per mode group.
#pragma once

#include "gui/kit-ext/CtrlKeyboard.h"

#include <cstdint>
#include <string>

namespace kbd {

// The input line as the rules see it: its text (at most 255 bytes, as read),
// length in characters and selection, in byte positions of the text read.
class CInputLine {
public:
    static constexpr int kEnd = -1;  // as the end of a range: the end of the line

    explicit CInputLine(HWND line);
    bool ok() const { return m_ok; }
    const std::string& text() const { return m_text; }
    int length() const { return m_length; }  // characters
    int selStart() const { return m_selStart; }
    int selEnd() const { return m_selEnd; }
    bool caretOnly() const { return m_selStart == m_selEnd; }
    // The byte position of a character position.
    int byteOf(int chars) const;

    void select(int a, int b);
    // The text in place of the selection (null: the selection deleted).
    void insert(const char* text);
    // [a, b) replaced; nothing when the range already holds the text.
    void replace(int a, int b, const std::string& text);
    void removeForward();
    void removeBackward();
    void removeAll();

private:
    void read();
    int charsBefore(int byte) const;
    void send(int message, LPARAM lParam = 0);

    HWND m_line;
    bool m_ok = false;
    std::string m_text;
    int m_length = 0;
    int m_selStart = 0, m_selEnd = 0;
};

// A check's answer. Invalid: `edit` repairs the first defect (a settling
// repair leaves the text valid without a further check). Valid with `edit`:
// the text is rewritten at every check (the scientific normal form).
struct SEdit {
    int a = 0, b = 0;  // bytes; b may be CInputLine::kEnd
    std::string text;
};
struct SVerdict {
    bool valid = true;
    bool hasEdit = false;
    bool settles = false;
    SEdit edit;
};
SVerdict valid();
SVerdict validRewritten(int a, int b, std::string text);
SVerdict defect(int a, int b, std::string text);
// A defect that cannot be repaired: the text stays and keeps failing.
SVerdict defectForGood();

using Filter = void (*)(CInputLine& line, const QOKEYBOARDDATA& state, DWORD style, const std::string& key);
using Check = SVerdict (*)(const CInputLine& line, const QOKEYBOARDDATA& state);

struct SModeRules {
    Filter filter;
    Check check;  // null: never checked
};
const SModeRules& rulesOf(int mode);

// The check of the mode; with `fix` the first defect is repaired and the
// verdict is that of a check once more. KBDS_NOAUTOCHECK accepts every text,
// KBDS_NOAUTOFIX makes no repair (and answers valid).
bool checkText(CInputLine& line, const QOKEYBOARDDATA& state, DWORD style, bool fix);

// "+/-": a leading "-" removed, else inserted; "E+/-": the exponent's sign
// toggled, or "E+" inserted at the caret.
void signKey(CInputLine& line);
void exponentKey(CInputLine& line);

// ---- what several groups share ----
bool isDigit(char c);
bool isHexDigit(char c);
int countOf(const std::string& s, char c);
char at(const std::string& s, int i);  // 0 outside the text
// The number of digits from i and their value, saturating at `limit`.
int digitRun(const std::string& s, int i, int64_t limit, int64_t* value);
// Inserts the key's text at the caret in place of the selection.
void insertKey(CInputLine& line, const std::string& key);
// Decimal, float and scientific: a caret at 0 before a leading "-" moves behind it.
void caretBehindSign(CInputLine& line);

// The rules of each group.
void textFilter(CInputLine& line, const QOKEYBOARDDATA& state, DWORD style, const std::string& key);
void rawTextFilter(CInputLine& line, const QOKEYBOARDDATA& state, DWORD style, const std::string& key);
SVerdict lengthCheck(const CInputLine& line, const QOKEYBOARDDATA& state);
void ipv4Filter(CInputLine& line, const QOKEYBOARDDATA& state, DWORD style, const std::string& key);
SVerdict ipv4Check(const CInputLine& line, const QOKEYBOARDDATA& state);
void ipv6Filter(CInputLine& line, const QOKEYBOARDDATA& state, DWORD style, const std::string& key);
void macFilter(CInputLine& line, const QOKEYBOARDDATA& state, DWORD style, const std::string& key);
SVerdict macCheck(const CInputLine& line, const QOKEYBOARDDATA& state);
void binaryFilter(CInputLine& line, const QOKEYBOARDDATA& state, DWORD style, const std::string& key);
SVerdict binaryCheck(const CInputLine& line, const QOKEYBOARDDATA& state);
void hexFilter(CInputLine& line, const QOKEYBOARDDATA& state, DWORD style, const std::string& key);
SVerdict hexCheck(const CInputLine& line, const QOKEYBOARDDATA& state);
void decimalFilter(CInputLine& line, const QOKEYBOARDDATA& state, DWORD style, const std::string& key);
SVerdict decimalCheck(const CInputLine& line, const QOKEYBOARDDATA& state);
void floatFilter(CInputLine& line, const QOKEYBOARDDATA& state, DWORD style, const std::string& key);
SVerdict floatCheck(const CInputLine& line, const QOKEYBOARDDATA& state);
SVerdict scientificCheck(const CInputLine& line, const QOKEYBOARDDATA& state);

}  // namespace kbd

// What every overhead byte box shares: its fields, the layout of its rows
// from a row table, the Through row, the commands of its edits and lists,
// the half-second refresh, the first fill and the title band. A box class
// holds one COhBoxFrame and hands its hooks to it.
#pragma once

#include "gui/framework/UIFramework.h"

#include <cstdint>
#include <vector>

class CDC;
class CMainPage;
class CUint8ArrayAccess;
class CWnd;

namespace ohbox {

constexpr int kTitleBand = 40;
constexpr int kFirstRow = 50;
constexpr int kRowHeight = 30;
constexpr int kRefreshTimer = 1033;
constexpr int kRefreshTicks = 50;  // 500 ms
constexpr int kThruId = 51;
constexpr int kUnknownId = 256;
constexpr int kCaptionSize = 64;

// The shared item tables; their texts come from the string table when a box
// is built (fillSharedTexts).
extern _QUORCTRL_COMBOBOXITEM pThruListRowInfo[2];
extern _QUORCTRL_COMBOBOXITEM pUnknownInfo[1];
void fillSharedTexts();

// Limit pairs of the edit widget, by edit kind and binary width.
extern _QUORCTRL_EDITLIMITS pHexEditInfo, pBinEditInfo, pBin1EditInfo, pBin2EditInfo, pBin3EditInfo, pBin4EditInfo;
// The pair of a binary edit of `digits` digits (1 to 4, else the 8-digit one).
_QUORCTRL_EDITLIMITS* binLimits(int digits);

// The n lowest bits of value as '1'/'0', most significant first, and a
// terminator; nothing for a null text. n is at most 8.
void bin2Str(unsigned value, char* text, int n);

// The meaning of a field's code (a static decoded row).
using FDecoder = const char* (*)(int port, int code);

enum EKind { kHexEdit, kBinEdit, kDecoded };
// kFollowsBox: takes input only in an editable box; kShowOnly: never.
enum ERule { kFollowsBox, kShowOnly };

// One row of a box below the byte (and Through) row. The label is the
// slot's text when a slot is named, else the fixed text; a decoded row has
// no label control, its label is its list's title.
struct SBoxRow {
    const char* const* slot;
    const char* label;
    EKind kind;
    int id;
    int digits;
    int shift;
    FDecoder decoder;
    const _QUORCTRL_COMBOBOXITEM* items;
    int itemCount;
    ERule rule;
};

// The box's byte and what it was opened with.
struct SBoxArgs {
    int port;
    const char* byteName;
    CUint8ArrayAccess* access;
    int row, column, channel;
    bool editable;
};

class COhBoxFrame {
public:
    static constexpr int kMaxRows = 12;

    // `thruRow`: the class offers the Through row (shown only while the
    // port's payload through is set when the box is built).
    COhBoxFrame(const SBoxArgs& args, const char* description, const SBoxRow* rows, int count, bool thruRow);

    // The hooks of the box, as the box's own overrides call them.
    int onCreateChild(CMainPage* box);
    int onInitChild(CMainPage* box);
    // 1: the box passes the command on; 0: it stops here (an unreadable caption).
    int onCommand(CMainPage* box, unsigned int id, unsigned int code);
    // 1 when the timer was the refresh.
    int onTimer(CMainPage* box, int id);

    // Re-reads the byte and sets each field whose text (or item) changed;
    // `force` sets them all. Returns the number of fields set.
    int refresh(CMainPage* box, bool force);

    // The control table for a client area `width` wide.
    std::vector<_QUOR_CTRLDATA> controlTable(int width) const;

    const SBoxArgs& args() const { return m_args; }
    const char* byteText() const { return m_szByteText; }
    bool hasThruRow() const { return m_bThruRow; }

private:
    uint8_t readByte() const;
    // The new byte from a field's value, or -1 when the row takes none.
    int build(const SBoxRow& row, unsigned value) const;
    void fieldText(const SBoxRow& row, uint8_t byte, char* text, size_t size) const;

    SBoxArgs m_args;
    const char* m_pDescription;
    const SBoxRow* m_pRows;
    int m_nRows;
    bool m_bThruRow;
    char m_szByteText[kCaptionSize + 1] = "";
    // What each row shows now: its text, or its item for a decoding list.
    char m_szShown[kMaxRows][kCaptionSize + 1] = {};
    int m_nShownCode[kMaxRows] = {};
};

// The band 40 pixels high over the top of the client area in colour 1 with
// the window's caption (at most 64 characters) centred on one line in
// colour 15, in the scheme's title font when it has one.
void paintTitleBand(CWnd* box, CDC* dc);

}  // namespace ohbox

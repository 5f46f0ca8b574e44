#!/usr/bin/env python3
"""Checks the string table and generates its C++ sources.

The data file (StrTable.txt) lists every slot of the program's string table
with its English text; a translation file lists translated texts by slot.
Before anything is written the data (and the translation) are checked: the
slots 0 to 2976 must add up to 97,680 bytes, every text must fit its slot and
the font heights must be 12, 15, 17, 24 and 29. Any fault ends the run with
status 1 and one line per fault, so the build fails.

  --program       the program's table: QuorStrTableLayout.h (the block's
                  layout), QuorStrTableSlots.h (a name per slot),
                  QuorStrTableNames.def (the pointer globals) and
                  QuorStrTableData.cpp (the English block)
  --module FILE   a language module's source with the four symbols the
                  language switch looks up; --lang names its language and
                  --translation gives its texts (untranslated slots keep
                  their English text)
"""

import argparse
import json
import os
import re
import sys

SLOTS = 2977  # text slots 0 to 2976; slot 2977 is the tail
TABLE_SIZE = 97680  # bytes of slots 0 to 2976
TAIL_SIZE = 256
FONT_HEIGHTS = [12, 15, 17, 24, 29]
MIN_SIZE, MAX_SIZE = 16, 464
NAME_RE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
LANG_RE = re.compile(r"^[a-z]{2,3}$")
LINE_RE = re.compile(r"^(\d+)\s+(\S+)\s+(\d+)\s+(\".*\")\s*$")
TRANSLATION_RE = re.compile(r"^(\d+)\s+(\".*\")\s*$")


class Faults:
    def __init__(self):
        self.lines = []

    def add(self, where, text):
        self.lines.append("%s: %s" % (where, text))

    def end_if_any(self):
        if self.lines:
            for line in self.lines:
                print(line, file=sys.stderr)
            sys.exit(1)


def text_bytes(literal, where, faults):
    """The UTF-8 bytes of a JSON string literal, or None."""
    try:
        text = json.loads(literal)
    except ValueError as e:
        faults.add(where, "the text is not a JSON string (%s)" % e)
        return None
    if not isinstance(text, str):
        faults.add(where, "the text is not a JSON string")
        return None
    data = text.encode("utf-8")
    if b"\0" in data:
        faults.add(where, "the text holds a zero byte")
        return None
    return data


def content_lines(path):
    with open(path, encoding="utf-8") as f:
        for no, raw in enumerate(f, 1):
            line = raw.strip()
            if line and not line.startswith("#"):
                yield "%s:%d" % (path, no), line


def read_fonts(line, where, faults):
    try:
        return [int(w) for w in line.split()[1:]]
    except ValueError:
        faults.add(where, "font heights must be numbers")
        return None


def read_data(path, faults):
    """(font heights, [(number, name, size, bytes)])."""
    fonts = None
    slots = []
    for where, line in content_lines(path):
        if line.split()[0] == "fonts":
            if fonts is not None:
                faults.add(where, "a second fonts line")
            fonts = read_fonts(line, where, faults)
            continue
        m = LINE_RE.match(line)
        if not m:
            faults.add(where, "not a slot line (number, name, size, \"text\")")
            continue
        data = text_bytes(m.group(4), where, faults)
        if data is not None:
            slots.append((int(m.group(1)), m.group(2), int(m.group(3)), data, where))
    return fonts, slots


def check_data(fonts, slots, faults, path):
    if fonts is None:
        faults.add(path, "no fonts line")
    elif fonts != FONT_HEIGHTS:
        faults.add(path, "the font heights are %s, not %s" % (fonts, FONT_HEIGHTS))
    numbers = [s[0] for s in slots]
    if numbers != list(range(SLOTS + 1)):
        missing = sorted(set(range(SLOTS + 1)) - set(numbers))
        faults.add(path, "the slots must be numbered 0 to %d in order, each once%s" %
                   (SLOTS, " (missing: %s)" % missing[:10] if missing else ""))
    names = {}
    for number, name, size, data, where in slots:
        if number == SLOTS:
            if size != TAIL_SIZE:
                faults.add(where, "the tail slot is %d bytes" % TAIL_SIZE)
        elif size % 16 or not MIN_SIZE <= size <= MAX_SIZE:
            faults.add(where, "size %d is not a multiple of 16 from %d to %d" % (size, MIN_SIZE, MAX_SIZE))
        if len(data) + 1 > size:
            faults.add(where, "the text takes %d bytes with its end, more than the slot's %d" % (len(data) + 1, size))
        if name != "-":
            if not NAME_RE.match(name):
                faults.add(where, "%s is not a C++ name" % name)
            elif name in names:
                faults.add(where, "%s names slot %d already" % (name, names[name]))
            names[name] = number
    total = sum(s[2] for s in slots if s[0] < SLOTS)
    if total != TABLE_SIZE:
        faults.add(path, "the slots 0 to %d add up to %d bytes, not %d" % (SLOTS - 1, total, TABLE_SIZE))


def read_translation(path, sizes, faults):
    """(font heights or None, {number: bytes})."""
    fonts = None
    texts = {}
    for where, line in content_lines(path):
        if line.split()[0] == "fonts":
            fonts = read_fonts(line, where, faults)
            if fonts is not None and len(fonts) != len(FONT_HEIGHTS):
                faults.add(where, "a language has %d font heights" % len(FONT_HEIGHTS))
            continue
        m = TRANSLATION_RE.match(line)
        if not m:
            faults.add(where, "not a translation line (number, \"text\")")
            continue
        number = int(m.group(1))
        data = text_bytes(m.group(2), where, faults)
        if number >= SLOTS:
            faults.add(where, "slot %d is not a text slot" % number)
        elif number in texts:
            faults.add(where, "slot %d is translated twice" % number)
        elif data is not None and len(data) + 1 > sizes[number]:
            faults.add(where, "the text takes %d bytes with its end, more than slot %d's %d" %
                       (len(data) + 1, number, sizes[number]))
        if data is not None:
            texts[number] = data
    return fonts, texts


def c_literal(data):
    out = []
    for b in data:
        c = chr(b)
        if 0x20 <= b < 0x7F and c not in "\"\\?":
            out.append(c)
        else:
            out.append("\\%03o" % b)  # octal: never runs into the next character
    return '"' + "".join(out) + '"'


def write(path, text):
    """Writes only a changed file, so that a rerun rebuilds nothing."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


HEADER = "// Generated by gen_strtable.py from the string table's data: do not edit.\n"


def block_initialiser(slots, texts):
    rows = ["    /* %d */ %s," % (s[0], c_literal(texts.get(s[0], s[3]))) for s in slots]
    return "{\n" + "\n".join(rows) + "\n}"


def write_program(out, slots, fonts):
    members = "".join("    char s%d[%d];\n" % (s[0], s[2]) for s in slots)
    write(os.path.join(out, "QuorStrTableLayout.h"), HEADER + """#pragma once

#include <cstddef>

#define QUOR_STRTABLE_SLOTS %d  // text slots 0 to %d; the tail follows them
#define QUOR_STRTABLE_SIZE %d  // bytes of the text slots
#define QUOR_FONT_NUMBER %d

// The slots back to back in slot order, the tail last.
struct SQuorStrTable {
%s};

static_assert(offsetof(SQuorStrTable, s%d) == QUOR_STRTABLE_SIZE, "the text slots lie back to back");
static_assert(sizeof(SQuorStrTable) == QUOR_STRTABLE_SIZE + %d, "the tail ends the block");
""" % (SLOTS, SLOTS - 1, TABLE_SIZE, len(fonts), members, SLOTS, TAIL_SIZE))
    write(os.path.join(out, "QuorStrTableSlots.h"), HEADER + "#pragma once\n\n" +
          "".join("#define __quor_strtable__%d (g_QuorStrTable.s%d)\n" % (s[0], s[0]) for s in slots))
    write(os.path.join(out, "QuorStrTableNames.def"), HEADER +
          "// QUOR_STRTABLE_NAME(pointer name, slot)\n" +
          "".join("QUOR_STRTABLE_NAME(%s, %d)\n" % (s[1], s[0]) for s in slots if s[1] != "-"))
    write(os.path.join(out, "QuorStrTableData.cpp"), HEADER + """#include "store/strtable/QuorStrTable.h"

SQuorStrTable g_QuorStrTable = %s;

extern "C" {
int32_t __quor_strtable__size = QUOR_STRTABLE_SIZE;
int32_t g_iQuorFontNumber = QUOR_FONT_NUMBER;
int32_t g_iQuorFontHeights[QUOR_FONT_NUMBER] = {%s};
}
""" % (block_initialiser(slots, {}), ", ".join(str(h) for h in fonts)))


def write_module(path, lang, slots, fonts, texts):
    write(path, HEADER + """// The language module "%s": the symbols the language switch looks up.
#include "store/strtable/QuorStrTableLayout.h"

#include <cstdint>

#define QUOR_EXPORT __attribute__((visibility("default")))

extern "C" {
QUOR_EXPORT SQuorStrTable __quor_strtable__0 = %s;
QUOR_EXPORT int32_t __quor_strtable__size = QUOR_STRTABLE_SIZE;
QUOR_EXPORT int32_t g_iQuorFontNumber = QUOR_FONT_NUMBER;
QUOR_EXPORT int32_t g_iQuorFontHeights[QUOR_FONT_NUMBER] = {%s};
}
""" % (lang, block_initialiser(slots, texts), ", ".join(str(h) for h in fonts)))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", required=True, help="the string table's data file")
    ap.add_argument("--out", help="folder of the program's sources (--program)")
    ap.add_argument("--program", action="store_true", help="write the program's sources")
    ap.add_argument("--module", help="write a language module's source to this file")
    ap.add_argument("--lang", help="language code of the module (2 or 3 lower-case letters)")
    ap.add_argument("--translation", help="translation file of the module")
    args = ap.parse_args()

    faults = Faults()
    fonts, slots = read_data(args.data, faults)
    faults.end_if_any()
    check_data(fonts, slots, faults, args.data)
    faults.end_if_any()

    if args.program:
        if not args.out:
            ap.error("--program needs --out")
        os.makedirs(args.out, exist_ok=True)
        write_program(args.out, slots, fonts)
    if args.module:
        if not args.lang or not LANG_RE.match(args.lang):
            ap.error("--module needs --lang with 2 or 3 lower-case letters")
        module_fonts, texts = fonts, {}
        if args.translation:
            translated_fonts, texts = read_translation(args.translation, [s[2] for s in slots], faults)
            faults.end_if_any()
            module_fonts = translated_fonts or fonts
        os.makedirs(os.path.dirname(os.path.abspath(args.module)), exist_ok=True)
        write_module(args.module, args.lang, slots, module_fonts, texts)


if __name__ == "__main__":
    main()

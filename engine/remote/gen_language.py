#!/usr/bin/env python3
"""Generates the remote-control language's sources from its files and rows.

The build runs it when it configures engine/remote; it writes into --out:

  RemoteGrammar.y            the grammar bison reads: the declarations of every
                             part (the text before its "%%" line) first, then the
                             rules of every part, in this order: RemoteGrammar.y
                             (the frame), RemoteValues.y (the value forms), the
                             branches grammar/*.y and the rules made of the rows
                             of grammar/*.def
  testlang/RemoteTestGrammar.y  the same with tests/lang/TestBranch.y in place of
                             the branches
  RemoteScannerKeywords.def  REMOTE_SCANNER_KEYWORD("WORD", K_WORD), one per
                             keyword rule of RemoteScanner.l, for the test that
                             the scanner and the grammar know the same words

A branch written as rows, grammar/<Branch>.def, has one
  REMOTE_ROW("<command text>", KIND, <number>, "<call>", OWNER)
per line (its file's head says the columns). Each keyword of the command text
becomes its token ("C-BIT" is K_C_BIT), <number> and <string> the value tokens,
<float> a float or a whole number (floatVal), <form> the value form's symbol;
the action calls the object under the number with the call's constants ((true),
(2)) and then the values in the order they stand. <tcm> is a number that selects
the object: the action calls number + n for the tandem connections 1 to 6. A
line REMOTE_ALIAS("<prefix>", "<other>") makes every row whose text begins with
the prefix a rule under the other prefix too.

Nothing is written when an input breaks its format: the run ends with status 1
and one line per fault, so the configuration stops and no row is lost. A file
is rewritten only when its text changed, so bison and the compiler rerun only
then. Every file read is printed on standard output, one a line, for the build
to watch.
"""

import argparse
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

ALIAS_RE = re.compile(r'^REMOTE_ALIAS\("([^"]+)", "([^"]+)"\)$')
ROW_RE = re.compile(r'^REMOTE_ROW\("([^"]+)", (QUERY|COMMAND|CHECKED), (k[A-Za-z0-9_]+), "([^"]+)", '
                    r"(SERVICE|BLOCK|NONE)\)$")
WORD_RE = re.compile(r"[:?,/]|<[A-Za-z0-9]+>|[^:?,/ <]+")
KEYWORD_RULE_RE = re.compile(r'^"([^"]+)"[ \t]+\{ return Token::(K_[A-Za-z0-9_]+); \}$')
ACTIONS = {"QUERY": "REMOTE_QUERY", "COMMAND": "REMOTE_COMMAND", "CHECKED": "REMOTE_CHECKED_COMMAND"}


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


class Inputs:
    """The files read, in the order first read."""

    def __init__(self):
        self.paths = []

    def read(self, path):
        if path not in self.paths:
            self.paths.append(path)
        with open(path, encoding="utf-8") as f:
            return f.read()


def write(path, text):
    """Writes only a changed file, so that a rerun rebuilds nothing."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def split_parts(name, text, faults):
    """(declarations, rules) of a grammar part, split at its "%%" line."""
    at = text.find("\n%%\n")
    if at == -1:
        faults.add(name, 'no "%%" line between declarations and rules')
        return "", ""
    return text[:at], text[at + 4:]


def assemble(parts, faults):
    """One grammar of the parts, each a (name, text): all declarations, then all rules."""
    decls, rules = [], []
    for name, text in parts:
        d, r = split_parts(name, text, faults)
        decls.append(d + "\n")
        rules.append(r + "\n")
    return "".join(decls) + "%%\n" + "".join(rules)


def branch_rules(path, text, faults):
    """The grammar part that the rows of a branch make."""
    branch = os.path.splitext(os.path.basename(path))[0]
    lines = text.split("\n")
    aliases = []
    for no, line in enumerate(lines, 1):
        if not line.startswith("REMOTE_ALIAS"):
            continue
        m = ALIAS_RE.match(line)
        if not m:
            faults.add("%s:%d" % (path, no), 'an alias is REMOTE_ALIAS("prefix", "other prefix") on one line')
            continue
        aliases.append((m.group(1), m.group(2)))
    rules = []
    for no, line in enumerate(lines, 1):
        if not line.startswith("REMOTE_ROW"):
            continue
        m = ROW_RE.match(line)
        if not m:
            faults.add("%s:%d" % (path, no), 'a row is REMOTE_ROW("text", KIND, kNumber, "call", OWNER) on one line')
            continue
        text, kind, number, call = m.group(1), m.group(2), m.group(3), m.group(4)
        constants = ""
        for item in re.findall(r"[a-z0-9]+", call):
            if item in ("true", "false"):
                constants += ", " + item
            elif item.isdigit():
                constants += ", %su" % item
        texts = [text] + [other + text[len(prefix):] for prefix, other in aliases if text.startswith(prefix)]
        for t in texts:
            symbols, values, target = "", "", number
            for position, word in enumerate(WORD_RE.findall(t), 1):
                if word in ":?,/":
                    symbols += " '%s'" % word
                elif word == "<tcm>":
                    symbols += " NUMBER"
                    target = "RemoteTcmNumber(%s, $%d)" % (number, position)
                elif word.startswith("<"):
                    symbol = word[1:-1]
                    symbol = {"number": "NUMBER", "string": "STRING", "float": "floatVal"}.get(symbol, symbol)
                    symbols += " " + symbol
                    values += ", $%d" % position
                else:
                    symbols += " K_" + word.replace("-", "_")
            rules.append("%s { %s(%s%s%s); }" % (symbols, ACTIONS[kind], target, constants, values))
    body = "body\n    :" + "\n    |".join(rules) if rules else ""
    return ("// Made from grammar/%s.def by the build.\n\n%%code {\n#include \"engine/remote/grammar/%sNumbers.h\"\n}"
            "\n\n%%%%\n\n%s\n    ;\n" % (branch, branch, body))


def scanner_keywords(path, text, faults):
    """The REMOTE_SCANNER_KEYWORD rows of the scanner's keyword rules."""
    rows = []
    for no, line in enumerate(text.split("\n"), 1):
        if "Token::K_" not in line:
            continue
        m = KEYWORD_RULE_RE.match(line)
        if not m:
            faults.add("%s:%d" % (path, no), 'a keyword rule is written "WORD" { return Token::K_WORD; }')
            continue
        rows.append('REMOTE_SCANNER_KEYWORD("%s", %s)\n' % (m.group(1), m.group(2)))
    return "".join(rows)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", required=True, help="the build folder of engine/remote")
    args = parser.parse_args(argv)
    faults = Faults()
    inputs = Inputs()

    def source(*names):
        return os.path.join(HERE, *names)

    frame = [(source(n), inputs.read(source(n))) for n in ("RemoteGrammar.y", "RemoteValues.y")]
    branches = [(p, inputs.read(p)) for p in sorted(glob.glob(source("grammar", "*.y")))]
    for path in sorted(glob.glob(source("grammar", "*.def"))):
        branches.append((path, branch_rules(path, inputs.read(path), faults)))
    test_branch = source("tests", "lang", "TestBranch.y")
    scanner = source("RemoteScanner.l")
    outputs = {
        "RemoteGrammar.y": assemble(frame + branches, faults),
        os.path.join("testlang", "RemoteTestGrammar.y"): assemble(frame + [(test_branch, inputs.read(test_branch))],
                                                                   faults),
        "RemoteScannerKeywords.def": scanner_keywords(scanner, inputs.read(scanner), faults),
    }
    faults.end_if_any()
    for name, text in outputs.items():
        write(os.path.join(args.out, name), text)
    print("\n".join(inputs.paths))


if __name__ == "__main__":
    main(sys.argv[1:])

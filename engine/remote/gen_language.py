#!/usr/bin/env python3
"""Generates the remote-control language's sources from its files and rows.

The build runs it when it configures engine/remote; it writes into --out:

  RemoteGrammar.y            the grammar bison reads: the declarations of every
                             part (the text before its "%%" line) first, then the
                             rules of every part, in this order: RemoteGrammar.y
                             (the frame), RemoteValues.y (the value forms written
                             by hand), the value forms of the engine's tables,
                             the branches grammar/*.y and the rules made of the
                             rows of grammar/*.def
  testlang/RemoteTestGrammar.y  the same with tests/lang/TestBranch.y in place of
                             the branches
  RemoteScanner.l            the scanner flex reads: RemoteScanner.l with the
                             keyword rules of the tables' words
  RemoteScannerKeywords.def  REMOTE_SCANNER_KEYWORD("WORD", K_WORD), one per
                             keyword rule of the scanner, for the test that the
                             scanner and the grammar know the same words
  grammar/<Branch>Numbers.h  the object numbers of each branch: of the
                             REMOTE_NUMBER(kName, number) rows of
                             grammar/<Branch>Numbers.def, or of the numbers that
                             the rows of grammar/<Branch>.def give (the naming
                             rules, which are checked here, are in the head of
                             grammar/EngineWideNumbers.def)

A value form that an engine table gives (remote_values.TABLES) takes the word of
each value row of its table, and of each ALSO row, in row order; a word's
keywords are joined by ":". Its rule is made here and written nowhere by hand,
and so are the %token of each keyword that no other rule uses (among those of
RemoteGrammar.y, in front of the first whose name sorts after it) and that
keyword's scanner rule (in place of the marker line of RemoteScanner.l), unless
RemoteGrammar.y declares the keyword: it then keeps its place there, which
orders the syntax-error texts, and its scanner rule. A table's form written by
hand is a fault, as is the scanner rule of a keyword the build declares, a
word that a table gives twice, and a table whose values are not 0 to n - 1,
each once (in that order for VALUE rows).

A branch written as rows, grammar/<Branch>.def, has one
  REMOTE_ROW("<command text>", KIND, <name>, <number>, "<call>", OWNER)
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
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # the build leaves the source folder as it is
import remote_values  # noqa: E402

ALIAS_RE = re.compile(r'^REMOTE_ALIAS\("([^"]+)", "([^"]+)"\)$')
ROW_RE = re.compile(r'^REMOTE_ROW\("([^"]+)", (QUERY|COMMAND|CHECKED), (k[A-Za-z0-9_]+), ([0-9]+), "([^"]+)", '
                    r"(SERVICE|BLOCK|NONE)\)$")
NUMBER_RE = re.compile(r"^REMOTE_NUMBER\((k[A-Za-z0-9_]+), ([0-9]+)\)(?:\s*//.*)?$")
NAME_RE = re.compile(r"^kRemote([CQ])[A-Z0-9]\w*$")
TCM_CONNECTIONS = 6
WORD_RE = re.compile(r"[:?,/]|<[A-Za-z0-9]+>|[^:?,/ <]+")
KEYWORD_RULE_RE = re.compile(r'^"([^"]+)"[ \t]+\{ return Token::(K_[A-Za-z0-9_]+); \}$')
ACTIONS = {"QUERY": "REMOTE_QUERY", "COMMAND": "REMOTE_COMMAND", "CHECKED": "REMOTE_CHECKED_COMMAND"}
TOKEN_RE = re.compile(r'^%token\s+(K_\w+)\s+"([^"]*)"$', re.M)
TABLE_KEYWORD_RE = re.compile(r"^[A-Z0-9][A-Z0-9_.-]*$")
SCANNER_MARKER = "    /* gen_language.py: the keyword rules of the words only the value tables use */"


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


def branch_rules(path, text, faults, numbers):
    """The grammar part that the rows of a branch make; each row's number goes
    into numbers as (where, name, number, kind, whether it selects a tandem
    connection)."""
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
            faults.add("%s:%d" % (path, no),
                       'a row is REMOTE_ROW("text", KIND, kName, number, "call", OWNER) on one line')
            continue
        text, kind, number, call = m.group(1), m.group(2), m.group(3), m.group(5)
        numbers.append(("%s:%d" % (path, no), number, int(m.group(4)), kind, "<tcm>" in text))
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


def number_table(path, text, faults):
    """[(where, name, number)] of a table of REMOTE_NUMBER rows."""
    rows = []
    for no, line in enumerate(text.split("\n"), 1):
        if not line.startswith("REMOTE_NUMBER"):
            continue
        m = NUMBER_RE.match(line)
        if not m:
            faults.add("%s:%d" % (path, no), "a number is REMOTE_NUMBER(kName, number) on one line")
            continue
        rows.append(("%s:%d" % (path, no), m.group(1), int(m.group(2))))
    return rows


def space_of(name):
    """"C" for a command's name, "Q" for a query's, None for neither."""
    m = NAME_RE.match(name)
    return m.group(1) if m else None


def numbers_headers(tables, branches, faults):
    """{branch: its Numbers.h}: each name of a numbers table (branch -> rows) in
    that table's header, each other name in the header of the branch whose rows
    (branch -> [(where, name, number, kind, tcm)]) reach it; with the checks of
    the naming rules."""
    home, number_of, first = {}, {}, {}
    for branch, rows in tables.items():
        for where, name, number in rows:
            if not NAME_RE.match(name):
                faults.add(where, "%s: a name is kRemoteC... (a command) or kRemoteQ... (a query)" % name)
            elif name in home:
                faults.add(where, "%s is named in %s already" % (name, first[name]))
            home[name], number_of[name], first[name] = branch, number, where
    bases, plain = set(), set()
    for branch, rows in branches.items():
        for where, name, number, kind, tcm in rows:
            if space_of(name) != ("Q" if kind == "QUERY" else "C"):
                faults.add(where, "%s: a %s is named kRemote%s..." % (name, kind.lower(),
                                                                    "Q" if kind == "QUERY" else "C"))
            if name not in home:
                home[name], number_of[name], first[name] = branch, number, where
            elif number_of[name] != number:
                faults.add(where, "%s is %d in %s" % (name, number_of[name], first[name]))
            elif home[name] != branch and home[name] not in tables:
                faults.add(where, "%s is reached by the rows of %s too: it is named in EngineWideNumbers.def" % (
                    name, home[name]))
            (bases if tcm else plain).add(name)
    for name in bases & plain:
        faults.add(first[name], "%s: a base is reached only by rows of a tandem connection" % name)
    for name in bases | plain:
        if (name in bases) != name.endswith("Base"):
            faults.add(first[name], "%s: the rows of a tandem connection, and only those, name a base ...Base" % name)
    # Each number one name in its space; a base may share its number, and no
    # name takes one of the connections' numbers.
    spaces = {}
    for name, number in number_of.items():
        spaces.setdefault((space_of(name), number), []).append(name)
    for (space, number), names in spaces.items():
        if len([n for n in names if not n.endswith("Base")]) > 1 or len([n for n in names if n.endswith("Base")]) > 1:
            faults.add(first[names[0]], "%s: number %d has another name" % (", ".join(sorted(names)), number))
    for name in bases:
        for n in range(1, TCM_CONNECTIONS + 1):
            for other in spaces.get((space_of(name), number_of[name] + n), []):
                faults.add(first[other], "%s takes a number of %s + %d" % (other, name, n))
    headers = {}
    for branch in list(tables) + list(branches):
        names = sorted((n for n, b in home.items() if b == branch), key=lambda n: (number_of[n], n.endswith("Base")))
        reached = sorted({home[n] for _, n, _, _, _ in branches.get(branch, []) if home[n] != branch})
        includes = "".join('#include "engine/remote/grammar/%sNumbers.h"\n' % b for b in reached)
        enums = ""
        for space, suffix in (("C", "Command"), ("Q", "Query")):
            enums += "\nenum e%s%s : int {\n%s};\n" % (branch, suffix, "".join(
                "    %s = %d,\n" % (n, number_of[n]) for n in names if space_of(n) == space))
        source = "grammar/%sNumbers.def" % branch if branch in tables else "the rows of grammar/%s.def" % branch
        headers[branch] = ("// Object numbers of the %s branch, made of %s by gen_language.py:\n"
                           "// do not edit. The naming rules are in grammar/EngineWideNumbers.def.\n"
                           "#pragma once\n%s%s" % (branch, source, "\n" + includes if includes else "", enums))
    return headers


def token_of(keyword):
    return "K_" + keyword.replace("-", "_").replace(".", "_")


def table_forms(faults, inputs):
    """{form: [(value, [keyword, ...])]} of the engine's value tables, in row order."""
    found = {}
    listed = {remote_values.table_path(form) for form in remote_values.TABLES}
    for path in sorted(glob.glob(os.path.join(remote_values.TABLE_DIR, "*.def"))):
        if path not in listed:
            faults.add(path, "a value table that no form of remote_values.TABLES names")
    for form in remote_values.TABLES:
        path = remote_values.table_path(form)
        inputs.read(path)
        lines = remote_values.table_lines(path)
        rows = [line for line in lines if line[1] != remote_values.SPELLING]
        named = {value for _, _, value, _ in rows}
        values, words = set(), set()
        for no, name, value, word in lines:
            where = "%s:%d" % (path, no)
            keywords = word.split(":")
            if not all(TABLE_KEYWORD_RE.match(k) for k in keywords):
                faults.add(where, '"%s": a word is keywords of capitals, digits, "_", "-" and ".", joined by ":"' % word)
            if name == remote_values.SPELLING:
                if value not in named:
                    faults.add(where, "value %d: a further word of a value that no row names" % value)
            elif value in values or value >= len(rows):
                faults.add(where, "value %d: the values are 0 to %d, each once" % (value, len(rows) - 1))
            elif name == "VALUE" and value != len(values):
                faults.add(where, "value %d: VALUE rows stand in value order (VALUE_AT rows in any)" % value)
            if word in words:
                faults.add(where, '"%s" names a second value' % word)
            if name != remote_values.SPELLING:
                values.add(value)
            words.add(word)
        if not rows:
            faults.add(path, "no value row NAME(Value, \"Word\", ...)")
        found[form] = [(value, word.split(":")) for _, _, value, word in lines]
    return found


def table_rules(forms):
    """The grammar part of the tables' value forms."""
    rules = []
    for form, rows in forms.items():
        symbols = [" ':' ".join(token_of(k) for k in keywords) for _, keywords in rows]
        width = max(len(s) for s in symbols)
        alternatives = ["%s { $$ = %d; }" % (s.ljust(width), value) for s, (value, _) in zip(symbols, rows)]
        rules.append("%s\n    : %s\n    ;\n" % (form, "\n    | ".join(alternatives)))
    return ("// The value forms of the engine's tables (engine/values), made by gen_language.py.\n\n"
            "%%type <number> %s\n\n%%%%\n\n%s" % (" ".join(forms), "\n".join(rules)))


def splice(path, text, marker, lines, faults):
    """The text with the lines in place of its marker line."""
    parts = text.split("\n" + marker + "\n")
    if len(parts) != 2:
        faults.add(path, "the line %r must stand once" % marker)
        return text
    return parts[0] + "\n" + "".join(l + "\n" for l in lines) + parts[1]


def merge_tokens(text, tokens):
    """The grammar's text with each (token, keyword) declared in front of the
    first keyword token there whose name sorts after the keyword (after the
    last one if none does). A syntax error lists the tokens it expected in the
    order of their declarations, so the tables' words take the places their
    names give them among the others."""
    pending = sorted(tokens, key=lambda t: t[1])
    lines = text.split("\n")
    out, last = [], 0
    for line in lines:
        m = TOKEN_RE.match(line)
        if m:
            while pending and pending[0][1] < m.group(2):
                out.append('%%token %s "%s"' % pending.pop(0))
            last = len(out) + 1
        out.append(line)
    out[last:last] = ['%%token %s "%s"' % p for p in pending]
    return "\n".join(out)


def table_words(forms, frame, hand_parts, scanner, faults):
    """([(token, keyword)], the scanner rules) of the keywords only the tables use."""
    declared = dict(TOKEN_RE.findall(frame[1]))
    used = set()
    for name, text in hand_parts:
        used.update(re.findall(r"\bK_\w+", split_parts(name, text, faults)[1]))
    scanned = {m.group(2) for m in map(KEYWORD_RULE_RE.match, scanner[1].split("\n")) if m}
    tokens, rules = [], []
    own = sorted({k for rows in forms.values() for _, keywords in rows for k in keywords})
    for keyword in own:
        token = token_of(keyword)
        if token in used:
            if declared.get(token) != keyword:
                faults.add(frame[0], '%s: the hand-written rules use it, so it is declared here as "%s"' % (
                    token, keyword))
            continue
        if token in declared:
            # Its place among the declarations orders the syntax-error texts:
            # it stays there, with its scanner rule.
            if declared[token] != keyword:
                faults.add(frame[0], '%s: declared here, so as "%s"' % (token, keyword))
            if token not in scanned:
                faults.add(frame[0], "%s: only the value tables use it; declared here, its scanner rule stands in %s"
                           % (token, scanner[0]))
            continue
        if token in scanned:
            faults.add(scanner[0], "%s: only the value tables use it, and the build makes its rule" % token)
        tokens.append((token, keyword))
        rules.append('%s { return Token::%s; }' % (('"%s"' % keyword).ljust(13), token))
    return tokens, rules


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", required=True, help="the build folder of engine/remote")
    args = parser.parse_args(argv)
    faults = Faults()
    inputs = Inputs()

    def source(*names):
        return os.path.join(HERE, *names)

    frame = (source("RemoteGrammar.y"), inputs.read(source("RemoteGrammar.y")))
    values = (source("RemoteValues.y"), inputs.read(source("RemoteValues.y")))
    scanner = (source("RemoteScanner.l"), inputs.read(source("RemoteScanner.l")))
    branches = [(p, inputs.read(p)) for p in sorted(glob.glob(source("grammar", "*.y")))]
    number_tables, row_numbers = {}, {}
    for path in sorted(glob.glob(source("grammar", "*.def"))):
        name = os.path.splitext(os.path.basename(path))[0]
        if name.endswith("Numbers"):
            number_tables[name[:-len("Numbers")]] = number_table(path, inputs.read(path), faults)
            continue
        row_numbers[name] = []
        branches.append((path, branch_rules(path, inputs.read(path), faults, row_numbers[name])))
    test_branch = source("tests", "lang", "TestBranch.y")

    forms = table_forms(faults, inputs)
    hand_parts = [frame, values] + branches
    for form in set(forms) & set(remote_values.rules(values[0])):
        faults.add(values[0], "%s: its table gives its words, and the build makes its rule" % form)
    tokens, keyword_rules = table_words(forms, frame, hand_parts, scanner, faults)
    language = [(frame[0], merge_tokens(frame[1], tokens)), values,
                ("the value tables", table_rules(forms))]
    scanner_text = splice(scanner[0], scanner[1], SCANNER_MARKER, keyword_rules, faults)
    outputs = {
        "RemoteGrammar.y": assemble(language + branches, faults),
        os.path.join("testlang", "RemoteTestGrammar.y"): assemble(language + [(test_branch,
                                                                               inputs.read(test_branch))], faults),
        "RemoteScanner.l": scanner_text,
        "RemoteScannerKeywords.def": scanner_keywords(scanner[0], scanner_text, faults),
    }
    for branch, header in numbers_headers(number_tables, row_numbers, faults).items():
        outputs[os.path.join("grammar", branch + "Numbers.h")] = header
    faults.end_if_any()
    for name, text in outputs.items():
        write(os.path.join(args.out, name), text)
    print("\n".join(inputs.paths))


if __name__ == "__main__":
    main(sys.argv[1:])

"""The value forms of the remote-control language as the user spells them.

Read from the language's own sources: the forms that an engine table gives
(TABLES) from the value rows of engine/values/*.def, the rest from the rules of
RemoteValues.y with the token names of RemoteGrammar.y. The build
(gen_language.py) makes the tables' rules of the same rows, and scripts/gen-docs
lists the forms beside each command.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
GRAMMAR = os.path.join(HERE, "RemoteGrammar.y")
VALUES = os.path.join(HERE, "RemoteValues.y")
TABLE_DIR = os.path.join(os.path.dirname(HERE), "values")

# The value forms whose words an engine table gives: form -> its table in
# engine/values. A table's value row is NAME(Value, "Word", ...): the form
# takes the word (keywords joined by ":") for the value, in row order, and
# the table's other rows are its includers' own.
TABLES = {
    "perfG826Type": "G826Types.def",
    "perfG828Type": "G828Types.def",
    "perfG829Type": "G829Types.def",
    "perfM2100Type": "M2100Types.def",
    "perfM2101Type": "M2101Types.def",
    "perfType": "PerfTypes.def",
    "pdh45MFeac": "Ds3FeacCodes.def",
    "prbsPatt": "BertPatterns.def",
    "rtdCalType": "RtdCalModes.def",
}
VALUE_ROW = re.compile(r'^\w+\((\d+),\s*"([^"]*)"')

# How the value tokens read in a spelling; a boolean's number is 0 or 1 (its
# rule abandons the line on any other).
VALUE_TOKENS = {"NUMBER": "n", "FLOAT": "x.y", "STRING": '"text"'}
NUMBER_WORDS = {"boolVal": ["0", "1"]}


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def _strip(text):
    """The grammar text without comments and without the actions' braces."""
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    out, depth = [], 0
    for ch in text:
        if ch == "{":
            depth += 1
        elif ch == "}":
            depth -= 1
        elif depth == 0:
            out.append(ch)
    return "".join(out)


def token_names(grammar=GRAMMAR):
    """{token symbol: the name the language spells it with}, from the %token lines."""
    names = {}
    for m in re.finditer(r'^%token(?:\s+<\w+>)?\s+(\w+)(?:\s+\d+)?\s+"([^"]*)"', read(grammar),
                         re.M):
        names[m.group(1)] = m.group(2)
    return names


def rules(path):
    """{symbol: [alternative, ...]} of the rules after the file's %% line, each
    alternative the list of its symbols, in the order the file gives them."""
    text = read(path)
    text = _strip(text.split("\n%%\n", 1)[1])
    found = {}
    for m in re.finditer(r"(\w+)\s*:(.*?);", text, re.S):
        alternatives = [a.split() for a in m.group(2).split("|")]
        found.setdefault(m.group(1), []).extend([a for a in alternatives if a != ["%empty"]])
    return found


def spell(symbols, names):
    """One alternative as it is written: keywords joined as in a path."""
    words = []
    for s in symbols:
        if s.startswith("'"):
            words.append(s.strip("'"))
        elif s in VALUE_TOKENS:
            words.append(VALUE_TOKENS[s])
        else:
            words.append(names.get(s, s))
    return "".join(words)


def table_path(form, table_dir=TABLE_DIR):
    return os.path.join(table_dir, TABLES[form])


def table_rows(path):
    """[(line number, value, word)] of a table's value rows, in row order."""
    rows = []
    for no, line in enumerate(read(path).split("\n"), 1):
        m = VALUE_ROW.match(line)
        if m:
            rows.append((no, int(m.group(1)), m.group(2)))
    return rows


def forms(values=VALUES, grammar=GRAMMAR, table_dir=TABLE_DIR):
    """{form: [spelling, ...]}: every value form with the words it takes, in
    row or rule order, each spelling once. A list form (a rule that repeats
    itself) reads "n,n,..."."""
    names = token_names(grammar)
    found = {form: list(dict.fromkeys(w for _, _, w in table_rows(table_path(form, table_dir))))
             for form in TABLES}
    for form, alternatives in rules(values).items():
        if any(form in a for a in alternatives):
            found[form] = ["n,n,..."]
            continue
        spellings = []
        for a in alternatives:
            if a == ["NUMBER"] and form in NUMBER_WORDS:
                spellings += NUMBER_WORDS[form]
            else:
                spellings.append(spell(a, names))
        found[form] = list(dict.fromkeys(spellings))
    return found


def listed(words):
    """Words as a reply or a document lists them: "A, B or C"."""
    return words[0] if len(words) == 1 else ", ".join(words[:-1]) + " or " + words[-1]

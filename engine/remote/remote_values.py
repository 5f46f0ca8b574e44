"""The value forms of the remote-control language as the user spells them.

Read from the grammar's own files: the rules of RemoteValues.y and the token
names of RemoteGrammar.y. scripts/gen-docs lists them beside each command, and
the build (gen_value_hints.py) names them in a syntax error. Both take the
forms from forms() alone, so another source of the words only replaces it.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
GRAMMAR = os.path.join(HERE, "RemoteGrammar.y")
VALUES = os.path.join(HERE, "RemoteValues.y")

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


def forms(values=VALUES, grammar=GRAMMAR):
    """{form: [spelling, ...]}: every value form with the words it takes, in
    rule order, each spelling once. A list form (a rule that repeats itself)
    reads "n,n,..."."""
    names = token_names(grammar)
    found = {}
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

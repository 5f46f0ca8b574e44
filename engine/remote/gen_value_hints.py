#!/usr/bin/env python3
"""Writes the values each parser state expects, for the syntax-error text.

  gen_value_hints.py REPORT VALUES GRAMMAR OUT

REPORT is bison's report of the assembled grammar (--report=state); VALUES
and GRAMMAR are RemoteValues.y and RemoteGrammar.y. A state names values when
it reads nothing but a value form (and the "?" of the query beside it),
stands inside a form's words, or reads only its commands' last keywords
(":TX:ERROR:FLOW SING"); OUT gets one REMOTE_VALUE_HINT(state, "A, B or C")
row per such state, the words in rule order.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import remote_values  # noqa: E402


def states(report):
    """Per state of the report: its kernel items' left sides with whether the
    dot ends the item, the terminals it shifts and the symbols it goes to."""
    found = {}
    state = None
    lhs = None
    for line in remote_values.read(report).splitlines():
        m = re.match(r"^State (\d+)$", line)
        if m:
            state, lhs = {"items": [], "shifts": [], "gotos": []}, None
            found[int(m.group(1))] = state
            continue
        if state is None:
            continue
        m = re.match(r"^\s+\d+ (\w+): ", line)
        if m:
            lhs = m.group(1)
        elif not re.match(r"^\s+\d+\s+\| ", line):
            lhs = None
        if lhs is not None:
            state["items"].append((lhs, line.rstrip().split("\u2022", 1)[-1].split()))
            continue
        m = re.match(r"^\s+(\S+)\s+shift, and go to state \d+$", line)
        if m:
            state["shifts"].append(m.group(1))
        m = re.match(r"^\s+(\w+)\s+go to state \d+$", line)
        if m:
            state["gotos"].append(m.group(1))
    return found


def shown(symbol, names):
    """A terminal as the report names it: its quoted name, or the character."""
    return symbol if symbol.startswith("'") else '"%s"' % names.get(symbol, symbol)


def main(argv):
    if len(argv) != 4:
        sys.exit("usage: gen_value_hints.py REPORT VALUES GRAMMAR OUT")
    report, values, grammar, out = argv
    names = remote_values.token_names(grammar)
    rules = remote_values.rules(values)
    forms = remote_values.forms(values, grammar)
    # Forms of bare numbers or floats name nothing the message does not.
    keyword_forms = {f: w for f, w in forms.items() if any(re.search(r"[A-Z]", s) for s in w)}
    first = {f: {shown(a[0], names) for a in rules[f]} for f in keyword_forms}
    rows = ["// Made by the build from the parser's states (gen_value_hints.py): the",
            "// values a state expects, named in its syntax error."]
    for number, state in sorted(states(report).items()):
        gotos = [g for g in state["gotos"] if g in keyword_forms]
        inside = [lhs for lhs, after in state["items"] if after]
        lasts = [after[0] for lhs, after in state["items"] if len(after) == 1 and after[0] != "'?'"]
        if gotos and set(state["shifts"]) <= set().union(*(first[g] for g in gotos)) | {"'?'"}:
            words = [w for f in gotos for w in keyword_forms[f]]
        elif inside and all(lhs in keyword_forms for lhs in inside):
            words = [w for f in dict.fromkeys(inside) for w in keyword_forms[f]]
        elif len(lasts) > 1 and all(len(after) == 1 for lhs, after in state["items"]):
            # A command's own last keywords (":TX:ERROR:FLOW SING"), each a row.
            words = [keyword_forms[w] if w in keyword_forms else [w.strip('"')] for w in lasts]
            words = [w for ws in words for w in ws]
        else:
            continue
        words = list(dict.fromkeys(words))
        text = remote_values.listed(words).replace("\\", "\\\\").replace('"', '\\"')
        rows.append('REMOTE_VALUE_HINT(%d, "%s")' % (number, text))
    text = "\n".join(rows) + "\n"
    if not os.path.exists(out) or remote_values.read(out) != text:
        with open(out, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main(sys.argv[1:])

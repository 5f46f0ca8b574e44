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
# takes the word (keywords joined by ":") for the value, in row order; a row
# ALSO(Value, "Word") is one more word the form takes for a value that a
# value row names (the engine answers with the value row's word); the
# table's other rows are its includers' own. The rows of a table written as
# VALUE(Value, "Word") stand in value order, so that an includer takes the
# n-th word for value n; VALUE_AT(Value, "Word") rows stand in the order the
# language lists the words, and an includer orders them by value
# (engine/values/ValueNames.h).
TABLES = {
    "alarmFlow": "AlarmFlows.def",
    "alarmLength": "AlarmLengths.def",
    "alarmOtnTcmType": "OtnTcmAlarms.def",
    "alarmOtnType": "OtnAlarms.def",
    "alarmPdhType": "PdhAlarms.def",
    "alarmSdhType": "SdhAlarms.def",
    "alarmSonetType": "SonetAlarms.def",
    "auxLine": "LineCodesAux.def",
    "clkPort": "ExtClockPorts.def",
    "clkSrc": "ClockSources.def",
    "errorOtnTcmType": "OtnTcmErrors.def",
    "errorOtnType": "OtnErrors.def",
    "errorPatternType": "PatternErrors.def",
    "errorPdhType": "PdhErrors.def",
    "errorRate": "ErrorRates.def",
    "errorSdhType": "SdhErrors.def",
    "errorSonetType": "SonetErrors.def",
    "extSrc": "ExtClockKinds.def",
    "extclk1m5LineCode": "LineCodesB8zs.def",
    "extclk1m5LineLevel": "Terminations.def",
    "extclk2mLineCode": "LineCodesHdb3.def",
    "extclk2mTerm": "Terminations.def",
    "hiRate": "HiRates.def",
    "hpTraceLen": "PathTraceLengths.def",
    "jitterMeasFilter": "JitterFilters.def",
    "loRate": "LoRates.def",
    "lpTraceLen": "PathTraceLengths.def",
    "measClk": "MeasClocks.def",
    "otnRate": "OtnRates.def",
    "pdh140MFram": "FramingsG751.def",
    "pdh140MTerm": "TerminationsHiRate.def",
    "pdh1M5Fram": "Framings1M5.def",
    "pdh1M5Idle": "IdleCodes.def",
    "pdh1M5InjLoopEndHdslLong": "HdslLongEnds.def",
    "pdh1M5InjLoopModeFdl": "Ds1FdlLoops.def",
    "pdh1M5InjLoopModeHdslLong": "HdslLongLoops.def",
    "pdh1M5InjLoopModeHdslShort": "HdslShortLoops.def",
    "pdh1M5InjLoopModeInband": "Ds1InbandLoops.def",
    "pdh1M5InjLoopType": "Ds1LoopTypes.def",
    "pdh1M5InjLoopWiresHdslLong": "HdslLongWires.def",
    "pdh1M5LineCode": "LineCodesB8zs.def",
    "pdh1M5LineLevel": "Terminations.def",
    "pdh1M5LoopEmul": "LoopEmulations.def",
    "pdh1M5VfABType": "VfSignals1M5.def",
    "pdh1M5VfCode": "VfCodings.def",
    "pdh1M5VfMode": "VfModes.def",
    "pdh2MFram": "Framings2M.def",
    "pdh2MLineCode": "LineCodesHdb3.def",
    "pdh2MTerm": "Terminations.def",
    "pdh2MVfABCD": "VfSignals2M.def",
    "pdh2MVfCode": "VfCodings.def",
    "pdh2MVfMode": "VfModes.def",
    "pdh34MFram": "FramingsG751.def",
    "pdh34MLineCode": "LineCodesHdb3.def",
    "pdh34MTerm": "TerminationsHiRate.def",
    "pdh45MAutoMode": "Ds3AutoModes.def",
    "pdh45MFeac": "Ds3FeacCodes.def",
    "pdh45MFram": "Framings45M.def",
    "pdh45MLineCode": "LineCodesB3zs.def",
    "pdh45MLineLevel": "Ds3LineLevels.def",
    "pdh45MLoopType": "Ds3LoopTypes.def",
    "pdh64kIdle": "IdleCodes.def",
    "pdh8MFram": "FramingsG751.def",
    "pdh8MLineCode": "LineCodesHdb3.def",
    "pdh8MTerm": "TerminationsHiRate.def",
    "perfG826Type": "G826Types.def",
    "perfG828Type": "G828Types.def",
    "perfG829Type": "G829Types.def",
    "perfM2100Type": "M2100Types.def",
    "perfM2101Type": "M2101Types.def",
    "perfType": "PerfTypes.def",
    "portType": "PortTypes.def",
    "prbsOver": "PatternChannels.def",
    "prbsPatt": "BertPatterns.def",
    "ptrSeqType": "PointerSequences.def",
    "rsTraceLen": "RsTraceLengths.def",
    "rtdCalType": "RtdCalModes.def",
    "sdhApsDec": "ApsDecodes.def",
    "sdhAuIntType": "PointerKinds.def",
    "sdhAuMove": "PointerMoves.def",
    "sdhAuType": "AuTypes.def",
    "sdhRate": "SdhRates.def",
    "sdhSts145mAutoMode": "Sts1Ds3AutoModes.def",
    "sdhSts1AutoMode": "Sts1AutoModes.def",
    "sdhVcType": "SdhVcTypes.def",
    "sdhWaveLength": "WaveLengths.def",
    "sonetRate": "SonetRates.def",
    "thruType": "ThroughModes.def",
    "timeUnit": "TimeUnits.def",
    "txDs3LineLevelValue": "Ds3TxLineLevels.def",
    "txLineLevelValue": "TxLineLevels.def",
    "wexaMode": "WexaModes.def",
}
VALUE_ROW = re.compile(r'^(\w+)\((\d+),\s*"([^"]*)"')
SPELLING = "ALSO"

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


def table_lines(path):
    """[(line number, row name, value, word)] of a table's value and ALSO rows,
    in row order."""
    rows = []
    for no, line in enumerate(read(path).split("\n"), 1):
        m = VALUE_ROW.match(line)
        if m:
            rows.append((no, m.group(1), int(m.group(2)), m.group(3)))
    return rows


def table_rows(path):
    """[(line number, value, word)] of a table's value rows, in row order."""
    return [(no, value, word) for no, name, value, word in table_lines(path) if name != SPELLING]


def forms(values=VALUES, grammar=GRAMMAR, table_dir=TABLE_DIR):
    """{form: [spelling, ...]}: every value form with the words it takes, in
    row or rule order, each spelling once. A list form (a rule that repeats
    itself) reads "n,n,..."."""
    names = token_names(grammar)
    found = {form: list(dict.fromkeys(w for _, _, _, w in table_lines(table_path(form, table_dir))))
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

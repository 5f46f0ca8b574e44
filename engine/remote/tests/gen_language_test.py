"""gen_language.py and scripts/gen-docs on a scratch copy of the engine: a
value table's row changed by hand reaches the grammar, the scanner and the
documents, a row's number its branch's header, and a source that breaks its
rules stops the run with its fault and writes nothing."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))


def edit(path, old, new):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if old not in text:
        raise AssertionError("%s: no %r" % (path, old))
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new, 1))


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


class Scratch:
    """A copy of engine/ and scripts/gen-docs in a temporary folder."""

    def __enter__(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        shutil.copytree(os.path.join(ROOT, "engine"), os.path.join(self.root, "engine"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        os.makedirs(os.path.join(self.root, "scripts"))
        shutil.copy(os.path.join(ROOT, "scripts", "gen-docs"), os.path.join(self.root, "scripts"))
        self.out = os.path.join(self.root, "out")
        return self

    def __exit__(self, *exc):
        self.tmp.cleanup()

    def path(self, *names):
        return os.path.join(self.root, "engine", *names)

    def generate(self):
        return subprocess.run([sys.executable, self.path("remote", "gen_language.py"), "--out", self.out],
                              capture_output=True, text=True)

    def docs(self):
        subprocess.run([sys.executable, os.path.join(self.root, "scripts", "gen-docs"), "--out", self.out],
                       check=True)
        return read(os.path.join(self.out, "remote-commands.md"))


class GenLanguage(unittest.TestCase):
    def test_a_changed_row_reaches_the_grammar_the_scanner_and_the_documents(self):
        with Scratch() as s:
            edit(s.path("values", "BertPatterns.def"), 'PRBS(3, "PRBS15", PATT_PRBS15,',
                 'PRBS(3, "PRBS15X", PATT_PRBS15,')
            run = s.generate()
            self.assertEqual(run.returncode, 0, run.stderr)
            grammar = read(os.path.join(s.out, "RemoteGrammar.y"))
            scanner = read(os.path.join(s.out, "RemoteScanner.l"))
            keywords = read(os.path.join(s.out, "RemoteScannerKeywords.def"))
            test_grammar = read(os.path.join(s.out, "testlang", "RemoteTestGrammar.y"))
            docs = s.docs()
        self.assertIn('%token K_PRBS15X "PRBS15X"', grammar)
        self.assertRegex(grammar, r"\n    \| K_PRBS15X +\{ \$\$ = 3; \}\n")
        self.assertNotIn("K_PRBS15 ", grammar)
        self.assertRegex(scanner, r'\n"PRBS15X" +\{ return Token::K_PRBS15X; \}\n')
        self.assertNotIn('"PRBS15"', scanner)
        self.assertIn('REMOTE_SCANNER_KEYWORD("PRBS15X", K_PRBS15X)', keywords)
        # The test language takes the tables' forms too.
        self.assertIn("K_PRBS15X", test_grammar)
        values = {m.group(1): m.group(2) for m in re.finditer(r"^\| `([^`]+)` \| COMMAND \| ([^|]*) \|", docs, re.M)}
        self.assertIn("PRBS20, PRBS15X, PRBS11", values[":TX:PRBS:PATT <prbsPatt>"])
        self.assertIn("PRBS20, PRBS15X, PRBS11", values[":RX:PRBS:PATT <prbsPatt>"])

    def test_a_broken_source_stops_the_run(self):
        cases = [
            ("a table's own word declared by hand", ("remote", "RemoteGrammar.y"), '%token K_PRBS "PRBS"\n',
             '%token K_PRBS "PRBS"\n%token K_PRBS31 "PRBS31"\n', "K_PRBS31: only the value tables use it"),
            ("a table's own word scanned by hand", ("remote", "RemoteScanner.l"), '"PRBS"        {',
             '"PRBS31"      { return Token::K_PRBS31; }\n"PRBS"        {', "K_PRBS31: only the value tables use it"),
            ("a table's form written by hand", ("remote", "RemoteValues.y"), "\n%%\n",
             "\n%%\n\nrtdCalType\n    : K_OFF { $$ = 0; }\n    ;\n", "rtdCalType: its table gives its words"),
            ("a value given twice", ("values", "RtdCalModes.def"), 'CAL_MODE(2, "VAL"', 'CAL_MODE(1, "VAL"',
             "value 1: the values are 0 to 2, each once"),
            ("a word given twice", ("values", "PerfTypes.def"), 'ANAL(6, "M2101"', 'ANAL(6, "M2100"',
             '"M2100" names a second value'),
            ("a word the scanner cannot make", ("values", "G829Types.def"), '"B2"', '"B 2"',
             '"B 2": a word is keywords'),
            ("a further word of no value", ("values", "LineCodesAux.def"), 'ALSO(2, "AMI:DATA")',
             'ALSO(3, "AMI:DATA")', "value 3: a further word of a value that no row names"),
            ("a further word that another value has", ("values", "LineCodesAux.def"), 'ALSO(2, "AMI:DATA")',
             'ALSO(2, "B8ZS")', '"B8ZS" names a second value'),
            ("VALUE rows out of value order", ("values", "LineCodesHdb3.def"), 'VALUE(0, "HDB3")\nVALUE(1, "AMI")',
             'VALUE(1, "AMI")\nVALUE(0, "HDB3")', "value 1: VALUE rows stand in value order"),
            ("a table's own word declared by hand without its scanner rule", ("remote", "RemoteScanner.l"),
             '"HDB3"        { return Token::K_HDB3; }\n', "", "K_HDB3: only the value tables use it; declared here"),
            ("a row of a branch in another form", ("remote", "grammar", "Receiver.def"), "\nREMOTE_ROW(",
             '\nREMOTE_ROW(":RX:X?", QUERY, kRemoteQX, "Query()", BLOCK)\nREMOTE_ROW(', "a row is REMOTE_ROW("),
            ("a row that numbers an engine-wide name otherwise", ("remote", "grammar", "Receiver.def"),
             "kRemoteCResultCollectorAdd, 15,", "kRemoteCResultCollectorAdd, 16,", "kRemoteCResultCollectorAdd is 15"),
            ("two names for one number", ("remote", "grammar", "Receiver.def"), "kRemoteCAnalType, 63,",
             "kRemoteCAnalType, 81,", "kRemoteCAnalType, kRemoteCSensPortType: number 81 has another name"),
            ("a query named as a command", ("remote", "grammar", "Receiver.def"),
             'REMOTE_ROW(":RX:PERF:TYPE <perfType>", COMMAND,', 'REMOTE_ROW(":RX:PERF:TYPE <perfType>", QUERY,',
             "kRemoteCAnalType: a query is named kRemoteQ"),
            ("a name on a connection's number", ("remote", "grammar", "Transmitter.def"), "\nREMOTE_ROW(",
             '\nREMOTE_ROW(":TX:X <number>", COMMAND, kRemoteCTxX, 490, "(uint)", NONE)\nREMOTE_ROW(',
             "kRemoteCTxX takes a number of kRemoteCSourErrorOtnTcmTypeBase + 2"),
        ]
        for name, where, old, new, fault in cases:
            with self.subTest(name), Scratch() as s:
                edit(s.path(*where), old, new)
                run = s.generate()
                self.assertEqual(run.returncode, 1)
                self.assertIn(fault, run.stderr)
                self.assertFalse(os.path.exists(s.out), "nothing is written")

    def test_a_table_word_declared_by_hand_keeps_its_place_and_further_words_reach_the_form(self):
        with Scratch() as s:
            run = s.generate()
            self.assertEqual(run.returncode, 0, run.stderr)
            frame = read(s.path("remote", "RemoteGrammar.y"))
            grammar = read(os.path.join(s.out, "RemoteGrammar.y"))
        # HDB3 and AMI are words of the tables only; the frame's order of them stays.
        tokens = re.findall(r'^%token (K_\w+) "', grammar, re.M)
        self.assertEqual(tokens.count("K_HDB3"), 1)
        declared = re.findall(r'^%token (K_\w+) "', frame, re.M)
        self.assertLess(declared.index("K_AMI"), declared.index("K_HDB3"))
        self.assertEqual(tokens.index("K_AMI") < tokens.index("K_HDB3"), True)
        self.assertEqual(declared[declared.index("K_HDB3") - 1], tokens[tokens.index("K_HDB3") - 1])
        self.assertRegex(grammar, r"\nauxLine\n    : K_HDB3 +\{ \$\$ = 0; \}\n")
        self.assertRegex(grammar, r"\n    \| K_AMI ':' K_DATA +\{ \$\$ = 2; \}\n")

    def test_the_numbers_headers_follow_the_rows(self):
        with Scratch() as s:
            edit(s.path("remote", "grammar", "Receiver.def"), "kRemoteCAnalType, 63,", "kRemoteCAnalType, 9999,")
            edit(s.path("remote", "grammar", "EngineWideNumbers.def"), "REMOTE_NUMBER(kRemoteQVer, 0)",
                 "REMOTE_NUMBER(kRemoteQVer, 0)\nREMOTE_NUMBER(kRemoteQNew, 9998)")
            run = s.generate()
            self.assertEqual(run.returncode, 0, run.stderr)
            receiver = read(os.path.join(s.out, "grammar", "ReceiverNumbers.h"))
            engine_wide = read(os.path.join(s.out, "grammar", "EngineWideNumbers.h"))
        self.assertIn('#include "engine/remote/grammar/EngineWideNumbers.h"', receiver)
        commands = re.search(r"enum eReceiverCommand : int \{\n(.*?)\};", receiver, re.S).group(1)
        self.assertTrue(commands.endswith("    kRemoteCAnalType = 9999,\n"), "in number order")
        self.assertNotIn("kRemoteCResultCollectorAdd", receiver, "named in the engine-wide header")
        queries = re.search(r"enum eEngineWideQuery : int \{\n(.*?)\};", engine_wide, re.S).group(1)
        self.assertTrue(queries.startswith("    kRemoteQVer = 0,\n    kRemoteQSerialNumber = 1,\n"))
        self.assertTrue(queries.endswith("    kRemoteQNew = 9998,\n"))

    def test_a_table_without_a_form_stops_the_run(self):
        with Scratch() as s:
            shutil.copy(s.path("values", "PerfTypes.def"), s.path("values", "OtherTypes.def"))
            run = s.generate()
        self.assertEqual(run.returncode, 1)
        self.assertIn("OtherTypes.def: a value table that no form of remote_values.TABLES names", run.stderr)


if __name__ == "__main__":
    unittest.main()

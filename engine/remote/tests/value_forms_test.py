"""The value forms as the documents and the syntax errors name them: the words
of RemoteValues.y, the states that name them, and the generated tables."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REMOTE = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(REMOTE))
sys.path.insert(0, REMOTE)
import gen_value_hints  # noqa: E402
import remote_values  # noqa: E402


class ValueForms(unittest.TestCase):
    def setUp(self):
        self.forms = remote_values.forms()

    def test_rates_in_rule_order(self):
        rates = ["1E-3"] + ["%dE-%d" % (m, e) for e in range(4, 10) for m in (1, 2, 5)]
        self.assertEqual(self.forms["errorRate"], rates)

    def test_spellings(self):
        cases = [
            ("boolVal", ["TRUE", "FALSE", "0", "1"]),  # a number other than 0 and 1 abandons the line
            ("pdh64klist", ["n,n,..."]),
            ("pdh45MFram", ["UNFRAM", "M13", "C-BIT"]),
        ]
        for form, words in cases:
            with self.subTest(form=form):
                self.assertEqual(self.forms[form], words)
        self.assertIn("SDH:MS:AIS", self.forms["alarmSdhType"])
        self.assertIn("OTN:TCM:n", self.forms["alarmMode"])

    def test_listed(self):
        self.assertEqual(remote_values.listed(["A"]), "A")
        self.assertEqual(remote_values.listed(["A", "B", "C"]), "A, B or C")


REPORT = """Grammar

State 7

  10 body: ':' "TX" ':' "ERROR" ':' "RATE" \u2022 '?'
  11     | ':' "TX" ':' "ERROR" ':' "RATE" \u2022 errorRate

    "1E-3"  shift, and go to state 20
    "1E-4"  shift, and go to state 21
    '?'     shift, and go to state 22

    errorRate  go to state 23


State 8

  12 body: ':' "TX" \u2022 boolVal
  13     | ':' "TX" \u2022 ':' "LINE" '?'

    "TRUE"  shift, and go to state 30
    ':'     shift, and go to state 31

    boolVal  go to state 32


State 9

  14 body: ':' "TX" ':' "ERROR" ':' "FLOW" \u2022 "SING"
  15     | ':' "TX" ':' "ERROR" ':' "FLOW" \u2022 "CNT"

    "SING"  shift, and go to state 40
    "CNT"   shift, and go to state 41


State 10

  16 alarmSdhType: "SDH" \u2022 ':' "LOS"

    ':'  shift, and go to state 50
"""


class ValueHints(unittest.TestCase):
    def test_states_that_name_values(self):
        with tempfile.TemporaryDirectory() as tmp:
            report = os.path.join(tmp, "report")
            out = os.path.join(tmp, "hints.inc")
            with open(report, "w", encoding="utf-8") as f:
                f.write(REPORT)
            gen_value_hints.main([report, os.path.join(REMOTE, "RemoteValues.y"),
                                  os.path.join(REMOTE, "RemoteGrammar.y"), out])
            rows = [l for l in remote_values.read(out).splitlines() if l.startswith("REMOTE_VALUE_HINT")]
        rates = remote_values.listed(remote_values.forms()["errorRate"])
        self.assertIn('REMOTE_VALUE_HINT(7, "%s")' % rates, rows)
        # A state that also reads a path names nothing: the words would be half of it.
        self.assertFalse([r for r in rows if r.startswith("REMOTE_VALUE_HINT(8,")])
        self.assertIn('REMOTE_VALUE_HINT(9, "SING or CNT")', rows)
        self.assertTrue([r for r in rows if r.startswith("REMOTE_VALUE_HINT(10,") and "SDH:LP:TIM" in r])


class Tables(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "gen-docs"), "--out", cls.tmp.name], check=True)
        cls.commands = remote_values.read(os.path.join(cls.tmp.name, "remote-commands.md")).splitlines()
        cls.results = remote_values.read(os.path.join(cls.tmp.name, "result-keys.md")).splitlines()

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    @staticmethod
    def cells(lines):
        return [[c.strip() for c in l.strip("|").split("|")] for l in lines if l.startswith("| `")]

    def test_every_command_with_a_value_names_its_values(self):
        rows = self.cells(self.commands)
        self.assertGreater(len(rows), 900)
        for row in rows:
            text, kind, values = row[0], row[1], row[2]
            owner = row[4] if len(row) > 4 else "SERVICE"
            if kind != "QUERY" and owner != "NONE" and "<" in text:
                self.assertTrue(values, text)

    def test_values_of_some_commands(self):
        values = {row[0]: row[2] for row in self.cells(self.commands)}
        rates = ", ".join(["1E-3"] + ["%dE-%d" % (m, e) for e in range(4, 10) for m in (1, 2, 5)])
        self.assertEqual(values["`:TX:ERROR:RATE <errorRate>`"], rates)
        self.assertEqual(values["`:TX:SDH:CLK:OFF <float>`"], "-50 to 50 ppm")
        self.assertEqual(values["`:RX:APS:T1 <number>`"], "50 to 200 ms")
        self.assertEqual(values["`:RX:SDH:RS:TRACE16 <string>`"], "text of up to 15 characters")
        self.assertIn("SEC, MIN, HR, DAY", values["`:TRIG TIMED,<number>,<timeUnit>`"])

    def test_every_result_has_a_unit(self):
        rows = self.cells(self.results)
        self.assertGreater(len(rows), 1000)
        for row in rows:
            self.assertTrue(row[1], row[0])
            self.assertIn(row[2], ("yes", "no"), row[0])
        units = {row[0]: (row[1], row[2]) for row in rows}
        self.assertEqual(units["`SDH:FREQ:MAX`"], ("ppm: the test's highest offset", "no"))
        self.assertEqual(units["`SDH:FREQ`"], ("Hz", "yes"))
        self.assertEqual(units["`BIT:RATE`"][0], "bit errors per pattern bit")
        self.assertEqual(units["`BIT:CNT`"][0], "errors since the start")
        self.assertEqual(units["`LSS:CNT`"][0], "seconds with the alarm")


if __name__ == "__main__":
    unittest.main()

"""The value forms as the documents name them: the words of RemoteValues.y and
of the engine's value tables, and the generated tables."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REMOTE = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(REMOTE))
sys.path.insert(0, REMOTE)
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
            ("perfG828Type", ["OOS", "B3", "LPBIP"]),  # a form of an engine table, in value order
        ]
        for form, words in cases:
            with self.subTest(form=form):
                self.assertEqual(self.forms[form], words)
        self.assertIn("SDH:MS:AIS", self.forms["alarmSdhType"])
        self.assertIn("OTN:TCM:n", self.forms["alarmMode"])

    def test_listed(self):
        self.assertEqual(remote_values.listed(["A"]), "A")
        self.assertEqual(remote_values.listed(["A", "B", "C"]), "A, B or C")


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

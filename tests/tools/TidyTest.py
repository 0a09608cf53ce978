#!/usr/bin/env python3
"""Checks that tools/tidy checks again what changed, and only that, on a small project of its own."""

import json
import os
import re
import subprocess
import tempfile
import time
import unittest

TIDY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "tidy")
COMPILER = "clang++-19"

CONFIG = "Checks: '-*,misc-redundant-expression'\nWarningsAsErrors: '*'\nHeaderFilterRegex: '/src/'\n"
CLEAN = "inline int Twice(int a) { return a + a; }\n"
FAULTY = "inline int Nothing(int a) { return a - a; }\n"


class TidyTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        self.write(".clang-tidy", CONFIG)
        self.write("src/Clean.h", CLEAN)
        self.write("src/Faulty.h", FAULTY)
        self.write("src/a.cpp", '#include "Clean.h"\nint A(int x) { return Twice(x); }\n')
        self.write("src/b.cpp", '#include "Faulty.h"\nint B(int x) { return Nothing(x); }\n')
        self.write("assets/table.tsv", "Id\tValue\n1\t2")
        self.commands({})

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text, recent=False):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as stream:
            stream.write(text)
        if not recent:
            # A file changed just before a run is not trusted to have stayed as it was read.
            past = time.time() - 60
            os.utime(path, (past, past))

    def commands(self, extra):
        entries = [{"directory": os.path.join(self.root, "build"), "file": os.path.join(self.root, "src", name),
                    "arguments": [COMPILER, "-std=c++20", *extra.get(name, []), "-I", os.path.join(self.root, "src"),
                                  "-c", os.path.join(self.root, "src", name), "-o", name + ".o"]}
                   for name in ("a.cpp", "b.cpp")]
        self.write("build/compile_commands.json", json.dumps(entries))

    def lint(self):
        """Runs the tool: its status, what it printed, and how many files it really checked."""
        run = subprocess.run([TIDY, "-j", "2", "build", "src/a.cpp", "src/b.cpp"], cwd=self.root, capture_output=True,
                             text=True)
        checked = re.search(r"checked (\d+) of 2 sources", run.stderr)
        self.assertTrue(checked, run.stderr)
        return run.returncode, run.stdout, int(checked.group(1))

    def test_a_second_run_replays_the_findings_and_fails_as_the_first(self):
        status, output, checked = self.lint()
        self.assertEqual((status, checked), (1, 2))
        self.assertIn("Faulty.h:1:", output)
        self.assertIn("misc-redundant-expression", output)
        self.assertEqual(self.lint(), (1, output, 0))

    def test_what_a_source_reads_decides_whether_it_is_checked_again(self):
        self.lint()
        self.write("assets/table.tsv", "Id\tValue\n1\t3")
        self.write("src/Unused.h", "inline int Unused() { return 0; }\n")
        self.assertEqual(self.lint()[2], 0)

        self.write("src/Faulty.h", FAULTY.replace("a - a", "a - 1"))
        self.assertEqual(self.lint(), (0, "", 1))
        self.write("src/Faulty.h", FAULTY)
        self.assertEqual(self.lint()[::2], (1, 0), "the first content's findings are still kept")

        self.write("src/a.cpp", '#include "Clean.h"\n\nint A(int x) { return Twice(x); }\n')
        self.assertEqual(self.lint()[::2], (1, 1))

    def test_what_the_preprocessor_drops_is_seen_too(self):
        # clang-tidy reads comments, such as a NOLINT, and quotes the line as it is spaced; preprocessing loses both.
        self.lint()
        self.write("src/Faulty.h", FAULTY.replace("}\n", "} // NOLINT\n"))
        self.assertEqual(self.lint(), (0, "", 1))
        self.write("src/Faulty.h", FAULTY.replace("a - a", "a  -  a"))
        status, output, checked = self.lint()
        self.assertEqual((status, checked), (1, 1))
        self.assertIn("Faulty.h:1:39:", output)

    def test_a_header_that_hides_another_is_seen(self):
        self.write("src/sub/c.cpp", '#include "Clean.h"\nint C(int x) { return Twice(x); }\n')
        with open(os.path.join(self.root, "build/compile_commands.json")) as stream:
            entries = json.load(stream)
        entries[0]["file"] = os.path.join(self.root, "src/sub/c.cpp")
        entries[0]["arguments"][-3] = entries[0]["file"]
        self.write("build/compile_commands.json", json.dumps(entries))
        run = lambda: subprocess.run([TIDY, "build", "src/sub/c.cpp"], cwd=self.root, capture_output=True)
        self.assertEqual(run().returncode, 0)
        self.write("src/sub/Clean.h", FAULTY.replace("Nothing", "Twice"))
        self.assertEqual(run().returncode, 1)

    def test_a_source_built_twice_is_checked_under_each_command(self):
        # clang-tidy checks a source once for each command that builds it.
        self.write("src/a.cpp", '#ifdef TWICE\n#include "Faulty.h"\n#endif\nint A(int x) { return x; }\n')
        run = lambda: subprocess.run([TIDY, "build", "src/a.cpp"], cwd=self.root, capture_output=True).returncode
        with open(os.path.join(self.root, "build/compile_commands.json")) as stream:
            entries = json.load(stream)
        for twice in ([], ["-DTWICE"]):
            second = dict(entries[0], arguments=[COMPILER, *twice, *entries[0]["arguments"][1:-1], "a2.o"])
            self.write("build/compile_commands.json", json.dumps(entries + [second]))
            self.assertEqual(run(), 1 if twice else 0)

    def test_the_flags_the_checks_and_the_cache_itself(self):
        self.lint()
        self.commands({"a.cpp": ["-DWHATEVER"]})
        self.assertEqual(self.lint()[2], 1)
        self.write(".clang-tidy", CONFIG.replace("misc-redundant-expression", "bugprone-integer-division"))
        self.assertEqual(self.lint(), (0, "", 2))

        cache = os.path.join(self.root, "build/tidy-cache")
        for folder, _, files in os.walk(cache):
            for name in files:
                self.write(os.path.join(folder, name), "{damaged")
        self.assertEqual(self.lint(), (0, "", 2))
        self.assertEqual(self.lint(), (0, "", 0))

    def test_a_file_changed_as_the_run_starts_is_checked_again_next_time(self):
        self.write("src/Faulty.h", FAULTY, recent=True)
        self.assertEqual(self.lint()[::2], (1, 2))
        self.assertEqual(self.lint()[::2], (1, 1))


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Checks that tools/tidy checks again what changed, and only that, on a small project of its own."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

TIDY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "tidy")
COMPILER = "clang++-19"

CONFIG = "Checks: '-*,misc-redundant-expression'\nWarningsAsErrors: '*'\nHeaderFilterRegex: '/src/'\n"
CLEAN = "inline int Twice(int a) { return a + a; }\n"
FAULTY = "inline int Nothing(int a) { return a - a; }\n"
# Stands in for the compiler. Once the test plants hook/hold, the next preprocessing waits, with its output written,
# until hook/go appears, as a slow one would; the wait ends by itself after a minute.
COMPILER_WITH_HOLD = f"""#!/bin/sh
hook="$(dirname "$0")/../hook"
case " $* " in *" -E "*)
    if mv "$hook/hold" "$hook/held" 2>/dev/null; then
        {COMPILER} "$@" || exit
        waited=0
        while [ ! -e "$hook/go" ] && [ $waited -lt 1200 ]; do sleep 0.05; waited=$((waited + 1)); done
        rm "$hook/held"
        exit 0
    fi
esac
exec {COMPILER} "$@"
"""


class TidyTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        # Registered first, so that it runs after the cleanups that end a held run.
        self.addCleanup(self.folder.cleanup)
        self.root = self.folder.name
        self.write(".clang-tidy", CONFIG)
        self.write("src/Clean.h", CLEAN)
        self.write("src/Faulty.h", FAULTY)
        self.write("src/a.cpp", '#include "Clean.h"\nint A(int x) { return Twice(x); }\n')
        self.write("src/b.cpp", '#include "Faulty.h"\nint B(int x) { return Nothing(x); }\n')
        self.write("assets/table.tsv", "Id\tValue\n1\t2")
        self.commands({})

    def write(self, name, text, recent=False):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as stream:
            stream.write(text)
        if not recent:
            # A file changed just before a run is not trusted to have stayed as it was read.
            past = time.time() - 60
            os.utime(path, (past, past))

    def commands(self, extra, compiler=COMPILER):
        entries = [{"directory": os.path.join(self.root, "build"), "file": os.path.join(self.root, "src", name),
                    "arguments": [compiler, "-std=c++20", *extra.get(name, []), "-I", os.path.join(self.root, "src"),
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

    def lint_one(self, source):
        return subprocess.run([TIDY, "build", source], cwd=self.root, capture_output=True).returncode

    def hold_next_preprocessing(self):
        """Makes the compile commands use a compiler that waits, once, on the preprocessing that comes next."""
        self.write("wrap/clang++", COMPILER_WITH_HOLD)
        os.chmod(os.path.join(self.root, "wrap/clang++"), 0o755)
        self.commands({}, compiler=os.path.join(self.root, "wrap/clang++"))
        for name in ("go", "held"):
            self.assertFalse(os.path.exists(os.path.join(self.root, "hook", name)))
        self.write("hook/hold", "")

    def start_held(self, source):
        """Starts a run on one source, and returns it once it waits on its preprocessing."""
        self.hold_next_preprocessing()
        run = subprocess.Popen([TIDY, "build", source], cwd=self.root, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        self.addCleanup(run.wait)
        self.addCleanup(self.release)
        deadline = time.time() + 30
        while not os.path.exists(os.path.join(self.root, "hook/held")):
            self.assertIsNone(run.poll(), "the run ended before it preprocessed")
            self.assertLess(time.time(), deadline)
            time.sleep(0.02)
        return run

    def release(self):
        """Lets the held preprocessing go on, and waits for it to end."""
        go = os.path.join(self.root, "hook/go")
        if not os.path.exists(os.path.join(self.root, "hook/held")):
            return
        self.write("hook/go", "")
        while os.path.exists(os.path.join(self.root, "hook/held")):
            time.sleep(0.02)
        os.unlink(go)

    def scratch(self):
        cache = os.path.join(self.root, "build/tidy-cache")
        return sorted(os.path.join(folder, name) for folder, folders, files in os.walk(cache)
                      for name in folders + files if name.startswith(".tmp-"))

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

    def test_a_header_that_hides_another_inside_a_linked_folder_is_seen(self):
        # Outside/Inner.h finds Clean.h in src/ until a Clean.h appears beside it, in the folder that src/linked leads to.
        self.write("outside/Inner.h", '#include "Clean.h"\n')
        os.symlink(os.path.join(self.root, "outside"), os.path.join(self.root, "src/linked"))
        self.write("src/a.cpp", '#include "linked/Inner.h"\nint A(int x) { return Twice(x); }\n')
        self.assertEqual(self.lint_one("src/a.cpp"), 0)
        self.write("outside/Clean.h", FAULTY.replace("Nothing", "Twice"))
        self.assertEqual(self.lint_one("src/a.cpp"), 1, "a new header inside a linked folder, which hides one found "
                         "before, is not checked")

    def test_a_link_back_up_is_not_walked_and_its_sources_are_checked_every_time(self):
        # Through such a link an include reaches every file above, up to the whole machine, which no run lists.
        for name, target in (("outside/up", ".."), ("src/root", "/")):
            with self.subTest(name):
                self.write("outside/Inner.h", "")
                os.symlink(os.path.join(self.root, "outside"), os.path.join(self.root, "src/linked"))
                os.symlink(target, os.path.join(self.root, name))
                self.assertEqual(self.lint()[::2], (1, 2))
                self.assertEqual(self.lint()[::2], (1, 2), "a source is replayed though its names cannot be listed")
                os.unlink(os.path.join(self.root, name))
                os.unlink(os.path.join(self.root, "src/linked"))
                # Without them, the sources are replayed again.
                self.lint()
                self.assertEqual(self.lint()[::2], (1, 0))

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


    def test_a_config_changed_while_a_run_goes_on_is_not_trusted(self):
        # While the run waits, the checks that find b.cpp's fault are turned off, and once it ends they are put back.
        other = CONFIG.replace("misc-redundant-expression", "bugprone-integer-division")

        def move_older_over(name):
            # A file moved into place keeps its own time, from before the run.
            self.write("older", other)
            os.replace(os.path.join(self.root, "older"), os.path.join(self.root, name))

        for case, name, change, restore in (
                ("edited", ".clang-tidy", lambda name: self.write(name, other, recent=True),
                 lambda path: self.write(".clang-tidy", CONFIG)),
                ("moved", ".clang-tidy", move_older_over, lambda path: self.write(".clang-tidy", CONFIG)),
                ("added", "src/.clang-tidy", lambda name: self.write(name, other, recent=True), os.unlink)):
            with self.subTest(case):
                shutil.rmtree(os.path.join(self.root, "build/tidy-cache"), ignore_errors=True)
                run = self.start_held("src/b.cpp")
                change(name)
                self.release()
                self.assertEqual(run.wait(), 0, "the run read the other config")
                restore(os.path.join(self.root, name))
                self.assertEqual(self.lint_one("src/b.cpp"), 1)

    def test_a_header_reached_through_a_link_and_dots_is_known_by_its_real_path(self):
        # "link/../Clean.h" is src/deep/Clean.h, as the link leads into src/deep/inner; the text alone says src/Clean.h.
        self.write("src/a.cpp", '#include "link/../Clean.h"\nint A(int x) { return Twice(x); }\n')
        faulty = FAULTY.replace("Nothing", "Twice")
        for folder, header in (("deep", CLEAN), ("other", faulty)):
            self.write(f"src/{folder}/inner/.keep", "")
            self.write(f"src/{folder}/Clean.h", header)
        link = os.path.join(self.root, "src/link")
        os.symlink("deep/inner", link)
        self.assertEqual(self.lint_one("src/a.cpp"), 0)
        self.write("src/deep/Clean.h", faulty)
        self.assertEqual(self.lint_one("src/a.cpp"), 1)
        self.write("src/deep/Clean.h", CLEAN)
        self.assertEqual(self.lint_one("src/a.cpp"), 0)

        # Pointed elsewhere, the link leads to another header of that name, which is seen too.
        os.unlink(link)
        os.symlink("other/inner", link)
        self.assertEqual(self.lint_one("src/a.cpp"), 1)

    def test_the_configs_extra_arguments_are_preprocessed_too(self):
        # a.cpp reads Extra.h only when the config defines EXTRA.
        self.write("src/a.cpp", '#ifdef EXTRA\n#include "Extra.h"\n#endif\nint A(int x) { return x; }\n')
        for option in ("ExtraArgs", "ExtraArgsBefore"):
            with self.subTest(option):
                self.write(".clang-tidy", CONFIG + option + ": ['-DEXTRA']\n")
                self.write("src/Extra.h", CLEAN)
                self.assertEqual(self.lint_one("src/a.cpp"), 0)
                self.write("src/Extra.h", FAULTY)
                self.assertEqual(self.lint_one("src/a.cpp"), 1)

    def test_what_a_killed_run_left_is_removed_once_no_other_run_goes_on(self):
        killed = self.start_held("src/b.cpp")
        killed.kill()
        killed.wait()
        self.release()
        left = self.scratch()
        self.assertTrue(left, "the killed run left no scratch folder")

        # The next run, alone, removes what was left; one that starts beside it keeps away from its scratch folder.
        running = self.start_held("src/b.cpp")
        own = self.scratch()
        self.assertEqual(len(own), 1)
        self.assertNotIn(own[0], left)
        self.assertEqual(self.lint()[0], 1)
        self.assertEqual(self.scratch(), own)
        self.release()
        self.assertEqual(running.wait(), 1)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""scripts/check-setup: which package a used path stands for.

A directory is listed by every package that puts a file in it, and Python's
start-up reads whatever .pth files are installed. Neither may make the check
name a package that the tests do not need, or it fails on a machine that
merely has more installed than a fresh one.
"""

import importlib.machinery
import importlib.util
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check-setup")


def load():
    # No __pycache__ beside the script in scripts/: the tree stays as committed.
    sys.dont_write_bytecode = True
    loader = importlib.machinery.SourceFileLoader("check_setup", SCRIPT)
    spec = importlib.util.spec_from_loader("check_setup", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


check = load()


class PackageUsed(unittest.TestCase):
    OWNERS = {
        # a shared directory, listed first by a package setup does not bring
        "/usr/lib/python3/dist-packages": ["linux-perf", "python3-yaml", "python3-minimal"],
        "/usr/lib/x86_64-linux-gnu/cmake/Qt6OpenGL/Qt6OpenGLConfig.cmake": ["libqt6opengl6-dev"],
        # dpkg lists this one on the /lib side of the merged /usr
        "/lib/x86_64-linux-gnu/libm.so.6": ["libc6"],
    }
    BROUGHT = {"python3-minimal", "libc6", "qt6-base-dev"}

    def test_each_path_stands_for_the_right_package(self):
        cases = [
            ("a shared directory needs only one owner that setup brings",
             "/usr/lib/python3/dist-packages", "python3-minimal"),
            ("a file of a package setup does not bring names that package",
             "/usr/lib/x86_64-linux-gnu/cmake/Qt6OpenGL/Qt6OpenGLConfig.cmake", "libqt6opengl6-dev"),
            ("a library found on the other side of the /usr merge",
             "/usr/lib/x86_64-linux-gnu/libm.so.6", "libc6"),
            ("a path no package lists", "/usr/lib/nothing-here", None),
        ]
        for what, path, expected in cases:
            with self.subTest(what):
                self.assertEqual(check.package_used(path, self.OWNERS, self.BROUGHT), expected)

    def test_a_directory_none_of_whose_owners_is_brought_is_missing(self):
        self.assertEqual(check.package_used("/usr/lib/python3/dist-packages", self.OWNERS, {"libc6"}), "linux-perf")


class Incidental(unittest.TestCase):
    def test_pth_files_and_run_time_paths_are_incidental(self):
        cases = [
            ("/usr/lib/python3/dist-packages/distutils-precedence.pth", True),
            ("/usr/local/lib/python3.11/dist-packages/easy-install.pth", True),
            ("/usr/lib/python3/dist-packages/yaml/__init__.py", False),
            ("/usr/lib/python3.11/encodings/__init__.py", False),
            ("/proc/self/maps", True),
            ("/usr/bin/pdfinfo", False),
        ]
        for path, expected in cases:
            with self.subTest(path):
                self.assertEqual(check.incidental(path), expected)


class Verdict(unittest.TestCase):
    """A package that was only read fails only where setup installed all."""

    BROUGHT = {"qt6-base-dev", "fonts-dejavu-core"}
    USED = {
        "qt6-base-dev": ("/usr/include/x86_64-linux-gnu/qt6/QtCore/QString", "build of ci", True),
        "qt6-charts-dev": ("/usr/include/x86_64-linux-gnu/qt6/QtCharts/QChart", "build of ci", True),
        "xdotool": ("/usr/bin/xdotool", "started by traced ctest-ci.log", True),
        "fonts-noto-mono": ("/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf", "read by traced ctest-ci.log", False),
        "poppler-data": ("/usr/share/poppler/nameToUnicode/Greek", "read by traced ctest-ci.log", False),
        "fonts-dejavu-core": ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "read by traced ctest-ci.log", False),
    }

    def test_needs_fail_everywhere_and_reads_only_when_strict(self):
        cases = [
            ("a desktop", False, ["qt6-charts-dev", "xdotool"], ["fonts-noto-mono", "poppler-data"]),
            ("a fresh root", True, ["fonts-noto-mono", "poppler-data", "qt6-charts-dev", "xdotool"], []),
        ]
        for where, strict, missing, seen in cases:
            with self.subTest(where):
                self.assertEqual(check.verdict(self.USED, self.BROUGHT, strict), (missing, seen))


class TracedFiles(unittest.TestCase):
    def test_programs_started_and_files_read_are_told_apart(self):
        import tempfile
        lines = [
            '1234  execve("/usr/bin/pdftotext", ["pdftotext", "r.pdf", "-"], 0x7ffd /* 30 vars */) = 0\n',
            '1234  openat(AT_FDCWD, "/usr/share/poppler/cMap/Adobe-Japan1", O_RDONLY) = 3\n',
            '1235  openat(AT_FDCWD, "relative/file", O_RDONLY) = 3\n',
            '1236  +++ exited with 0 +++\n',
        ]
        with tempfile.NamedTemporaryFile("w", suffix=".log", delete=False) as trace:
            trace.writelines(lines)
        try:
            self.assertEqual(check.traced_files(trace.name),
                             (["/usr/bin/pdftotext"], ["/usr/share/poppler/cMap/Adobe-Japan1"]))
        finally:
            os.unlink(trace.name)


if __name__ == "__main__":
    unittest.main()

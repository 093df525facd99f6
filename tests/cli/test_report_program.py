#!/usr/bin/env python3
"""Tests of dravelin-calc --report as a user runs it: the report program it
starts, from a build tree and from an installed one, a broken report program,
and the names a report may and may not be written to.

    python3 tests/cli/test_report_program.py /path/to/dravelin-calc [TestClass ...]

DRAVELIN_BUILD_DIR and DRAVELIN_CMAKE name the build tree and cmake, for the
test that installs it.
"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

CALC = None  # set from the command line
DESIGN = ["--capacity", "500", "--payload", "900", "--hs", "10", "--variant", "40"]


def quiet_env(tmpdir):
    """A batch run's environment: no display, no runtime folder, and a
    temporary folder of the test's own, so that anything left there is seen."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}
    env["QT_QPA_PLATFORM"] = "xcb"
    env["TMPDIR"] = tmpdir
    return env


def run(calc, *args, env=None, cwd=None):
    result = subprocess.run([calc, *DESIGN, *args], capture_output=True, env=env, cwd=cwd, timeout=120)
    return result.returncode, result.stderr.decode("utf-8", "replace")


class TempCase(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="report-program-")
        self.tmpdir = os.path.join(self.dir, "tmp")
        os.mkdir(self.tmpdir)
        self.env = quiet_env(self.tmpdir)

    def tearDown(self):
        subprocess.run(["chmod", "-R", "u+rwx", self.dir], check=False)
        shutil.rmtree(self.dir, ignore_errors=True)

    def path(self, *parts):
        return os.path.join(self.dir, *parts)

    def assertIsAPdf(self, path):
        with open(path, "rb") as pdf:
            data = pdf.read()
        self.assertTrue(data.startswith(b"%PDF-"), path)
        self.assertIn(b"%%EOF", data[-32:])

    def assertNothingLeftInTmp(self):
        self.assertEqual(os.listdir(self.tmpdir), [])


class ReportProgram(TempCase):
    def test_from_the_build_tree_without_a_display_or_runtime_folder(self):
        status, err = run(CALC, "--report", self.path("r.pdf"), env=self.env)
        self.assertEqual((status, err), (0, ""))
        self.assertIsAPdf(self.path("r.pdf"))
        # The private runtime folder is gone, and Qt made none of its own.
        self.assertNothingLeftInTmp()

    def test_a_runtime_folder_that_is_set_is_used_as_it_is(self):
        runtime = self.path("runtime")
        os.mkdir(runtime, 0o700)
        env = dict(self.env, XDG_RUNTIME_DIR=runtime)
        status, err = run(CALC, "--report", self.path("r.pdf"), env=env)
        self.assertEqual((status, err), (0, ""))
        self.assertNothingLeftInTmp()

    def test_from_an_installed_tree(self):
        stage = self.path("stage")
        subprocess.run([os.environ.get("DRAVELIN_CMAKE", "cmake"), "--install", os.environ["DRAVELIN_BUILD_DIR"],
                        "--prefix", "/usr"], env=dict(os.environ, DESTDIR=stage), check=True,
                       capture_output=True, timeout=120)
        installed = os.path.join(stage, "usr", "bin", "dravelin-calc")
        self.assertFalse(os.path.exists(os.path.join(stage, "usr", "bin", "dravelin-calc-report")))
        status, err = run(installed, "--report", self.path("r.pdf"), env=self.env)
        self.assertEqual((status, err), (0, ""))
        self.assertIsAPdf(self.path("r.pdf"))

    def broken_helper(self, make):
        """dravelin-calc copied into a folder of its own, with the report
        program `make` puts beside it (or none)."""
        bindir = self.path("bin")
        os.mkdir(bindir)
        calc = os.path.join(bindir, "dravelin-calc")
        shutil.copy2(CALC, calc)
        helper = os.path.join(bindir, "dravelin-calc-report")
        make(helper)
        return calc, helper

    def test_a_broken_report_program_is_told_as_such(self):
        real = os.path.join(os.path.dirname(CALC), "dravelin-calc-report")

        def missing(helper):
            pass

        def not_executable(helper):
            shutil.copy(real, helper)
            os.chmod(helper, 0o644)

        def truncated(helper):
            # Cut inside the loaded segments: half of a build with debug
            # information can still hold every segment the loader maps, and
            # so still run.
            with open(real, "rb") as whole, open(helper, "wb") as cut:
                cut.write(whole.read(min(os.path.getsize(real) // 2, 16384)))
            os.chmod(helper, 0o755)

        def crashing(helper):
            with open(helper, "w") as script:
                script.write("#!/bin/sh\nkill -SEGV $$\n")
            os.chmod(helper, 0o755)

        cases = [
            ("missing", missing, None, "No such file or directory"),
            ("not executable", not_executable, "beside", "Permission denied"),
            ("truncated", truncated, "beside", None),
            ("crashing", crashing, "beside", "Segmentation fault"),
        ]
        for label, make, where, reason in cases:
            with self.subTest(label):
                self.tearDown()
                self.setUp()
                calc, helper = self.broken_helper(make)
                status, err = run(calc, "--report", self.path("r.pdf"), env=self.env)
                self.assertEqual(status, 3, err)
                # A missing one is looked for where it would be installed.
                shown = helper if where else os.path.join(self.path("bin"), "..", "libexec", "dravelin",
                                                          "dravelin-calc-report")
                self.assertIn(f"dravelin-calc: the report program {shown} could not run: ", err)
                if reason:
                    self.assertIn(reason, err)
                self.assertNotIn("desktop build", err)
                self.assertFalse(os.path.exists(self.path("r.pdf")))
                self.assertNothingLeftInTmp()

    def test_a_usage_error_is_told_without_the_report_program(self):
        status, err = run(CALC, "--report", self.path("r.pdf"), "--json", env=self.env)
        self.assertEqual(status, 2)
        self.assertIn("takes no --json", err)


    def test_the_checks_sea_site_and_kg_reach_the_report(self):
        site = self.path("site.csv")
        with open(site, "w", encoding="utf-8") as f:
            f.write("Hs/Tp, 8, 12\n2, 70, 20\n6, , 10\n")
        status, err = run(CALC, "--report", self.path("plain.pdf"), env=self.env)
        self.assertEqual((status, err), (0, ""))
        status, err = run(CALC, "--report", self.path("site.pdf"), "--scatter", site, "--tp", "12", "--kg", "14",
                          env=self.env)
        self.assertEqual((status, err), (0, ""))
        self.assertIsAPdf(self.path("site.pdf"))
        # The site's part is drawn on top of everything the plain report holds.
        self.assertGreater(os.path.getsize(self.path("site.pdf")), os.path.getsize(self.path("plain.pdf")))
        # A scatter file that does not read stops the run before any report.
        with open(site, "w", encoding="utf-8") as f:
            f.write("Hs/Tp, 8, 12\n2, 70, x\n")
        status, err = run(CALC, "--report", self.path("bad.pdf"), "--scatter", site, env=self.env)
        self.assertEqual(status, 2)
        self.assertIn("line 2, column 3", err)
        self.assertFalse(os.path.exists(self.path("bad.pdf")))
        self.assertNothingLeftInTmp()


class ReportTargets(TempCase):
    def setUp(self):
        # The platform and runtime folder any run of Qt works with, so that
        # only the name of the report decides what happens.
        super().setUp()
        runtime = os.path.join(self.tmpdir, "runtime")
        os.mkdir(runtime, 0o700)
        self.env.update(QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime)

    def refused(self, path, said):
        status, err = run(CALC, "--report", path, env=self.env)
        self.assertEqual(status, 3, err)
        self.assertEqual(err, f"dravelin-calc: the report could not be written to {path}: {said}\n")

    def test_a_fifo_is_left_a_fifo(self):
        fifo = self.path("pipe")
        os.mkfifo(fifo)
        self.refused(fifo, "Is a named pipe (FIFO), not a regular file")
        self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode))
        self.assertEqual(sorted(os.listdir(self.dir)), ["pipe", "tmp"])

    def test_a_device_node_is_left_a_device(self):
        node = self.path("null")
        try:
            os.mknod(node, stat.S_IFCHR | 0o666, os.makedev(1, 3))
        except PermissionError as error:
            self.skipTest(f"mknod is not permitted here ({error}); it needs CAP_MKNOD")
        self.refused(node, "Is a device, not a regular file")
        self.assertTrue(stat.S_ISCHR(os.lstat(node).st_mode))

    def test_a_folder_and_a_link_loop_are_refused(self):
        loop = self.path("loop.pdf")
        os.symlink("loop.pdf", loop)
        self.refused(loop, "Too many levels of symbolic links")
        self.assertTrue(os.path.islink(loop))
        self.refused(self.tmpdir, "Is a directory")

    def test_a_link_planted_in_another_users_sticky_folder_is_not_followed(self):
        if os.geteuid() != 0:
            self.skipTest("needs root, to give a folder and a link to another user (chown, lchown)")
        shared = self.path("shared")
        os.mkdir(shared)
        os.chmod(shared, 0o1777)
        os.chown(shared, 1234, 1234)
        precious = self.path("precious")
        with open(precious, "w") as f:
            f.write("keep")
        planted = os.path.join(shared, "r.pdf")
        os.symlink(precious, planted)
        os.lchown(planted, 1234, 1234)
        self.refused(planted, "Is a symbolic link in a shared folder, owned by another user; it is not followed")
        with open(precious) as f:
            self.assertEqual(f.read(), "keep")
        self.assertEqual(os.listdir(shared), ["r.pdf"])

    def test_a_name_that_is_not_utf8_is_a_usage_error(self):
        # Latin-1, a stray continuation byte, an overlong "/", a surrogate,
        # a code point above U+10FFFF, a sequence cut short.
        for raw in [b"lat\xe9.pdf", b"\x80.pdf", b"\xc0\xaf.pdf", b"\xed\xa0\x80.pdf", b"\xf4\x90\x80\x80.pdf",
                    b"cut\xe2\x82"]:
            with self.subTest(raw):
                name = os.path.join(os.fsencode(self.dir), raw)
                result = subprocess.run([os.fsencode(CALC), *map(os.fsencode, DESIGN), b"--report=" + name],
                                        capture_output=True, env=self.env, timeout=120)
                self.assertEqual(result.returncode, 2)
                self.assertIn(b"--report needs a file name in UTF-8", result.stderr)
                self.assertEqual(sorted(os.listdir(self.dir)), ["tmp"])

    def test_a_utf8_name_is_written_as_given(self):
        name = "r\u00e9sum\u00e9 \u20ac \U0001f6a2.pdf"
        status, err = run(CALC, "--report", self.path(name), env=self.env)
        self.assertEqual((status, err), (0, ""))
        self.assertIsAPdf(self.path(name))

    def test_a_disk_that_fills_midway(self):
        """A tmpfs smaller than the report, in a mount namespace of the test's
        own, so nothing is left mounted whatever happens."""
        if shutil.which("unshare") is None or os.geteuid() != 0:
            self.skipTest("needs root and unshare, to mount a small tmpfs")
        disk = self.path("disk")
        os.mkdir(disk)
        script = ('disk="$1"; calc="$2"; shift 2; mount -t tmpfs -o size=40k tmpfs "$disk" || exit 77; '
                  'cd "$disk"; echo old > r.pdf; "$calc" "$@" 2>&1; echo "status $?"; cat r.pdf')
        result = subprocess.run(["unshare", "-m", "sh", "-c", script, "sh", disk, CALC]
                                + DESIGN + ["--report", "r.pdf"], capture_output=True, text=True, env=self.env,
                                timeout=120)
        if result.returncode == 77 or "Operation not permitted" in result.stderr:
            self.skipTest(f"mount is not permitted here: {result.stderr.strip()}")
        # unshare itself failed before the script ran: in a chroot, whose root
        # is no mount point, the new namespace's mounts cannot be made private.
        if not result.stdout and result.stderr.startswith("unshare:"):
            self.skipTest(f"no mount namespace of its own here: {result.stderr.strip()}")
        lines = result.stdout.splitlines()
        self.assertEqual(lines, ["dravelin-calc: the report could not be written to r.pdf: No space left on device",
                                 "status 3", "old"], result.stderr)


if __name__ == "__main__":
    CALC = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)

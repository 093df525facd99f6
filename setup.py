"""The build step of pyproject.toml: CMake builds the compiled core.

setuptools copies the Python files of python/dravelin; the extension
dravelin._core and the version file come from a CMake build of the core and
the module alone, configured with the windows, dravelin-calc, the tests and
the benchmarks switched off and Qt forbidden, so that no Qt package is
needed. The interpreter running this script is the one the module is built
for. CMAKE_BUILD_PARALLEL_LEVEL sets the number of compile jobs; CMAKE_ARGS
adds options to the configure step.
"""

import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent


def project_version() -> str:
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    found = re.search(r"project\(\s*Dravelin\s+VERSION\s+([0-9][0-9.]*)", text)
    if not found:
        raise RuntimeError("CMakeLists.txt: no project(Dravelin VERSION ...) to take the version from")
    return found.group(1)


class CMakeExtension(Extension):
    def __init__(self, name: str):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, ext: Extension) -> None:
        cmake = shutil.which("cmake")
        if cmake is None:
            raise RuntimeError("building dravelin needs cmake (Debian: apt install cmake)")
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        build.mkdir(parents=True, exist_ok=True)
        configure = [
            cmake,
            "-S", str(ROOT),
            "-B", str(build),
            "-DCMAKE_BUILD_TYPE=Release",
            f"-DPython_EXECUTABLE={sys.executable}",
            "-DDRAVELIN_BUILD_PYTHON=ON",
            "-DDRAVELIN_BUILD_UI=OFF",
            "-DDRAVELIN_BUILD_CLI=OFF",
            "-DDRAVELIN_BUILD_TESTS=OFF",
            "-DDRAVELIN_BUILD_BENCH=OFF",
            "-DDRAVELIN_BUILD_FUZZ=OFF",
            # A find_package(Qt6) anywhere in this build fails it: the
            # module must never come to need Qt. As none is reached, CMake
            # would warn that the setting went unused.
            "-DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE",
            "--no-warn-unused-cli",
        ]
        if shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        configure += shlex.split(os.environ.get("CMAKE_ARGS", ""))
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
        subprocess.run([cmake, "--build", str(build), "--target", "dravelin_python", "--parallel", jobs], check=True)

        built = build / "python" / "dravelin"
        cores = sorted(built.glob("_core.*"))
        if len(cores) != 1:
            raise RuntimeError(f"the CMake build made {len(cores)} _core modules in {built}, not one")
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        if cores[0].name != target.name:
            raise RuntimeError(f"CMake built {cores[0].name} for another Python than {sys.executable} ({target.name})")
        shutil.copy2(cores[0], target)
        shutil.copy2(built / "_version.py", target.parent / "_version.py")


setup(
    version=project_version(),
    ext_modules=[CMakeExtension("dravelin._core")],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
)

"""The module installed as Python people install it: pip from the source
tree, offline, into a venv over Debian's packages; cmake --install into the
site folder its python3 searches; a core built for another Python refused
with the reason.

The pip tests build the module from a copy of the committed sources (a fresh
clone, without the build folders), so they take the time of a module-only
build; ctest runs them as python_packaging."""

import os
import pathlib
import shutil
import subprocess
import sys
import sysconfig

import pytest

import dravelin

ROOT = pathlib.Path(__file__).resolve().parents[2]
PRINT_VERSION = "import dravelin; print(dravelin.__version__)"
PRINT_VERSIONS = (
    "import dravelin, importlib.metadata as m; "
    "print(dravelin.__version__, m.version('dravelin'), dravelin.design(1000, 20000, 10, arrangement=40).fields['WS'])"
)


def project_version() -> str:
    for line in (ROOT / "CMakeLists.txt").read_text(encoding="utf-8").splitlines():
        if line.startswith("project(Dravelin VERSION "):
            return line.split()[2]
    raise AssertionError("no project version in CMakeLists.txt")


def offline_env(**extra: str) -> dict:
    # PIP_NO_INDEX: pip may use only what is installed, as without a network.
    env = {k: v for k, v in os.environ.items() if not k.startswith(("PYTHON", "PIP_"))}
    env.update(PIP_NO_INDEX="1", PIP_DISABLE_PIP_VERSION_CHECK="1", PYTHONDONTWRITEBYTECODE="1")
    env.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "4"))
    env.update(extra)
    return env


def run(command, cwd, env=None) -> subprocess.CompletedProcess:
    done = subprocess.run([str(c) for c in command], cwd=cwd, env=env or offline_env(), capture_output=True, text=True)
    assert done.returncode == 0, f"{command}\n{done.stdout[-3000:]}\n{done.stderr[-3000:]}"
    return done


@pytest.fixture(scope="module")
def clone(tmp_path_factory) -> pathlib.Path:
    """The committed sources, as a fresh clone has them."""
    if shutil.which("git") is None or not (ROOT / ".git").exists():
        pytest.skip("not a git checkout")
    listed = subprocess.run(["git", "ls-files", "-z"], cwd=ROOT, capture_output=True, check=True).stdout
    target = tmp_path_factory.mktemp("clone")
    for name in listed.decode().split("\0"):
        if name and (ROOT / name).is_file():
            (target / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(ROOT / name, target / name)
    return target


@pytest.fixture(scope="module")
def venv(tmp_path_factory) -> pathlib.Path:
    where = tmp_path_factory.mktemp("venv") / "v"
    run([sys.executable, "-m", "venv", "--system-site-packages", where], cwd=where.parent)
    return where


def test_pip_install_from_a_fresh_clone_into_a_venv(clone, venv):
    run([venv / "bin" / "pip", "install", "--no-build-isolation", "."], cwd=clone)
    done = run([venv / "bin" / "python", "-c", PRINT_VERSIONS], cwd=venv)
    assert done.stdout.split() == [project_version(), project_version(), "36,375.34"]
    listed = run([venv / "bin" / "pip", "list"], cwd=venv).stdout
    assert any(line.split()[:2] == ["dravelin", project_version()] for line in listed.splitlines())
    # Nothing of Qt went into the build: its configure forbids finding Qt6,
    # and the extension links the C and C++ run times alone.
    core = next((venv / "lib").glob("python3*/site-packages/dravelin/_core.*"))
    assert "Qt" not in run(["ldd", core], cwd=venv).stdout


def test_pip_wheel_carries_the_version_and_installs_offline(clone, tmp_path):
    wheels = tmp_path / "wheels"
    run([sys.executable, "-m", "pip", "wheel", "--no-build-isolation", "--no-deps", "-w", wheels, "."], cwd=clone)
    (wheel,) = wheels.glob("dravelin-*.whl")
    assert wheel.name.startswith(f"dravelin-{project_version()}-cp{sys.version_info.major}{sys.version_info.minor}-")
    where = tmp_path / "w"
    run([sys.executable, "-m", "venv", "--system-site-packages", where], cwd=tmp_path)
    run([where / "bin" / "pip", "install", wheel], cwd=tmp_path)
    done = run([where / "bin" / "python", "-c", PRINT_VERSIONS], cwd=tmp_path)
    assert done.stdout.split()[:2] == [project_version(), project_version()]
    for name in ("__init__.pyi", "py.typed", "dask.py", "_version.py"):
        assert (next((where / "lib").glob("python3*/site-packages/dravelin")) / name).is_file(), name


def test_a_core_built_for_another_python_says_so(tmp_path):
    built = pathlib.Path(dravelin.__file__).parent
    copy = tmp_path / "dravelin"
    shutil.copytree(built, copy, ignore=shutil.ignore_patterns("__pycache__"))
    (core,) = copy.glob("_core.*")
    this = f"{sys.version_info.major}.{sys.version_info.minor}"
    other_minor = sys.version_info.minor + 1
    core.rename(copy / f"_core.cpython-3{other_minor}-x86_64-linux-gnu.so")
    done = subprocess.run([sys.executable, "-c", "import dravelin"], cwd=tmp_path, capture_output=True, text=True,
                          env=offline_env(PYTHONPATH=str(tmp_path)))
    assert done.returncode == 1
    assert (f"ImportError: built for CPython 3.{other_minor}, this is {this}: build it again with that interpreter"
            in done.stderr), done.stderr
    assert "circular import" not in done.stderr


def installed_folder(prefix: pathlib.Path) -> pathlib.Path:
    found = list(prefix.glob("**/dravelin/__init__.py"))
    assert len(found) == 1, found
    return found[0].parent


@pytest.fixture
def build_dir() -> pathlib.Path:
    where = os.environ.get("DRAVELIN_BUILD_DIR")
    if not where:
        pytest.skip("no configured build: set DRAVELIN_BUILD_DIR")
    return pathlib.Path(where)


def test_cmake_install_puts_the_package_where_python_looks(build_dir, tmp_path):
    # The user's site: ~/.local, here a user base of its own.
    user = tmp_path / "user"
    env = offline_env(PYTHONUSERBASE=str(user))
    run(["cmake", "--install", build_dir, "--prefix", user], cwd=tmp_path, env=env)
    folder = installed_folder(user)
    assert folder.parent == pathlib.Path(sysconfig.get_path("purelib", f"{os.name}_user", vars={"userbase": str(user)}))
    done = run(["/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable, "-c", PRINT_VERSION],
               cwd=tmp_path, env=env)
    assert done.stdout.split()[0] == project_version()


def test_cmake_install_to_a_prefix_python_does_not_search_names_the_folder(build_dir, tmp_path):
    prefix = tmp_path / "opt"
    done = run(["cmake", "--install", build_dir, "--prefix", prefix], cwd=tmp_path)
    folder = installed_folder(prefix)
    expected = sysconfig.get_path("purelib", "posix_prefix", vars={"base": str(prefix), "platbase": str(prefix)})
    assert folder.parent == pathlib.Path(expected)
    assert f"put {prefix}/{os.path.relpath(expected, prefix)} on PYTHONPATH" in done.stdout
    imported = run([sys.executable, "-c", PRINT_VERSION], cwd=tmp_path, env=offline_env(PYTHONPATH=expected))
    assert imported.stdout.split()[0] == project_version()


def test_cpack_makes_python3_dravelin_with_the_module_alone(build_dir, tmp_path):
    if not (build_dir / "CPackConfig.cmake").exists() or shutil.which("dpkg-deb") is None:
        pytest.skip("no Debian packaging in this build (it needs the desktop build and dpkg-deb)")
    run(["cpack", "-G", "DEB", "-B", tmp_path], cwd=build_dir)
    (module,) = tmp_path.glob("python3-dravelin_*.deb")
    (desktop,) = tmp_path.glob("dravelin_*.deb")

    def field(deb, name):
        return run(["dpkg-deb", "-f", deb, name], cwd=tmp_path).stdout.strip()

    def files(deb):
        listed = run(["dpkg-deb", "-c", deb], cwd=tmp_path).stdout.splitlines()
        return {line.split()[-1] for line in listed if not line.split()[-1].endswith("/")}

    assert field(module, "Package") == "python3-dravelin"
    assert field(module, "Version") == project_version()
    depends = field(module, "Depends")
    assert "python3-numpy" in depends and "libstdc++6" in depends
    assert "qt" not in depends.lower()
    held = files(module)
    package = "./usr/lib/python3/dist-packages/dravelin/"
    assert {name for name in held if not name.startswith(package)} == {
        "./usr/share/doc/python3-dravelin/copyright", "./usr/share/doc/python3-dravelin/changelog.gz"}
    assert {package + name for name in ("__init__.py", "__init__.pyi", "py.typed", "dask.py", "_version.py")} <= held
    # The desktop package keeps its programs and leaves the module to it.
    assert "./usr/bin/dravelin-calc" in files(desktop)
    assert not any("dist-packages" in name for name in files(desktop))

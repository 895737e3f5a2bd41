"""The wheel of the Python package: CMake's package preset builds the module
and the libraries, its "wheel" install component lays out the package
(cmake/wheel.cmake), and setuptools packs that tree."""

import os
import pathlib
import re
import shutil
import subprocess

from setuptools import setup
from setuptools.command.build_py import build_py
from setuptools.dist import Distribution

SOURCE = pathlib.Path(__file__).resolve().parent
PRESET = "package"
BUILD = SOURCE / "build" / PRESET


def project_version():
    """The version of the CMake project, the one source of the version."""
    text = (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(ttservice\s+VERSION\s+([0-9.]+)", text).group(1)


def cmake(*arguments):
    subprocess.run(["cmake", *arguments], cwd=SOURCE, check=True)


class BuildWithCMake(build_py):
    """Lays out the package from the CMake build instead of copying sources."""

    def run(self):
        if not (BUILD / "CMakeCache.txt").is_file():
            cmake("--preset", PRESET)
        jobs = os.environ.get("JOBS", str(os.cpu_count() or 1))
        cmake("--build", "--preset", PRESET, "-j", jobs, "--target", "ttservice_python")
        # A file the package no longer has must not linger from an earlier build.
        shutil.rmtree(os.path.join(self.build_lib, "ttservice"), ignore_errors=True)
        cmake("--install", str(BUILD), "--component", "wheel", "--prefix", os.path.abspath(self.build_lib))


class CompiledDistribution(Distribution):
    """A wheel for this interpreter and platform: the package holds compiled code."""

    def has_ext_modules(self):
        return True


setup(
    version=project_version(),
    packages=["ttservice"],
    package_dir={"ttservice": "bindings/python/ttservice"},
    distclass=CompiledDistribution,
    cmdclass={"build_py": BuildWithCMake},
    options={"build": {"build_base": "build/wheel"}, "egg_info": {"egg_base": "build"}},
    zip_safe=False,
)

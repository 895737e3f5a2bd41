import os
import pathlib

import pytest

DATA = pathlib.Path(__file__).resolve().parents[3] / "data"


@pytest.fixture
def tool():
    """The installed ttbase tool beside the installed package."""
    path = os.environ.get("TTSERVICE_TEST_TOOL")
    if not path:
        pytest.skip("TTSERVICE_TEST_TOOL names no installed ttbase")
    return path


@pytest.fixture
def data_folder():
    """The source tree's bundled data."""
    return DATA

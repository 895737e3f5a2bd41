"""Which data the module answers from."""

import os
import pathlib

from . import _ttservice as _core


def bundled_data_folder():
    """The data installed with the package, or the source tree's for a build tree."""
    package = pathlib.Path(__file__).resolve().parent
    inside = package / "data"  # a wheel carries its data in the package
    if inside.is_dir():
        return str(inside)
    prefix = package.parents[3]  # <prefix>/lib/python3/dist-packages/ttservice
    installed = prefix / "share" / "ttservice" / "data"
    if installed.is_dir():
        return str(installed)
    try:
        from . import _source_tree
    except ImportError:
        return str(installed)
    return _source_tree.DATA_FOLDER


def load_data(folder):
    """Load another data folder: stocktypes.csv, instruments.csv, calendar.txt.

    Replaces the data this module answers from (the bundled data by default,
    loaded by the first call that needs them), all or nothing: when a file is
    refused, OSError names it with its line and reason and the data in use
    stay. Data that a process hosting the interpreter registered itself are
    never replaced. Calls running in other threads go on meanwhile, each
    finishing on the data it began with: a load waits for none of them and
    none waits for a load, however slow its files (the files are read
    without the interpreter lock). In a process forked while another thread
    was loading, load_data raises OSError: that thread kept the load's lock.
    """
    _core.load_data(os.fspath(folder))


_core.set_default_data_folder(bundled_data_folder())

"""The command line the module is checked against, and how to ask it."""

import json
import os
import subprocess

import pytest

PROGRAM = os.environ.get("QUELVANDOR_PROGRAM")

RULES = ("sahagun", "duran", "vaillant", "caso", "05-01", "01-01", "12-31")


class CommandLine:
    """The program itself, run in the C.UTF-8 locale as a script would run it."""

    def __init__(self, program):
        self.program = program
        self.env = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="")

    def run(self, *args):
        return subprocess.run([self.program, *args], capture_output=True, text=True,
                              env=self.env, check=False)

    def json(self, *args):
        done = self.run(*args, "--json")
        assert done.returncode == 0, done.stderr
        return json.loads(done.stdout)

    def refusal(self, *args):
        """The message of a run that failed, without the program's name before it."""
        done = self.run(*args)
        assert done.returncode != 0, done.stdout
        line = done.stderr.strip()
        assert line.startswith("quelvandor: "), line
        return done.returncode, line[len("quelvandor: "):]


@pytest.fixture(scope="session")
def cli():
    if not PROGRAM:
        pytest.skip("QUELVANDOR_PROGRAM names no program to compare with")
    return CommandLine(PROGRAM)

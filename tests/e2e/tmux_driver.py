"""Runs a program of the suite on a real terminal and looks at its screen.

The program runs in a detached tmux session on a server of its own, from a
small wrapper that records, once the program has ended, its exit status and
the terminal's modes (`stty -a`). Everything the program writes to the
terminal is kept as well (`raw_output`), so a test can count the bells.

    with Terminal([program], data_folder) as term:
        screen = term.wait_for_text("RENTAL PROPERTIES")
        assert screen.cell(10, 32).fg == pc_colour(4)
        term.keys("Escape")
        term.wait_for_end()
        assert term.tty_modes_restored()

A later test runs a program of the suite the same way, from the programs'
folder with a data folder of its own: `Terminal([suite_program("OWEDMENU")],
data_folder)`; it registers its cases in CMakeLists.txt with
`suite_e2e_tests(its_test.py Class.test_case ...)`.

Rows and columns count from 1, as on the program's screen. Colours are the
terminal's numbers (0 black, 1 red, ... 7 white, 8-15 bright); `pc_colour`
gives the terminal's number for one of the PC's palette. Every wait has a
timeout, and leaving the `with` block kills the session whatever happened.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import uuid
from dataclasses import dataclass, replace

# The PC counts blue, green, red; the terminal red, green, blue.
_PC_TO_TERMINAL = [0, 4, 2, 6, 1, 5, 3, 7]

END_MARKER = "[program ended]"


def pc_colour(number):
    """The terminal's colour number for PC colour 0-15."""
    return _PC_TO_TERMINAL[number & 7] + (number & 8)


def tmux_available():
    return shutil.which("tmux") is not None


def suite_program(name):
    """The path of the suite's program `name` in the build (SUITE_BIN_DIR)."""
    return os.path.join(os.environ.get("SUITE_BIN_DIR", ""), name)


def skip_without_tmux():
    """For a test script's main: exits as skipped (77) where tmux is missing."""
    if not tmux_available():
        print("tmux is not installed: skipped")
        raise SystemExit(77)


@dataclass(frozen=True)
class Cell:
    char: str = " "
    fg: object = None  # None: the terminal's default colour
    bg: object = None
    bold: bool = False
    blink: bool = False
    reverse: bool = False


_SGR = re.compile(r"\x1b\[([0-9;:]*)m")
_OTHER_ESCAPE = re.compile(r"\x1b(\[[0-9;?]*[A-Za-z]|\][^\x07\x1b]*(\x07|\x1b\\)|.)")


def _apply_sgr(style, parameters):
    codes = [int(p) if p else 0 for p in re.split(r"[;:]", parameters)] if parameters else [0]
    i = 0
    while i < len(codes):
        code = codes[i]
        if code == 0:
            style = Cell()
        elif code == 1:
            style = replace(style, bold=True)
        elif code == 5:
            style = replace(style, blink=True)
        elif code == 7:
            style = replace(style, reverse=True)
        elif code == 22:
            style = replace(style, bold=False)
        elif code == 25:
            style = replace(style, blink=False)
        elif code == 27:
            style = replace(style, reverse=False)
        elif 30 <= code <= 37:
            style = replace(style, fg=code - 30)
        elif 40 <= code <= 47:
            style = replace(style, bg=code - 40)
        elif 90 <= code <= 97:
            style = replace(style, fg=code - 90 + 8)
        elif 100 <= code <= 107:
            style = replace(style, bg=code - 100 + 8)
        elif code == 39:
            style = replace(style, fg=None)
        elif code == 49:
            style = replace(style, bg=None)
        elif code in (38, 48) and i + 1 < len(codes):
            if codes[i + 1] == 5 and i + 2 < len(codes):
                colour = codes[i + 2]
                i += 2
            elif codes[i + 1] == 2 and i + 4 < len(codes):
                colour = tuple(codes[i + 2:i + 5])
                i += 4
            else:
                colour = None
            style = replace(style, **{"fg" if code == 38 else "bg": colour})
        i += 1
    return style


def parse_capture(text, width):
    """The cells of `capture-pane -e -p` output, each line `width` cells."""
    rows = []
    style = Cell()  # tmux writes a change of colours only: it holds across lines
    for line in text.split("\n"):
        cells = []
        position = 0
        while position < len(line):
            if line[position] == "\x1b":
                sgr = _SGR.match(line, position)
                if sgr:
                    style = _apply_sgr(style, sgr.group(1))
                    position = sgr.end()
                    continue
                other = _OTHER_ESCAPE.match(line, position)
                position = other.end() if other else position + 1
                continue
            cells.append(replace(style, char=line[position]))
            position += 1
        cells.extend([Cell()] * max(0, width - len(cells)))
        rows.append(cells)
    while rows and all(c == Cell() for c in rows[-1]) and len(rows) > 1:
        rows.pop()
    return Screen(rows)


class Screen:
    """One look at the terminal: rows of cells."""

    def __init__(self, rows):
        self.rows = rows

    def cell(self, row, column):
        try:
            return self.rows[row - 1][column - 1]
        except IndexError:
            return Cell()

    def text(self, row, column=1, length=None):
        if row - 1 >= len(self.rows):
            return ""
        cells = self.rows[row - 1][column - 1:]
        if length is not None:
            cells = cells[:length]
        return "".join(c.char for c in cells)

    def lines(self):
        return [self.text(r).rstrip() for r in range(1, len(self.rows) + 1)]

    def find(self, text):
        """(row, column) where `text` first stands, or None."""
        for r in range(1, len(self.rows) + 1):
            column = self.text(r).find(text)
            if column >= 0:
                return r, column + 1
        return None

    def __contains__(self, text):
        return self.find(text) is not None

    def __str__(self):
        return "\n".join(self.lines())


_WRAPPER = r"""#!/bin/sh
# Waits until the output is being recorded, runs the program, then notes
# how it ended and what the terminal's modes are.
while [ ! -e "$CONTROL/go" ]; do sleep 0.02; done
cd "$DATA" || exit 1
TERM="$PROGRAM_TERM"; export TERM
"$@"
echo $? > "$CONTROL/status.tmp"
stty -a > "$CONTROL/stty.txt" 2>&1
mv "$CONTROL/status.tmp" "$CONTROL/status"
printf '%s' "$END_MARKER"
exec sleep 3600
"""


class Terminal:
    """A program on a terminal of `width` by `height` in a tmux session."""

    def __init__(self, argv, data_folder, width=100, height=30, term="xterm-256color",
                 env=None):
        self.argv = [str(a) for a in argv]
        self.data_folder = str(data_folder)
        self.width = width
        self.height = height
        self.term = term
        self.env = dict(env or {})
        self.control = tempfile.mkdtemp(prefix="suite-e2e-")
        self.socket = "suite-e2e-%d-%s" % (os.getpid(), uuid.uuid4().hex[:8])
        self.started = False
        self.socket_path = ""

    # --- session
    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _tmux(self, *args, check=True):
        env = dict(os.environ)
        env.pop("TMUX", None)
        result = subprocess.run(["tmux", "-L", self.socket, "-f", "/dev/null", *args],
                                capture_output=True, text=True, env=env, timeout=20)
        if check and result.returncode != 0:
            raise RuntimeError("tmux %s failed: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def start(self):
        wrapper = os.path.join(self.control, "wrapper.sh")
        with open(wrapper, "w") as f:
            f.write(_WRAPPER)
        variables = {"CONTROL": self.control, "DATA": self.data_folder,
                     "PROGRAM_TERM": self.term, "END_MARKER": END_MARKER, **self.env}
        environment = []
        for name, value in variables.items():
            environment += ["-e", "%s=%s" % (name, value)]
        self._tmux("new-session", "-d", "-s", "main", "-x", str(self.width),
                   "-y", str(self.height), *environment, "sh", wrapper, *self.argv)
        self.started = True
        self.socket_path = self._tmux("display-message", "-p", "#{socket_path}").strip()
        self._tmux("set-option", "-t", "main", "status", "off")
        raw = os.path.join(self.control, "raw.log")
        self._tmux("pipe-pane", "-o", "-t", "main", "cat >> '%s'" % raw)
        open(os.path.join(self.control, "go"), "w").close()

    def close(self):
        if self.started:
            self._tmux("kill-server", check=False)
            self.started = False
            if self.socket_path:
                try:
                    os.unlink(self.socket_path)
                except OSError:
                    pass
        shutil.rmtree(self.control, ignore_errors=True)

    # --- keyboard and window
    def keys(self, *names):
        """Presses keys by tmux's names: "Escape", "Enter", "Up", "F1", "a"."""
        self._tmux("send-keys", "-t", "main", *names)

    def type(self, text):
        """Types the text as it stands, character by character."""
        self._tmux("send-keys", "-t", "main", "-l", "--", text)

    def resize(self, width, height):
        self._tmux("resize-window", "-t", "main", "-x", str(width), "-y", str(height))
        self.width, self.height = width, height

    # --- what the terminal shows
    def screen(self, history=False):
        """The screen now, with colours; with `history`, what scrolled off too."""
        args = ["capture-pane", "-p", "-e", "-N", "-t", "main"]
        if history:
            args += ["-S", "-"]
        return parse_capture(self._tmux(*args), self.width)

    def cursor(self):
        """(row, column) of the cursor, counted from 1, and whether it shows."""
        x, y, shown = self._tmux("display-message", "-p", "-t", "main",
                                 "#{cursor_x} #{cursor_y} #{cursor_flag}").split()
        return int(y) + 1, int(x) + 1, shown == "1"

    def modes(self):
        """The terminal's output modes that a program sets and must put back:
        whether the cursor shows, the alternate screen is on, and the keypad
        (and its cursor keys) send application sequences."""
        values = self._tmux("display-message", "-p", "-t", "main",
                            "#{cursor_flag} #{alternate_on} #{keypad_flag} "
                            "#{keypad_cursor_flag}").split()
        return dict(zip(["cursor", "alternate", "keypad", "keypad_cursor"],
                        [v == "1" for v in values]))

    def wait_for(self, predicate, timeout=10.0, what="the condition", history=False):
        """The first screen for which `predicate(screen)` holds."""
        deadline = time.monotonic() + timeout
        while True:
            screen = self.screen(history=history)
            if predicate(screen):
                return screen
            if time.monotonic() >= deadline:
                raise AssertionError("timed out after %.1f s waiting for %s; the screen:\n%s"
                                     % (timeout, what, screen))
            time.sleep(0.03)

    def wait_for_text(self, text, timeout=10.0):
        return self.wait_for(lambda s: text in s, timeout, repr(text))

    def wait_for_screen(self, text, timeout=10.0):
        """The first screen that holds `text` and is drawn to its last row: a
        program's drawing reaches the terminal row by row, and may be looked
        at half way."""
        return self.wait_for(lambda s: text in s and s.cell(25, 80).char != " ", timeout,
                             "%r on a whole screen" % text)

    def wait_until_gone(self, text, timeout=10.0):
        return self.wait_for(lambda s: text not in s, timeout, "%r to go" % text)

    # --- the program
    def ended(self):
        return os.path.exists(os.path.join(self.control, "status"))

    def wait_for_end(self, timeout=10.0):
        """Waits until the program has ended; gives its exit status."""
        deadline = time.monotonic() + timeout
        while not self.ended():
            if time.monotonic() >= deadline:
                raise AssertionError("the program did not end within %.1f s; the screen:\n%s"
                                     % (timeout, self.screen()))
            time.sleep(0.02)
        with open(os.path.join(self.control, "status")) as f:
            return int(f.read().strip() or "-1")

    def program_pid(self, timeout=5.0):
        """The process id of the program (the wrapper's child)."""
        shell = int(self._tmux("display-message", "-p", "-t", "main", "#{pane_pid}").strip())
        deadline = time.monotonic() + timeout
        while True:
            try:
                with open("/proc/%d/task/%d/children" % (shell, shell)) as f:
                    children = f.read().split()
            except OSError:
                children = []
            if children:
                return int(children[0])
            if time.monotonic() >= deadline:
                raise AssertionError("no program process found")
            time.sleep(0.02)

    def signal(self, number=signal.SIGTERM):
        os.kill(self.program_pid(), number)

    def raw_output(self):
        """Every byte written to the terminal so far."""
        try:
            with open(os.path.join(self.control, "raw.log"), "rb") as f:
                return f.read()
        except OSError:
            return b""

    def bells(self):
        return self.raw_output().count(b"\x07")

    def wait_for_bells(self, count, timeout=10.0):
        deadline = time.monotonic() + timeout
        while self.bells() < count:
            if time.monotonic() >= deadline:
                raise AssertionError("%d bells heard, %d awaited" % (self.bells(), count))
            time.sleep(0.02)

    def tty_modes(self):
        """`stty -a` as the program left the terminal; after the end only."""
        with open(os.path.join(self.control, "stty.txt")) as f:
            return f.read()

    def tty_modes_restored(self):
        """The line discipline a shell needs back: canonical input with echo."""
        flags = set(self.tty_modes().split())
        return {"icanon", "echo", "icrnl", "opost"} <= flags

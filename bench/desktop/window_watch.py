#!/usr/bin/env python3
"""Starts a window program under the X display and measures it as its user meets it.

  window_watch.py startup RUNS PROGRAM [ARGS...] --against PROGRAM [ARGS...]
      launch to window mapped and to first frame drawn, the two programs taking turns
  window_watch.py rest SECONDS FOLDER PROGRAM [ARGS...] CPU and memory at rest after start-up

The first drawn frame is seen through the X DAMAGE extension: a watch created on the window as
soon as it is mapped reports the whole window once at once, and the program's first drawing into
it is the next report, so the time includes the first paint however long it takes. Programs run in FOLDER (or a
fresh temporary folder for start-up) and are ended with SIGTERM. Prints one JSON object.
"""

import ctypes
import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

X = ctypes.CDLL("libX11.so.6")
XD = ctypes.CDLL("libXdamage.so.1")
X.XOpenDisplay.restype = ctypes.c_void_p
X.XOpenDisplay.argtypes = [ctypes.c_char_p]
X.XDefaultRootWindow.restype = ctypes.c_ulong
X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
X.XConnectionNumber.argtypes = [ctypes.c_void_p]
X.XPending.argtypes = [ctypes.c_void_p]
X.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
X.XFlush.argtypes = [ctypes.c_void_p]
X.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
XD.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
XD.XDamageCreate.restype = ctypes.c_ulong
XD.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]

SUBSTRUCTURE_NOTIFY = 1 << 19
MAP_NOTIFY = 19
DAMAGE_REPORT_RAW = 0  # every drawing is reported, not only the first


class Event(ctypes.Structure):
    # XEvent is a union of 24 longs; a map event holds its window at the sixth long and
    # override_redirect at the seventh.
    _fields_ = [("longs", ctypes.c_long * 24)]


class Display:
    def __init__(self):
        self.dpy = X.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("no X display (run under Xvfb)")
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not XD.XDamageQueryExtension(self.dpy, ctypes.byref(event_base), ctypes.byref(error_base)):
            sys.exit("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value
        X.XSelectInput(self.dpy, X.XDefaultRootWindow(self.dpy), SUBSTRUCTURE_NOTIFY)
        X.XSync(self.dpy, 0)
        self.drain()

    def drain(self):
        ev = Event()
        while X.XPending(self.dpy):
            X.XNextEvent(self.dpy, ctypes.byref(ev))

    def next_event(self, deadline):
        ev = Event()
        fd = X.XConnectionNumber(self.dpy)
        while not X.XPending(self.dpy):
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([fd], [], [], left)
        X.XNextEvent(self.dpy, ctypes.byref(ev))
        return ev

    def watch_start(self, command, cwd, timeout=30.0):
        """Launches `command`; returns (process, seconds to map, seconds to first drawing)."""
        self.drain()
        start = time.monotonic()
        process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = start + timeout
        mapped = drawn = None
        reports = 0
        while drawn is None:
            ev = self.next_event(deadline)
            if ev is None:
                process.kill()
                sys.exit("no window drawn within %d s: %s" % (timeout, " ".join(command)))
            kind = ctypes.c_int.from_buffer(ev).value
            if kind == MAP_NOTIFY and mapped is None and ev.longs[6] & 0xFFFFFFFF == 0:
                mapped = time.monotonic() - start
                XD.XDamageCreate(self.dpy, ctypes.c_ulong(ev.longs[5]), DAMAGE_REPORT_RAW)
                X.XFlush(self.dpy)
            elif kind == self.damage_notify and mapped is not None:
                reports += 1
                if reports == 2:
                    drawn = time.monotonic() - start
        return process, mapped, drawn


def stop(process):
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def memory_kib(pid):
    values = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(("VmRSS:", "VmHWM:")):
                values[line.split(":")[0]] = int(line.split()[1])
    try:
        with open("/proc/%d/smaps_rollup" % pid) as f:
            for line in f:
                if line.startswith("Pss:"):
                    values["Pss"] = int(line.split()[1])
    except OSError:
        pass
    return values


def startup(runs, commands):
    display = Display()
    times = [{"mapped": [], "drawn": []} for _ in commands]
    for _ in range(runs):
        for command, kept in zip(commands, times):
            folder = tempfile.mkdtemp(prefix="taviola-bench-")
            try:
                process, mapped, drawn = display.watch_start(command, folder)
                stop(process)
            finally:
                shutil.rmtree(folder, ignore_errors=True)
            kept["mapped"].append(round(mapped * 1000, 1))
            kept["drawn"].append(round(drawn * 1000, 1))
            time.sleep(0.3)
    result = []
    for command, kept in zip(commands, times):
        result.append({"program": os.path.basename(command[0]), "mapped_ms": kept["mapped"], "drawn_ms": kept["drawn"],
                       "mapped_median_ms": statistics.median(kept["mapped"]),
                       "drawn_median_ms": statistics.median(kept["drawn"])})
    result.append({"drawn_ratio": round(result[0]["drawn_median_ms"] / result[1]["drawn_median_ms"], 2),
                   "per_run_ratios": [round(a / b, 2) for a, b in zip(times[0]["drawn"], times[1]["drawn"])]})
    return result


def rest(seconds, folder, command):
    display = Display()
    process, _, drawn = display.watch_start(command, folder)
    try:
        time.sleep(5)  # start-up's last deferred work
        before = cpu_seconds(process.pid)
        time.sleep(seconds)
        used = cpu_seconds(process.pid) - before
        memory = memory_kib(process.pid)
    finally:
        stop(process)
    return {"seconds": seconds, "cpu_s": round(used, 3), "cpu_percent": round(100 * used / seconds, 3),
            "drawn_ms": round(drawn * 1000, 1), "rss_kib": memory.get("VmRSS"), "pss_kib": memory.get("Pss"),
            "peak_rss_kib": memory.get("VmHWM")}


def main():
    if len(sys.argv) > 3 and sys.argv[1] == "startup" and "--against" in sys.argv:
        at = sys.argv.index("--against")
        print(json.dumps(startup(int(sys.argv[2]), [sys.argv[3:at], sys.argv[at + 1:]])))
    elif len(sys.argv) > 4 and sys.argv[1] == "rest":
        print(json.dumps(rest(float(sys.argv[2]), sys.argv[3], sys.argv[4:])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()

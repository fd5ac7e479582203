#!/usr/bin/env python3
"""Plays many days in one run. With the sanitizer build: the run must end cleanly with no
sanitizer report. With the release build: prints the peak memory after each day count.

usage: long_run.py sanitizer GAME DAYS
       long_run.py memory GAME DAYS [DAYS...]
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time


def play(game, days):
    profile = tempfile.mkdtemp(prefix="ts-soak-days-")
    try:
        start = time.time()
        pid = os.fork()
        if pid == 0:
            devnull = os.open(os.devnull, os.O_WRONLY)
            err = os.open(os.path.join(profile, "stderr.txt"), os.O_WRONLY | os.O_CREAT, 0o600)
            os.dup2(devnull, 1)
            os.dup2(err, 2)
            os.execv(game, [game, "--headless", "--autoplay", "--seed", "1", "--days", str(days),
                            "--profile", os.path.join(profile, "save")])
        _, status, usage = os.wait4(pid, 0)
        with open(os.path.join(profile, "stderr.txt"), errors="replace") as f:
            err = f.read()
        return os.waitstatus_to_exitcode(status), usage.ru_maxrss / 1024.0, err, time.time() - start
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def main():
    mode, game = sys.argv[1], sys.argv[2]
    counts = [int(d) for d in sys.argv[3:]]
    failed = False
    for days in counts:
        code, peak_mb, err, seconds = play(game, days)
        report = "ERROR: AddressSanitizer" in err or "runtime error:" in err or "LeakSanitizer" in err
        if mode == "sanitizer":
            ok = code == 0 and not report
            print("sanitizer soak: %d days, exit %d, %s, %.0f s (%.2f s a day)" %
                  (days, code, "sanitizer report" if report else "no sanitizer report", seconds,
                   seconds / max(days, 1)))
            if not ok:
                print(err[-3000:])
        else:
            ok = code == 0
            print("peak memory: %d days, %.0f MB (%.0f s)" % (days, peak_mb, seconds))
        failed = failed or not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

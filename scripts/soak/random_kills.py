#!/usr/bin/env python3
"""Kills a long autoplay at random moments and checks the saved game after every kill.

After each SIGKILL: the save must dump as valid JSON without being moved aside, pass
SQLite's integrity check, keep every key it had, never go back a day, and hold exactly the
cash an uninterrupted run has at that point:
    200 x (days - days/5), less 400 once the day-4 tool is bought,
    plus 200 when today's reward is paid but the day has not moved on yet.

usage: random_kills.py GAME [KILLS] [SEED]
"""
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time


def dump(game, profile):
    r = subprocess.run([game, "--profile", profile, "--dump-prefs"], capture_output=True, text=True, timeout=60)
    if r.returncode != 0:
        raise ValueError("dump exited with %d: %s" % (r.returncode, r.stderr[-400:]))
    if "moved it to" in r.stderr:
        raise ValueError("the save was moved aside: " + r.stderr[-400:])
    return json.loads(r.stdout)


def integrity(profile):
    db = sqlite3.connect("file:%s/prefs.sqlite3?mode=ro" % profile, uri=True)
    try:
        return db.execute("PRAGMA integrity_check").fetchone()[0]
    finally:
        db.close()


def expected_cash(save):
    days = save.get("topLevelNumber", 0)
    cash = 200 * (days - days // 5)
    if save.get("sketch_gun_4") == 1:
        cash -= 400
    if save.get("dayRewardPaid") == days + 1:
        cash += 200
    return cash


def main():
    game = sys.argv[1]
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    profile = tempfile.mkdtemp(prefix="ts-soak-kills-")
    failures = 0
    previous = {}
    start = time.time()
    try:
        for n in range(1, kills + 1):
            p = subprocess.Popen([game, "--headless", "--autoplay", "--seed", "1", "--days", "100000",
                                  "--profile", profile], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(rng.uniform(0.05, 3.0))
            if p.poll() is not None:
                print("kill %d: the game ended by itself with status %d" % (n, p.returncode), flush=True)
                failures += 1
                continue
            p.send_signal(signal.SIGKILL)
            p.wait()
            problems = []
            try:
                save = dump(game, profile)
                check = integrity(profile)
                if check != "ok":
                    problems.append("integrity check: " + check)
                lost = sorted(set(previous) - set(save))
                if lost:
                    problems.append("keys lost: %s" % lost[:10])
                for key in ("topLevelNumber", "currentLevelForCatalog"):
                    if save.get(key, 0) < previous.get(key, 0):
                        problems.append("%s went back from %s to %s" % (key, previous.get(key), save.get(key)))
                if save.get("myWalletPoints", 0) != expected_cash(save):
                    problems.append("cash %s, expected %s at day %s" % (save.get("myWalletPoints"), expected_cash(save),
                                                                       save.get("topLevelNumber")))
                previous = save
            except Exception as e:  # a broken dump is a failure like any other
                problems.append(str(e))
            if problems:
                failures += 1
                print("kill %d: %s" % (n, "; ".join(problems)), flush=True)
            if n % 100 == 0:
                print("  %d kills, day %s, %d failures, %.0f s" % (n, previous.get("topLevelNumber"), failures,
                                                                   time.time() - start), flush=True)
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    print("random kills: %d kills, %d failures, reached day %s" % (kills, failures, previous.get("topLevelNumber", 0)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

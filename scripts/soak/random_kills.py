#!/usr/bin/env python3
"""Kills a long autoplay at random moments and checks the saved game after every kill.

After each SIGKILL: the save must dump as valid JSON without being moved aside, pass
SQLite's integrity check, keep every key it had, never go back a day, and hold exactly the
cash a run that was never killed has at that point. That run is a reference profile
played alongside, day by day, to the day each kill reached. A kill inside a day may fall
after some of the day's purchases (tools, decor) or after its reward: the save's cash
plus the price of what it owns (gifts aside) must then equal the reference's at the end
of the day before, or, once the day's reward is paid, at the end of the day itself. Both
play without ad networks (--ads none): what rewarded videos pay depends on when their
ads finish loading, which a restart changes.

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


PLAY = ["--headless", "--autoplay", "--ads", "none", "--seed", "1"]


class Reference:
    """The worth of a run that is never killed, after each day: one profile played on."""

    def __init__(self, game, profile):
        self.game, self.profile, self.cash = game, profile, {0: 0}

    def after_day(self, day):
        if day not in self.cash:
            top = max(self.cash)
            if day < top:
                raise ValueError("the reference is past day %d" % day)
            subprocess.run([self.game] + PLAY + ["--days", str(day), "--profile", self.profile],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=3600, check=True)
            save = dump(self.game, self.profile)
            if save.get("topLevelNumber") != day:
                raise ValueError("the reference stopped at day %s, not %d" % (save.get("topLevelNumber"), day))
            self.cash[day] = worth(save)
        return self.cash[day]


DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "data")


def load_prices():
    """Price of each tool sold for cash (gifted ones aside) and of each decor level."""
    with open(os.path.join(DATA, "shop_tools.json")) as f:
        tools = json.load(f)
    with open(os.path.join(DATA, "day_gifts.json")) as f:
        gifted = {k for g in json.load(f)["gifts"] for k in g.get("own", [])}
    with open(os.path.join(DATA, "decor.json")) as f:
        decor = {row["rowKey"]: row["prices"] for row in json.load(f).values()}
    prices = {t["key"]: t["cash"] for kind in tools.values() for t in kind
              if t.get("unlock") == "cash" and t["key"] not in gifted}
    return prices, decor


PRICES, DECOR = load_prices()


def worth(save):
    """Cash plus what the owned purchases cost."""
    total = save.get("myWalletPoints", 0)
    total += sum(price for key, price in PRICES.items() if save.get(key) == 1)
    for key, prices in DECOR.items():
        total += sum(prices[:max(0, int(save.get(key, 0)))])
    return total


def expected_worth(save, reference):
    days = save.get("topLevelNumber", 0)
    if save.get("dayRewardPaid") == days + 1:
        return reference.after_day(days + 1)
    return reference.after_day(days)


def main():
    game = sys.argv[1]
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    profile = tempfile.mkdtemp(prefix="ts-soak-kills-")
    reference = Reference(game, tempfile.mkdtemp(prefix="ts-soak-reference-"))
    failures = 0
    previous = {}
    start = time.time()
    try:
        for n in range(1, kills + 1):
            p = subprocess.Popen([game] + PLAY + ["--days", "100000", "--profile", profile],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
                expected = expected_worth(save, reference)
                if worth(save) != expected:
                    problems.append("cash %s and purchases worth %s, expected %s at day %s" % (
                        save.get("myWalletPoints"), worth(save), expected, save.get("topLevelNumber")))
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
        shutil.rmtree(reference.profile, ignore_errors=True)
    print("random kills: %d kills, %d failures, reached day %s" % (kills, failures, previous.get("topLevelNumber", 0)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Makes mutants of the shipped levels and runs level_check on each, with a time limit.

Mutations: truncation, byte flips, deleted and duplicated elements, huge and tiny numbers,
NaN, deep nesting, a million points, bad JSON types in the sidecar. level_check is meant to
be the sanitizer build's: a crash, a sanitizer report or a run past the limit is a failure;
"error:" lines (a level refused) are the expected answer to most mutants.

usage: mutate_levels.py LEVEL_CHECK LEVELS_DIR [MUTANTS] [SEED]
"""
import concurrent.futures
import glob
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

LIMIT_SECONDS = 10


def numbers(text):
    return list(re.finditer(r"-?\d+(\.\d+)?", text))


def mutate_svg(svg, rng):
    kind = rng.choice(["truncate", "flip", "delete", "duplicate", "huge", "tiny", "nan", "nest", "points",
                       "transform"])
    if kind == "truncate":
        return kind, svg[: rng.randrange(len(svg))]
    if kind == "flip":
        b = bytearray(svg.encode())
        for _ in range(rng.randint(1, 8)):
            b[rng.randrange(len(b))] = rng.randrange(256)
        return kind, b.decode("latin-1")
    elements = list(re.finditer(r"<(path|rect|circle|ellipse|polygon|polyline|line|g)\b[^>]*/?>", svg))
    if kind in ("delete", "duplicate") and elements:
        e = rng.choice(elements)
        middle = "" if kind == "delete" else e.group(0) * rng.randint(2, 50)
        return kind, svg[: e.start()] + middle + svg[e.end():]
    nums = numbers(svg)
    if kind in ("huge", "tiny", "nan") and nums:
        value = {"huge": rng.choice(["1e39", "1e300", "-3.4e38", "99999999999"]),
                 "tiny": rng.choice(["1e-39", "0.0001", "1e-300", "0"]),
                 "nan": rng.choice(["NaN", "nan", "inf", "-inf", "1e"])}[kind]
        out = svg
        for m in sorted(rng.sample(nums, min(len(nums), rng.randint(1, 5))), key=lambda m: -m.start()):
            out = out[: m.start()] + value + out[m.end():]
        return kind, out
    if kind == "nest":
        depth = rng.choice([60, 70, 500, 20000])
        at = svg.find('<g id="areas">')
        at = at if at >= 0 else svg.find(">") + 1
        return kind, svg[:at] + "<g>" * depth + "</g>" * depth + svg[at:]
    if kind == "points":
        d = "M0 0 " + " ".join("L%d %d" % (i % 400, (i * 7) % 400) for i in range(1000000))
        at = svg.rfind("</svg>")
        return kind, svg[:at] + '<g id="decor"><path d="%s"/></g>' % d + svg[at:]
    transform = rng.choice(["matrix(1 1 1 1.0000001 0 0)", "scale(0.001)", "scale(1e30)", "rotate(1e300)",
                            "skewX(90)", "matrix(0 0 0 0 0 0)"])
    at = svg.find("<g")
    if at < 0:
        return kind, svg
    return kind, svg[:at] + '<g transform="%s">' % transform + svg[at:].replace("</svg>", "</g></svg>", 1)


def mutate_json(text, rng):
    try:
        data = json.loads(text)
    except ValueError:
        return "json-truncate", text[: rng.randrange(max(1, len(text)))]
    if not isinstance(data, dict) or not data:
        return "json-type", json.dumps([data])
    key = rng.choice(list(data))
    data[key] = rng.choice([None, "text", -1, 1e308, [], {}, [1, 2], True, "#zzz", float("nan")])
    return "json-type", json.dumps(data)


def run(level_check, path):
    try:
        r = subprocess.run([level_check, path], capture_output=True, text=True, timeout=LIMIT_SECONDS,
                           errors="replace")
    except subprocess.TimeoutExpired:
        return "hang"
    report = "ERROR: AddressSanitizer" in r.stderr or "runtime error:" in r.stderr or "LeakSanitizer" in r.stderr
    if report:
        return "sanitizer"
    if r.returncode not in (0, 1):
        return "crash"
    return "ok"


def main():
    level_check, levels = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 3000
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    sources = sorted(glob.glob(os.path.join(levels, "*", "*.svg")))
    work = tempfile.mkdtemp(prefix="ts-soak-mutants-")
    jobs = []
    try:
        for n in range(count):
            src = rng.choice(sources)
            with open(src, encoding="utf-8") as f:
                svg = f.read()
            side = src[:-4] + ".json"
            sidecar = open(side, encoding="utf-8").read() if os.path.exists(side) else None
            if sidecar is not None and rng.random() < 0.2:
                kind, sidecar = mutate_json(sidecar, rng)
            else:
                kind, svg = mutate_svg(svg, rng)
            path = os.path.join(work, "%05d.svg" % n)
            with open(path, "w", encoding="latin-1", errors="replace") as f:
                f.write(svg)
            if sidecar is not None:
                with open(path[:-4] + ".json", "w", encoding="latin-1", errors="replace") as f:
                    f.write(sidecar)
            jobs.append((kind, os.path.relpath(src, levels), path))
        results = {"ok": 0, "crash": 0, "sanitizer": 0, "hang": 0}
        with concurrent.futures.ThreadPoolExecutor(max_workers=int(os.environ.get("JOBS", "6"))) as pool:
            futures = {pool.submit(run, level_check, path): (kind, src, path) for kind, src, path in jobs}
            for f in concurrent.futures.as_completed(futures):
                outcome = f.result()
                results[outcome] += 1
                if outcome != "ok":
                    kind, src, path = futures[f]
                    keep = os.path.join(os.getcwd(), "out", "soak", "failed-mutants")
                    os.makedirs(keep, exist_ok=True)
                    shutil.copy(path, keep)
                    print("%s: %s mutant of %s (kept in %s)" % (outcome, kind, src, keep), flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("mutated levels: %d mutants, %d crashes, %d sanitizer reports, %d hangs" %
          (count, results["crash"], results["sanitizer"], results["hang"]))
    return 1 if results["crash"] or results["sanitizer"] or results["hang"] else 0


if __name__ == "__main__":
    sys.exit(main())

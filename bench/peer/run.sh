#!/usr/bin/env bash
# The peer comparison: N sprites, each moving and scaling on a looping tween, run on our
# engine (peer_scene) and on Godot 3's headless server build (bench/peer/godot), both on
# a fixed 1/60 s step, timed in-process over 1,800 frames after 60 warm-up frames.
# For each N prints
#   peer: N=<n> ours_us=<per-frame us> godot_us=<per-frame us> ratio=<godot/ours>
#   peer: N=<n> ours_process_s=<s> ours_rss_mb=<MB> godot_process_s=<s> godot_rss_mb=<MB>
# Usage: bench/peer/run.sh [build dir]   (default build/release)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build/release}"
ours="$build/peer_scene"
godot="$(command -v godot3-server || true)"
if [ -z "$godot" ]; then
  echo "peer: skipped: godot3-server is not installed (scripts/install-deps.sh --bench installs it)"
  exit 0
fi
if [ ! -x "$ours" ]; then
  echo "peer: skipped: $ours is missing (build the release preset first)"
  exit 0
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Runs a command under /usr/bin/time; leaves its output in $tmp/out and
# "<elapsed s> <max RSS KB>" in $tmp/time.
measure() {
  /usr/bin/time -f "%e %M" -o "$tmp/time" "$@" > "$tmp/out" 2>/dev/null
}
value() { sed -n "s/^$1=\([0-9.]*\).*/\1/p" "$tmp/out" | tail -1; }

for n in 500 2000 5000; do
  measure "$ours" "$n"
  ours_us="$(value ours_us)"
  read -r ours_s ours_kb < "$tmp/time"
  measure "$godot" --path "$here/godot" --fixed-fps 60 -- "$n"
  godot_us="$(value godot_us)"
  read -r godot_s godot_kb < "$tmp/time"
  ratio="$(awk -v g="$godot_us" -v o="$ours_us" 'BEGIN { if (o > 0) printf "%.1f", g / o; else print "n/a" }')"
  echo "peer: N=$n ours_us=$ours_us godot_us=$godot_us ratio=$ratio"
  echo "peer: N=$n ours_process_s=$ours_s ours_rss_mb=$((ours_kb / 1024)) godot_process_s=$godot_s godot_rss_mb=$((godot_kb / 1024))"
done

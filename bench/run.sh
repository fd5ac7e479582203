#!/usr/bin/env bash
# The game's figures beside their targets, measured on whole processes:
#   start-up to the first frame, headless and windowed (--first-frame), also on 2 cores
#   a 30-day headless autoplay: game seconds per wall second and peak memory
#   peak memory with screenshots at 540 x 960, and windowed
#   what the game needs to run: binary + assets + baked atlas cache, plain and tar.gz
# then the peer comparison (bench/peer/run.sh). Each line ends in "met" or "NOT met".
# Usage: bench/run.sh [build dir]   (default build/release)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
game="$build/tattoo-studio"
runs="${BENCH_RUNS:-9}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# Without a display the window opens on SDL's offscreen driver (software rendering).
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then export SDL_VIDEODRIVER=offscreen; fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# Median wall milliseconds of $runs runs of a command, each with a fresh profile. The
# median CPU time (user + system) of the same runs is left in $tmp/cpu: on a busy
# machine it shows the work itself when the wall time also counts waiting for a core.
median_ms() {
  local times=() cpus=()
  for _ in $(seq "$runs"); do
    rm -rf "$tmp/p"
    local t0 t1
    t0=$(date +%s%N)
    /usr/bin/time -f "%U %S" -o "$tmp/t" "$@" --profile "$tmp/p" > /dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000000 )))
    cpus+=("$(awk '{ printf "%d", ($1 + $2) * 1000 }' "$tmp/t")")
  done
  printf '%s\n' "${cpus[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p" > "$tmp/cpu"
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}
cpu_note() { echo "  (cpu $(cat "$tmp/cpu") ms)"; }

# Max RSS in MB of one run (fresh profile); the command's output is left in $tmp/out.
peak_mb() {
  rm -rf "$tmp/p"
  /usr/bin/time -f "%M %U %S" -o "$tmp/rss" "$@" --profile "$tmp/p" > "$tmp/out" 2>/dev/null
  tail -1 "$tmp/rss" | awk '{ printf "%d", ($2 + $3) * 1000 }' > "$tmp/cpu"
  echo $(( $(tail -1 "$tmp/rss" | awk '{ print $1 }') / 1024 ))
}

# figure <name> <value> <unit> <target> <lower|higher>
figure() {
  local ok
  ok=$(awk -v v="$2" -v t="$4" -v d="$5" 'BEGIN { print ((d == "lower" ? v <= t : v >= t) ? "met" : "NOT met") }')
  printf 'figure: %-44s %10s %-3s target %s %s: %s\n' "$1" "$2" "$3" "$([ "$5" = lower ] && echo "<=" || echo ">=")" "$4" "$ok"
}

echo "bench: $(date -u +%Y-%m-%d) on $(nproc) cores (load average $(cut -d" " -f1 /proc/loadavg)), medians of $runs runs"
startup() {
  local name="$1" target="$2" ms
  shift 2
  ms=$(median_ms "$@")
  echo "$(figure "$name" "$ms" ms "$target" lower)$(cpu_note)"
}
startup "cold start to first frame, headless" 100 "$game" --headless --first-frame
startup "  same, pinned to 2 cores" 100 taskset -c 0,1 "$game" --headless --first-frame
startup "cold start to first present, windowed" 150 "$game" --first-frame
startup "  same, pinned to 2 cores" 150 taskset -c 0,1 "$game" --first-frame

rss=$(peak_mb "$game" --headless --autoplay --days 30 --seed 1)
ratio=$(awk '/^autoplay:/ { split($3, g, "="); split($4, w, "="); printf "%.0f", g[2] / w[2] }' "$tmp/out")
cpu_ratio=$(awk -v c="$(cat "$tmp/cpu")" '/^autoplay:/ { split($3, g, "="); printf "%.0f", g[2] / (c / 1000) }' "$tmp/out")
echo "$(figure "30-day headless autoplay, game s per wall s" "$ratio" x 600 higher)  (per cpu s: ${cpu_ratio}x)"
figure "peak memory, 30-day headless autoplay" "$rss" MB 80 lower
figure "peak memory, 2 days with screenshots 540x960" \
  "$(peak_mb "$game" --headless --autoplay --days 2 --seed 1 --screenshots "$tmp/shots" --shot-every 5)" MB 150 lower
figure "peak memory, windowed autoplay 10 s" "$(peak_mb "$game" --autoplay --seconds 10 --seed 1)" MB 150 lower

# The package: the stripped binary, the SVG art and data, and the baked atlas cache.
mkdir -p "$tmp/pkg"
strip -o "$tmp/pkg/tattoo-studio" "$game"
cp -r "$root/assets" "$tmp/pkg/assets"
cp -r "$build/asset-cache" "$tmp/pkg/asset-cache"
plain=$(du -sb "$tmp/pkg" | awk '{ printf "%.1f", $1 / 1048576 }')
tar -C "$tmp" -czf "$tmp/pkg.tar.gz" pkg
packed=$(du -b "$tmp/pkg.tar.gz" | awk '{ printf "%.1f", $1 / 1048576 }')
figure "package: binary + assets + atlas cache" "$plain" MB 8 lower
figure "  same, tar.gz" "$packed" MB 5 lower

"$root/bench/peer/run.sh" "$build"

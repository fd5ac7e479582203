#!/usr/bin/env bash
# Prints what a browser transfers for a folder: each file's gzip -9 size and their sum.
# Exits 1 when the sum is over the budget (bytes; default 3 MB = 3,145,728).
set -euo pipefail
dir="$1"
budget="${2:-3145728}"
total=0
while IFS= read -r -d '' f; do
  size=$(gzip -9 -c "$f" | wc -c)
  total=$((total + size))
  printf '  %-12s %9d bytes raw %9d bytes gzip -9\n' "$(basename "$f")" "$(stat -c %s "$f")" "$size"
done < <(find "$dir" -type f -print0 | sort -z)
awk -v t="$total" -v b="$budget" \
  'BEGIN { printf "web bundle: %d bytes transferred (gzip -9), %.2f MB of the %.2f MB budget\n", t, t / 1048576, b / 1048576 }'
if [ "$total" -gt "$budget" ]; then
  echo "web bundle: OVER the size budget"
  exit 1
fi

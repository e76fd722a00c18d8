#!/usr/bin/env bash
# Start to first drawn frame: the app (first screen built and drawn, then exit) against a bare
# Qt Quick window measured in the same run. Prints both and their ratio.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-15}
export QT_QPA_PLATFORM=offscreen QSG_RENDER_LOOP=basic QT_QUICK_BACKEND=software
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '# the first screen is built and drawn, then the run ends\n' > "$tmp/first.script"
time_of() {
  local start end best=999999
  for _ in $(seq "$runs"); do
    start=$(date +%s%N); "$@" >/dev/null 2>&1; end=$(date +%s%N)
    local ms=$(( (end - start) / 1000000 ))
    (( ms < best )) && best=$ms
  done
  echo "$best"
}
bare=$(time_of "$build/bench_bare_window")
app=$(time_of "$build/bancada" --data-dir "$tmp" --script "$tmp/first.script")
echo "bare Qt Quick window: ${bare} ms (best of $runs)"
echo "Bancada first frame:  ${app} ms (best of $runs)"
awk -v a="$app" -v b="$bare" 'BEGIN { printf "ratio: %.2f\n", a / (b > 0 ? b : 1) }'

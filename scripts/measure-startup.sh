#!/usr/bin/env bash
# Measures, offscreen and in a release build, how long start-up takes and how
# much memory it needs, each as a whole process from exec: larderly's first
# frame with content on a fresh start (onboarding) and on a later start (the
# shell), side by side with the first frame of a bare Qt Quick window. The three
# run in turn, round after round (21 rounds); the figures are medians, and the
# rounds' ratios also show their middle half (first to third quartile), since
# one run's median moves with the machine. Targets: each start within 2 times
# the bare window, at most 52 MiB at first content on a fresh start.
#   scripts/measure-startup.sh [build folder, default build-rel]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-rel}"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLARDERLY_SANITIZE=OFF \
        -DLARDERLY_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target larderly bench_firstframe barequickwindow -- -j8 -l 12 >/dev/null
export QT_QPA_PLATFORM=offscreen

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
json="$("$build/bench/bench_firstframe" --benchmark_filter='^BM_StartupSideBySide' --benchmark_format=json 2>/dev/null)"
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$json" <<'PY'
import json, sys
run = json.loads(sys.argv[1])["benchmarks"][0]
if run.get("error_occurred"):
    sys.exit("measure-startup: " + run.get("error_message", "the benchmark failed"))
print(f"{'exec -> first content (medians)':34}{'bare window':>14}{'fresh start':>14}{'later start':>14}")
print(f"{'  ms':34}{run['bare_ms']:>14.1f}{run['fresh_ms']:>14.1f}{run['later_ms']:>14.1f}")
print(f"{'  ratio to the bare window (<= 2.0)':34}{1:>14.2f}{run['fresh_ratio']:>14.2f}{run['later_ratio']:>14.2f}")
spread = lambda s: f"{run[s + '_ratio_q1']:.2f}-{run[s + '_ratio_q3']:.2f}"
print(f"{'  ratio, middle half of the rounds':34}{'':>14}{spread('fresh'):>14}{spread('later'):>14}")
print(f"{'  peak memory MiB (fresh <= 52)':34}{run['bare_MiB']:>14.1f}{run['fresh_MiB']:>14.1f}{run['later_MiB']:>14.1f}")
PY

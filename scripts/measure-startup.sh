#!/usr/bin/env bash
# Measures, offscreen and in a release build, how long start-up takes and how
# much memory it needs: larderly's first frame with content against the first
# frame of a bare Qt Quick window, each as a whole process from exec (the target:
# at most 1.5 times), and the same in process for reference.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLARDERLY_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target larderly bench_firstframe barequickwindow -- -j3 >/dev/null
export QT_QPA_PLATFORM=offscreen

results="$("$build/bench/bench_firstframe" --benchmark_format=console 2>/dev/null | grep -E "^BM_")"
echo "$results"
bare=$(awk '/^BM_BareQuickWindowProcess/ { print $2 }' <<<"$results")
content=$(awk '/^BM_LarderlyFirstContentProcess/ { print $2 }' <<<"$results")
echo "from exec: bare window first frame ${bare} ms, larderly first content ${content} ms," \
     "ratio $(awk -v a="$content" -v b="$bare" 'BEGIN { printf "%.2f", a / b }') (target 1.5)"
echo "larderly --self-test: $("$build/host/larderly" --self-test 2>&1 | grep -E 'first|peak' | tr '\n' ' ')"

#!/usr/bin/env bash
# Measures, offscreen and in a release build, the time to the first frame and
# the peak memory of `larderly --self-test` against a bare Qt Quick window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLARDERLY_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target larderly bench_firstframe -- -j4 >/dev/null
export QT_QPA_PLATFORM=offscreen
peak() { /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1; }
echo "first frame (in-process, mean of 5):"
"$build/bench/bench_firstframe" --benchmark_format=console 2>/dev/null | grep -E "^BM_"
echo "larderly --self-test: $("$build/host/larderly" --self-test 2>&1 | grep -E 'first frame|peak' | tr '\n' ' ')"
echo "peak memory, bare window process: $(( $(peak "$build/bench/bench_firstframe" --benchmark_filter=Bare) / 1024 )) MiB"
echo "peak memory, larderly --self-test: $(( $(peak "$build/host/larderly" --self-test) / 1024 )) MiB"

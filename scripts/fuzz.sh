#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build directory of their own (build-fuzz), and
# runs each one for the given number of seconds (default 60), several at a time.
# Each run starts from the target's seeds (tests/fuzz/corpus/<reader>/) and the
# inputs earlier runs kept (build-fuzz/fuzz/corpus/<target>/). Reports every
# target's executions and findings; a crash, leak, timeout or broken check fails
# the script, and its input is kept in build-fuzz/fuzz/findings/<target>/.
#
#   scripts/fuzz.sh [seconds] [target...]
#
# FUZZ_JOBS sets how many targets run at once (default 4); targets named on the
# command line (fuzz_catalog, ...) run alone, without the others.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift $(($# > 0 ? 1 : 0))
jobs="${FUZZ_JOBS:-4}"
build="${LARDERLY_FUZZ_BUILD:-$root/build-fuzz}"

bash "$root/scripts/setup.sh"
mkdir -p "$build"
if ! cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DLARDERLY_SANITIZE=ON -DLARDERLY_FUZZ=ON \
    -DLARDERLY_BUILD_TESTS=OFF -DLARDERLY_BUILD_BENCH=OFF >"$build/configure.log" 2>&1; then
    cat "$build/configure.log" >&2
    exit 1
fi
cmake --build "$build" --target fuzz

if (($# > 0)); then
    targets=("$@")
else
    targets=()
    for source in "$root"/tests/fuzz/fuzz_*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi

work="$build/fuzz"
rm -rf "$work/results"
mkdir -p "$work/results" "$work/logs"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Runs one target and writes "<executions> <finding or clean>" to its result file.
run() {
    local target="$1"
    local corpus="$work/corpus/$target" findings="$work/findings/$target" log="$work/logs/$target.log"
    local seeds="$root/tests/fuzz/corpus/${target#fuzz_}"
    mkdir -p "$corpus" "$findings" "$seeds"
    local status=0
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -dict="$root/tests/fuzz/json.dict" \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds" >"$log" 2>&1 || status=$?
    local executions
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    if [[ -z "$executions" ]]; then
        # Stopped by a finding before the final statistics: the last progress line counts.
        executions=$(sed -n 's/^#\([0-9][0-9]*\).*/\1/p' "$log" | tail -1)
    fi
    local finding=clean
    if ((status != 0)); then
        finding=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
        finding="FOUND (exit $status) ${finding:-see $log}"
    fi
    echo "${executions:-0} $finding" >"$work/results/$target"
}

echo "fuzz: ${#targets[@]} targets, $seconds s each, $jobs at a time"
for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do
        wait -n || true
    done
    run "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
    read -r executions finding <"$work/results/$target"
    printf '%-22s %12s runs  %s\n' "$target" "$executions" "$finding"
    [[ "$finding" == clean ]] || failed=1
done
if ((failed)); then
    echo "fuzz: findings above; logs in $work/logs" >&2
fi
exit "$failed"

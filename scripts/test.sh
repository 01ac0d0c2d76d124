#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test offscreen;
# the Qt Quick tests run once more on a private X server with the threaded renderer (qmlthreaded_*).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="${LARDERLY_TEST_BUILD:-$root/build-test}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DLARDERLY_SANITIZE=ON >/dev/null
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
cd "$build"
if ctest --output-on-failure -j "$(nproc)"; then
    exit 0
fi
# LeakSanitizer's own tracer can crash while it stops the threads for the exit
# check ("LeakSanitizer has encountered a fatal error"): the test itself has
# finished, and nothing was learnt about leaks. Only when every failure is of
# that kind are those tests run once more; any other failure stands.
if python3 - Testing/Temporary/LastTest.log Testing/Temporary/LastTestsFailed.log <<'PY'
import re, sys
log, failed = (open(p, errors="replace").read() for p in sys.argv[1:3])
names = [line.split(":", 1)[1].strip() for line in failed.splitlines() if ":" in line]
outputs = dict(re.findall(r"\d+/\d+ Test: (\S+)\n.*?Output:\n-+\n(.*?)<end of output>", log, re.S))
tool = "LeakSanitizer has encountered a fatal error"
sys.exit(0 if names and all(tool in outputs.get(n, "") and "FAIL!" not in outputs.get(n, "") for n in names) else 1)
PY
then
    echo "Only LeakSanitizer's tracer failed; running those tests once more."
    ctest --rerun-failed --output-on-failure
else
    exit 1
fi

#!/usr/bin/env bash
# Sets up, builds and runs the app.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLARDERLY_BUILD_TESTS=OFF -DLARDERLY_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build" --target larderly LarderlyActivity
exec "$root/build/host/larderly" "$@"

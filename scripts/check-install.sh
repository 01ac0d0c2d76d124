#!/usr/bin/env bash
# Installs a release build into a temporary folder (DESTDIR) and checks what a
# desktop gets from it: every file in place, the launcher entry and the software
# centre's data valid and naming what was installed, every library found from
# the install alone, and the installed program's self-test passing offscreen
# with the build folder moved away. Its window, under X, must carry the class
# the launcher entry expects, or the launcher and the window are not grouped.
#
#   scripts/check-install.sh
#
# The build folder is LARDERLY_INSTALL_BUILD (default build-install); its
# configure and build output goes to install-build.log inside it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LARDERLY_INSTALL_BUILD:-$root/build-install}"
away="$build.moved-away"
prefix=/usr

say() { echo "check-install: $*"; }
passed=0
failed=0
check() { # description, command...
    local what="$1"
    shift
    if "$@"; then
        passed=$((passed + 1))
        say "ok: $what"
    else
        failed=$((failed + 1))
        say "FAILED: $what" >&2
    fi
}

# A run stopped while the build folder was away leaves it there.
if [[ -d "$away" && ! -e "$build" ]]; then
    mv "$away" "$build"
fi

bash "$root/scripts/setup.sh"
mkdir -p "$build"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DLARDERLY_BUILD_TESTS=OFF -DLARDERLY_BUILD_BENCH=OFF "${launcher[@]}" &&
    cmake --build "$build"; } >"$build/install-build.log" 2>&1; then
    tail -n 60 "$build/install-build.log" >&2
    say "the release build failed (whole log: $build/install-build.log)" >&2
    exit 1
fi

scratch="$(mktemp -d)"
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    if [[ -d "$away" && ! -e "$build" ]]; then
        mv "$away" "$build"
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

destdir="$scratch/root"
DESTDIR="$destdir" cmake --install "$build" >"$scratch/install.log"
# From here on nothing may come from the build folder.
mv "$build" "$away"

say "installed tree (DESTDIR):"
(cd "$destdir" && find . -mindepth 1 | sort | sed 's/^\./    /')

installed="$destdir$prefix"
bin="$installed/bin"
# One launcher entry, the app's: LarderlyActivity is started by the app, never by a user.
mapfile -t entries < <(find "$installed/share/applications" -name '*.desktop' 2>/dev/null)
if ((${#entries[@]} != 1)); then
    say "FAILED: one launcher entry is installed, not ${#entries[@]}" >&2
    exit 1
fi
desktop_file="${entries[0]}"
app_id="$(basename "$desktop_file" .desktop)"
metainfo="$installed/share/metainfo/$app_id.metainfo.xml"
icons="$installed/share/icons/hicolor"
private_libs="$(dirname "$(find "$installed" -name libApp.so -print -quit)")"

has_files() {
    local missing=0 file
    for file in "$@"; do
        [[ -f "$file" ]] || {
            echo "    missing: ${file#"$destdir"}" >&2
            missing=1
        }
    done
    return "$missing"
}
pngs=()
for size in 16 24 32 48 64 128 256 512; do
    pngs+=("$icons/${size}x${size}/apps/$app_id.png")
done
check "the programs, their libraries, the launcher entry, the icons and the metadata are installed" \
    has_files "$bin/larderly" "$bin/LarderlyActivity" "$private_libs/libApp.so" "$private_libs/libLarderlyCamera.so" \
    "$desktop_file" "$metainfo" "$icons/scalable/apps/$app_id.svg" "${pngs[@]}"

no_build_paths() {
    local hits
    hits="$(grep -rlF -e "$build" -e "$root/" "$destdir" || true)"
    [[ -z "$hits" ]] || echo "    names the build or source folder: ${hits//$'\n'/ }" >&2
    [[ -z "$hits" ]]
}
check "no installed file names the build or the source folder" no_build_paths

libraries_found() {
    local file out bad=0
    for file in "$bin"/* "$private_libs"/*.so; do
        out="$(env -u LD_LIBRARY_PATH ldd "$file")"
        if grep -q "not found" <<<"$out"; then
            echo "    ${file#"$destdir"}:" >&2
            grep "not found" <<<"$out" >&2
            bad=1
        fi
    done
    return "$bad"
}
check "every installed program and library finds the libraries it needs" libraries_found

entry_key() { sed -n "s/^$1=//p" "$desktop_file" | head -n 1; }
check "desktop-file-validate accepts the launcher entry" desktop-file-validate "$desktop_file"
check "appstreamcli accepts the metadata" appstreamcli validate --no-net "$metainfo"
entry_names_install() {
    local exec icon
    exec="$(entry_key Exec)"
    icon="$(entry_key Icon)"
    [[ "$exec" == "$prefix/bin/larderly" && -x "$destdir$exec" ]] || {
        echo "    Exec=$exec is not the installed program" >&2
        return 1
    }
    [[ -f "$icons/scalable/apps/$icon.svg" ]] || {
        echo "    Icon=$icon has no icon in the theme" >&2
        return 1
    }
    grep -qF "<launchable type=\"desktop-id\">$(basename "$desktop_file")</launchable>" "$metainfo" || {
        echo "    the metadata's launchable is not $(basename "$desktop_file")" >&2
        return 1
    }
}
check "the launcher entry starts the installed program with its icon, and the metadata names the entry" \
    entry_names_install

# The user's own files stay out of reach of what runs from here on.
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY

self_test() {
    if ! env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen "$bin/larderly" --self-test >"$scratch/selftest.log" 2>&1; then
        sed 's/^/    /' "$scratch/selftest.log" >&2
        return 1
    fi
    grep "^self-test:" "$scratch/selftest.log" | sed 's/^/    /'
}
check "the installed program's self-test passes offscreen" self_test

window_class_matches() {
    local fifo="$scratch/display" display wm_class log="$scratch/window.log"
    wm_class="$(entry_key StartupWMClass)"
    if [[ -z "$wm_class" ]]; then
        echo "    the launcher entry has no StartupWMClass" >&2
        return 1
    fi
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x900x24 -nolisten tcp 3>"$fifo" 2>"$scratch/xvfb.log" &
    pids+=($!)
    if ! read -r -t 30 display <"$fifo"; then
        echo "    Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$display"
    env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=xcb "$bin/larderly" >"$log" 2>&1 &
    pids+=($!)
    local windows
    if ! windows="$(timeout 60 xdotool search --sync --classname "^$wm_class\$")"; then
        echo "    no window of class \"$wm_class\" (StartupWMClass) appeared; the program said:" >&2
        sed 's/^/    /' "$log" >&2
        return 1
    fi
    # xdotool matches regardless of case, launchers do not: read the window's
    # WM_CLASS ("instance", "class") as it is. A launcher matches either part.
    python3 - "$wm_class" $windows <<'PY'
import ctypes, sys

class ClassHint(ctypes.Structure):
    _fields_ = [("res_name", ctypes.c_char_p), ("res_class", ctypes.c_char_p)]

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XGetClassHint.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ClassHint)]
display = x11.XOpenDisplay(None)
wanted, seen = sys.argv[1], []
for window in sys.argv[2:]:
    hint = ClassHint()
    if display and x11.XGetClassHint(display, int(window), ctypes.byref(hint)):
        pair = (hint.res_name or b"").decode(), (hint.res_class or b"").decode()
        if wanted in pair:
            sys.exit(0)
        seen.append('"%s", "%s"' % pair)
print('    StartupWMClass is "%s", the window\'s WM_CLASS %s' % (wanted, "; ".join(seen) or "unreadable"), file=sys.stderr)
sys.exit(1)
PY
}
check "the installed program's window carries the launcher entry's StartupWMClass under X" window_class_matches

say "$passed passed, $failed failed"
((failed == 0))

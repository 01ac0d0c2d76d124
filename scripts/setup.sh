#!/usr/bin/env bash
# Installs the Debian packages the project needs, if any is missing. Idempotent.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$here/packages.txt")

missing=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Bundled fonts: Inter and the Material icon font come from Debian packages,
# Fraunces (not packaged by Debian) from the npm registry, kept in a cache so a
# second run fetches nothing. Qt loads the WOFF file as it is.
root="$(cd "$here/.." && pwd)"
fonts="$root/assets/fonts"
mkdir -p "$fonts"
copy_if_changed() { cmp -s "$1" "$2" || cp "$1" "$2"; }
for weight in Regular Medium SemiBold Bold; do
    copy_if_changed "/usr/share/fonts/opentype/inter/Inter-$weight.otf" "$fonts/Inter-$weight.otf"
done
copy_if_changed /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf \
    "$fonts/MaterialIcons-Regular.ttf"

fraunces_version=5.3.0
if [[ ! -s "$fonts/Fraunces-Medium.woff" ]]; then
    cache="${XDG_CACHE_HOME:-$HOME/.cache}/larderly/fontsource-fraunces-$fraunces_version"
    tarball="$cache/fontsource-fraunces-$fraunces_version.tgz"
    mkdir -p "$cache"
    if [[ ! -s "$tarball" ]] && ! command -v npm >/dev/null; then
        echo "setup: installing npm to fetch the Fraunces font"
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm >/dev/null || true
    fi
    if [[ ! -s "$tarball" ]] && command -v npm >/dev/null; then
        (cd "$cache" && npm pack --silent "@fontsource/fraunces@$fraunces_version" >/dev/null) || true
    fi
    if [[ -s "$tarball" ]]; then
        tar -xzf "$tarball" -C "$cache" package/files/fraunces-latin-500-normal.woff package/LICENSE
        cp "$cache/package/files/fraunces-latin-500-normal.woff" "$fonts/Fraunces-Medium.woff"
        cp "$cache/package/LICENSE" "$fonts/Fraunces-LICENSE.txt"
    else
        echo "setup: could not fetch Fraunces; the display styles fall back to a serif face" >&2
    fi
fi

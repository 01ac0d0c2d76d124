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

# The recipe pictures are drawn at build time (tools/recipepictures) from the
# Noto emoji set (Apache 2.0), fetched once from the npm registry as one JSON
# file of SVG bodies. Pinned and checked against its published SHA-512: without
# it the build has no pictures, so set-up fails here rather than later.
noto_version=1.2.9
noto_sha512=0d08ae5c435bba7e35721f973d2579e47f456962a91d3cb3e3a6082ad49a2980f87c80c3ccbd6d47a1f89e9fd3dfc8dfad301e237adc285d26a8761e65502e6b
emoji="$root/assets/emoji/noto"
if [[ "$(cat "$emoji/VERSION" 2>/dev/null)" != "$noto_version" ]]; then
    cache="${XDG_CACHE_HOME:-$HOME/.cache}/larderly/iconify-json-noto-$noto_version"
    tarball="$cache/iconify-json-noto-$noto_version.tgz"
    mkdir -p "$cache"
    if [[ -s "$tarball" ]] && ! sha512sum --status -c <<<"$noto_sha512  $tarball"; then
        rm -f "$tarball" # a partial or altered download: fetch it again
    fi
    if [[ ! -s "$tarball" ]] && ! command -v npm >/dev/null; then
        echo "setup: installing npm to fetch the Noto emoji set"
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm >/dev/null || true
    fi
    if [[ ! -s "$tarball" ]] && command -v npm >/dev/null; then
        (cd "$cache" && npm pack --silent "@iconify-json/noto@$noto_version" >/dev/null) || true
    fi
    if [[ ! -s "$tarball" ]]; then
        echo "setup: could not fetch the Noto emoji set (@iconify-json/noto@$noto_version) from the npm registry." >&2
        echo "setup: the recipe pictures are drawn from it; check the network (or npm's proxy settings) and run scripts/setup.sh again." >&2
        exit 1
    fi
    if ! sha512sum --status -c <<<"$noto_sha512  $tarball"; then
        rm -f "$tarball"
        echo "setup: the downloaded Noto emoji set (@iconify-json/noto@$noto_version) does not match its pinned SHA-512; removed it." >&2
        echo "setup: run scripts/setup.sh again; if it keeps failing, the registry or a proxy is serving other content." >&2
        exit 1
    fi
    rm -rf "$emoji"
    mkdir -p "$emoji"
    # Extraction time as the files' time, so that a new version redraws the pictures.
    tar -xzmf "$tarball" -C "$emoji" --strip-components=1 package/icons.json package/chars.json package/info.json
    echo "$noto_version" >"$emoji/VERSION"
fi

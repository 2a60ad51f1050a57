#!/usr/bin/env bash
# Installs the packages that are missing, then builds one preset: tools/build.sh PRESET [TARGET...]
# All output goes to the error stream, so that the caller's own output stands alone.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see packages.txt for what must be installed."
        return
    fi
    local missing=() package sudo=()
    while read -r package; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done < <(grep -Ev '^(#|$)' packages.txt)
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

preset=$1
shift
install_missing_packages </dev/null
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${@:-all}"

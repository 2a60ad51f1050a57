#!/usr/bin/env bash
# Builds the game and starts it with the given options. With --version it builds the tools and tests as well.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

target=hexfable
[[ " $* " == *" --version "* ]] && target=all
"$root/tools/build.sh" release "$target"
exec "$root/build/release/hexfable" "$@"

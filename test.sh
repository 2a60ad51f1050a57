#!/usr/bin/env bash
# Builds everything and runs the tests. Options go to CTest: ./test.sh -R Summon
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/build.sh release
exec ctest --preset release --parallel "$(nproc)" "$@"

#!/usr/bin/env bash
# Builds everything and runs the tests. Options go to GoogleTest: ./test.sh --gtest_filter='Summon.*'
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/build.sh" release
exec "$root/build/release/hexfable-tests" --gtest_brief=1 "$@"

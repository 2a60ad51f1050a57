#!/usr/bin/env bash
# Runs clang-tidy over the given .cpp files, or over all of src, tools and tests: tools/tidy.sh [FILE...]
# It takes the flags and the precompiled headers of a finished build: BUILD (build/release), with JOBS jobs (all cores).
#
# Nearly all of clang-tidy's time goes on the standard headers, so the files of a folder are read as one.
set -euo pipefail
cd "$(dirname "$0")/.."
export BUILD=${BUILD:-build/release}

# tidy OPTION FILE...: the first file gives the flags, and the others are included before it.
tidy() {
    local option=$1 first=$2 file includes=()
    for file in "${@:3}"; do includes+=("--extra-arg=-include$PWD/$file"); done
    clang-tidy-19 -p "$BUILD" --quiet --extra-arg={-ferror-limit=0,-Wno-error} "$option" "${includes[@]}" "$first" 2>&1
}

# Files whose private names clash with their neighbours' are set aside, and read after the rest.
check() {
    local errors= file together=() aside=() status=0
    (($# == 1)) || errors=$(tidy '--checks=-*,misc-unused-alias-decls' "$@" | grep -F '[clang-diagnostic-error]')
    if [[ -z $errors ]]; then
        tidy --use-color=false "$@" | sed '/^[0-9]* warnings* generated/d'
        return "${PIPESTATUS[0]}"
    fi
    for file; do
        if [[ $errors == *"/$file:"* ]]; then aside+=("$file"); else together+=("$file"); fi
    done
    if ((${#together[@]} == 0 || ${#aside[@]} == 0)); then
        together=("${@:1:$#/2}")
        aside=("${@:$#/2+1}")
    fi
    check "${together[@]}" || status=1
    check "${aside[@]}" || status=1
    return $status
}
export -f tidy check

(($#)) || set -- $(find src tools tests -name '*.cpp' | sort)
printf '%s\n' "$@" |
    awk -F/ '{ folder = $1 "/" $2; files[folder] = files[folder] " " $0 }
             END { for (folder in files) print files[folder] }' |
    xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'check "$@"' check

#!/usr/bin/env bash
# Runs one program of the sanitized build with LeakSanitizer on and fails
# unless it ends with the expected exit code and no sanitizer reported
# anything. The sanitizer options are set here, whatever the caller's
# environment holds, so that nothing outside can turn the check off.
#
#   run_leak_checked.sh [--exit CODE] [--stdin FILE] [--stdout FILE]
#                       [--suppressions FILE] -- PROGRAM [ARGUMENT...]
#
# CODE is the exit code the program must end with (default 0); FILE for
# --stdin and --stdout defaults to /dev/null. --suppressions names a
# LeakSanitizer suppression file, each of whose entries must say why it is
# there; without it nothing is suppressed.
set -uo pipefail

readonly self=run_leak_checked
# No program of ours ends with 23, so a report cannot pass for a normal end.
readonly sanitizer_exit=23

expected_exit=0
input=/dev/null
output=/dev/null
suppressions=
while [ $# -gt 0 ]; do
    case "$1" in
        --exit) expected_exit=$2; shift 2 ;;
        --stdin) input=$2; shift 2 ;;
        --stdout) output=$2; shift 2 ;;
        --suppressions) suppressions=$2; shift 2 ;;
        --) shift; break ;;
        *) echo "$self: unknown option $1" >&2; exit 2 ;;
    esac
done
if [ $# -eq 0 ]; then
    echo "$self: no program given" >&2
    exit 2
fi
program=$1

# A program without the sanitizer's run-time would pass without being
# checked at all: shared (GCC) or linked in (Clang). grep reads to the end
# (no -q), so that the listing is never cut short by a broken pipe.
if ! { ldd "$program" 2>/dev/null | grep libasan >/dev/null ||
       nm "$program" 2>/dev/null | grep __lsan_do_leak_check >/dev/null; }; then
    echo "$self: $program is not built with AddressSanitizer, so nothing would catch a leak" >&2
    exit 1
fi

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:exitcode=$sanitizer_exit"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Only the caller's own file may hide a leak, none from the environment.
export LSAN_OPTIONS=
if [ -n "$suppressions" ]; then
    if [ ! -r "$suppressions" ]; then
        echo "$self: cannot read the suppression file $suppressions" >&2
        exit 2
    fi
    export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=1"
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT
"$@" <"$input" >"$output" 2>"$report"
status=$?
cat "$report" >&2

if grep -q "ERROR: LeakSanitizer" "$report"; then
    echo "$self: LeakSanitizer found a leak in $program" >&2
    exit 1
fi
if grep -qE "ERROR: [A-Za-z]+Sanitizer|runtime error:" "$report"; then
    echo "$self: a sanitizer reported an error in $program" >&2
    exit 1
fi
if [ "$status" -ne "$expected_exit" ]; then
    echo "$self: $program ended with exit code $status instead of $expected_exit" >&2
    exit 1
fi
echo "$self: $program ended with exit code $status, no leak and no error reported"

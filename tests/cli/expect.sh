# Sourced by the whole-process tests of zelta7-calc: expect, and the count of failures it keeps.
failures=0

# expect <name> <status> <standard output> <standard error> -- <command...>; standard input is the caller's.
# The outputs are compared byte for byte, but for the line ends at their end.
expect() {
    name=$1 status=$2 out=$3 err=$4
    shift 5
    got_out=$("$@" 2>/tmp/zelta7-calc-err.$$)
    got_status=$?
    got_err=$(cat /tmp/zelta7-calc-err.$$)
    rm -f /tmp/zelta7-calc-err.$$
    if [ "$got_status" != "$status" ] || [ "$got_out" != "$out" ] || [ "$got_err" != "$err" ]; then
        echo "FAILED: $name"
        echo "  status $got_status, expected $status"
        echo "  out: $got_out"
        echo "  expected: $out"
        echo "  err: $got_err"
        echo "  expected: $err"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

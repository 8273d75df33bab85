#!/bin/sh
# Runs a test program on a virtual X server under the openbox window manager, with Qt's X11 platform.
# Exits 77 (reported by CTest as skipped, never as passed) when the X server or the manager is missing.
set -u
test_program=$1
for tool in Xvfb openbox xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "under_window_manager: $tool is not installed (script/bootstrap installs it); skipped" >&2
        exit 77
    fi
done

work=$(mktemp -d)
server=""
manager=""
cleanup() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
read -r number <"$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
# The manager is ready once it has announced itself on the root window.
waited=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$manager" 2>/dev/null || [ "$waited" -ge 200 ]; then
        echo "under_window_manager: openbox did not start" >&2
        cat "$work/openbox.log" >&2
        exit 1
    fi
    waited=$((waited + 1))
    sleep 0.05
done

# Under AddressSanitizer, two findings in system libraries that only the X11 platform loads are set aside,
# every other check stays: the X keyboard library hands strndup a length-bounded buffer that holds no final
# null, which the sanitizer's strict strndup check reads past, and the D-Bus library keeps memory for the
# session that it never frees.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:intercept_strndup=0"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/x11_system_leaks.supp"
fi
QT_QPA_PLATFORM=xcb "$test_program"

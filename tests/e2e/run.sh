#!/bin/bash
# End-to-end run of the real program: a private /Users (a tmpfs in a mount
# namespace of its own, so the machine's /Users is never touched), an X
# server with a window manager, a session bus with the accessibility bus,
# then e2e.py. Exits 77 (skipped) where that cannot be set up.
set -euo pipefail

exe=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

skip() {
    echo "SKIPPED: $*"
    exit 77
}

if [ "${QUILLMARK_E2E_INSIDE:-}" != 1 ]; then
    [ "$(id -u)" = 0 ] || skip "a private /Users needs root (mount namespace and tmpfs)"
    for tool in Xvfb openbox xdotool xwininfo xprop wmctrl dbus-run-session unshare; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (make test installs it)"
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
    unshare --mount --propagation private true 2>/dev/null || skip "no mount namespaces here"
    if [ -e /Users ] && [ ! -d /Users ]; then
        skip "/Users exists and is not a folder"
    fi
    # The mount needs a mount point; make an empty one if there is none, and
    # take it away again afterwards.
    made=""
    if [ ! -e /Users ]; then
        mkdir /Users
        made=1
    fi
    status=0
    QUILLMARK_E2E_INSIDE=1 unshare --mount --propagation private "$0" "$exe" || status=$?
    [ -z "$made" ] || rmdir /Users
    exit "$status"
fi

mount -t tmpfs -o mode=0755,size=8m quillmark-e2e /Users

work=$(mktemp -d)
cleanup() {
    kill "${wm:-}" "${xvfb:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
exec 3>&-

openbox >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
done

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
dbus-run-session -- /usr/bin/python3 "$here/e2e.py" "$exe" 2>"$work/stderr.log" || {
    status=$?
    grep -v -E 'dbus-daemon|fd limit' "$work/stderr.log" || true
    exit "$status"
}

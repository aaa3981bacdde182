#!/bin/sh
# Runs a display test program under a window manager (openbox) on the X server it is given, as a
# person's desktop has one: started first, waited for until it has taken the screen, ended after.
# Usage: display-under-wm.sh <openbox> <program> [arguments...]
wm="$1"
shift
"$wm" --sm-disable >/dev/null 2>&1 &
wm_pid=$!
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$wm_pid" 2>/dev/null; then
    echo "display-under-wm: the window manager did not start" >&2
    kill "$wm_pid" 2>/dev/null
    exit 1
  fi
  sleep 0.1
done
"$@"
status=$?
kill "$wm_pid" 2>/dev/null
wait "$wm_pid" 2>/dev/null
exit "$status"

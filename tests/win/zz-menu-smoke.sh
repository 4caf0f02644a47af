#!/bin/sh
set -u
. "$(dirname "$0")/lib.sh"
numbrook_display
nbw_locale en
nbw_prefix smoke
nbw_start || exit 1
sleep 1
import -window root /tmp/menu-notes/s0.png
xdotool key alt+space
sleep 1
import -window root /tmp/menu-notes/s1.png
xdotool key Escape
sleep 0.5
import -window root /tmp/menu-notes/s2.png
nbw_probe text

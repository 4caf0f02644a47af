#!/bin/sh
# End-to-end checks of the skinned frame on the real program under Wine:
# typing a few sums, the caption double click (roll-up and back), dragging
# the size grip below the minimum, the close button (the program ends and
# writes its settings), and screenshots at a few sizes kept as artefacts.
#   usage: tests/win/run-frame.sh <build/win dir> [artefact dir]
# The artefact calculator.png is the README's screenshot (docs/screenshot.png).
set -u
. "$(dirname "$0")/lib.sh"

art="${2:-$nbw_build/frame-artefacts}"
mkdir -p "$art"
art=$(cd "$art" && pwd)

numbrook_display
nbw_locale en
nbw_prefix frame

# Window rectangle as "left top width height".
frame_rect() { nbw_probe rect | tr -d '\r' | awk '{print $1, $2, $3 - $1, $4 - $2}'; }
frame_shot() {
  set -- $(frame_rect) "$1"
  import -window root -crop "${3}x${4}+${1}+${2}" +repage "$art/$5.png"
  nbw_log "  shot $art/$5.png (${3}x${4})"
}
frame_click() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool click "${3:-1}"; }

if ! nbw_start; then
  nbw_fail "the calculator did not start"
  nbw_summary
  exit 1
fi

nbw_log "sums in the pad"
nbw_type "1+2="
nbw_type "2^10="
nbw_type "355/113="
sleep 0.5
nbw_check "pad" "$(nbw_probe shown | tr -d '\r')" '1+2=3\r\n2^10=1024\r\n355/113=3.14159292035398\r\n'
frame_shot calculator

set -- $(frame_rect)
left=$1 top=$2 width=$3 height=$4
nbw_log "caption double click: roll up and back"
xdotool mousemove $((left + width / 2)) $((top + 14)); sleep 0.3
xdotool click --repeat 2 --delay 80 1; sleep 0.8
set -- $(frame_rect)
nbw_check "rolled-up height" "$4" 37
nbw_check "rolled-up width" "$3" "$width"
frame_shot rolled-up
xdotool click --repeat 2 --delay 80 1; sleep 0.8
set -- $(frame_rect)
nbw_check "height after rolling down" "$4" "$height"

nbw_log "dragging the bottom-right corner past the minimum"
xdotool mousemove $((left + width - 2)) $((top + height - 2)); sleep 0.3
xdotool mousedown 1; sleep 0.2
xdotool mousemove $((left + 200)) $((top + 60)); sleep 0.2
xdotool mousemove $((left + 10)) $((top + 5)); sleep 0.3
xdotool mouseup 1; sleep 0.5
set -- $(frame_rect)
nbw_check "minimum size" "$3x$4" "185x37"
frame_shot minimum

for size in 400x260 900x560; do
  nbw_probe move "$left" "$top" "${size%x*}" "${size#*x}" >/dev/null
  sleep 0.5
  frame_shot "size-$size"
done
nbw_probe move "$left" "$top" "$width" "$height" >/dev/null
sleep 0.5

nbw_log "the close button"
frame_click $((left + width - 15)) $((top + 14))
if nbw_wait_exit 15; then
  nbw_check "program ended" ended ended
else
  nbw_fail "the program did not end after the close button"
fi
nbw_settings_text=$(nbw_settings)
nbw_check "saved width" "$(nbw_setting FrmWidth)" "$(nbw_dword "$width")"
nbw_check "saved height" "$(nbw_setting FrmHeight)" "$(nbw_dword "$height")"
nbw_summary

#!/bin/sh
# The live result under Wine and Xvfb, as an English and a Chinese Windows:
# typed keys, a pause, and the tip right below the caret with what "=" would
# write; a key hides it; no tip for a lone number, after "=", while the
# system menu is open, rolled up or minimised; "Live Result" turned off in
# the system menu shows none, and the choice is kept across a restart.
# The tip is read with numbrook-probe (its window, text and the caret's
# place); a screenshot goes to <build>/artefacts/live-result-<locale>.png.
#   usage: tests/win/run-live.sh <build/win dir>
#   NUMBROOK_LIVE_LOCALES   locales to run (default "en zh")
set -u
. "$(dirname "$0")/lib.sh"

nbw_need_exe
artefacts="$nbw_build/artefacts"
mkdir -p "$artefacts"
shipped_exe=$nbw_exe

# The pause is 300 ms; the probe itself needs about as long to start.
pause() { sleep 0.6; }

# The tip's text, or "none" when it is hidden.
tip_text() {
  set -- $(nbw_probe tip "$@" | tr -d '\r')
  if [ "${1:-0}" = 1 ]; then
    shift 5
    echo "$*"
  else
    echo none
  fi
}

menu_item() {
  nbw_key alt+space
  sleep 0.5
  nbw_key "$1"
  sleep 0.5
}

# The kept pad's folder is shared by every test prefix (and by tests that run
# at the same time): an English run keeps no pad, its settings in its own
# registry; a Chinese one runs in portable mode, all beside its own copy.
isolate() {
  if [ "$nbw_loc" = en ]; then
    nbw_exe=$shipped_exe
    nbw_reg_add /v KeepPad /t REG_DWORD /d 0
  else
    mkdir -p "$nbw_work/portable-$nbw_loc"
    cp "$shipped_exe" "$nbw_work/portable-$nbw_loc/numbrook.exe"
    : >"$nbw_work/portable-$nbw_loc/Numbrook.ini"
    rm -f "$nbw_work/portable-$nbw_loc/pad.txt"
    nbw_exe="$nbw_work/portable-$nbw_loc/numbrook.exe"
  fi
}

# The stored LiveResult value: 0, 1 or nothing.
stored() {
  if [ "$nbw_loc" = en ]; then
    nbw_settings_text=$(nbw_settings)
    nbw_setting LiveResult | sed 's/^dword:0*\([01]\)$/\1/'
  else
    iconv -f UTF-16 -t UTF-8 "$nbw_work/portable-$nbw_loc/Numbrook.ini" | tr -d '\r' | sed -n 's/^LiveResult=//p'
  fi
}

shown_below_caret() {
  nbw_start || { nbw_fail "the calculator did not start"; return 1; }
  nbw_type "1+2*3"
  pause
  nbw_check "a pause shows the tip" "$(tip_text)" "= 7"
  set -- $(nbw_probe tip | tr -d '\r')
  if [ "${1:-0}" = 1 ]; then
    # Right below the caret: its top at the caret's bottom, its left at the
    # caret's (give or take the tip's one-pixel border).
    nbw_check_true "the tip is below the caret (tip $2,$3, caret $4,$5)" \
      [ "$3" -ge $(($5 - 2)) ] && [ "$3" -le $(($5 + 2)) ] && [ "$2" -ge $(($4 - 2)) ] && [ "$2" -le $(($4 + 2)) ]
  fi
  import -window root "$artefacts/live-result-$nbw_loc.png" 2>/dev/null &&
    nbw_log "  screenshot $artefacts/live-result-$nbw_loc.png"
  nbw_check "a key hides it at once" "$(tip_text key)" none
  pause
  nbw_check "the pause shows it again" "$(tip_text)" "= 7"
  nbw_check "it takes no focus: the calculator stays in front" "$(nbw_probe front)" 1
  nbw_key Left Left
  pause
  nbw_check "text after the caret belongs to the expression" "$(tip_text)" "= 7"
  nbw_key End
  nbw_type "="
  pause
  nbw_check "\"=\" wrote what the tip showed" "$(nbw_probe shown)" '1+2*3=7\r\n'
  nbw_check "no tip after \"=\" wrote its result" "$(tip_text)" none
  # Each "=" below starts the next expression afresh.
  nbw_type "-42"
  pause
  nbw_check "no tip for a lone number" "$(tip_text)" none
  nbw_type "=1/0"
  pause
  nbw_check "no tip for an error" "$(tip_text)" none
  nbw_type "="
  if [ "$nbw_loc" = zh ]; then
    nbw_type_slow "合计"
    nbw_type "2^10"
    pause
    nbw_check "no tip with Chinese text in the expression" "$(tip_text)" none
    nbw_type "="
    nbw_type_slow "小计∷"
  fi
  nbw_type "sqrt(2)"
  pause
  nbw_check "fifteen digits, as \"=\" writes them" "$(tip_text)" "= 1.4142135623731"
}

hidden_by_the_window() {
  nbw_key alt+space
  pause
  nbw_check "hidden while the system menu is open" "$(tip_text)" none
  nbw_key Escape
  menu_item l
  pause
  nbw_check "hidden while rolled up" "$(tip_text)" none
  menu_item r
  nbw_key End
  pause
  nbw_check "back after a key once rolled down" "$(tip_text)" "= 1.4142135623731"
  nbw_probe minimize
  pause
  nbw_check "hidden while minimised" "$(tip_text)" none
}

turned_off() {
  nbw_start || { nbw_fail "the calculator did not start"; return 1; }
  nbw_type "6*7"
  pause
  nbw_check "on by default" "$(tip_text)" "= 42"
  menu_item v
  nbw_check "turning Live Result off hides the tip" "$(tip_text)" none
  nbw_key BackSpace
  nbw_type "8"
  pause
  nbw_check "off: no tip" "$(tip_text)" none
  nbw_close_and_wait
  nbw_check "LiveResult stored off" "$(stored)" 0
  nbw_start || { nbw_fail "the calculator did not start again"; return 1; }
  nbw_key ctrl+End
  nbw_type "="
  nbw_type "6*9"
  pause
  nbw_check "still off after a restart" "$(tip_text)" none
  nbw_key alt+space
  sleep 0.5
  nbw_check "the system menu with the three check items" \
    "$(wine "$nbw_build/tests/win/numbrook-menu-probe.exe" 2>/dev/null | tr -d '\r' | cut -d'|' -f2-)" \
    "Mi&nimize|Ro&llUp|-|Stay on &Top|&Keep Pad|Li&ve Result|&Hide to Tray|Hotke&y: Ctrl+Alt+N...|-|&Close	Alt+F4"
  nbw_key v
  sleep 0.5
  nbw_key BackSpace
  nbw_type "7"
  pause
  nbw_check "on again" "$(tip_text)" "= 42"
  nbw_close_and_wait
  nbw_check "LiveResult stored on" "$(stored)" 1
}

for loc in ${NUMBROOK_LIVE_LOCALES:-en zh}; do
  nbw_locale "$loc"
  numbrook_display
  nbw_prefix live
  isolate
  nbw_log "== $loc: Wine reports $(nbw_probe acp)"
  nbw_log "-- the tip"
  shown_below_caret && hidden_by_the_window
  kill "$nbw_app_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wineserver -p
  nbw_log "-- Live Result off and on"
  isolate
  turned_off
  kill "$nbw_app_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wineserver -p
done
nbw_summary

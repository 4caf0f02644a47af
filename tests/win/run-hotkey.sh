#!/bin/sh
# The calculator at hand, under Wine and Xvfb: the global hotkey pressed in
# another program (SendInput) brings the window back from minimised, rolled
# up and the tray, with the keyboard in the pad, and puts it away when it is
# in front; a key another program holds leaves it working without one; the
# hotkey dialog; Hide to Tray and the icon's click; the system menu as the
# system's own menu for a screen reader (its texts read in process by
# numbrook-athand-test). Run as an English and a Chinese Windows.
#   usage: tests/win/run-hotkey.sh <build/win dir>
#   NUMBROOK_HOTKEY_LOCALES   locales to run (default "en zh")
set -u
. "$(dirname "$0")/lib.sh"

nbw_need_exe
menu_probe="$nbw_build/tests/win/numbrook-menu-probe.exe"

# Ctrl+Alt+N, Ctrl+Alt+M as the keyboard sends them to the program in front.
ctrl_alt_n() { nbw_probe press 17 18 78; sleep 0.3; }
ctrl_alt_m() { nbw_probe press 17 18 77; sleep 0.3; }

# The skinned system menu's items, '|' between them.
# The system menu's keys go in through SendInput, to the window Wine has in
# front, like the hotkey: X's input focus may lag behind a window that has
# just come back from the tray.
menu_items() {
  nbw_probe press 18 32  # Alt+Space
  menu_open 1
  wine "$menu_probe" 2>/dev/null | tr -d '\r' | cut -d'|' -f2-
  nbw_probe press 27  # Escape
  menu_open 0
}
# Waits up to 5 s for the skinned menu to be open ($1 = 1) or closed ($1 = 0):
# keys may take a while to arrive through the X server on a busy machine.
menu_open() {
  i=0
  while :; do
    [ -n "$(wine "$menu_probe" 2>/dev/null)" ] && open=1 || open=0
    [ "$open" = "$1" ] && return 0
    [ $i -ge 25 ] && return 1
    sleep 0.2
    i=$((i + 1))
  done
}
# The item of accelerator $1.
menu_item() {
  nbw_probe press 18 32
  menu_open 1 || nbw_log "  (the system menu did not open)"
  nbw_probe press "$(printf '%d' "'$(printf '%s' "$1" | tr a-z A-Z)")"
  menu_open 0
  sleep 0.3
}
# The calculator just started: in front, its hotkey registered.
start() {
  nbw_start || return 1
  i=0
  while [ "$(nbw_probe front)" != 1 ] && [ $i -lt 25 ]; do
    sleep 0.2
    i=$((i + 1))
  done
}
window() { nbw_probe window; }
height() { nbw_probe rect | awk '{print $4 - $2}'; }
topmost() { [ $(( 0x$(nbw_probe exstyle | cut -d' ' -f2) & 0x8 )) -ne 0 ] && echo on || echo off; }

# In front, the keyboard in the pad, the caret at $2.
is_back() {
  nbw_check "$1: shown, not minimised" "$(window)" "visible 1 iconic 0"
  nbw_check "$1: in front" "$(nbw_probe front)" 1
  nbw_check "$1: the keyboard in the pad" "$(nbw_probe focus)" 1
  nbw_check "$1: the caret where it was" "$(nbw_probe caret)" "$2"
}

hotkey() {
  nbw_log "-- the hotkey"
  start || { nbw_fail "the calculator did not start"; return 1; }
  nbw_check "the system menu's new items" "$(menu_items)" \
    "Mi&nimize|Ro&llUp|-|Stay on &Top|&Keep Pad|Li&ve Result|&Hide to Tray|Hotke&y: Ctrl+Alt+N...|-|&Close	Alt+F4"
  nbw_type "12+30="
  nbw_key Left Left
  caret=$(nbw_probe caret)
  ctrl_alt_n
  nbw_check "in front: put away (minimised)" "$(window)" "visible 1 iconic 1"
  ctrl_alt_n
  is_back "minimised" "$caret"
  tall=$(height)
  menu_item l
  nbw_check_true "rolled up" [ "$(height)" -lt "$tall" ]
  ctrl_alt_n
  nbw_check "rolled up: rolled down" "$(height)" "$tall"
  is_back "rolled up" "$caret"
  # Another window in front: the hotkey brings the calculator to the front.
  wine "$nbw_peer_exe" >/dev/null 2>&1 &
  peer=$!
  nbw_pids="$nbw_pids $peer"
  sleep 2
  nbw_check "behind another window" "$(nbw_probe front)" 0
  ctrl_alt_n
  is_back "behind another window" "$caret"
  kill "$peer" 2>/dev/null
  nbw_type "5"
  sleep 0.3
  nbw_check "the keys reach the pad at the caret" "$(nbw_shown)" '12+30=452\r\n'
  # Full-screen mode: put away, and back in full-screen mode.
  nbw_key ctrl+End
  nbw_type "fullscreen"
  nbw_key Return
  sleep 0.5
  nbw_check "full-screen mode" "$(nbw_probe state | cut -d' ' -f3-)" "maximized 1 visible 1"
  ctrl_alt_n
  nbw_check "full screen: put away" "$(window)" "visible 1 iconic 1"
  ctrl_alt_n
  nbw_check "full screen: back in full-screen mode" "$(nbw_probe state | cut -d' ' -f3-)" "maximized 1 visible 1"
  nbw_check "full screen: the keyboard in the pad" "$(nbw_probe focus)" 1
  nbw_type "revert"
  nbw_key Return
  sleep 0.8
  # Wine leaves the window behind others after Revert (it did before the
  # hotkey too); the hotkey brings it back to the front.
  [ "$(nbw_probe front)" = 1 ] || ctrl_alt_n
  nbw_check "after Revert, in front" "$(nbw_probe front)" 1
}

hide_to_tray() {
  nbw_log "-- Hide to Tray"
  menu_item h
  caret=$(nbw_probe caret)
  ctrl_alt_n
  nbw_check "the hotkey hides it in the tray" "$(window)" "visible 0 iconic 1"
  nbw_probe tray-click
  is_back "the icon's click" "$caret"
  menu_item n
  sleep 0.5
  nbw_check "Minimize from the system menu hides it" "$(window)" "visible 0 iconic 1"
  ctrl_alt_n
  is_back "the hotkey from the tray" "$caret"
  nbw_close_and_wait || return 1
  nbw_settings_text=$(nbw_settings)
  nbw_check "HideToTray stored" "$(nbw_setting HideToTray)" "$(nbw_dword 1)"
  nbw_check "HotKey stored" "$(nbw_setting HotKey)" '"Ctrl+Alt+N"'
  start || { nbw_fail "the calculator did not start again"; return 1; }
  ctrl_alt_n
  nbw_check "kept across a restart: the hotkey hides it" "$(window)" "visible 0 iconic 1"
  nbw_probe tray-click
  is_back "kept across a restart: the icon's click" "$(nbw_probe caret)"
  menu_item h
  ctrl_alt_n
  nbw_check "turned off: minimised again" "$(window)" "visible 1 iconic 1"
  ctrl_alt_n
  nbw_close_and_wait
}

key_in_use() {
  nbw_log "-- a key another program holds"
  nbw_probe hold-hotkey 12000 >"$nbw_work/holder.txt" 2>&1 &
  holder=$!
  nbw_pids="$nbw_pids $holder"
  sleep 1
  nbw_check "the other program holds Ctrl+Alt+N" "$(tr -d '\r' <"$nbw_work/holder.txt")" 1
  start || { nbw_fail "the calculator did not start"; return 1; }
  nbw_check_true "no error box" nbw_no_box_for 2
  nbw_check "the menu says so" "$(menu_items | tr '|' '\n' | grep Hotke)" "Hotke&y: Ctrl+Alt+N (in use)..."
  nbw_type "6*7="
  sleep 0.3
  nbw_check "the calculator works" "$(nbw_shown)" '6*7=42\r\n'
  kill "$holder" 2>/dev/null
  nbw_close_and_wait
}

dialog() {
  nbw_log "-- the hotkey dialog"
  start || { nbw_fail "the calculator did not start"; return 1; }
  menu_item y
  if ! nbw_wait_dialog; then
    nbw_fail "the hotkey item opens the dialog"
    return 1
  fi
  nbw_check "the dialog's texts" "$(nbw_probe dialog-text | tr -d '\r' | head -2 | tr '\n' '|')" \
    "设置热键|按下新的热键：|"
  # Ctrl+Alt+M: HOTKEYF_CONTROL | HOTKEYF_ALT.
  nbw_probe dialog-hotkey 77 6
  nbw_probe dialog-ok
  nbw_check "OK closes it" "$(nbw_probe visible '#32770')" 0
  ctrl_alt_m
  nbw_check "the new key works at once" "$(window)" "visible 1 iconic 1"
  ctrl_alt_n
  nbw_check "the old key does nothing" "$(window)" "visible 1 iconic 1"
  ctrl_alt_m
  nbw_check "the new key brings it back" "$(window)" "visible 1 iconic 0"
  nbw_check "the menu names it" "$(menu_items | tr '|' '\n' | grep Hotke)" "Hotke&y: Ctrl+Alt+M..."
  nbw_close_and_wait || return 1
  nbw_settings_text=$(nbw_settings)
  nbw_check "HotKey stored" "$(nbw_setting HotKey)" '"Ctrl+Alt+M"'
  start || { nbw_fail "the calculator did not start again"; return 1; }
  ctrl_alt_m
  nbw_check "kept across a restart" "$(window)" "visible 1 iconic 1"
  ctrl_alt_m
  menu_item y
  if nbw_wait_dialog; then
    nbw_probe dialog-button 102
    nbw_probe dialog-ok
    ctrl_alt_m
    nbw_check "cleared: no hotkey" "$(window)" "visible 1 iconic 0"
    nbw_check "the menu says none" "$(menu_items | tr '|' '\n' | grep Hotke)" "Hotke&y: none..."
    nbw_close_and_wait
    nbw_settings_text=$(nbw_settings)
    nbw_check "an empty HotKey stored" "$(nbw_setting HotKey)" '""'
  else
    nbw_fail "the dialog opens again"
  fi
}

screen_reader() {
  nbw_log "-- a screen reader"
  nbw_gtest numbrook-athand-test "$nbw_tests_build/tests/win/numbrook-athand-test.exe"
  start || { nbw_fail "the calculator did not start"; return 1; }
  nbw_check "the flag set" "$(nbw_probe screen-reader 1 | tr -d '\r')" 1
  nbw_key alt+space
  sleep 0.5
  nbw_check "Alt+Space opens the system's own menu" "$(nbw_probe visible '#32768')" 1
  nbw_check "and no skinned one" "$(wine "$menu_probe" 2>/dev/null | wc -l)" 0
  nbw_key t
  sleep 0.5
  nbw_check "its Stay on Top acts" "$(topmost)" on
  nbw_probe screen-reader 0 >/dev/null
  nbw_close_and_wait
}

for loc in ${NUMBROOK_HOTKEY_LOCALES:-en zh}; do
  nbw_locale "$loc"
  numbrook_display
  for t in hotkey hide_to_tray key_in_use dialog screen_reader; do
    [ "$t" = hide_to_tray ] || { nbw_prefix hotkey; nbw_log "== $loc: Wine reports $(nbw_probe acp)"; }
    $t || nbw_log "  (the rest of this sequence is skipped)"
    [ "$t" = hotkey ] && continue
    kill "$nbw_app_pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
  done
done
nbw_summary

#!/bin/sh
# The skinned menus under Wine: the in-process menu tests, then the real
# calculator: Alt+Space drops its system menu (screenshot kept), Escape
# closes it, Up wraps to Close and Return closes the window, which writes
# its settings.
#   usage: tests/win/run-menu.sh <build/win dir>
set -u
. "$(dirname "$0")/lib.sh"

artefacts="$nbw_build/artefacts"
mkdir -p "$artefacts"
menu_test="$nbw_tests_build/tests/win/numbrook-menu-test.exe"

numbrook_display
nbw_locale en
nbw_prefix menu

nbw_log "-- in-process menu tests"
if [ ! -f "$menu_test" ]; then
  nbw_fail "no $menu_test"
else
  nbw_gtest numbrook-menu-test "$menu_test"
fi

# The visible menu levels of the calculator, one per line: 'left top right bottom|captions'.
popups() { wine "$nbw_build/tests/win/numbrook-menu-probe.exe" 2>/dev/null | tr -d '\r'; }

nbw_log "-- the calculator's system menu"
if [ ! -f "$nbw_exe" ]; then
  nbw_fail "no $nbw_exe"
  nbw_summary
  exit
fi
if nbw_start; then
  nbw_key alt+space
  sleep 0.5
  menu=$(popups)
  nbw_check "Alt+Space opens the system menu" "$(printf '%s' "$menu" | cut -d'|' -f2-)" \
    "Mi&nimize|Ro&llUp|-|Stay on &Top|&Keep Pad|Li&ve Result|&Hide to Tray|Hotke&y: Ctrl+Alt+N...|-|&Close	Alt+F4"
  import -window root "$artefacts/menu-system-menu.png" 2>/dev/null &&
    nbw_log "  screenshot $artefacts/menu-system-menu.png"
  nbw_key Escape
  sleep 0.3
  nbw_check "Escape closes it" "$(popups)" ""
  nbw_type "1+2="
  sleep 0.3
  nbw_check "the keys reach the pad again" "$(nbw_pad | tr -d '\r' | head -1 | cut -c1-4)" "1+2="
  nbw_key alt+space
  sleep 0.5
  nbw_key Up Return
  if nbw_wait_exit 20; then
    nbw_check "Up wraps to Close and Return closes the window" closed closed
  else
    nbw_fail "Up wraps to Close and Return closes the window"
  fi
  nbw_settings_text=$(nbw_settings)
  nbw_check "the settings were written at close" "$(nbw_setting FrmWidth | cut -c1-6)" "dword:"
fi
nbw_summary

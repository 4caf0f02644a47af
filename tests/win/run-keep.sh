#!/bin/sh
# The calculator keeps the user's work, under Wine and Xvfb: the pad and its
# caret across a close and a hard end of the process, one window for a
# second start, "Stay on Top" across a restart, portable mode in
# Numbrook.ini, unwritable folders and damaged pad files, and stored bounds
# that no monitor shows. Run as an English and a Chinese Windows.
#   usage: tests/win/run-keep.sh <build/win dir>
#   NUMBROOK_KEEP_LOCALES   locales to run (default "en zh")
#
# The tests run as root, whom no folder permission stops: a folder that
# takes no new file is made by a directory in the place of pad.tmp.
set -u
. "$(dirname "$0")/lib.sh"

nbw_need_exe
shipped_exe=$nbw_exe
artefacts="$nbw_build/artefacts"
mkdir -p "$artefacts"

# A file's bytes on one line, CR and LF written as \r and \n.
file_shown() { perl -0777 -pe 's/\r/\\r/g; s/\n/\\n/g' "$1" 2>/dev/null; }

pad_is() { nbw_check "$1" "$(nbw_shown)" "$2"; }

# Starts the calculator without waiting for its window (a box may come first).
start_bg() {
  wine "$nbw_exe" >>"$nbw_work/app-$nbw_loc.log" 2>&1 &
  nbw_app_pid=$!
  nbw_pids="$nbw_pids $nbw_app_pid"
}

# The system menu opened with Alt+Space, then the item of accelerator key $1.
menu_item() {
  nbw_key alt+space
  sleep 0.5
  nbw_key "$1"
  sleep 0.5
}

topmost() { [ $(( 0x$(nbw_probe exstyle | cut -d' ' -f2) & 0x8 )) -ne 0 ] && echo on || echo off; }

keep_across_close() {
  nbw_log "-- the pad and its caret across a close"
  nbw_start || { nbw_fail "the calculator did not start"; return 1; }
  # Help's forty lines scroll the pad.
  nbw_type "help"
  nbw_key Return
  nbw_type "1+2="
  nbw_type "abc"
  [ "$nbw_loc" = zh ] && nbw_type_slow "你好"
  nbw_key Left Left
  sleep 1  # the keys queued behind the help text have all landed
  want=$(nbw_shown)
  caret=$(nbw_probe caret)
  top=$(nbw_probe topline)
  nbw_check_true "the pad is scrolled" [ "$top" -gt 0 ]
  nbw_close_and_wait || return 1
  nbw_check "pad.txt holds the pad as UTF-8 with CR LF" "$(file_shown "$nbw_pad_dir/pad.txt")" "$want"
  nbw_start || { nbw_fail "the calculator did not start again"; return 1; }
  pad_is "the text is back" "$want"
  nbw_check "the caret is back" "$(nbw_probe caret)" "$caret"
  nbw_check "the first visible line is back" "$(nbw_probe topline)" "$top"
  nbw_settings_text=$(nbw_settings)
  nbw_check "KeepPad stored" "$(nbw_setting KeepPad)" "$(nbw_dword 1)"
}

keep_across_kill() {
  nbw_log "-- typing, a pause, the process ended hard"
  nbw_start || { nbw_fail "the calculator did not start"; return 1; }
  before=$(nbw_shown)
  nbw_key ctrl+End
  nbw_type "7*6="
  sleep 1  # every key's events handled, the last key up too
  want=$(nbw_shown)
  sleep 1
  wineserver -k
  wait "$nbw_app_pid" 2>/dev/null
  wineserver -p
  nbw_check_true "the pad had grown" [ "$want" != "$before" ]
  nbw_start || { nbw_fail "the calculator did not start after the hard end"; return 1; }
  pad_is "nothing typed before the pause is lost" "$want"

  # The end of the session saves at once, without the pause.
  nbw_key ctrl+End
  nbw_type "6*7="
  sleep 1
  want=$(nbw_shown)
  nbw_probe end-session
  wineserver -k
  wait "$nbw_app_pid" 2>/dev/null
  wineserver -p
  nbw_start || { nbw_fail "the calculator did not start after the end of the session"; return 1; }
  pad_is "the end of the session saved the pad" "$want"
}

one_window() {
  nbw_log "-- a second start"
  first=$nbw_app_pid
  nbw_probe minimize
  nbw_check "minimised before the second start" "$(nbw_probe exstyle | cut -d' ' -f4)" 1
  wine "$nbw_exe" >/dev/null 2>&1 &
  second=$!
  i=0
  while kill -0 "$second" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
  nbw_check_true "the second start ends by itself" sh -c "! kill -0 $second 2>/dev/null"
  kill "$second" 2>/dev/null
  sleep 0.5
  nbw_check "one calculator window" "$(nbw_probe count)" 1
  nbw_check "restored from minimised" "$(nbw_probe exstyle | cut -d' ' -f4)" 0
  nbw_check "in front" "$(nbw_probe front)" 1
  nbw_check_true "the first program still runs" kill -0 "$first"

  # Rolled up, then started again: rolled down to the height it had.
  height=$(nbw_probe rect | awk '{print $4 - $2}')
  menu_item l
  rolled=$(nbw_probe rect | awk '{print $4 - $2}')
  nbw_check_true "rolled up from the system menu" [ "$rolled" -lt "$height" ]
  timeout 20 wine "$nbw_exe" >/dev/null 2>&1
  sleep 0.5
  nbw_check "a second start rolls the window down" "$(nbw_probe rect | awk '{print $4 - $2}')" "$height"
  nbw_check "still one calculator window" "$(nbw_probe count)" 1
}

stay_on_top() {
  nbw_log "-- stay on top"
  nbw_check "not on top at first" "$(topmost)" off
  menu_item t
  nbw_key alt+space
  sleep 0.5
  import -window root "$artefacts/keep-menu-$nbw_loc.png" 2>/dev/null &&
    nbw_log "  screenshot $artefacts/keep-menu-$nbw_loc.png (Stay on Top and Keep Pad checked)"
  nbw_key Escape
  sleep 0.3
  menu_item t
  nbw_check "Stay on Top twice: off again" "$(topmost)" off
  nbw_key alt+space
  sleep 0.5
  nbw_check "the system menu with its check items" \
    "$(wine "$nbw_build/tests/win/numbrook-menu-probe.exe" 2>/dev/null | tr -d '\r' | cut -d'|' -f2-)" \
    "Mi&nimize|Ro&llUp|-|Stay on &Top|&Keep Pad|Li&ve Result|&Hide to Tray|Hotke&y: Ctrl+Alt+N...|-|&Close	Alt+F4"
  nbw_key t
  sleep 0.5
  nbw_check "Stay on Top sets WS_EX_TOPMOST" "$(topmost)" on
  nbw_key ctrl+End Return
  nbw_type "fullscreen"
  nbw_key Return
  sleep 0.5
  nbw_check "full-screen mode keeps it" "$(topmost)" on
  nbw_type "revert"
  nbw_key Return
  sleep 0.5
  nbw_check "Revert keeps it" "$(topmost)" on
  nbw_close_and_wait || return 1
  nbw_start || { nbw_fail "the calculator did not start"; return 1; }
  nbw_check "kept across a restart" "$(topmost)" on
  nbw_settings_text=$(nbw_settings)
  nbw_check "StayOnTop stored" "$(nbw_setting StayOnTop)" "$(nbw_dword 1)"
  menu_item t
  nbw_check "Stay on Top again turns it off" "$(topmost)" off

  # With the mouse: the item's row in our skin's menu (2-pixel border,
  # 20-pixel items, 8-pixel separators): Minimize, RollUp, a separator,
  # then Stay on Top 60 pixels below the menu's top; nine items in all.
  nbw_key alt+space
  sleep 0.5
  set -- $(wine "$nbw_build/tests/win/numbrook-menu-probe.exe" 2>/dev/null | tr -d '\r' | cut -d'|' -f1)
  if [ $# -eq 4 ] && [ $(($4 - $2)) -eq 180 ]; then
    xdotool mousemove $((($1 + $3) / 2)) $(($2 + 60)) click 1
    sleep 0.5
    nbw_check "a click on Stay on Top sets it" "$(topmost)" on
    menu_item t
  else
    nbw_fail "the system menu is not where the mouse test expects it: $*"
    nbw_key Escape
  fi
}

keep_pad_off() {
  nbw_log "-- Keep Pad turned off"
  nbw_check_true "pad.txt there before" [ -f "$nbw_pad_dir/pad.txt" ]
  menu_item k
  nbw_check_true "turning it off deletes pad.txt and pad.bak" \
    [ ! -e "$nbw_pad_dir/pad.txt" ] && [ ! -e "$nbw_pad_dir/pad.bak" ]
  nbw_type "9-1="
  nbw_close_and_wait || return 1
  nbw_check_true "nothing saved at close" [ ! -e "$nbw_pad_dir/pad.txt" ]
  nbw_start || { nbw_fail "the calculator did not start"; return 1; }
  pad_is "the next start has an empty pad" ""
  nbw_settings_text=$(nbw_settings)
  nbw_check "KeepPad stored off" "$(nbw_setting KeepPad)" "$(nbw_dword 0)"
  menu_item k
  nbw_type "5+5="
  sleep 0.5
  nbw_close_and_wait || return 1
  nbw_check "turned on again, the pad is kept" "$(file_shown "$nbw_pad_dir/pad.txt")" '5+5=10\r\n'
}

# Write failures: a directory in the place of pad.tmp takes no file.
unwritable_folder() {
  nbw_log "-- a folder that takes no new file"
  mkdir -p "$nbw_pad_dir"
  printf '8*8=64\r\n' >"$nbw_pad_dir/pad.txt"
  mkdir "$nbw_pad_dir/pad.tmp"
  nbw_start || { nbw_fail "the calculator did not start"; return 1; }
  pad_is "the kept text is loaded" '8*8=64\r\n'
  nbw_key ctrl+End
  nbw_type "1+1="
  if nbw_wait_dialog; then
    text=$(nbw_probe dialog-text | tr '\n' '|')
    nbw_check "the failed save says where" "$(printf '%s' "$text" | grep -c 'pad.txt')" 1
    nbw_probe dialog-ok
  else
    nbw_fail "a failed save shows the error box"
  fi
  nbw_type "2+2="
  nbw_check_true "once per run: no second box" nbw_no_box_for 3
  pad_is "the pad keeps working" '8*8=64\r\n1+1=2\r\n2+2=4\r\n'
  nbw_close_and_wait || return 1
  nbw_check "pad.txt as it was" "$(file_shown "$nbw_pad_dir/pad.txt")" '8*8=64\r\n'
  rmdir "$nbw_pad_dir/pad.tmp"
}

damaged_pad() {
  nbw_log "-- damaged pad.txt"
  mkdir -p "$nbw_pad_dir"
  # 你好 as code page 936 bytes: not UTF-8, read as an ANSI editor wrote it.
  printf '\304\343\272\303 1+2=3\r\n' >"$nbw_pad_dir/pad.txt"
  nbw_start || { nbw_fail "the calculator did not start"; return 1; }
  pad_is "a code page 936 file is read as such" '你好 1+2=3\r\n'
  nbw_close_and_wait || return 1

  head -c $((16 * 1024 * 1024 + 1)) /dev/zero | tr '\0' 'x' >"$nbw_pad_dir/pad.txt"
  cp "$nbw_pad_dir/pad.txt" "$nbw_work/big.txt"
  start_bg
  if nbw_wait_dialog; then
    text=$(nbw_probe dialog-text | tr '\n' '|')
    nbw_check "the box names the file moved aside" \
      "$(printf '%s' "$text" | grep -o 'pad-[0-9]\{8\}-[0-9]\{6\}\.txt' | head -1 | wc -l)" 1
    nbw_probe dialog-ok
  else
    nbw_fail "a pad over 16 MB shows the error box"
  fi
  if nbw_probe find 20000 >/dev/null; then
    sleep 0.5
    pad_is "the pad starts empty" ""
    nbw_check_true "no second box" nbw_no_box_for 2
    nbw_type "3*3="
    nbw_close_and_wait
  else
    nbw_fail "the window did not appear after the box"
  fi
  aside=$(ls "$nbw_pad_dir" | grep '^pad-[0-9]\{8\}-[0-9]\{6\}\.txt$' | head -1)
  nbw_check_true "the big file moved aside whole" cmp -s "$nbw_work/big.txt" "$nbw_pad_dir/$aside"
  nbw_check "a new pad.txt" "$(file_shown "$nbw_pad_dir/pad.txt")" '3*3=9\r\n'
  rm -f "$nbw_pad_dir/$aside" "$nbw_work/big.txt"
}

lost_bounds() {
  nbw_log "-- stored bounds no monitor shows"
  # The prefix's monitor is 1280x1024 (the work area as wide).
  for bounds in "1500 200 575 434 705 200" "32767 -32768 575 434 705 0"; do
    set -- $bounds
    nbw_reg_add /v FrmLeft /t REG_DWORD /d $(( $1 & 0xFFFFFFFF ))
    nbw_reg_add /v FrmTop /t REG_DWORD /d $(( $2 & 0xFFFFFFFF ))
    nbw_reg_add /v FrmWidth /t REG_DWORD /d "$3"
    nbw_reg_add /v FrmHeight /t REG_DWORD /d "$4"
    nbw_start || { nbw_fail "the calculator did not start"; return 1; }
    nbw_check "stored at $1,$2: moved onto the screen" "$(nbw_probe rect)" "$5 $6 $(($5 + $3)) $(($6 + $4))"
    nbw_key ctrl+End
    nbw_type "1+1="
    sleep 0.5
    nbw_check "the keys reach the pad" "$(nbw_pad | tr -d '\r' | tail -1 | cut -c1-5)" "1+1=2"
    nbw_close_and_wait || return 1
  done
  nbw_reg_add /v FrmLeft /t REG_DWORD /d 100
  nbw_reg_add /v FrmTop /t REG_DWORD /d 50
  nbw_start || { nbw_fail "the calculator did not start"; return 1; }
  nbw_check "visible bounds stay as stored" "$(nbw_probe rect)" "100 50 675 484"
  nbw_close_and_wait
}

portable_mode() {
  nbw_log "-- portable mode"
  dir="$nbw_work/portable-$nbw_loc"
  mkdir -p "$dir"
  cp "$shipped_exe" "$dir/numbrook.exe"
  : >"$dir/Numbrook.ini"
  nbw_exe="$dir/numbrook.exe"
  wine reg delete 'HKLM\Software\Numbrook' /f >/dev/null 2>&1
  rm -rf "$nbw_pad_dir"
  nbw_start || { nbw_fail "the portable calculator did not start"; nbw_exe=$shipped_exe; return 1; }
  nbw_type "1+2="
  # Left of the screen's edge: a negative value through the ini.
  nbw_probe move -100 200 600 450
  nbw_close_and_wait
  nbw_check "no registry key written" "$(nbw_settings | wc -l)" 0
  ini=$(iconv -f UTF-16 -t UTF-8 "$dir/Numbrook.ini" | tr -d '\r' | tr '\n' ' ')
  for value in FontName=Courier FontSize=12 FrmLeft=-100 FrmTop=200 FrmWidth=600 FrmHeight=450 KeepPad=1 \
    StayOnTop=0 CaretPos=7; do
    nbw_check "the ini holds $value" "$(printf '%s' "$ini" | grep -c "$value")" 1
  done
  nbw_check "pad.txt beside the exe" "$(file_shown "$dir/pad.txt")" '1+2=3\r\n'
  nbw_check_true "no pad in the profile" [ ! -e "$nbw_pad_dir/pad.txt" ]
  nbw_start || { nbw_fail "the portable calculator did not start again"; nbw_exe=$shipped_exe; return 1; }
  nbw_check "the place from the ini" "$(nbw_probe rect)" "-100 200 500 650"
  pad_is "the pad from beside the exe" '1+2=3\r\n'
  nbw_close_and_wait

  # Reading rules as in the registry: Revert on a file without FrmTop.
  printf '[Numbrook]\r\nFontName=Courier New\r\nFrmLeft=10\r\n' >"$dir/Numbrook.ini"
  nbw_start || { nbw_fail "the portable calculator did not start"; nbw_exe=$shipped_exe; return 1; }
  nbw_key ctrl+End Return
  nbw_type "revert"
  nbw_key Return
  if nbw_wait_dialog; then
    nbw_check "Revert without FrmTop" "$(nbw_probe dialog-text | tr -d '\r' | tail -1)" "Failed to get data for 'FrmTop'"
    nbw_probe dialog-ok
  else
    nbw_fail "Revert on an ini without FrmTop shows the error box"
  fi
  nbw_close_and_wait

  # A folder that cannot be written: one box, and the run uses the registry.
  mkdir "$dir/pad.tmp"
  start_bg
  if nbw_wait_dialog; then
    nbw_check "the box says the folder cannot be written" \
      "$(nbw_probe dialog-text | grep -c '便携模式的文件夹不能写入')" 1
    nbw_probe dialog-ok
  else
    nbw_fail "an unwritable portable folder shows the error box"
  fi
  if nbw_probe find 20000 >/dev/null; then
    sleep 0.5
    nbw_check_true "no second box" nbw_no_box_for 2
    nbw_close_and_wait
    nbw_settings_text=$(nbw_settings)
    nbw_check "that run used the registry" "$(nbw_setting KeepPad)" "$(nbw_dword 1)"
  else
    nbw_fail "the window did not appear after the box"
  fi
  nbw_exe=$shipped_exe
}

for loc in ${NUMBROOK_KEEP_LOCALES:-en zh}; do
  nbw_locale "$loc"
  numbrook_display
  nbw_prefix keep
  nbw_log "== $loc: Wine reports $(nbw_probe acp)"
  if keep_across_close && keep_across_kill && one_window && stay_on_top && keep_pad_off; then :; else
    nbw_log "  (the rest of this sequence is skipped)"
  fi
  kill "$nbw_app_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wineserver -p
  for t in unwritable_folder damaged_pad lost_bounds portable_mode; do
    $t
    kill "$nbw_app_pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wineserver -p
  done
done
nbw_summary

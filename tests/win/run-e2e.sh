#!/bin/sh
# End-to-end tests of numbrook.exe under Wine and Xvfb: real keys typed with
# xdotool, the pad read back with numbrook-probe (WM_GETTEXT), the settings
# key exported with regedit after each close, position and font checked at
# the next start. Run twice: as an English Windows (code page 1252, Wine's
# default here) and as a Chinese one (code page 936, private zh_CN.UTF-8).
# Screenshots go to <build>/artefacts/.
#   usage: tests/win/run-e2e.sh <build/win dir>
#   NUMBROOK_E2E_LOCALES   locales to run (default "en zh")
#   NUMBROOK_PAD_TOOL      native numbrook-pad to compare whole pads with
#                          (default: the one the cross build makes with its
#                          host tools)
set -u
. "$(dirname "$0")/lib.sh"

nbw_need_exe
artefacts="$nbw_build/artefacts"
mkdir -p "$artefacts"
pad_tool="${NUMBROOK_PAD_TOOL:-$nbw_build/host-tools/tools/numbrook-pad/numbrook-pad}"
if [ ! -x "$pad_tool" ]; then
  nbw_log "no native numbrook-pad at $pad_tool"
  exit 1
fi

brand="柚石文本计算器"
rule="================================================"
design_style="-aaaaaa-aaaaaaaa-aaaaaaaaaaa-aaaaaaaaaaa-"

# The typed keys reach the program through X and Wine's message queue after
# xdotool returns: the pad is read again for up to 3 s before it is judged.
pad_is() {
  pad_is_shown=$(nbw_shown)
  pad_is_tries=0
  while [ "$pad_is_shown" != "$2" ] && [ $pad_is_tries -lt 10 ]; do
    sleep 0.3
    pad_is_shown=$(nbw_shown)
    pad_is_tries=$((pad_is_tries + 1))
  done
  nbw_check "$1" "$pad_is_shown" "$2"
}

shot() {
  import -window root "$artefacts/e2e-$nbw_loc-$1.png" 2>/dev/null &&
    nbw_log "  screenshot $artefacts/e2e-$nbw_loc-$1.png"
}

# quit typed on its own line ends the program; its exit is awaited.
quit_and_wait() {
  nbw_type "quit"
  nbw_key Return
  if ! nbw_wait_exit 20; then
    nbw_fail "quit + Enter ends the program"
    tail -20 "$nbw_work/app-$nbw_loc.log"
    return 1
  fi
  nbw_check "quit + Enter ends the program" ended ended
}

# The nine values of the calculator's own settings (the kept pad's values
# beside them are tested by run-keep.sh).
settings_are() {
  nbw_settings_text=$(nbw_settings)
  nbw_check "$1" "$(printf '%s\n' "$nbw_settings_text" |
    grep -E '^(BackColor|FontColor|FontName|FontSize|FontStyle|FrmHeight|FrmLeft|FrmTop|FrmWidth)=' | tr '\n' ' ')" "$2"
}

# The pad is kept across runs: check what came back, then clear it.
kept_pad_then_clear() {
  pad_is "the pad of the last run is back" "$1"
  nbw_key ctrl+End
  nbw_type "clear"
  nbw_key Return
  pad_is '"clear" empties it' ''
}

settings_line() {
  # The nine values in regedit's order (alphabetical), as one line.
  printf 'BackColor=%s FontColor=%s FontName="%s" FontSize=%s FontStyle="%s" FrmHeight=%s FrmLeft=%s FrmTop=%s FrmWidth=%s ' \
    "$(nbw_dword "$1")" "$(nbw_dword "$2")" "$3" "$(nbw_dword "$4")" "$5" \
    "$(nbw_dword "$6")" "$(nbw_dword "$7")" "$(nbw_dword "$8")" "$(nbw_dword "$9")"
}

# First start in a fresh prefix: typing, commands, the settings written at close.
first_run() {
  nbw_log "-- first start: expressions, commands, close"
  nbw_start || { nbw_fail "the calculator did not start"; return 1; }
  nbw_check "caption carries the version" "$(nbw_probe caption)" "$brand 1.1.0.95"
  nbw_check "window at its design place" "$(nbw_probe rect | cut -d' ' -f1,2)" "222 177"

  keys='1+2='
  nbw_type "1+2="
  expect='1+2=3\r\n'
  pad_is '"1+2=" writes the result and a new line' "$expect"

  keys="$keys(1+2)x="
  nbw_type "(1+2)x="
  expect="$expect"'(1+2)x=3\r\n“x”内容非法，不执行！∷\r\n'
  pad_is '"(1+2)x=" writes the result and the rejected-text line' "$expect"

  keys="$keys"'1+\n2='
  nbw_type "1+"
  nbw_key Return
  nbw_type "2="
  expect="$expect"'1+\r\n2=3\r\n'
  pad_is 'an expression over two lines' "$expect"

  keys="$keys"'1+2*3{Left}{Left}='
  nbw_type "1+2*3"
  nbw_key Left Left
  nbw_type "="
  expect="$expect"'1+2=7*3\r\n'
  pad_is '"=" typed after moving the caret with the arrow keys' "$expect"

  keys="$keys"'你好(1+2)='
  nbw_type_slow "你好"
  nbw_type "(1+2)="
  expect="$expect"'你好(1+2)=3\r\n“你好”内容非法，不执行！∷\r\n'
  pad_is 'Chinese text typed into the pad' "$expect"
  shot expressions

  keys="$keys"'help\n'
  nbw_type "help"
  nbw_key Return
  pad=$(nbw_shown)
  head="$expect"'help\r\n'"$rule"'\r\n1、使用方法:\r\n键入数学表达式后,键入"="，系统自动输出计算结果;\r\n'
  nbw_check "help: its first lines follow the command" "$(printf '%s' "$pad" | head -c ${#head})" "$head"
  tail="$rule"'∷\r\n'
  nbw_check "help: ends with the closing rule and the caret line" "$(printf '%s' "$pad" | tail -c ${#tail})" "$tail"
  nbw_check "help: 40 lines" "$(nbw_pad | tr -d '\r' | sed -n '/^help$/,$p' | wc -l)" 41
  printf '%s' "$keys" | sed 's/\\n/\n/g' | "$pad_tool" >"$nbw_work/oracle.txt" 2>/dev/null
  nbw_pad | tr -d '\r' >"$nbw_work/pad.txt"
  nbw_check_true "whole pad equals numbrook-pad's for the same keys" cmp -s "$nbw_work/pad.txt" "$nbw_work/oracle.txt"
  shot help

  nbw_type "clear"
  nbw_key Return
  pad_is '"clear" + Enter empties the pad' ''

  # The font dialog opens at the key-down of Enter, before the line break.
  nbw_type "setfont"
  nbw_key Return
  if nbw_wait_dialog; then
    nbw_type "Liberation Mono"
    nbw_key Tab Tab
    nbw_type "16"
    nbw_key Return
    sleep 0.5
    pad_is '"setfont": after the dialog only the line break, no message' 'setfont\r\n'
  else
    nbw_fail '"setfont" + Enter opens no font dialog'
  fi

  nbw_probe move 300 200 600 450
  nbw_check "window moved for the settings test" "$(nbw_probe rect)" "300 200 900 650"
  quit_and_wait
  settings_are "settings written at close" \
    "$(settings_line 0 16777215 "Liberation Mono" 16 "$design_style" 450 300 200 600)"
}

# Second start: the place and the font chosen in the dialog come back; full-screen mode hides the
# taskbar and closing in it brings the taskbar back.
second_run() {
  nbw_log "-- second start: stored place and font, full-screen close"
  nbw_start || { nbw_fail "the calculator did not start"; return 1; }
  nbw_check "stored place restored" "$(nbw_probe rect)" "300 200 900 650"
  kept_pad_then_clear 'setfont\r\nquit\r\n'
  # Two lines to measure: the result line and a digit on the next.
  nbw_type "1+2=4"
  # 16 points at 96 pixels per inch: height -21.
  want=$(nbw_probe measure "Liberation Mono" -21 "1+2=3" | cut -d' ' -f1-4)
  design=$(nbw_probe measure "Courier New" -16 "1+2=3" | cut -d' ' -f1-4)
  [ "$want" = "$design" ] && nbw_log "  note: the stored font lays out like the design font here"
  nbw_check "stored font restored (pad layout)" "$(nbw_probe layout)" "$want"

  # Wine's shell keeps its taskbar window hidden; show it so that hiding it
  # and bringing it back can be seen.
  nbw_key Return
  nbw_probe show Shell_TrayWnd
  nbw_check "taskbar visible before full-screen mode" "$(nbw_probe visible Shell_TrayWnd)" 1
  nbw_type "fullscreen"
  nbw_key Return
  sleep 0.5
  nbw_check "full-screen mode hides the taskbar" "$(nbw_probe visible Shell_TrayWnd)" 0
  nbw_check "full-screen mode fills the screen" "$(nbw_probe rect)" "0 0 1280 1024"
  shot fullscreen
  quit_and_wait
  nbw_check "closing in full-screen mode brings the taskbar back" "$(nbw_probe visible Shell_TrayWnd)" 1
  settings_are "settings after a close in full-screen mode keep the normal place" \
    "$(settings_line 0 16777215 "Liberation Mono" 16 "$design_style" 450 300 200 600)"
}

# Third start on damaged values: an oversized Chinese font name, a size of the
# wrong type, a missing position. Reading stops silently; nothing crashes.
third_run() {
  nbw_log "-- third start: oversized, ill-typed and missing values"
  long="宋体$(printf '%0996d' 0 | tr 0 N)"  # 1,000 bytes in code page 936
  nbw_reg_add /v FontName /t REG_SZ /d "$long"
  nbw_reg_add /v FontSize /t REG_SZ /d 20
  wine reg delete 'HKLM\Software\Numbrook' /v FrmTop /f >/dev/null 2>&1
  nbw_start || { nbw_fail "the calculator did not start"; return 1; }
  nbw_check "no error box at start" "$(nbw_probe visible '#32770')" 0
  rect=$(nbw_probe rect)
  nbw_check "missing FrmTop: window at its design place" "$(echo "$rect" | cut -d' ' -f1,2)" "222 177"
  kept_pad_then_clear '1+2=3\r\n4\r\nfullscreen\r\nquit\r\n'
  nbw_type "1+2="
  pad_is "the pad works" '1+2=3\r\n'
  quit_and_wait
  # 31 bytes of the name are taken: 宋体 (4 bytes) and 27 N.
  short="宋体$(printf '%027d' 0 | tr 0 N)"
  settings_are "settings after damaged values" \
    "$(settings_line 0 16777215 "$short" 12 "$design_style" \
      "$(echo "$rect" | awk '{print $4 - $2}')" 222 177 "$(echo "$rect" | awk '{print $3 - $1}')")"
}

for loc in ${NUMBROOK_E2E_LOCALES:-en zh}; do
  nbw_locale "$loc"
  numbrook_display
  nbw_prefix e2e
  acp=$(nbw_probe acp)
  nbw_log "== $loc: Wine reports $acp"
  case "$loc" in
    en) nbw_check "English Windows: ANSI code page 1252" "${acp%%,*}" "code page 1252" ;;
    zh) nbw_check "Chinese Windows: ANSI code page 936" "${acp%%,*}" "code page 936" ;;
  esac
  first_run && second_run && third_run || nbw_log "  (the remaining runs of $loc are skipped)"
  # Leave no process of this prefix behind before the next locale.
  kill "$nbw_app_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
done
nbw_summary

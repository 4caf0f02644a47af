# Sourced by tests/win/run-*.sh: Wine prefixes per locale, a display, the
# probe, typing with xdotool, and checks that print what they compared.
#
#   NUMBROOK_CACHE   prepared prefixes and the private locale (default ~/.cache/numbrook)
#   NUMBROOK_WIN_TESTS_BUILD  the build with the GoogleTest programs (default:
#                    the build given): they need the POSIX-threads toolchain
#                    (cmake/toolchain-i686-mingw-posix.cmake), the program not
#
# A prepared prefix per locale is cached; every test gets a fresh light copy
# of it (its own registry files, the cached drive_c shared), so registry
# values never leak from one test into the next.

nbw_root=$(cd "$(dirname "$0")/../.." && pwd)
nbw_build=$(cd "${1:?usage: $0 <build/win dir>}" && pwd)
nbw_cache="${NUMBROOK_CACHE:-$HOME/.cache/numbrook}"
nbw_exe="$nbw_build/app/numbrook.exe"
nbw_probe_exe="$nbw_build/tests/win/numbrook-probe.exe"
nbw_peer_exe="$nbw_build/tests/win/numbrook-peer.exe"
nbw_tests_build=$(cd "${NUMBROOK_WIN_TESTS_BUILD:-$nbw_build}" && pwd)
nbw_work=$(mktemp -d "${TMPDIR:-/tmp}/numbrook-win.XXXXXX")
nbw_failures=0
nbw_checks=0
nbw_prefixes=""
nbw_pids=""

. "$nbw_root/scripts/wine-env.sh"

nbw_cleanup() {
  for pid in $nbw_pids; do kill "$pid" 2>/dev/null || true; done
  for p in $nbw_prefixes; do WINEPREFIX="$p" wineserver -k 2>/dev/null || true; done
  if [ -n "${NUMBROOK_XVFB_PID:-}" ]; then kill "$NUMBROOK_XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$nbw_work"
}
trap nbw_cleanup EXIT
trap 'exit 130' INT TERM

nbw_log() { printf '%s\n' "$*"; }
# Ends the run when the program under test has not been built.
nbw_need_exe() {
  [ -f "$nbw_exe" ] && return 0
  nbw_log "no $nbw_exe"
  exit 1
}

# nbw_check NAME ACTUAL EXPECTED: equality check, printed either way.
nbw_check() {
  nbw_checks=$((nbw_checks + 1))
  if [ "$2" = "$3" ]; then
    nbw_log "  ok   $1"
  else
    nbw_failures=$((nbw_failures + 1))
    nbw_log "  FAIL $1"
    nbw_log "       expected: $3"
    nbw_log "       actual:   $2"
  fi
}

# nbw_check_true NAME COMMAND...: passes when COMMAND succeeds.
nbw_check_true() {
  nbw_check_name=$1
  shift
  nbw_checks=$((nbw_checks + 1))
  if "$@"; then
    nbw_log "  ok   $nbw_check_name"
  else
    nbw_failures=$((nbw_failures + 1))
    nbw_log "  FAIL $nbw_check_name"
  fi
}

nbw_fail() {
  nbw_checks=$((nbw_checks + 1))
  nbw_failures=$((nbw_failures + 1))
  nbw_log "  FAIL $*"
}

nbw_summary() {
  nbw_log "$(basename "$0"): $nbw_checks checks, $nbw_failures failed"
  [ "$nbw_failures" -eq 0 ]
}

# nbw_locale en|zh: the Unix locale from which Wine takes its code page.
# en: Wine's default on these machines, an English Windows (code page 1252).
# zh: a Chinese Windows (code page 936), from a privately built zh_CN.UTF-8.
nbw_locale() {
  case "$1" in
    en)
      unset LOCPATH
      export LANG=C.UTF-8 LC_ALL=C.UTF-8
      ;;
    zh)
      if [ ! -f "$nbw_cache/locale/zh_CN.UTF-8/LC_CTYPE" ]; then
        mkdir -p "$nbw_cache/locale"
        localedef -i zh_CN -f UTF-8 "$nbw_cache/locale/zh_CN.UTF-8" >/dev/null 2>&1 || true
        [ -f "$nbw_cache/locale/zh_CN.UTF-8/LC_CTYPE" ] || { nbw_log "cannot build zh_CN.UTF-8"; exit 1; }
      fi
      export LOCPATH="$nbw_cache/locale" LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
      ;;
  esac
  nbw_loc=$1
}

# nbw_prefix NAME: a fresh prefix for the current locale, its wineserver
# started before any program (two programs racing to start one in a new
# prefix trip over each other's temporary directory).
nbw_prefix() {
  cached="$nbw_cache/wine-$nbw_loc"
  if [ ! -f "$cached/.numbrook-tests-ready-3" ]; then
    nbw_log "preparing the Wine prefix $cached (once, ~20 s)"
    NUMBROOK_WINEPREFIX="$cached"
    export WINEPREFIX="$cached"
    numbrook_prefix
    # The program's own prefix settings, also for a prefix prepared before
    # they existed (window management, stand-in fonts).
    numbrook_prefix_settings
    # Earlier test prefixes linked "Courier New" to WenQuanYi themselves.
    wine reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
      /v "Courier New" /f >/dev/null 2>&1
    # A crash ends the program with a backtrace instead of waiting on a dialog.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    touch "$cached/.numbrook-tests-ready-3"
  fi
  p="$nbw_work/prefix-$nbw_loc-$1"
  rm -rf "$p"
  mkdir -p "$p/dosdevices"
  cp "$cached"/*.reg "$cached/.update-timestamp" "$p/"
  ln -s "$cached/drive_c" "$p/drive_c"
  ln -s ../drive_c "$p/dosdevices/c:"
  ln -s / "$p/dosdevices/z:"
  export WINEPREFIX="$p"
  nbw_prefixes="$nbw_prefixes $p"
  # The calculator keeps its pad in %LOCALAPPDATA%\Numbrook, inside the
  # shared drive_c: every test starts without a kept pad.
  nbw_pad_dir=$(printf '%s\n' "$cached"/drive_c/users/*/AppData/Local | head -1)/Numbrook
  rm -rf "$nbw_pad_dir"
  wineserver -p
}

nbw_probe() { wine "$nbw_probe_exe" "$@"; }

# nbw_gtest NAME EXE: runs a GoogleTest program under Wine as one check; a
# failure prints the log without its RUN/OK lines. A hung window test must
# not hang the whole run.
nbw_gtest() {
  log="$nbw_work/$1.log"
  if timeout 300 wine "$2" --gtest_color=no >"$log" 2>&1; then
    nbw_check "$1: $(grep -E '^\[  PASSED  \]' "$log" | sed 's/^\[  PASSED  \] //')" ok ok
  else
    nbw_fail "$1 (exit $?):"
    grep -v -E '^\[ +(RUN|OK) +\]' "$log" | head -80
  fi
}

# Starts the calculator and waits for its window.
nbw_start() {
  wine "$nbw_exe" >"$nbw_work/app-$nbw_loc.log" 2>&1 &
  nbw_app_pid=$!
  nbw_pids="$nbw_pids $nbw_app_pid"
  if ! nbw_probe find 20000 >/dev/null; then
    nbw_log "  the calculator window did not appear"
    return 1
  fi
  # Focus lands on the pad once the first activation has been processed.
  sleep 0.5
}

# Waits up to $1 seconds for the calculator process to end; 0 when it did.
nbw_wait_exit() {
  i=0
  while kill -0 "$nbw_app_pid" 2>/dev/null; do
    [ $i -ge $(($1 * 10)) ] && return 1
    sleep 0.1
    i=$((i + 1))
  done
  wait "$nbw_app_pid" 2>/dev/null || true
  return 0
}

# Waits up to 10 s for a dialog box (class #32770) to show.
nbw_wait_dialog() {
  i=0
  while [ "$(nbw_probe visible '#32770')" != 1 ]; do
    [ $i -ge 20 ] && return 1
    sleep 0.5
    i=$((i + 1))
  done
  sleep 0.3
}

# ASCII keys in one go; "=" then arrives as WM_KEYDOWN 187, WM_CHAR 61, WM_KEYUP 187.
nbw_type() { xdotool type --delay 40 -- "$1"; }
nbw_key() { xdotool key --delay 40 "$@"; }
# Characters outside the keyboard map one by one: for each, xdotool binds a
# spare key code, presses it and unbinds it again; Wine looks the key up
# lazily and drops or doubles it when the binding is gone too soon.
nbw_type_slow() {
  printf '%s' "$1" | grep -o . | while IFS= read -r ch; do
    xdotool type --delay 400 -- "$ch"
    sleep 0.1
  done
}

nbw_pad() { nbw_probe text; }
# The pad on one line, CR and LF written as \r and \n.
nbw_shown() { nbw_probe shown; }

# The settings key as regedit exports it (UTF-16 file), turned into UTF-8 lines
# 'name=value' with the quotes and "dword:" kept as written.
nbw_settings() {
  rm -f "$nbw_work/settings.reg"
  wine regedit /E "Z:$(printf '%s' "$nbw_work/settings.reg" | tr / '\\')" \
    'HKEY_LOCAL_MACHINE\Software\Numbrook' >/dev/null 2>&1 || true
  [ -f "$nbw_work/settings.reg" ] || return 1
  iconv -f UTF-16 -t UTF-8 "$nbw_work/settings.reg" | tr -d '\r' | grep '^"' | sed 's/^"\([^"]*\)"=/\1=/'
}

# Value NAME from nbw_settings output in $nbw_settings_text.
nbw_setting() { printf '%s\n' "$nbw_settings_text" | sed -n "s/^$1=//p"; }

nbw_dword() { printf 'dword:%08x' "$1"; }

nbw_reg_add() { wine reg add 'HKLM\Software\Numbrook' /f "$@" >/dev/null 2>&1; }

# Closes the calculator the normal way (WM_CLOSE) and waits for it to end.
nbw_close_and_wait() {
  if nbw_probe close && nbw_wait_exit 20; then
    return 0
  fi
  nbw_fail "the calculator did not end after WM_CLOSE"
  return 1
}

# No dialog box shows during the next $1 seconds.
nbw_no_box_for() {
  i=0
  while [ $i -lt $(($1 * 5)) ]; do
    [ "$(nbw_probe visible '#32770')" = 1 ] && return 1
    sleep 0.2
    i=$((i + 1))
  done
  return 0
}

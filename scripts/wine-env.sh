# Sourced by the scripts that run the Windows program under Wine.
# Sets up a private, prepared Wine prefix and a display.
#   NUMBROOK_WINEPREFIX  prefix to use (default: ~/.cache/numbrook/wine)
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="${NUMBROOK_WINEPREFIX:-$HOME/.cache/numbrook/wine}"

numbrook_display() {
  # With no display, start a private Xvfb and say so.
  if [ -z "${DISPLAY:-}" ]; then
    n=99
    while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    NUMBROOK_XVFB_PID=$!
    export DISPLAY=":$n"
    echo "No display: started Xvfb on $DISPLAY (pid $NUMBROOK_XVFB_PID)" >&2
    i=0
    while [ $i -lt 50 ] && ! xdpyinfo >/dev/null 2>&1; do sleep 0.1; i=$((i + 1)); done
  fi
}

numbrook_prefix() {
  # Preparing a prefix takes ~10 s; it is made once and reused.
  if [ ! -f "$WINEPREFIX/.numbrook-ready" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
    touch "$WINEPREFIX/.numbrook-ready"
  fi
  wineserver -p 2>/dev/null || true
}

# Sourced helper of the scripts and the end-to-end tests: a private X server
# on a display number that it picks itself (-displayfd).
#
#   source scripts/xvfb.sh
#   trap '...; stop_xvfb' EXIT     # first, so that no server outlives its caller
#   start_xvfb [WIDTHxHEIGHT] || exit 1
#
# start_xvfb refuses to start without that trap. It exports DISPLAY and
# returns once a client can connect, after up to three tries; XVFB_PID is the
# server. -noreset: by default the server resets whenever its last client
# leaves and refuses connections meanwhile, and short-lived clients (xdpyinfo,
# the accessibility bus launcher) come and go before the program connects.

XVFB_PID=""
XVFB_DIR=""

start_xvfb() {
  local geometry=${1:-1024x768} attempt i handler
  # The EXIT trap's command, or the body of the function that it names.
  handler=$(trap -p EXIT)
  handler=${handler#trap -- \'}
  handler=${handler%\' EXIT}
  if [[ $handler != *stop_xvfb* && $(declare -f "${handler%% *}") != *stop_xvfb* ]]; then
    echo "start_xvfb: set an EXIT trap that calls stop_xvfb first" >&2
    return 1
  fi
  for attempt in 1 2 3; do
    XVFB_DIR=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "${geometry}x24" -nolisten tcp -noreset \
      3>"$XVFB_DIR/display" 2>"$XVFB_DIR/log" &
    XVFB_PID=$!
    for ((i = 0; i < 200; i++)); do
      [[ -s $XVFB_DIR/display ]] && break
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    if [[ -s $XVFB_DIR/display ]]; then
      export DISPLAY=":$(head -n1 "$XVFB_DIR/display")"
      if timeout 10 xdpyinfo >/dev/null 2>&1; then return 0; fi
    fi
    echo "Xvfb, try $attempt of 3, is not usable: $(cat "$XVFB_DIR/log")" >&2
    stop_xvfb
  done
  return 1
}

# Ends the server, if one runs; safe to call at any time and more than once.
stop_xvfb() {
  if [[ -n $XVFB_PID ]]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  XVFB_PID=""
  if [[ -n $XVFB_DIR ]]; then rm -rf "$XVFB_DIR"; fi
  XVFB_DIR=""
}

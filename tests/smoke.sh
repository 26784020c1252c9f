#!/usr/bin/env bash
# Starts the real programs under a virtual X server, as a player would.
set -u
bin=$1
# The single-instance guards are per user: a copy of a game that another run has open (a
# player, or a test run beside this one) would turn ours away. A network namespace of the
# run's own gives it guards of its own.
if [ -z "${SMOKE_OWN_NET:-}" ] && unshare -n true 2>/dev/null; then
  exec env SMOKE_OWN_NET=1 unshare -n "$0" "$@"
fi
if [ -z "${DISPLAY:-}" ] || [ "${SMOKE_OWN_X:-}" = 1 ]; then
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "smoke: Xvfb or xdotool missing; skipped"
    exit 0
  fi
  # Xvfb takes a free display itself and names it once it is up, so that two runs side by
  # side never pick the same one (xvfb-run's own pick can). Without -noreset it starts afresh
  # whenever its last client leaves, as between two games here, and turns away a program that
  # connects meanwhile.
  xdir=$(mktemp -d)
  Xvfb -noreset -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$xdir/display" 2>"$xdir/log" &
  xpid=$!
  for _ in $(seq 600); do
    [ -s "$xdir/display" ] && break
    kill -0 $xpid 2>/dev/null || break
    sleep 0.1
  done
  display=$(head -n 1 "$xdir/display")
  if [ -z "$display" ]; then
    echo "FAIL: the virtual X server did not start"
    cat "$xdir/log"
    kill $xpid 2>/dev/null
    rm -rf "$xdir"
    echo "0 passed, 1 failed"
    exit 1
  fi
  DISPLAY=:$display SMOKE_OWN_X=0 "$0" "$@"
  rc=$?
  kill $xpid 2>/dev/null
  wait $xpid 2>/dev/null
  rm -rf "$xdir"
  exit $rc
fi

# The programs run several times slower under the sanitizers (the test says which build this
# is): every wait below waits for what it needs, with a limit that only a hang reaches and
# that grows with the build, as does the one bound under test (a second copy ends at once).
case "${SMOKE_BUILD:-plain}" in
  asan) slow=4 ;;
  tsan) slow=15 ;;
  *) slow=1 ;;
esac
hang=$((20 * slow))  # seconds

cfg=$(mktemp -d)
export XDG_CONFIG_HOME=$cfg XDG_RUNTIME_DIR=$cfg SDL_AUDIODRIVER=dummy
# The programs must open real X windows here, whatever platform the unit tests asked for.
unset QT_QPA_PLATFORM
mkdir -p "$cfg/Tivona"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
started=()
cleanup() {
  for p in "${started[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$cfg"
}
trap cleanup EXIT

# Waits for a visible window named $1, other than window $2 when given, and prints its id.
window() {
  local end=$((SECONDS + hang)) id
  while [ $SECONDS -le $end ]; do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      [ "$id" != "${2:-}" ] && { echo "$id"; return; }
    done
    sleep 0.2
  done
}
geometry() { xdotool getwindowgeometry --shell "$1"; }
# The colour (#RRGGBB) of the screen pixel at x y, empty without ImageMagick's import.
pixel() {
  command -v import >/dev/null || return 0
  import -window root -crop 1x1+$1+$2 -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
white() { case "$1" in '#F'?'F'?'F'?|'#E'?'E'?'E'?) return 0 ;; esac; return 1; }
green() {
  [ ${#1} = 7 ] || return 1
  local r=$((16#${1:1:2})) g=$((16#${1:3:2})) b=$((16#${1:5:2}))
  [ $g -gt $((r + 60)) ] && [ $g -gt $((b + 40)) ]
}
# Waits until the pixel at x y passes the check $3 (white, green), or a hang's limit passes;
# prints the pixel.
pixel_until() {
  local end=$((SECONDS + hang)) p
  while :; do
    p=$(pixel $1 $2)
    $3 "$p" && break
    [ $SECONDS -le $end ] || break
    sleep 0.2
  done
  echo "$p"
}

for game in Kestrin Drawton Tumbra Reelwick; do
  "$bin/$game" & pid=$!; started+=($pid)
  w=$(window "$game")
  [ -n "$w" ] || { fail "$game shows no start window"; kill $pid; continue; }
  eval "$(geometry "$w")"
  [ "$WIDTH" = 346 ] && [ "$HEIGHT" = 398 ] || fail "$game start window is ${WIDTH}x${HEIGHT}"

  # A second copy ends at once, quietly.
  start=$(date +%s%N)
  timeout $hang "$bin/$game"; rc=$?
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  [ $rc = 0 ] || fail "$game second copy exit status $rc"
  [ $ms -lt $((3000 * slow)) ] || fail "$game second copy took ${ms} ms"
  kill -0 $pid 2>/dev/null || fail "$game first copy died"

  # A different game starts beside it.
  other=Tumbra; [ $game = Tumbra ] && other=Reelwick
  "$bin/$other" & opid=$!; started+=($opid)
  [ -n "$(window "$other")" ] || fail "$other did not start beside $game"
  kill -TERM $opid; wait $opid 2>/dev/null
  kill -0 $opid 2>/dev/null && fail "$other ignored SIGTERM"

  # After the wait, Play opens the game window; its close button ends the program.
  eval "$(geometry "$w")"
  if command -v import >/dev/null; then
    # Play is shown once its green face covers the start picture.
    play=$(pixel_until $((X + 1 + 40 + 8)) $((Y + 1 + 344 + 16)) green)
    green "$play" || fail "$game shows no Play button (pixel $play)"
  else
    sleep $((4 * slow))
  fi
  xdotool mousemove $((X + 1 + 40 + 50)) $((Y + 1 + 344 + 16)) click 1
  g=$(window "$game" "$w")
  if [ -z "$g" ]; then
    fail "$game: Play did not open the game window"
  else
    eval "$(geometry "$g")"
    [ $((X * 2 + WIDTH - 1024)) -le 2 ] && [ $((X * 2 + WIDTH - 1024)) -ge -2 ] || fail "$game game window not centred (x=$X w=$WIDTH)"
    case $game in
      Kestrin) close=8300 ;; Drawton|Tumbra) close=7235 ;; Reelwick) close=6200 ;;
    esac
    # Deal (twips inside the background) and the first card place it fills.
    case $game in
      Kestrin) deal="2265 4980" place="1590 3060" ;; Drawton) deal="2910 3660" place="900 1680" ;; *) deal= ;;
    esac
    # F1 opens the help viewer, a program of its own, with the game's help page. Pressed
    # before the deal: a window busy dealing takes no keys.
    xdotool windowfocus $g 2>/dev/null; xdotool key F1
    h=$(window "$game Help")
    viewer=
    if [ -z "$h" ]; then
      fail "$game: F1 opened no help viewer"
    else
      viewer=$(xdotool getwindowpid "$h")
      [ -n "$viewer" ] && [ "$viewer" != $pid ] || fail "$game: help shows in the game's own process"
      # Out of the way of the game's buttons.
      xdotool windowmove "$h" 1000 740
    fi
    if [ -n "$deal" ] && command -v import >/dev/null; then
      # The card place turns from felt to a white card.
      set -- $deal $place
      card_x=$((X + 6 + $3 / 15 + 35)) card_y=$((Y + 6 + $4 / 15 + 90))
      before=$(pixel $card_x $card_y)
      xdotool mousemove $((X + 6 + $1 / 15 + 64)) $((Y + 6 + $2 / 15 + 20)) click 1
      after=$(pixel_until $card_x $card_y white)
      white "$after" || fail "$game: Deal showed no card at the first card place (before $before, after $after)"
    fi
    # A window still dealing takes no clicks either: the close button is clicked again
    # while the window stays up, until the program ends.
    eval "$(geometry "$g")"
    end=$((SECONDS + hang))
    while kill -0 $pid 2>/dev/null && [ $SECONDS -le $end ]; do
      if xdotool search --onlyvisible --name "^$game\$" 2>/dev/null | grep -qx "$g"; then
        xdotool mousemove $((X + 1 + 5 + close / 15 + 9)) $((Y + 1 + 5 + 8 + 8)) click 1
      fi
      again=$((SECONDS + 2 * slow))
      while kill -0 $pid 2>/dev/null && [ $SECONDS -le $again ]; do sleep 0.1; done
    done
  fi
  end=$((SECONDS + hang))
  while kill -0 $pid 2>/dev/null && [ $SECONDS -le $end ]; do sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    fail "$game did not end from its close button"; kill $pid; wait $pid 2>/dev/null
  else
    # It ended by itself, so it ends cleanly; in the sanitizer build a finding (a leak at exit
    # too) gives another status.
    wait $pid; rc=$?
    [ $rc = 0 ] || fail "$game ended with exit status $rc"
    # Closing the game closed its help viewer.
    if [ -n "${viewer:-}" ]; then
      end=$((SECONDS + hang))
      while kill -0 "$viewer" 2>/dev/null && [ $SECONDS -le $end ]; do sleep 0.1; done
      if kill -0 "$viewer" 2>/dev/null; then fail "$game left its help viewer running"; kill "$viewer"; fi
    fi
  fi
done

if [ $failures = 0 ]; then echo "1 passed, 0 failed"; exit 0; fi
echo "0 passed, 1 failed"; exit 1

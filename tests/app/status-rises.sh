#!/bin/sh
# Runs the game headless and checks that status fields rose against the
# run's own first status line.
#   status-rises.sh CITYBOUND CHECK -- GAME ARGS...
# CHECK is one of:
#   kill-and-pay   the dead count of people= rose and coins= rose
#   police-hurt    police= rose above 0 and hp= fell
game=$1
check=$2
shift 3
out=status-rises-$$.out
# Every run starts from a fresh profile: what a run spends (ammunition,
# coins) stays in the profile and would change the next run's start.
prev=
for arg in "$@"; do
  [ "$prev" = "--profile" ] && rm -f "$arg" "$arg-wal" "$arg-shm"
  prev=$arg
done
"$game" "$@" > "$out" 2>&1
status=$?
[ $status -eq 0 ] || { cat "$out"; echo "the game exited with $status"; exit 1; }
awk -v check="$check" '
  function field(name,   rest) {
    if (!match($0, name "=[^ ]+")) return "";
    return substr($0, RSTART + length(name) + 1, RLENGTH - length(name) - 1);
  }
  /^t=/ {
    coins = field("coins") + 0; hp = field("hp") + 0; police = field("police") + 0;
    split(field("people"), people, "/"); dead = people[2] + 0;
    if (n++ == 0) { coins0 = coins; hp0 = hp; dead0 = dead; police0 = police; first = $0; next }
    if (check == "kill-and-pay" && dead > dead0 && coins > coins0) ok = 1;
    if (check == "police-hurt" && police > 0 && police0 == 0 && hp < hp0) ok = 1;
    last = $0
  }
  END {
    print "first: " first; print "last:  " last;
    if (ok) { print "PASS " check; exit 0 }
    print "FAIL " check; exit 1
  }' "$out"
rc=$?
rm -f "$out"
exit $rc

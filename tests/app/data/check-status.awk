# Checks what a headless run's status lines say, against the run itself
# rather than against numbers of one city seed. Run over the program's
# output:
#
#   awk -f check-status.awk -v at=5 -v moved=3 -v level=0.3 run.out
#
#   at=T          the status line at t=T is the one checked (required)
#   from=T        the line it is compared with (default: the first one)
#   moved=M       at least M metres from the reference on the ground (x, z)
#   rise=R        y at least R above the reference (a jump)
#   level=L       y within L of the reference (still on the ground)
#   near=X,Y,Z    pos within `within` metres (default 0.1) of that point
#   anim=NAME     the line's anim= field
#   key=K value=V any other field K= reads V
#   grows=K by=N  the number in field K= is at least N above the reference's
#
# Prints what it compared; exits 1 with a "FAIL" line when a check fails.

function pos(line, out,    f, n) {
  f = line
  sub(/.* pos=/, "", f)
  sub(/ .*/, "", f)
  n = split(f, out, ",")
  return n == 3
}

function field(line, key,    f) {
  if (index(line, " " key "=") == 0) return ""
  f = line
  sub(".* " key "=", "", f)
  sub(/ .*/, "", f)
  return f
}

function fail(why) {
  print "FAIL: " why
  failed = 1
}

/^t=[0-9.]+ scene=/ {
  t = $1
  sub(/^t=/, "", t)
  if (first == "") first = $0
  if (from != "" && t == from) ref = $0
  if (t == at) line = $0
}

END {
  if (from == "") ref = first
  if (line == "") { print "FAIL: no status line at t=" at; exit 1 }
  if (ref == "") { print "FAIL: no status line at t=" from; exit 1 }
  print "reference: " ref
  print "checked:   " line
  if (!pos(line, p)) { print "FAIL: no position at t=" at; exit 1 }
  if (!pos(ref, r)) { print "FAIL: no position in the reference line"; exit 1 }
  if (moved != "") {
    d = sqrt((p[1] - r[1]) ^ 2 + (p[3] - r[3]) ^ 2)
    if (d < moved + 0) fail("moved " d " m on the ground, wanted at least " moved)
  }
  if (rise != "" && p[2] - r[2] < rise + 0) fail("y rose " (p[2] - r[2]) " m, wanted at least " rise)
  if (level != "" && (p[2] - r[2] > level + 0 || r[2] - p[2] > level + 0))
    fail("y moved " (p[2] - r[2]) " m, wanted within " level)
  if (near != "") {
    if (split(near, m, ",") != 3) { print "FAIL: near wants X,Y,Z, not " near; exit 1 }
    if (within == "") within = 0.1
    d = sqrt((p[1] - m[1]) ^ 2 + (p[2] - m[2]) ^ 2 + (p[3] - m[3]) ^ 2)
    if (d > within + 0) fail("pos is " d " m from " near ", wanted within " within)
  }
  if (anim != "" && field(line, "anim") != anim) fail("anim=" field(line, "anim") ", wanted " anim)
  if (key != "" && field(line, key) != value) fail(key "=" field(line, key) ", wanted " value)
  if (grows != "" && field(line, grows) - field(ref, grows) < by + 0)
    fail(grows "= went from " field(ref, grows) " to " field(line, grows) ", wanted a rise of at least " by)
  if (failed) exit 1
  print "ok"
}

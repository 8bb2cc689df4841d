# Reads status lines: the hero must hold a wall (rope=wall) at least 3 m
# above the run's first line, and end free (rope=free) still that high,
# standing on the roof.
function field(name,   r) {
  if (!match($0, name "=[^ ]+")) return "";
  return substr($0, RSTART + length(name) + 1, RLENGTH - length(name) - 1);
}
/^t=/ {
  split(field("pos"), p, ","); y = p[2] + 0; rope = field("rope");
  if (n++ == 0) { y0 = y; next }
  if (rope == "wall" && y > y0 + 3) held = 1;
  last = $0; lastY = y; lastRope = rope;
}
END {
  print "last: " last;
  if (held && lastRope == "free" && lastY > y0 + 3) { print "rope-climb-ok"; exit 0 }
  print "rope-climb-failed held=" held " y0=" y0 " lastY=" lastY " rope=" lastRope; exit 1
}

# Reads status lines: the rope must pull something (rope=pull with a
# pulled= position), and after the yank that same target must be more than
# 3 m from where it stood while the rope held it.
function field(name,   r) {
  if (!match($0, name "=[^ ]+")) return "";
  return substr($0, RSTART + length(name) + 1, RLENGTH - length(name) - 1);
}
/^t=/ {
  rope = field("rope"); at = field("pulled");
  if (at == "-" || at == "") next;
  split(at, p, ",");
  if (rope == "pull") { if (!held) { held = 1; x0 = p[1]; y0 = p[2]; z0 = p[3] } next }
  if (held) {
    d = sqrt((p[1] - x0) ^ 2 + (p[2] - y0) ^ 2 + (p[3] - z0) ^ 2);
    if (d > best) best = d;
  }
}
END {
  if (held && best > 3) { print "rope-pull-ok moved=" best; exit 0 }
  print "rope-pull-failed held=" held " moved=" best; exit 1
}

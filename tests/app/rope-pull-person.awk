# Reads status lines: the rope must pull a person (rope=pull with a pulled=
# position), the yank must kill him (people= dead count up by one) and his
# rag doll must come down by the hero: more than 5 m from where he stood,
# nearer the hero than he stood, and on the ground (its limbs' middle
# below 1 m), not hanging in the air.
function field(name,   r) {
  if (!match($0, name "=[^ ]+")) return "";
  return substr($0, RSTART + length(name) + 1, RLENGTH - length(name) - 1);
}
function dist(a, b) { return sqrt((a[1] - b[1]) ^ 2 + (a[3] - b[3]) ^ 2) }
/^t=/ {
  split(field("people"), folk, "/");
  split(field("pos"), hero, ",");
  rope = field("rope"); at = field("pulled");
  if (at == "-" || at == "") next;
  split(at, p, ",");
  if (rope == "pull") {
    if (!held) { held = 1; dead0 = folk[2]; for (i = 1; i <= 3; ++i) p0[i] = p[i]; far0 = dist(p0, hero) }
    next
  }
  if (held) { moved = dist(p, p0); near = dist(p, hero); y = p[2]; dead = folk[2] }
}
END {
  if (held && dead == dead0 + 1 && moved > 5 && near < far0 && y < 1) {
    print "rope-pull-person-ok moved=" moved " from=" far0 " to=" near " y=" y; exit 0
  }
  print "rope-pull-person-failed held=" held " dead=" dead0 "->" dead " moved=" moved " to=" near " y=" y; exit 1
}

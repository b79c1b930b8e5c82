#!/usr/bin/env bash
# Kills the console program with SIGKILL at random moments while it saves in a loop, and checks
# after every kill that each file of the main save is whole: the version of an earlier save or of
# the save that was cut off, never a mixture or a piece. The next start must read them all.
#
#   kill_during_save.sh CONSOLE [LIVES] [ROUNDS]
#
# LIVES programs are killed (default 30), each sent ROUNDS saves (default 40); every round's
# content carries its number. A longer run: kill_during_save.sh CONSOLE 1000.
set -u
console=$1
lives=${2:-30}
rounds=${3:-40}
dir=$(mktemp -d)
pid=
# The program and the writer feeding it go with the script on every way out, so a failure never
# leaves a process holding the test runner's output open.
cleanup() {
  for p in $pid $(jobs -p); do kill -9 "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
cd "$dir" || exit 1

fail() {
  echo "FAIL: $*"
  exit 1
}

# The large reaction base makes every save write a couple of megabytes, so kills land inside it.
awk 'BEGIN { for (i = 1; i <= 60000; i++) printf "KEY%dQ||answer %d|another answer %d\r\n", i, i, i }' \
  > base.txt
cp base.txt reacword.wrd
base_sum=$(md5sum < base.txt)
printf '\0\0\1\0icon' > i.ico
# A whole 1x1 bitmap: a file that only starts like one is no picture.
printf 'BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\1\0\0\0\1\0\0\0\1\0\x18\0\0\0\0\0\4\0\0\0''\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xff\0' > b.bmp

items=(trus1 trus2 trus3 lif1 lif2 lif3 maika1 maika2 maika11 maika3 maika4 maika5 maika6 maika7
       maika8 maika9 maika10 maika12 maika13 maika14 maika15 maika16 ubka1 ubka2 ubka3 ubka4 ubka5)
tops=(maika1 maika2 maika11 maika3 maika4 maika5 maika6 maika7 maika8 maika9 maika10 maika12)

# Round N: the heroine's name, the chat file and current game names, a taught base entry, a theme
# list, the worn outfit (bits of N over the 27 items) and the wardrobe's picture kinds (bits of N
# over the 12 replaceable tops; the last one's file is named after N), then the save.
round_commands() {
  local n=$1 worn=() k ext
  for k in "${!items[@]}"; do (( (n >> k) & 1 )) && worn+=("${items[$k]}"); done
  printf '/set HeroineName R%d\n/set Imya c%d.txt\n/set etaigra g%d.t10\n..R%d||answer %d\n' \
    "$n" "$n" "$n" "$n" "$n"
  printf 'S%d\r\n' "$n" > "s$n.txt"
  printf '/op TEmptyWrd.goodOpenClick s%d.txt\n' "$n"
  printf '/set Worn %s\n/op ClearKomplektOdezhdyClick\n/op NewKomplektOdezhdyClick\n' "${worn[*]}"
  for k in $(seq 0 10); do
    if (( (n >> k) & 1 )); then ext=b.bmp; else ext=i.ico; fi
    printf '/op TGarderob.%sDblClick %s\n' "${tops[$k]}" "$ext"
  done
  if (( (n >> 11) & 1 )); then cp b.bmp "r$n.bmp"; ext=bmp; else cp i.ico "r$n.ico"; ext=ico; fi
  printf '/op TGarderob.maika12DblClick r%d.%s\n/save\n/echo saved %d\n' "$n" "$ext" "$n"
}

outfit_of() {
  local n=$1 k out=
  for k in "${!items[@]}"; do (( (n >> k) & 1 )) && out+=" ${items[$k]} "; done
  printf '%s\r\n' "$out"
}

types_of() {
  local n=$1 k
  for k in $(seq 0 11); do
    if (( (n >> k) & 1 )); then printf 'b\r\n'; else printf 'i\r\n'; fi
  done
}

# A string field of a record: its length byte and the characters after it.
field() {
  local file=$1 at=$2 length
  length=$(od -An -tu1 -j "$at" -N1 "$file" | tr -d ' ')
  dd if="$file" bs=1 skip=$((at + 1)) count="$length" 2>/dev/null
}

ends_with_crlf() { [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ]; }

# Each file's round as last verified; a file may only hold that round or one sent since.
declare -A held
held_taught=
first_sent=0
last_sent=0
valid_round() { [ "$1" = "${held[$2]}" ] || { [ "$1" -ge "$first_sent" ] && [ "$1" -le "$last_sent" ]; }; }

check_files() {
  local k k2 name
  # main.t10: whole, and the name at its start and the last picture at its end are of one round.
  [ "$(stat -c %s main.t10)" = 21988 ] || fail "main.t10 is $(stat -c %s main.t10) bytes"
  name=$(field main.t10 0)
  k=${name#R}
  [[ $name =~ ^R[0-9]+$ ]] && valid_round "$k" t10 || fail "main.t10 names round '$name'"
  k2=$(field main.t10 21732)
  [ "$k2" = "r$k.bmp" ] || [ "$k2" = "r$k.ico" ] || fail "main.t10 of round $k ends with '$k2'"
  held[t10]=$k
  # tav10.dat: whole, its first and last names of one round.
  [ "$(stat -c %s tav10.dat)" = 552 ] || fail "tav10.dat is $(stat -c %s tav10.dat) bytes"
  name=$(field tav10.dat 40)
  k=${name#c}; k=${k%.txt}
  [[ $name =~ ^c[0-9]+\.txt$ ]] && valid_round "$k" dat || fail "tav10.dat names round '$name'"
  [ "$(field tav10.dat 296)" = "g$k.t10" ] || fail "tav10.dat of round $k ends with '$(field tav10.dat 296)'"
  held[dat]=$k
  # reacword.wrd: the base untouched, and the taught entries of every round up to one.
  ends_with_crlf reacword.wrd || fail "reacword.wrd ends inside a line"
  [ "$(grep -av '^R[0-9]*||' reacword.wrd | md5sum)" = "$base_sum" ] || fail "reacword.wrd lost base entries"
  local taught expected
  taught=$(grep -a '^R[0-9]*||' reacword.wrd | sort)
  k=$(grep -a '^R[0-9]*||' reacword.wrd | sed 's/^R\([0-9]*\)||.*/\1/' | sort -n | tail -1)
  valid_round "$k" wrd || fail "reacword.wrd was taught round $k"
  expected=$(for ((j = 1; j <= k; j++)); do printf 'R%d||answer %d\r\n' "$j" "$j"; done | sort)
  # Rounds taught in a life killed before its save are not on the disk, so the rounds present are
  # those of the last version plus any since, each whole.
  [ "$(comm -13 <(printf '%s\n' "$expected") <(printf '%s\n' "$taught"))" = "" ] ||
    fail "reacword.wrd holds a broken taught entry"
  [ "$(comm -23 <(printf '%s\n' "$held_taught") <(printf '%s\n' "$taught"))" = "" ] ||
    fail "reacword.wrd lost entries an earlier save had written"
  held[wrd]=$k
  held_taught=$taught
  # main.sbj: every list as it was, the one list that changes holding one round's phrase.
  ends_with_crlf main.sbj || fail "main.sbj ends inside a line"
  [ "$(grep -av '^empty _g||' main.sbj)" = "$sbj_rest" ] || fail "main.sbj lost lines"
  name=$(grep -a '^empty _g||' main.sbj | tr -d '\r')
  k=${name#empty _g||S}
  [[ $name =~ ^empty\ _g\|\|S[0-9]+$ ]] && valid_round "$k" sbj || fail "main.sbj holds '$name'"
  held[sbj]=$k
  # main.clo: the one outfit of a round, main.clh the picture kinds of a round.
  local clo found=
  clo=$(od -An -c main.clo | tr -d ' \n')
  for k in "${held[clo]}" $(seq "$first_sent" "$last_sent"); do
    if cmp -s main.clo <(outfit_of "$k"); then found=$k; break; fi
  done
  [ -n "$found" ] || fail "main.clo is no round's outfit: $clo"
  held[clo]=$found
  found=
  for k in "${held[clh]}" $(seq "$first_sent" "$last_sent"); do
    if cmp -s main.clh <(types_of "$k"); then found=$k; break; fi
  done
  [ -n "$found" ] || fail "main.clh is no round's list: $(od -An -c main.clh | tr -d ' \n')"
  held[clh]=$found
}

# One life: starts the program on the files of the last, sends rounds and either kills it or,
# for the last life, lets it quit.
next_round=1
cut_saves=0
saves_done=0
live() {
  local life=$1 kill_it=$2 count=$3 delay seed=$((1000 + RANDOM)) f
  # What the last kill left behind half-written; the start is to clear it away.
  local earlier
  mapfile -t earlier < <(compgen -G '.*.tmp-*')
  first_sent=$next_round
  last_sent=$((next_round + count - 1))
  rm -f input
  mkfifo input
  "$console" --manual --seed "$seed" < input > "out" 2>&1 &
  pid=$!
  exec 3> input
  {
    for ((n = first_sent; n <= last_sent; n++)); do round_commands "$n"; done
    [ "$kill_it" = no ] && printf '/quit\n'
  } >&3 2>/dev/null &
  local writer=$!
  if [ "$kill_it" = yes ]; then
    delay=$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.02 + (r % 700) / 1000 }')
    sleep "$delay"
    kill -9 "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
  pid=
  exec 3>&-
  wait "$writer" 2>/dev/null
  next_round=$((last_sent + 1))
  saves_done=$((saves_done + $(grep -c '^saved ' out)))
  if grep -q '^! ' out; then
    grep '^! ' out | head -3
    fail "life $life reported a problem with its files"
  fi
  ls main.t10.bad tav10.dat.bad main.clo.bad main.clh.bad main.sbj.bad reacword.wrd.bad 2>/dev/null &&
    fail "life $life set files aside"
  # Only a life that got as far as its first save had surely finished starting; a kill may land
  # before the start has looked at the folder.
  if grep -q '^saved ' out; then
    for f in "${earlier[@]}"; do
      [ -e "$f" ] && fail "life $life started without clearing away $f"
    done
  fi
  # A temporary file of this life left behind is a save the kill cut off.
  for f in $(compgen -G '.*.tmp-*'); do
    if [[ " ${earlier[*]} " != *" $f "* ]]; then
      cut_saves=$((cut_saves + 1))
      break
    fi
  done
  check_files
}

# The first life makes the game, switches the bases on and saves round 1 whole.
mkfifo setup
"$console" --manual --seed 1 < setup > out 2>&1 &
pid=$!
{ printf '/op ReacTeachClick\n/set MustSave 1\n'; round_commands 1; printf '/quit\n'; } > setup
wait "$pid"
pid=
rm -f setup
grep -q '^saved 1$' out || fail "the first save did not finish: $(head -5 out)"
sbj_rest=$(grep -av '^empty _g||' main.sbj)
for f in t10 dat wrd sbj clo clh; do held[$f]=1; done
first_sent=1; last_sent=1
check_files
next_round=2

# Kills land inside a save most of the time, but on a quick disk (a folder in memory) saves are
# short; more lives are added until at least one kill has cut a save short.
life=0
while ((++life <= lives || (cut_saves == 0 && life <= 3 * lives))); do live "$life" yes "$rounds"; done
lives=$((life - 1))
live final no 3
compgen -G '.*.tmp-*' > /dev/null && fail "temporary files are left after a quit: $(compgen -G '.*.tmp-*')"
[ "${held[t10]}" = "$last_sent" ] || fail "the last life quit without saving its last round (${held[t10]} of $last_sent): $(tail -3 out)"

echo "$lives kills, $saves_done saves finished between them, $cut_saves kills cut a save short; every file whole"
if [ "$cut_saves" -eq 0 ] && [ "$lives" -ge 10 ]; then
  fail "no kill landed inside a save: the saves are too quick for this test to prove anything"
fi
exit 0

#!/usr/bin/env bash
# Copies of the console program chat through one chat.txt while another process appends lines of
# its own: no copy ever reads a torn line, every line written stays whole, and no copy answers
# its own line. First three copies appending, then two in one-line mode (the file replaced).
#
#   chat_stress.sh CONSOLE [TICKS]
#
# TICKS chat ticks are run in all, by copies taken at random (default 3000, a third of that in
# one-line mode); a longer run: chat_stress.sh CONSOLE 30000.
set -u
console=$1
ticks=${2:-3000}
dir=$(mktemp -d)
pids=()
# Every process this script started goes with it, on every way out: a copy or the other writer
# left running would hold the test runner's output open and stall the whole test run.
cleanup() {
  touch "$dir/stop-guest" 2>/dev/null
  for p in "${pids[@]}" $(jobs -p); do kill -9 "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
cd "$dir" || exit 1

fail() {
  echo "FAIL: $*"
  exit 1
}
cp1251() { iconv -f UTF-8 -t WINDOWS-1251; }
utf8() { iconv -f WINDOWS-1251 -t UTF-8 || fail "not code page 1251: $1"; }

# Starts copy I under NAME; its input and output go through FIFOs the driver holds.
declare -a to from names
start_copy() {
  local i=$1 name=$2 oneline=$3 w r
  rm -f "in$i" "out$i"
  mkfifo "in$i" "out$i"
  "$console" --manual --seed "$((i + 7))" < "in$i" > "out$i" 2>&1 &
  pids+=($!)
  exec {w}> "in$i"
  exec {r}< "out$i"
  to[i]=$w
  from[i]=$r
  names[i]=$name
  : > "heard$i"
  : > "said$i"
  for setup in "/set HeroineName $name" "/set WriteName 1" "/set ChatRandom 0" "/set samost 0" \
               "/set OneLine $oneline" "/op chatClick"; do
    step "$i" "$setup" > /dev/null
  done
}

# Sends a line to copy I and reads what it printed up to a marker. The first line of the log a
# chat tick prints is the line she heard; the next one, under her name, is her reply.
sequence=0
step() {
  local i=$1 command=$2 marker line dialog=0
  sequence=$((sequence + 1))
  marker="sync-$sequence"
  printf '%s\n/echo %s\n' "$command" "$marker" >&"${to[i]}"
  while :; do
    IFS= read -r -t 20 -u "${from[i]}" line || fail "copy ${names[i]} stopped answering after: $command"
    [ "$line" = "$marker" ] && return 0
    case $line in
      '! '*) fail "copy ${names[i]} reported: $line" ;;
      '* '* | '# '*) ;;
      *)
        dialog=$((dialog + 1))
        if [ $dialog -eq 1 ]; then
          case $line in "${names[i]}: "*) fail "${names[i]} answered her own line: $line" ;; esac
          printf '%s\n' "$line" >> "heard$i"
        elif [ $dialog -eq 2 ]; then
          printf '%s\n' "$line" >> "said$i"
        fi
        ;;
    esac
  done
}

stop_copies() {
  local i
  for i in "${!to[@]}"; do printf '/quit\n' >&"${to[i]}"; done
  for p in "${pids[@]}"; do wait "$p"; done
  pids=()
  for i in "${!to[@]}"; do exec {to[i]}>&- {from[i]}<&-; done
  to=(); from=(); names=()
}

# The other process: whole lines of many lengths, each with one write.
guest_name=$(printf 'Гость' | cp1251)
guest() {
  local mode=$1 n=0 pad
  while [ ! -e stop-guest ]; do
    n=$((n + 1))
    # Mostly short lines, now and then one longer than a page of memory.
    if ((RANDOM % 32 == 0)); then pad=$((RANDOM % 6000)); else pad=$((RANDOM % 100)); fi
    pad=$(head -c "$pad" /dev/zero | tr '\0' 'z')
    if [ "$mode" = append ]; then
      printf '%s: line %d %s\r\n' "$guest_name" "$n" "$pad" |
        dd of=chat.txt oflag=append conv=notrunc iflag=fullblock bs=64k status=none
    else
      printf '%s: line %d %s\r\n' "$guest_name" "$n" "$pad" > guest.tmp && mv guest.tmp chat.txt
    fi
    printf '%s: line %d %s\n' "Гость" "$n" "$pad" >> guest-lines
  done
}

# Every line of the file ends with CR LF, the last one included, and no CR stands anywhere else.
check_line_ends() {
  local cr lf
  cr=$(tr -cd '\r' < chat.txt | wc -c)
  lf=$(tr -cd '\n' < chat.txt | wc -c)
  [ "$cr" = "$lf" ] || fail "chat.txt has $cr CR and $lf LF"
  [ "$(tail -c 2 chat.txt | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "chat.txt ends inside a line"
  [ "$(sed 's/\r$//' chat.txt | tr -cd '\r' | wc -c)" = 0 ] || fail "chat.txt has a CR inside a line"
}

run() {
  local mode=$1 copies=$2 count=$3 oneline=0 i t
  [ "$mode" = replace ] && oneline=1
  rm -f chat.txt guest-lines stop-guest heard* said*
  printf 'Петя: Привет!\r\n' | cp1251 > chat.txt
  printf 'Петя: Привет!\n' > guest-lines
  local all=(Маша Оля Катя)
  for ((i = 0; i < copies; i++)); do start_copy "$i" "${all[i]}" "$oneline"; done
  guest "$mode" &
  local guest_pid=$!
  # The copies take their turns in a random order, so a copy often finds its own line newest.
  for ((t = 0; t < count; t++)); do step $((RANDOM % copies)) "/tick ChatTimer"; done
  touch stop-guest
  wait "$guest_pid"
  stop_copies

  check_line_ends
  utf8 chat.txt < chat.txt | sed 's/\r$//' > final
  sort -u guest-lines > written
  cat said* | sort -u >> written
  sort -u -o written written
  # Every line of the file was written whole by someone, and every line heard was such a line.
  local stray
  stray=$(sort -u final | comm -23 - written | head -3)
  [ -z "$stray" ] || fail "chat.txt holds lines nobody wrote: $stray"
  stray=$(cat heard* | sort -u | comm -23 - written | head -3)
  [ -z "$stray" ] || fail "a copy heard a line nobody wrote: ${stray:0:200}"
  if [ "$mode" = append ]; then
    # Nothing written is lost or doubled: each line of the other process once, each reply of a
    # copy once.
    [ "$(grep -v '^Маша: \|^Оля: \|^Катя: ' final | sort)" = "$(sort guest-lines)" ] ||
      fail "the other process's lines are not in chat.txt exactly once each"
    for ((i = 0; i < copies; i++)); do
      [ "$(grep -c "^${all[i]}: " final)" = "$(grep -c '' "said$i")" ] ||
        fail "${all[i]} said $(grep -c '' "said$i") lines, chat.txt holds $(grep -c "^${all[i]}: " final)"
    done
  else
    [ "$(grep -c '' final)" = 1 ] || fail "in one-line mode chat.txt holds $(grep -c '' final) lines"
  fi
  echo "$mode: $count ticks of $copies copies, $(cat heard* | wc -l) lines heard, $(cat said* | wc -l) said," \
       "$(grep -c '' guest-lines) lines from another process; every line whole"
}

run append 3 "$ticks"
run replace 2 $((ticks / 3))

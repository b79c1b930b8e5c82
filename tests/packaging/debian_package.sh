#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks it as a user's machine would see it: the
# files in their usual places, dependencies that are installable packages, and the desktop menu's
# command starting the program in the user's game folder.
#
#   debian_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" > cpack.log 2>&1) ||
  { tail -20 "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$(ls "$work"/out/*.deb)
echo "built $(basename "$deb")"

listing=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for f in ./usr/bin/taviola ./usr/bin/taviola-console ./usr/share/applications/taviola.desktop \
         ./usr/share/icons/hicolor/scalable/apps/taviola.svg ./usr/share/icons/hicolor/48x48/apps/taviola.png \
         ./usr/share/icons/hicolor/256x256/apps/taviola.png ./usr/share/doc/taviola/README.md \
         ./usr/share/taviola/starter/reacword.wrd ./usr/share/taviola/starter/subj27a.wrd \
         ./usr/share/taviola/starter/lanswer2.wrd; do
  grep -qxF "$f" <<<"$listing" || fail "the package lacks $f"
done

# Every dependency is a package of this release, and the ones the window needs are among them.
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for lib in libqt6widgets6 libqt6svg6 libstdc++6 libc6 qt6-translations-l10n; do
  grep -q "\b$lib\b" <<<"$depends" || fail "the package does not depend on $lib"
done
for p in $(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g' | sort -u); do
  dpkg-query -W "$p" > /dev/null 2>&1 || apt-cache show "$p" > /dev/null 2>&1 ||
    fail "the dependency $p is no package of this system"
done

# Started as the desktop menu starts it: the command of the entry, in a fresh home; it must make
# the game folder, live there, and save there when the session ends it.
dpkg-deb -x "$deb" "$work/root"
command=$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/taviola.desktop")
mkdir -p "$work/home" "$work/elsewhere"
cd "$work/elsewhere"
# shellcheck disable=SC2086  # the entry's command is split into words as the menu splits it
env -u XDG_DATA_HOME HOME="$work/home" PATH="$work/root/usr/bin:$PATH" QT_QPA_PLATFORM=offscreen \
  $command > "$work/run.log" 2>&1 &
pid=$!
folder="$work/home/.local/share/taviola"
for _ in $(seq 50); do [ -d "$folder" ] && break; sleep 0.1; done
[ -d "$folder" ] || fail "the program made no game folder: $(cat "$work/run.log")"
sleep 1
kill -TERM "$pid"
wait "$pid" || fail "the program did not end cleanly on SIGTERM: $(cat "$work/run.log")"
pid=
[ "$(stat -c %s "$folder/main.t10")" = 21988 ] || fail "no main.t10 saved in the game folder"
[ -f "$folder/tav10.dat" ] || fail "no tav10.dat saved in the game folder"
[ "$(ls "$work/root/usr/share/taviola/starter" | wc -l)" = 67 ] || fail "the package does not hold the 67 starter files"
cmp -s "$folder/reacword.wrd" "$work/root/usr/share/taviola/starter/reacword.wrd" ||
  fail "the new game folder did not get her starter reaction base"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files were written outside the game folder: $(ls -A "$work/elsewhere")"
echo "the package installs its files, and its menu entry starts the program in the game folder"

#!/usr/bin/env bash
# Writes every word form that Debian's Russian spelling dictionary accepts, one a line, in code page
# 1251 like every text the program keeps.
#
#   expand_russian.sh OUTPUT
#
# RUSSIAN_DICTIONARY names another dictionary (its path without .dic and .aff).
set -euo pipefail
out=$1
dictionary=${RUSSIAN_DICTIONARY:-/usr/share/hunspell/ru_RU}

if ! command -v unmunch > /dev/null; then
  echo "unmunch is missing: install hunspell-tools (scripts/install-deps.sh does)" >&2
  exit 1
fi
for file in "$dictionary.dic" "$dictionary.aff"; do
  if [ ! -r "$file" ]; then
    echo "$file is missing: install hunspell-ru (scripts/install-deps.sh does)" >&2
    exit 1
  fi
done

# unmunch writes the forms in the dictionary's own encoding (UTF-8 or KOI8-R for Russian), which the
# affix file names; without a SET line hunspell takes ISO 8859-1. A form that code page 1251 cannot
# hold stops the conversion rather than turn into something else.
encoding=$(sed -n 's/^SET[[:space:]]\{1,\}\([^[:space:]]\{1,\}\).*/\1/p' "$dictionary.aff" | head -n 1)
encoding=${encoding:-ISO-8859-1}

# unmunch reports every affix rule it reads on standard error.
unmunch "$dictionary.dic" "$dictionary.aff" 2> /dev/null | iconv -f "$encoding" -t CP1251 > "$out.tmp"
mv "$out.tmp" "$out"
echo "$(wc -l < "$out") word forms from $dictionary ($encoding)"

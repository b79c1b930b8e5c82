#!/usr/bin/env python3
"""Writes her starter reaction base, data/starter/reacword.wrd, from its authoring file.

    build_reacword.py [SOURCE [OUTPUT]]      (defaults: reactions.txt beside this script, and the
                                              starter base of the repository)
    build_reacword.py --check                 fails when the starter base is not what SOURCE gives
    build_reacword.py --verbose               also names every key part given twice

The authoring file (UTF-8) lists groups of entries that share their answers:

    = ANSWER|ANSWER|...          the answers of the keys below it
    KEY|KEY                      one entry: its keywords, as the base writes them
    # ...                        a comment; blank lines are skipped

Three marks in a key stand for what a base can only say line by line, since an entry's keywords
must all hold and there is no "or":
  a trailing "~"   the word ends there: one line each for a following blank, ",", ".", "!", "?";
  a trailing "^"   the word ends a phrase or a clause: one line each for ",", ".", "!", "?";
  "Ё"              the letter typed either way: one line with Е, one with ё (upper-casing keeps ё
                   small); "{Ё}" is a capital Ё that stays as it is.
A key part that an earlier line already gave is reported: the first entry wins, so the later one
would never answer.
"""
import itertools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "reactions.txt")
OUTPUT = os.path.join(HERE, "..", "..", "data", "starter", "reacword.wrd")
WORD_ENDS = [" ", ",", ".", "!", "?"]
CLAUSE_ENDS = [",", ".", "!", "?"]


def spellings(key):
    """The key with its Ё written both ways, the capital {Ё} kept."""
    held = key.replace("{Ё}", "\0")
    if "Ё" not in held:
        return [held.replace("\0", "Ё")]
    return [held.replace("Ё", letter).replace("\0", "Ё") for letter in ("Е", "ё")]


def expand_key(key):
    out = []
    for k in spellings(key):
        if k.endswith("^"):
            out += [k[:-1] + end for end in CLAUSE_ENDS]
        elif k.endswith("~"):
            out += [k[:-1] + end for end in WORD_ENDS]
        else:
            out.append(k)
    return out


def entries(source):
    out, answers, seen = [], None, {}
    with open(source, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line.startswith("= "):
                answers = line[2:].strip()
                continue
            if answers is None:
                sys.exit(f"{source}:{number}: keys before any answers")
            for keys in itertools.product(*(expand_key(k) for k in line.split("|"))):
                part = "|".join(keys)
                plain = part.replace("_DP_", "").replace("_YP_", "")
                if any(c.islower() and c != "ё" for c in plain):
                    sys.exit(f"{source}:{number}: a small letter in the key «{part}»")
                if part in seen and "--verbose" in sys.argv:
                    print(f"{source}:{number}: «{part}» was given at line {seen[part]}: the first wins",
                          file=sys.stderr)
                seen.setdefault(part, number)
                out.append(part + "||" + answers)
    return out


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    source = args[0] if args else SOURCE
    output = args[1] if len(args) > 1 else OUTPUT
    data = ("\r\n".join(entries(source)) + "\r\n").encode("cp1251")
    if "--check" in sys.argv:
        with open(output, "rb") as f:
            if f.read() != data:
                sys.exit(f"{output} is not what {source} gives: run {sys.argv[0]}")
        return 0
    with open(output, "wb") as f:
        f.write(data)
    lines = data.count(b"\r\n")
    print(f"{lines} entries written to {output}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())

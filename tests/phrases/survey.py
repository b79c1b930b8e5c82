#!/usr/bin/env python3
"""Holds a conversation with a fresh heroine in a new game folder and rates every reply by its label.

    survey.py CONSOLE PHRASES... [--floors] [--quiet|--all] [--starter DIR] [--teaching on|off|both]

Each phrase file holds one conversation of one style, said in order to one heroine (a fresh one
per file). A line is

    PHRASE  =>  LABEL / LABEL / ...

and a LABEL names a source whose reply answers what was said:
  «KEY PART»     a reaction-base entry, by the text before its "||" (or before the last "|" of a
                 phrase entry); any entry with the same answers counts as the same entry;
  a list name    you, about, talk, empty, answer, lanswer, subj1 ... subj27 (either mood);
  a built-in     a stage or one answer of it, as /get LastOrigin names them: "clock question",
                 "time", "how are you", "spoken command", "open the wardrobe", "bad language", ...;
  silent         no line of hers (a command carried out without words).
Lines starting with "#" are comments; "## TEXT" names the style of what follows.

A reply is on topic when its source is in the label, or when it is one of the neutral lines that
invite the user to go on (only for a phrase that is not a question). A reply of the reaction base
from an entry the label does not name was read wrongly: the entry is meant for something else.
Floors (--floors, with teaching on): at least 85% on topic, at most 5% read wrongly. --starter
copies the .wrd files of DIR into the folder first, so edited bases can be tried without a build.
The misses are printed for reading; --all prints every reply, --quiet only the figures.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

NEUTRAL = {
    "Расскажи подробнее.", "Расскажи подробнее!", "Расскажи, мне интересно.",
    "Интересно... А дальше?", "Я слушаю, продолжай.", "Продолжай, я слушаю.",
    "Понимаю. Расскажешь еще?", "Вот как... Расскажи еще.",
}
FLOOR_ON_TOPIC = 0.85
FLOOR_MISREAD = 0.05
LIST_NAMES = {"you", "about", "talk", "empty", "answer", "lanswer"} | {f"subj{i}" for i in range(1, 28)}


class Phrase:
    def __init__(self, text, labels, style, where):
        self.text, self.labels, self.style, self.where = text, labels, style, where


def read_phrases(path):
    phrases, style = [], os.path.splitext(os.path.basename(path))[0]
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith("## "):
                style = line[3:].strip()
                continue
            if not line.strip() or line.startswith("#"):
                continue
            if "=>" not in line:
                sys.exit(f"{path}:{number}: no '=>' with the sources that may answer")
            text, label = line.rsplit("=>", 1)
            labels = parse_labels(label.strip(), f"{path}:{number}")
            phrases.append(Phrase(text.strip(), labels, style, f"{path}:{number}"))
    return phrases


def parse_labels(text, where):
    labels = []
    for part in re.findall(r"«[^»]*»|[^/]+", text):
        part = part.strip()
        if part.startswith("«"):
            labels.append(("key", part[1:-1]))
        elif part:
            labels.append(("list", part) if part in LIST_NAMES else ("builtin", part))
    if not labels:
        sys.exit(f"{where}: an empty label")
    return labels


def key_part(entry):
    if "||" in entry:
        return entry.split("||", 1)[0]
    return entry.rsplit("|", 1)[0] if "|" in entry else entry


def answer_part(entry):
    if "||" in entry:
        return entry.split("||", 1)[1]
    return entry.rsplit("|", 1)[1] if "|" in entry else ""


def read_base(folder):
    """The reaction base of the game folder: key part → the answers of its first entry."""
    answers = {}
    for name in os.listdir(folder):
        if name.lower() == "reacword.wrd":
            with open(os.path.join(folder, name), encoding="cp1251", newline="") as f:
                for entry in re.split(r"\r\n|\r|\n", f.read()):
                    if "|" in entry:
                        answers.setdefault(key_part(entry), answer_part(entry))
    return answers


def converse(console, phrases, teaching, starter):
    """Says the phrases to one heroine; returns (reply, origin) a phrase, and the base she had."""
    with tempfile.TemporaryDirectory() as home:
        folder = os.path.join(home, "game")
        if starter:
            os.makedirs(folder)
            for path in glob.glob(os.path.join(starter, "*.wrd")):
                shutil.copy(path, folder)
        # Teaching is switched by its menu item, which also reads the base, whatever the folder's
        # default: the check mark is first set to the other state.
        script = [f"/set ReacTeach {0 if teaching else 1}", "/op ReacTeachClick", "/echo ---"]
        for phrase in phrases:
            script += ["//" + phrase.text[1:] if phrase.text.startswith("/") else phrase.text,
                       "/get LastOrigin", "/echo ---"]
        script.append("/quit")
        run = subprocess.run([console, "--game-folder", folder, "--manual", "--seed", "1",
                              "--now", "2026-12-15 19:30:00"],
                             input="\n".join(script) + "\n", capture_output=True, text=True,
                             cwd=home, timeout=600)
        base = read_base(folder)
        her = "Тавиола 1.0: "
        turns, reply, origin = [], "", ""
        for line in run.stdout.splitlines():
            if line == "---":
                turns.append((reply, origin))
                reply, origin = "", ""
            elif line.startswith(her):
                reply = line[len(her):]
            elif line.startswith("LastOrigin="):
                origin = line[len("LastOrigin="):]
        turns = turns[1:]  # the set-up
        if len(turns) != len(phrases):
            sys.exit(f"FAIL: {len(phrases)} phrases said, {len(turns)} turns read:\n"
                     f"{run.stdout[-2000:]}\n{run.stderr}")
        return turns, base


def source_of(reply, origin):
    """What answered, in the terms of a label: ('key', key part), ('list', name), ('builtin', ...)."""
    if not reply:
        return ("silent", "")
    stage, _, detail = origin.partition(": ")
    if stage == "reaction base":
        entry = detail.split(" ", 1)[1] if " " in detail else ""
        return ("key", key_part(entry))
    name = re.match(r"([a-z]+\d*)\.(good|bad) #\d+$", detail)
    if name:
        return ("list", name.group(1))
    return ("builtin", stage, re.sub(r" #\d+$", "", detail))


def rate(phrase, reply, origin, base):
    """'on topic', 'misread' (an entry meant for something else) or 'off'."""
    source = source_of(reply, origin)
    for kind, value in phrase.labels:
        if kind == "key" and source[0] == "key":
            if value not in base:
                sys.exit(f"{phrase.where}: no entry of the base has the key part «{value}»")
            if source[1] in base and base[source[1]] == base[value]:
                return "on topic"
        elif kind == "list" and source == ("list", value):
            return "on topic"
        elif kind == "builtin" and source[0] == "builtin" and value in source[1:]:
            return "on topic"
        elif kind == "builtin" and value == "silent" and source[0] == "silent":
            return "on topic"
    if reply in NEUTRAL and "?" not in phrase.text:
        return "on topic"
    return "misread" if source[0] == "key" else "off"


def survey(console, files, teaching, starter, quiet):
    totals = {"on topic": 0, "misread": 0, "off": 0}
    count = 0
    for path in files:
        phrases = read_phrases(path)
        turns, base = converse(console, phrases, teaching, starter)
        for phrase, (reply, origin) in zip(phrases, turns):
            verdict = rate(phrase, reply, origin, base)
            totals[verdict] += 1
            count += 1
            if (not quiet and verdict != "on topic") or "--all" in sys.argv:
                print(f"[{verdict}] {phrase.style} ({phrase.where.rsplit(':', 1)[1]})\n"
                      f"  > {phrase.text}\n  {reply or '(молчит)'}\n  [{origin if reply else '-'}]")
    return totals, count


def main():
    args = sys.argv[1:]
    options = {"--starter": None, "--teaching": "both"}
    files = []
    while args:
        a = args.pop(0)
        if a in options:
            options[a] = args.pop(0)
        elif not a.startswith("--"):
            files.append(a)
    console, files = os.path.abspath(files[0]), files[1:]
    quiet = "--quiet" in sys.argv
    failed = False
    modes = {"on": [True], "off": [False], "both": [True, False]}[options["--teaching"]]
    for teaching in modes:
        totals, n = survey(console, files, teaching, options["--starter"], quiet)
        on_topic, misread = totals["on topic"] / n, totals["misread"] / n
        floors = "--floors" in sys.argv and teaching
        low = floors and (on_topic < FLOOR_ON_TOPIC or misread > FLOOR_MISREAD)
        failed |= low
        print(f"teaching {'on' if teaching else 'off'}: {n} phrases, on topic {on_topic:.1%}"
              f"{f' (floor {FLOOR_ON_TOPIC:.0%})' if floors else ''}, read wrongly {misread:.1%}"
              f"{f' (at most {FLOOR_MISREAD:.0%})' if floors else ''}, off {totals['off'] / n:.1%}"
              f"{'  FAIL' if low else ''}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

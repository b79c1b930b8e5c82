#!/usr/bin/env python3
"""Says every phrase of a list to a fresh heroine in a new game folder and reports how she answers.

    survey.py CONSOLE PHRASES [--floors] [--quiet]

Prints each phrase with her reply and where it came from, then three shares: replies that are not
a built-in default phrase, replies on topic (from a stage that understood the phrase, not an empty
phrase or a universal answer), and distinct replies. With --floors it fails when a share is below
its floor: 90%, 60% and 60%.
"""
import os
import subprocess
import sys
import tempfile

DEFAULTS = {
    "Даже не знаю, что и сказать...", "Я не в настроении разговаривать.",
    "Я не в настроении разговаривать...", "Я сама не знаю ответа на этот вопрос.",
    "А вообще жизнь - хорошая штука!", "Не знаю, что и сказать...", "Я не знаю.",
}
ON_TOPIC = {"reaction base", "theme reply", "like question", "clock question", "state question",
            "spoken command"}
FLOORS = {"not a default phrase": 0.90, "on topic": 0.60, "distinct": 0.60}
HER = "Тавиола 1.0: "


def survey(console, phrases):
    with tempfile.TemporaryDirectory() as home:
        folder = os.path.join(home, "game")
        script = []
        for phrase in phrases:
            script += [phrase, "/get LastOrigin", "/echo ---"]
        script.append("/quit")
        run = subprocess.run([console, "--game-folder", folder, "--manual", "--seed", "1",
                              "--now", "2026-12-15 19:30:00"],
                             input="\n".join(script) + "\n", capture_output=True, text=True,
                             cwd=home, timeout=300)
    turns = []
    reply, origin = "", ""
    for line in run.stdout.splitlines():
        if line == "---":
            turns.append((reply, origin))
            reply, origin = "", ""
        elif line.startswith(HER):
            reply = line[len(HER):]
        elif line.startswith("LastOrigin="):
            origin = line[len("LastOrigin="):]
    if len(turns) != len(phrases):
        sys.exit(f"FAIL: {len(phrases)} phrases said, {len(turns)} turns read:\n{run.stdout[-2000:]}\n{run.stderr}")
    return turns


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    console, path = os.path.abspath(args[0]), args[1]
    with open(path, encoding="utf-8") as f:
        phrases = [line.rstrip("\n") for line in f if line.strip()]
    turns = survey(console, phrases)
    answered = on_topic = 0
    for phrase, (reply, origin) in zip(phrases, turns):
        stage = origin.split(":", 1)[0] if reply else ""
        if reply and reply not in DEFAULTS:
            answered += 1
        if reply and stage in ON_TOPIC:
            on_topic += 1
        if "--quiet" not in sys.argv:
            print(f"> {phrase}\n  {reply or '(молчит)'}\n  [{origin if reply else '-'}]")
    n = len(phrases)
    shares = {
        "not a default phrase": answered / n,
        "on topic": on_topic / n,
        "distinct": len({r for r, _ in turns if r}) / n,
    }
    failed = False
    print(f"{n} phrases")
    for name, share in shares.items():
        low = "--floors" in sys.argv and share < FLOORS[name]
        failed |= low
        print(f"{name}: {share:.0%} (floor {FLOORS[name]:.0%}){'  FAIL' if low else ''}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

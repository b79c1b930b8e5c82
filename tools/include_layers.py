#!/usr/bin/env python3
"""Prints the folder graph of src/ from the #include lines and fails on an include that reaches up.

    include_layers.py [SRC_DIR]

Layers, bottom to top; a folder may include its own layer and those below it:
  0  text, platform       encodings and files; the seam to the platform (Host, time, geometry)
  1  profile, state, picture   the bytes of the records; the shared state types of the heroine;
                          the picture files the program plays itself (metafiles), for the front-ends
  2  dialogue, bases, life, appearance   the subsystems
  3  app                  the aggregate and the operations that span subsystems
  4  ui, console          the front-ends
The graph printed is that of the headers, which must neither reach up nor go round in a circle
between folders of one layer. Sources are checked for upward includes too, except that a
subsystem's source may include the aggregate and its fellow subsystems' headers: operations are
shared by all callers, so a spoken command runs a life operation and a tick may say a phrase.
"""
import os
import re
import sys

LAYERS = {
    "text": 0, "platform": 0,
    "profile": 1, "state": 1, "picture": 1,
    "dialogue": 2, "bases": 2, "life": 2, "appearance": 2,
    "app": 3,
    "ui": 4, "console": 4,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/[^"]+"', re.M)


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    edges = {}
    faults = []
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        if folder not in LAYERS:
            faults.append(f"{folder}/: a folder of no layer (add it to this script and to the architecture page)")
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(path, name), encoding="utf-8") as f:
                text = f.read()
            header = name.endswith(".h")
            for target in INCLUDE.findall(text):
                if target == folder or target not in LAYERS:
                    continue
                if header:
                    edges.setdefault(folder, set()).add(target)
                up = LAYERS[target] > LAYERS[folder]
                allowed = not header and LAYERS[folder] == 2 and target == "app"
                if up and not allowed:
                    faults.append(f"{folder}/{name} includes {target}/: a layer above it")
    for folder in sorted(edges):
        below = ", ".join(sorted(edges[folder], key=lambda t: (LAYERS[t], t)))
        print(f"{folder} (layer {LAYERS[folder]}) -> {below}")
    # Sideways includes within one layer must not go round in a circle.
    for a in edges:
        for b in edges[a]:
            if LAYERS[a] == LAYERS[b] and a in edges.get(b, ()) and a < b:
                faults.append(f"{a}/ and {b}/ include each other")
    for fault in faults:
        print("FAIL:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

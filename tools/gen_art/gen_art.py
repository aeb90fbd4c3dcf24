"""Writes the game's art: SVG files and, where the pivot is not the centre, sprite sidecars.

Run from the repository root: python3 tools/gen_art/gen_art.py [--preview DIR]
With --preview it also writes composed preview SVGs of the scenes into DIR.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bedroom  # noqa: E402
import busride  # noqa: E402
import drawings  # noqa: E402
import gameroom  # noqa: E402
import garden  # noqa: E402
import goinghome  # noqa: E402
import kitchen  # noqa: E402
import music  # noqa: E402
import playground  # noqa: E402
import sky  # noqa: E402
import swimming  # noqa: E402
import ui  # noqa: E402

ROOT = os.path.join("resources", "Game")


def all_sprites():
    out = []
    for module in (sky, ui, busride, gameroom, drawings, garden, kitchen, bedroom, playground, swimming, music, goinghome):
        out.extend(module.sprites())
    return out


def write(sprites):
    for s in sprites:
        base = os.path.join(ROOT, *s.path.split("/"))
        os.makedirs(os.path.dirname(base), exist_ok=True)
        with open(base + ".svg", "w", encoding="utf-8") as out:
            out.write(s.svg())
        sidecar = base + ".sprite.json"
        if tuple(s.pivot) != (0.5, 0.5):
            with open(sidecar, "w", encoding="utf-8") as out:
                pivot = [round(v, 4) for v in s.pivot]
                out.write(json.dumps({"pivot": pivot}) + "\n")
        elif os.path.exists(sidecar):
            os.remove(sidecar)


def remove_stale(sprites):
    """Deletes pictures and sidecars that the script no longer makes (the children's are not its)."""
    made = {os.path.join(ROOT, *s.path.split("/")) for s in sprites}
    for folder, _, files in os.walk(ROOT):
        if os.path.relpath(folder, ROOT).split(os.sep)[0] == "Players":
            continue
        for name in files:
            for ext in (".sprite.json", ".svg"):
                if name.endswith(ext) and os.path.join(folder, name[:-len(ext)]) not in made:
                    os.remove(os.path.join(folder, name))
                    print(f"gen_art: removed {os.path.join(folder, name)}")
                    break


def main(argv):
    if not os.path.isdir(ROOT):
        print("gen_art: run from the repository root", file=sys.stderr)
        return 2
    sprites = all_sprites()
    paths = [s.path for s in sprites]
    if len(paths) != len(set(paths)):
        print("gen_art: a path is written twice", file=sys.stderr)
        return 1
    write(sprites)
    remove_stale(sprites)
    if "--preview" in argv:
        import preview
        preview.write(argv[argv.index("--preview") + 1], {s.path: s for s in sprites})
    print(f"gen_art: {len(sprites)} sprites")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

"""Composed previews of the scenes, for looking at the art together (not game data).

Each preview is one SVG of the game camera's full width (7.2 x 3 world units), the sprites placed
by world position, pivot and scale as a scene would place them, back to front, each clipped to
its own canvas as the engine draws it.
"""
import os
import random
import re

from common import Sprite
from preview_levels import BUS_Y, KG, bus as _bus, street_sky as _sky

def _busride():
    return [*_sky(), ("BusRide/hills", 0, -0.75),
            ("BusRide/tree", -3.0, -0.72), ("BusRide/tree", 2.3, -0.72, 0.8),
            ("BusRide/fence", 1.2, -0.72), ("BusRide/fence", 2.8, -0.72),
            ("BusRide/kindergarten", KG[0], KG[1]), ("BusRide/door_open", KG[0] - 0.6, KG[1] + 0.03),
            ("BusRide/bush", 0.75, -0.72), ("BusRide/bush", -2.6, -0.72),
            ("BusRide/street", 0, -1.5), *_bus(0.2), *_bus(-2.9, False),
            ("UI/button_quit", -1.7, 1.2), ("UI/button_settings", 1.7, 1.2),
            ("UI/button_sound_on", 1.1, 1.2), ("UI/button_play", 1.2, -0.1)]


def _gameroom():
    items = [("GameRoom/background", 0, 0), ("GameRoom/rug", 0, -0.95),
             ("GameRoom/jumprope", -1.6, -0.75), ("GameRoom/paper_stack", -0.7, -0.7),
             ("GameRoom/bubble_bottle", 0.2, -0.72),
             ("GameRoom/Robot/robot_leg", 0.93, -0.65), ("GameRoom/Robot/robot_leg", 1.07, -0.65),
             ("GameRoom/Robot/robot_arm", 1.2, -0.48), ("GameRoom/Robot/robot_body", 1.0, -0.68),
             ("GameRoom/Robot/robot_arm", 0.8, -0.48),
             ("GameRoom/Car/car_body", -1.2, -1.26), ("GameRoom/Car/car_wheel", -1.38, -1.23),
             ("GameRoom/Car/car_wheel", -1.02, -1.23),
             ("GameRoom/Airplane/airplane_0", 1.6, -1.15),
             ("GameRoom/Airplane/trail", -0.3 + 0.14 * 1.5, 0.5 - 0.038 * 1.5, 1.5),
             ("GameRoom/Airplane/trail", -0.3 - 0.2 * 1.5, 0.5 - 0.04 * 1.5, 1.5),
             ("GameRoom/Airplane/airplane_1", -0.3, 0.5, 1.5),
             ("GameRoom/Airplane/airplane_3", 2.2, 0.2, (-1.5, 1.5)),
             ("GameRoom/bubble", 0.1, -0.2), ("GameRoom/bubble", 0.35, 0.05, 1.4),
             ("GameRoom/bubble", 0.0, 0.2, 0.8),
             ("UI/progress_back", 0, 1.2), ("UI/progress_fill", -1.1, 1.2, (12, 1)),
             ("UI/progress_frame", 0, 1.2), ("UI/progress_badge", 1.25, 1.2),
             ("UI/star", 0.5, 0.5), ("UI/sparkle", 0.7, 0.4), ("UI/sparkle", 0.85, 0.33, 0.7),
             ("UI/button_back", -1.7, 1.2), ("UI/button_next", 1.7, 0.0),
             ("UI/hint_ripple", -1.6 - 0.0, -0.6), ("UI/hint_hand_open", -1.3, -0.9),
             ("GameRoom/Drawings/sheet", -0.3, -0.2), ("GameRoom/Drawings/house_0", -0.3, -0.2),
             ("GameRoom/Drawings/house_1", -0.3, -0.2), ("GameRoom/Drawings/house_2", -0.3, -0.2)]
    return items


def _sheets(sprites):
    """Every sprite on grids over a grey-blue ground, scaled to fit its cell, page after page."""
    pages, out, x, y, row_h = [], [("#ground", 0, 0)], -3.5, 1.4, 0
    for s in sprites.values():
        if s.w > 3:
            continue
        k = min(1.0, 0.75 / max(s.w, s.h))
        w, h = s.w * k, s.h * k
        if x + w > 3.5:
            x, y, row_h = -3.5, y - row_h - 0.1, 0
        if y - h < -1.45:
            pages.append(out)
            out, x, y, row_h = [("#ground", 0, 0)], -3.5, 1.4, 0
        out.append((s.path, x + w * s.pivot[0], y - h + h * s.pivot[1], k))
        x += w + 0.1
        row_h = max(row_h, h)
    pages.append(out)
    return pages


def _drawings():
    """Each character's three drawings, tinted as the game tints them, on their sheets."""
    import drawings
    rng = random.Random(3)
    out = [("#ground", 0, 0)]
    for row, designs in enumerate(drawings.BY_CHARACTER):
        for col, name in enumerate(designs):
            x, y = -3.0 + col * 1.1 + (row % 2) * 3.6, 1.0 - (row // 2) * 1.0
            tint = (rng.random(), rng.random(), rng.random())
            out.append(("GameRoom/Drawings/sheet", x, y, 2.0))
            for j in range(3):
                out.append((f"GameRoom/Drawings/{name}_{j}", x, y, 2.0, tint))
    return out


def _tinted(body, tint):
    def mul(m):
        v = int(m.group(1), 16)
        rgb = [(v >> 16) & 255, (v >> 8) & 255, v & 255]
        return "#" + "".join(f"{round(c * t):02X}" for c, t in zip(rgb, tint))
    return re.sub(r"#([0-9A-Fa-f]{6})", mul, body)


def _from_disk(path):
    """A picture not made here (the children's parts), read back from its file for the preview."""
    base = os.path.join("resources", "Game", *path.split("/"))
    with open(base + ".svg", encoding="utf-8") as svg:
        text = svg.read()
    w, h = (float(re.search(rf'{k}="([0-9.]+)"', text).group(1)) / 200 for k in ("width", "height"))
    body = re.sub(r"^.*?<svg[^>]*>|</svg>\s*$", "", text, flags=re.S)
    pivot = (0.5, 0.5)
    if os.path.exists(base + ".sprite.json"):
        import json
        with open(base + ".sprite.json", encoding="utf-8") as side:
            pivot = tuple(json.load(side)["pivot"])
    return Sprite(path, w, h, body, pivot)


def _compose(items, sprites):
    parts = []
    for item in items:
        path, x, y = item[0], item[1], item[2]
        if path == "#ground":
            parts.append('<rect width="1440" height="600" fill="#9FB0C0"/>')
            continue
        scale = item[3] if len(item) > 3 else 1.0
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        if path not in sprites:
            sprites[path] = _from_disk(path)
        s: Sprite = sprites[path]
        tx, ty = (x + 3.6) * 200, (1.5 - y) * 200
        px, py = s.pivot[0] * s.px_w, (1 - s.pivot[1]) * s.px_h
        body = _tinted(s.body, item[4]) if len(item) > 4 else s.body
        alpha = f' opacity="{item[4][3]}"' if len(item) > 4 and len(item[4]) > 3 else ""
        parts.append(f'<g{alpha} transform="translate({tx:.1f} {ty:.1f}) scale({sx} {sy}) '
                     f'translate({-px:.1f} {-py:.1f})"><svg width="{s.px_w}" height="{s.px_h}" '
                     f'viewBox="0 0 {s.px_w} {s.px_h}">{body}</svg></g>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="1440" height="600" '
            'viewBox="0 0 1440 600">' + "".join(parts) + "</svg>\n")


def write(directory, sprites):
    os.makedirs(directory, exist_ok=True)
    scenes = [("busride", _busride()), ("gameroom", _gameroom()), ("drawings", _drawings())]
    scenes += preview_levels.scenes()
    scenes += [(f"sheet{i}", page) for i, page in enumerate(_sheets(sprites))]
    for name, items in scenes:
        with open(os.path.join(directory, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(_compose(items, sprites))

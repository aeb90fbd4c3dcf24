"""The children's drawings: nine designs of three parts each, and the sheet they are drawn on.

The parts are white and light greys with a mid-grey crayon line, so that the random tint a
drawing gets colours them and still reads on the white sheet. All parts of a design share one
80 x 60 canvas (0.4 x 0.3) and sit in place.
"""
from common import GREY_LIGHT, WHITE, Sprite, f, heart_path, star_points, pts

LINE = "#8C8C8C"
LIGHT = "#E2E2E2"
MID = "#BDBDBD"
W = 3.2  # crayon line width (5 % of the canvas height)


def _s(fill=WHITE):
    return f'fill="{fill}" stroke="{LINE}" stroke-width="{W}" stroke-linejoin="round" stroke-linecap="round"'


def _l():
    return f'fill="none" stroke="{LINE}" stroke-width="{W}" stroke-linecap="round" stroke-linejoin="round"'


DESIGNS = {
    "house": (
        f'<rect x="22" y="28" width="34" height="24" rx="2" {_s()}/>',
        f'<polygon points="18,30 39,10 60,30" {_s(LIGHT)}/>',
        f'<rect x="27" y="36" width="9" height="16" rx="1.5" {_s(MID)}/>'
        f'<rect x="42" y="34" width="9" height="8" rx="1.5" {_s(MID)}/>',
    ),
    "flower": (
        "".join(f'<circle cx="{f(40 + 9 * c)}" cy="{f(20 + 9 * s)}" r="6.5" {_s()}/>'
                for c, s in ((1, 0), (0.31, 0.95), (-0.81, 0.59), (-0.81, -0.59), (0.31, -0.95))),
        f'<circle cx="40" cy="20" r="5.5" {_s(MID)}/>',
        f'<path d="M40 30 Q38 42 40 54" {_l()}/>'
        f'<path d="M40 44 Q48 36 54 40 Q48 46 40 44 Z" {_s(LIGHT)}/>',
    ),
    "sun": (
        "".join(f'<path d="M{f(40 + 15 * c)} {f(30 + 15 * s)} L{f(40 + 23 * c)} {f(30 + 23 * s)}" {_l()}/>'
                for c, s in ((1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0),
                             (-0.71, -0.71), (0, -1), (0.71, -0.71))),
        f'<circle cx="40" cy="30" r="11" {_s()}/>',
        f'<circle cx="36" cy="28" r="1.6" fill="{LINE}"/><circle cx="44" cy="28" r="1.6" fill="{LINE}"/>'
        f'<path d="M35 33 Q40 37 45 33" {_l()}/>',
    ),
    "cat": (
        f'<path d="M27 16 L29 6 L35 12 H45 L51 6 L53 16 Q56 28 40 30 Q24 28 27 16 Z" {_s()}/>',
        f'<path d="M30 30 Q26 52 34 54 H46 Q54 52 50 30 Z" {_s(LIGHT)}/>'
        f'<path d="M50 50 Q62 48 60 36" {_l()}/>',
        f'<circle cx="35" cy="18" r="1.6" fill="{LINE}"/><circle cx="45" cy="18" r="1.6" fill="{LINE}"/>'
        f'<path d="M24 22 H32 M48 22 H56 M38 23 Q40 25 42 23" {_l()}/>',
    ),
    "fish": (
        f'<path d="M14 30 Q30 12 50 30 Q30 48 14 30 Z" {_s()}/>',
        f'<path d="M48 30 L64 20 V40 Z" {_s(LIGHT)}/>'
        f'<path d="M28 22 Q34 16 40 22" {_s(LIGHT)}/>',
        f'<circle cx="22" cy="28" r="2" fill="{LINE}"/>'
        f'<circle cx="10" cy="16" r="3" {_s(MID)}/><circle cx="16" cy="8" r="2.2" {_s(MID)}/>',
    ),
    "tree": (
        f'<path d="M24 30 Q16 20 26 14 Q28 4 40 6 Q52 4 54 14 Q64 20 56 30 Q52 38 40 36 Q28 38 24 30 Z" {_s()}/>',
        f'<path d="M36 36 V54 H44 V36" {_s(MID)}/>',
        f'<circle cx="32" cy="20" r="3" {_s(LIGHT)}/><circle cx="47" cy="16" r="3" {_s(LIGHT)}/>'
        f'<circle cx="44" cy="28" r="3" {_s(LIGHT)}/>',
    ),
    "boat": (
        f'<path d="M16 38 H64 L56 48 H24 Z" {_s()}/>',
        f'<path d="M40 8 V36 M40 10 L58 32 H40" {_s(LIGHT)}/>'
        f'<path d="M38 14 L24 32 H38 Z" {_s(LIGHT)}/>',
        f'<path d="M8 54 Q14 50 20 54 T32 54 T44 54 T56 54 T68 54" {_l()}/>',
    ),
    "rainbow": (
        f'<path d="M10 48 A30 30 0 0 1 70 48" fill="none" stroke="{LINE}" stroke-width="9" stroke-linecap="round"/>'
        f'<path d="M10 48 A30 30 0 0 1 70 48" fill="none" stroke="{WHITE}" stroke-width="4.5" stroke-linecap="round"/>',
        f'<path d="M20 48 A20 20 0 0 1 60 48" fill="none" stroke="{LINE}" stroke-width="9" stroke-linecap="round"/>'
        f'<path d="M20 48 A20 20 0 0 1 60 48" fill="none" stroke="{LIGHT}" stroke-width="4.5" stroke-linecap="round"/>',
        f'<path d="M30 48 A10 10 0 0 1 50 48" fill="none" stroke="{LINE}" stroke-width="9" stroke-linecap="round"/>'
        f'<path d="M30 48 A10 10 0 0 1 50 48" fill="none" stroke="{MID}" stroke-width="4.5" stroke-linecap="round"/>',
    ),
    "heart": (
        f'<path d="{heart_path(40, 30, 36)}" {_s()}/>',
        f'<path d="{heart_path(14, 14, 12)}" {_s(LIGHT)}/><path d="{heart_path(66, 46, 12)}" {_s(LIGHT)}/>',
        f'<polygon points="{pts(star_points(64, 14, 6, 3))}" {_s(MID)}/>'
        f'<polygon points="{pts(star_points(14, 46, 5, 2.5))}" {_s(MID)}/>',
    ),
}

# Each character's three designs, in the order of its sprite list (design d = sprites 3d .. 3d+2).
BY_CHARACTER = [
    ("house", "flower", "sun"),
    ("cat", "fish", "tree"),
    ("boat", "rainbow", "heart"),
    ("flower", "cat", "boat"),
    ("sun", "tree", "heart"),
    ("fish", "house", "rainbow"),
]


def sprites():
    sheet = (f'<rect x="3" y="5" width="76" height="54" rx="4" fill="{GREY_LIGHT}"/>'
             f'<rect x="1" y="2" width="76" height="54" rx="4" fill="{WHITE}"/>'
             f'<rect x="32" y="0" width="14" height="6" rx="2" fill="#FFD23F" opacity="0.8"/>')
    out = [Sprite("GameRoom/Drawings/sheet", 0.4, 0.3, sheet, shows="a sheet of paper")]
    for name, parts in DESIGNS.items():
        for i, body in enumerate(parts):
            out.append(Sprite(f"GameRoom/Drawings/{name}_{i}", 0.4, 0.3, body,
                              shows=f"part {i} of the {name} drawing"))
    return out

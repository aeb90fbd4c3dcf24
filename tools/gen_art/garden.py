"""Level 2: the garden, its five jobs (berries, apples, flowers, weeds, fence), tools and butterflies.

Parts that grow by scale are drawn around the point they grow from: berries and apples about
their centre, flowers and weeds from their foot, so that a scale of 0 .. 1 reads as growing.
"""
from common import (BLUE, BLUE_DARK, CREAM, DARK, GRASS, GRASS_DARK, GREY, GREY_LIGHT, ORANGE,
                    PINK, PINK_DARK, PURPLE, PURPLE_DARK, RED, RED_DARK, STEEL, STEEL_DARK, SUN,
                    SUN_LIGHT, SUN_RIM, WATER, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, Sprite, f)

BOTTOM = (0.5, 0.0)
LEAF_DARK = "#4E9A2F"
SOIL = "#9A6A45"
SOIL_DARK = "#7E5538"
SOIL_LIGHT = "#B5835A"
SAND = "#EADCC4"
SAND_DARK = "#D6C4A6"
FENCE_SHADE = "#E4E4E4"
FENCE_LINE = "#C8C8C8"

# The three paint colours (brushes, buckets, the fence's colours 0 .. 2).
PAINTS = ((PINK, PINK_DARK), (WATER, "#2FA6DB"), (SUN, SUN_RIM))


def _ground():
    trees = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{LEAF_DARK}"/>'
                    for x, y, r in ((60, 40, 46), (170, 22, 40), (420, 30, 50), (700, 16, 44),
                                    (980, 36, 48), (1220, 20, 42), (1390, 36, 46)))
    hedge = "".join(f'<circle cx="{x}" cy="62" r="34" fill="{GRASS_DARK}"/>' for x in range(0, 1480, 56))
    tufts = "".join(f'<path d="M{x} {y} q4 -12 8 0 q4 -10 8 0" stroke="{GRASS_DARK}" stroke-width="4" '
                    f'fill="none" stroke-linecap="round"/>'
                    for x, y in ((80, 170), (300, 320), (520, 200), (760, 350), (1000, 180),
                                 (1180, 300), (1350, 220), (200, 250), (880, 260), (640, 150)))
    daisies = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{WHITE}"/><circle cx="{x}" cy="{y}" r="2" fill="{SUN}"/>'
                      for x, y in ((130, 210), (420, 350), (610, 250), (1080, 340), (1290, 160), (960, 230)))
    path = ("M560 380 C 600 300, 760 290, 720 220 S 820 130, 900 110 "
            "L960 110 C 900 150, 860 210, 860 250 S 800 330, 820 380 Z")
    # Drawn on a 380 px high plan, shifted 40 px down so that the far trees' crowns fit.
    body = (f'<defs><linearGradient id="lawn" gradientUnits="userSpaceOnUse" x1="0" y1="140" x2="0" '
            f'y2="420"><stop offset="0" style="stop-color:{GRASS}"/>'
            f'<stop offset="1" style="stop-color:#6DBC45"/></linearGradient></defs>'
            f'<g transform="translate(0 40)">{trees}{hedge}<rect x="0" y="62" width="1440" height="40" fill="{GRASS_DARK}"/>'
            f'<rect x="0" y="96" width="1440" height="284" fill="url(#lawn)"/>'
            f'<path d="{path}" fill="{SAND}"/>'
            f'<path d="M700 300 h30 M760 200 h24 M860 140 h20" stroke="{SAND_DARK}" stroke-width="6" '
            f'stroke-linecap="round"/>{tufts}{daisies}</g>')
    return Sprite("Garden/ground", 7.2, 2.1, body, BOTTOM, "hedge, lawn and a sandy path")


def _berry_bush():
    body = (f'<rect x="92" y="128" width="16" height="32" rx="6" fill="{WOOD}"/>'
            f'<g fill="{GRASS_DARK}"><circle cx="100" cy="62" r="52"/><circle cx="48" cy="100" r="42"/>'
            f'<circle cx="152" cy="100" r="42"/><rect x="14" y="96" width="172" height="44" rx="22"/></g>'
            f'<circle cx="78" cy="46" r="26" fill="{GRASS}"/><circle cx="36" cy="92" r="16" fill="{GRASS}"/>'
            f'<ellipse cx="100" cy="156" rx="84" ry="6" fill="{DARK}" opacity="0.15"/>')
    # A raspberry: a cluster of small drupelets, so that it does not read as an apple.
    berry = ("".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{c}"/>' for x, y, c in (
                (6, 8, RED_DARK), (14, 8, RED_DARK), (10, 7, RED), (5, 13, RED), (15, 13, RED),
                (10, 12, PINK_DARK), (10, 17, RED_DARK)))
             + f'<circle cx="8" cy="9.5" r="1.5" fill="{WHITE}" opacity="0.7"/>'
             f'<path d="M6 3 L10 5 L14 3" stroke="{LEAF_DARK}" stroke-width="2.4" fill="none" '
             f'stroke-linecap="round" stroke-linejoin="round"/>')
    return [Sprite("Garden/berry_bush", 1.0, 0.8, body, BOTTOM, "a berry bush without berries"),
            Sprite("Garden/berry", 0.1, 0.1, berry, shows="a raspberry")]


def _apple_tree():
    body = (f'<path d="M126 360 Q132 300 130 200 H150 Q148 300 156 360 Z" fill="{WOOD}"/>'
            f'<path d="M140 250 L104 214 M140 232 L178 198" stroke="{WOOD}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M134 350 V240" stroke="{WOOD_DARK}" stroke-width="4" opacity="0.5"/>'
            f'<g fill="{GRASS_DARK}"><circle cx="140" cy="110" r="96"/><circle cx="66" cy="170" r="60"/>'
            f'<circle cx="216" cy="168" r="58"/><circle cx="140" cy="190" r="62"/></g>'
            f'<circle cx="104" cy="86" r="50" fill="{GRASS}"/><circle cx="56" cy="160" r="24" fill="{GRASS}"/>'
            f'<ellipse cx="141" cy="356" rx="70" ry="7" fill="{DARK}" opacity="0.15"/>')
    apple = (f'<path d="M13 6 C 20 2, 26 8, 24 15 C 23 21, 18 25, 13 23 C 8 25, 3 21, 2 15 '
             f'C 0 8, 6 2, 13 6 Z" fill="{RED}"/>'
             f'<ellipse cx="8" cy="11" rx="2.8" ry="4" fill="{WHITE}" opacity="0.5"/>'
             f'<path d="M13 7 Q13 3 15 1" stroke="{WOOD_DARK}" stroke-width="2" fill="none" stroke-linecap="round"/>'
             f'<path d="M15 4 Q21 0 23 4 Q18 7 15 4 Z" fill="{GRASS_DARK}"/>')
    return [Sprite("Garden/apple_tree", 1.4, 1.8, body, BOTTOM, "the apple tree without apples"),
            Sprite("Garden/apple", 0.13, 0.13, apple, shows="an apple")]


def _apple_heap(w, h, n_rows):
    out = []
    for row in range(n_rows):
        y = h - 9 - row * 10
        for i in range(6 - row):
            x = 14 + row * 7 + i * 14.5
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="9" fill="{RED if (i + row) % 3 else RED_DARK}"/>'
                       f'<circle cx="{f(x - 3)}" cy="{f(y - 3)}" r="2.4" fill="{WHITE}" opacity="0.55"/>')
    return "".join(out)


def _apple_box():
    back = (f'<rect x="4" y="0" width="104" height="68" rx="8" fill="{WOOD_DARK}"/>'
            f'<rect x="12" y="8" width="88" height="56" rx="4" fill="#8E5C33"/>')
    front = (f'<rect x="0" y="0" width="112" height="48" rx="8" fill="{WOOD}"/>'
             f'<path d="M8 24 H104" stroke="{WOOD_DARK}" stroke-width="4" stroke-linecap="round"/>'
             f'<path d="M10 8 H102" stroke="{WOOD_LIGHT}" stroke-width="4" stroke-linecap="round"/>'
             f'<circle cx="14" cy="38" r="3" fill="{WOOD_DARK}"/><circle cx="98" cy="38" r="3" fill="{WOOD_DARK}"/>')
    heap = f'<rect x="6" y="14" width="88" height="26" rx="6" fill="{RED_DARK}"/>' + _apple_heap(100, 40, 3)
    return [Sprite("Garden/apple_box_back", 0.56, 0.34, back, BOTTOM, "the apple box's inside"),
            Sprite("Garden/apple_box_apples", 0.5, 0.2, heap, BOTTOM, "the heap of apples in the box"),
            Sprite("Garden/apple_box_front", 0.56, 0.24, front, BOTTOM, "the apple box's front planks")]


def _flower(name, petal, centre, shows):
    petals = "".join(f'<ellipse cx="20" cy="9" rx="7" ry="10" fill="{petal}" transform="rotate({a} 20 20)"/>'
                     for a in range(0, 360, 60))
    body = (f'<path d="M20 72 Q17 50 20 28" stroke="{GRASS_DARK}" stroke-width="5" fill="none" stroke-linecap="round"/>'
            f'<path d="M19 54 Q6 44 4 50 Q8 60 19 56 Z" fill="{GRASS}"/>'
            f'<path d="M21 46 Q34 36 36 42 Q32 52 21 48 Z" fill="{GRASS_DARK}"/>'
            f'{petals}<circle cx="20" cy="20" r="7.5" fill="{centre}"/>'
            f'<circle cx="17.5" cy="17.5" r="2.4" fill="{WHITE}" opacity="0.6"/>')
    return Sprite("Garden/" + name, 0.2, 0.36, body, BOTTOM, shows)


def _flowerbed():
    bed = (f'<path d="M10 30 Q100 0 190 30 V60 Q100 70 10 60 Z" fill="{SOIL}"/>'
           f'<path d="M30 28 Q100 10 170 28" stroke="{SOIL_DARK}" stroke-width="5" fill="none" stroke-linecap="round"/>'
           f'<rect x="0" y="42" width="200" height="26" rx="10" fill="{WOOD}"/>'
           f'<path d="M8 50 H192" stroke="{WOOD_LIGHT}" stroke-width="4" stroke-linecap="round"/>'
           + "".join(f'<path d="M{x} 46 V64" stroke="{WOOD_DARK}" stroke-width="3"/>' for x in (50, 100, 150)))
    green = (f'<g fill="{GRASS_DARK}"><ellipse cx="34" cy="46" rx="30" ry="16"/><ellipse cx="90" cy="40" rx="34" ry="20"/>'
             f'<ellipse cx="146" cy="46" rx="30" ry="16"/></g>'
             f'<g fill="{GRASS}"><ellipse cx="60" cy="44" rx="22" ry="14"/><ellipse cx="122" cy="42" rx="24" ry="15"/></g>'
             + "".join(f'<path d="M{x} 50 q-6 -22 4 -30 q6 14 -4 30 Z" fill="{GRASS}"/>' for x in (24, 96, 160)))
    return [Sprite("Garden/flowerbed", 1.0, 0.34, bed, BOTTOM, "the raised bed of earth"),
            Sprite("Garden/flowerbed_green", 0.9, 0.3, green, BOTTOM, "the flowerbed's foliage"),
            _flower("flower_0", RED, SUN, "a red flower"),
            _flower("flower_1", SUN, ORANGE, "a yellow flower"),
            _flower("flower_2", PURPLE, SUN, "a purple flower"),
            _flower("flower_3", PINK, WHITE, "a pink flower")]


def _watering():
    # Spout to the left; the spout's rose is at (4, 18) in this 68 x 52 canvas.
    can = (f'<path d="M24 30 L8 16" stroke="{BLUE_DARK}" stroke-width="7" stroke-linecap="round"/>'
           f'<rect x="0" y="8" width="12" height="16" rx="4" fill="{BLUE_DARK}" transform="rotate(-40 6 16)"/>'
           f'<path d="M40 14 Q62 4 62 24 Q62 36 52 36" stroke="{BLUE_DARK}" stroke-width="6" fill="none" stroke-linecap="round"/>'
           f'<rect x="20" y="14" width="36" height="36" rx="10" fill="{BLUE}"/>'
           f'<rect x="26" y="20" width="8" height="22" rx="4" fill="{WHITE}" opacity="0.35"/>')
    drop = (f'<path d="M6 1 Q11 7 10.5 8 A4.6 4.6 0 0 1 1.5 8 Q1 7 6 1 Z" fill="{WATER}"/>'
            f'<circle cx="4.6" cy="7.6" r="1.4" fill="{WHITE}" opacity="0.8"/>')
    return [Sprite("Garden/watering_can", 0.34, 0.26, can, (0.3, 0.3), "a blue watering can"),
            Sprite("Garden/water_drop", 0.06, 0.06, drop, shows="a water drop")]


def _veg_bed():
    rows = "".join(f'<path d="M{14 + i * 6} {y} Q110 {y - 8} {206 - i * 6} {y}" stroke="{SOIL_DARK}" '
                   f'stroke-width="5" fill="none" stroke-linecap="round"/>' for i, y in enumerate((34, 52, 70)))
    carrots = "".join(f'<path d="M{x} {y} l-5 -12 M{x} {y} l0 -14 M{x} {y} l5 -12" stroke="{GRASS_DARK}" '
                      f'stroke-width="4" stroke-linecap="round"/><ellipse cx="{x}" cy="{y + 3}" rx="6" ry="4" fill="{ORANGE}"/>'
                      for x, y in ((40, 30), (104, 28), (168, 30)))
    cabbages = "".join(f'<circle cx="{x}" cy="{y}" r="11" fill="{GRASS}"/><path d="M{x - 6} {y} Q{x} {y - 8} {x + 6} {y}" '
                       f'stroke="{GRASS_DARK}" stroke-width="3" fill="none"/>'
                       for x, y in ((30, 64), (80, 66), (140, 66), (190, 64)))
    body = (f'<path d="M4 40 Q110 6 216 40 V76 Q110 84 4 76 Z" fill="{SOIL}"/>{rows}{carrots}{cabbages}'
            f'<ellipse cx="110" cy="78" rx="106" ry="6" fill="{SOIL_DARK}"/>')
    weed = (f'<path d="M16 44 L6 14 L14 24 L16 4 L20 24 L28 12 L18 44 Z" fill="#8DB83A" stroke="#8DB83A" '
            f'stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M16 44 Q12 30 2 28 M16 44 Q22 32 31 30" stroke="#6F9A25" stroke-width="4" fill="none" stroke-linecap="round"/>'
            f'<circle cx="16" cy="6" r="5" fill="{SUN}"/>')
    spade = (f'<rect x="19" y="4" width="6" height="62" rx="3" fill="{WOOD}"/>'
             f'<rect x="8" y="0" width="28" height="8" rx="4" fill="{WOOD_DARK}"/>'
             f'<path d="M8 64 H36 V84 Q22 98 8 84 Z" fill="{STEEL}"/>'
             f'<path d="M13 68 V82" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
             f'<ellipse cx="22" cy="96" rx="18" ry="4" fill="{SOIL_DARK}"/>')
    return [Sprite("Garden/veg_bed", 1.1, 0.42, body, BOTTOM, "the vegetable bed"),
            Sprite("Garden/weed", 0.16, 0.22, weed, BOTTOM, "a weed"),
            Sprite("Garden/spade", 0.22, 0.5, spade, BOTTOM, "a spade stuck in the earth")]


def _fence():
    pickets = "".join(f'<path d="M{x} 96 V20 L{x + 13} 6 L{x + 26} 20 V96 Z" fill="{WHITE}" '
                      f'stroke="{WHITE}" stroke-width="4" stroke-linejoin="round"/>'
                      f'<path d="M{x + 20} 24 V92" stroke="{FENCE_SHADE}" stroke-width="5"/>'
                      for x in (8, 47, 86))
    body = (f'<rect x="0" y="30" width="120" height="12" rx="6" fill="{FENCE_LINE}"/>'
            f'<rect x="0" y="70" width="120" height="12" rx="6" fill="{FENCE_LINE}"/>{pickets}')
    out = [Sprite("Garden/fence", 0.6, 0.5, body, BOTTOM, "a fence piece to be tinted")]
    for i, (paint, shade) in enumerate(PAINTS):
        brush = (f'<rect x="9" y="26" width="6" height="34" rx="3" fill="{WOOD}"/>'
                 f'<rect x="6" y="20" width="12" height="10" rx="2" fill="{GREY_LIGHT}"/>'
                 f'<path d="M6 21 V8 Q12 -2 18 8 V21 Z" fill="{paint}"/>'
                 f'<path d="M9 18 V9" stroke="{WHITE}" stroke-width="2" stroke-linecap="round" opacity="0.5"/>')
        bucket = (f'<path d="M8 10 Q22 -8 36 10" stroke="{GREY}" stroke-width="3" fill="none"/>'
                  f'<path d="M4 12 H40 L36 42 Q22 46 8 42 Z" fill="{STEEL}"/>'
                  f'<ellipse cx="22" cy="12" rx="18" ry="5" fill="{paint}"/>'
                  f'<path d="M10 14 Q10 24 13 26 Q16 24 15 14 Z" fill="{paint}"/>'
                  f'<path d="M30 16 V36" stroke="{STEEL_DARK}" stroke-width="4" stroke-linecap="round"/>')
        out.append(Sprite(f"Garden/brush_{i}", 0.12, 0.3, brush, (0.5, 0.2), f"a brush with paint {i}"))
        out.append(Sprite(f"Garden/bucket_{i}", 0.22, 0.22, bucket, BOTTOM, f"a bucket of paint {i}"))
    cans = "".join(f'<rect x="{x}" y="{y}" width="28" height="{46 - y}" rx="5" fill="{STEEL}"/>'
                   f'<rect x="{x - 1}" y="{y - 2}" width="30" height="8" rx="4" fill="{c}"/>'
                   f'<rect x="{x + 4}" y="{y + 12}" width="20" height="12" rx="3" fill="{c}"/>'
                   for x, y, c in ((6, 12, PAINTS[0][0]), (38, 4, PAINTS[1][0]), (68, 16, PAINTS[2][0])))
    out.append(Sprite("Garden/paint_cans", 0.5, 0.24, cans, BOTTOM, "three paint cans"))
    return out


def _butterflies():
    out = []
    for i, (wing, dark) in enumerate(((PINK, PINK_DARK), (BLUE, BLUE_DARK))):
        body = (f'<g fill="{wing}"><ellipse cx="13" cy="17" rx="11" ry="13" transform="rotate(-25 13 17)"/>'
                f'<ellipse cx="35" cy="17" rx="11" ry="13" transform="rotate(25 35 17)"/>'
                f'<ellipse cx="15" cy="34" rx="8" ry="9"/><ellipse cx="33" cy="34" rx="8" ry="9"/></g>'
                f'<g fill="{dark}"><circle cx="13" cy="16" r="4"/><circle cx="35" cy="16" r="4"/></g>'
                f'<g fill="{SUN_LIGHT}"><circle cx="15" cy="35" r="3"/><circle cx="33" cy="35" r="3"/></g>'
                f'<rect x="21" y="10" width="6" height="32" rx="3" fill="{DARK}"/>'
                f'<path d="M22 11 Q18 4 15 3 M26 11 Q30 4 33 3" stroke="{DARK}" stroke-width="2" fill="none" '
                f'stroke-linecap="round"/>')
        out.append(Sprite(f"Garden/butterfly_{i}", 0.24, 0.24, body, shows="a butterfly from above, head up"))
    return out


def sprites():
    return [_ground(), *_berry_bush(), *_apple_tree(), *_apple_box(), *_flowerbed(), *_watering(),
            *_veg_bed(), *_fence(), *_butterflies()]

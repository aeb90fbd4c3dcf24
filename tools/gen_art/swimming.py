"""Level 6: the swimming pool: the hall, the scrolling water and deck, rings, the swim button, the
speed bar, the countdown, the podium and the splash.

The water and the deck are tiles 2.0 wide that repeat side by side under their scrolling parents.
"""
from common import (BLUE, BLUE_DARK, CHILDREN, CLOUD, CREAM, DARK, GLASS, GRASS, GRASS_DARK, GREEN,
                    GREEN_DARK, GREY, GREY_LIGHT, ORANGE, ORANGE_DARK, PINK, PURPLE, PURPLE_DARK, RED,
                    SKY_BOTTOM, SKY_TOP,
                    STEEL, STEEL_DARK, SUN, SUN_LIGHT, SUN_RIM, WATER, WHITE, WOOD, WOOD_DARK,
                    WOOD_LIGHT, Sprite, f, shade, star)
import ui

BOTTOM = (0.5, 0.0)
WATER_DEEP = "#2FA6DB"
WATER_LIGHT = "#8ADAFB"
TILE = "#E6F6FF"
TILE_LINE = "#C7E6F7"
SILVER = "#C9D3DD"
BRONZE = "#E0A46E"


def _background():
    # The deck's near edge (the pool's rim) at px 329 (world -0.145).
    tiles = "".join(f'<path d="M0 {y} H1440" stroke="{TILE_LINE}" stroke-width="3"/>' for y in range(30, 330, 36))
    tiles += "".join(f'<path d="M{x} 0 V330" stroke="{TILE_LINE}" stroke-width="3"/>' for x in range(36, 1440, 72))
    windows = "".join(f'<rect x="{x}" y="24" width="200" height="110" rx="16" fill="{WHITE}"/>'
                      f'<rect x="{x + 10}" y="34" width="180" height="90" rx="10" fill="{SKY_TOP}"/>'
                      f'<rect x="{x + 10}" y="92" width="180" height="32" fill="{SKY_BOTTOM}"/>'
                      f'<path d="M{x + 100} 34 V124" stroke="{WHITE}" stroke-width="8"/>'
                      for x in range(40, 1440, 280))
    body = (f'<rect x="0" y="0" width="1440" height="600" fill="{TILE}"/>{tiles}{windows}'
            f'<rect x="0" y="300" width="1440" height="30" fill="{WHITE}"/>'
            f'<rect x="0" y="326" width="1440" height="8" fill="{TILE_LINE}"/>'
            f'<rect x="0" y="334" width="1440" height="266" fill="{WATER_DEEP}"/>')
    return Sprite("SwimmingPool/background", 7.2, 3.0, body, shows="the pool hall")


def _water():
    # 400 x 260 tile, top-left pivot; lanes 0.433 high with ropes between them.
    waves = "".join(f'<path d="M{x} {y} q12 -8 24 0 t24 0" stroke="{WATER_LIGHT}" stroke-width="4" '
                    f'fill="none" stroke-linecap="round" opacity="0.8"/>'
                    for x, y in ((20, 40), (230, 30), (120, 120), (320, 150), (40, 210), (250, 230)))

    def rope(y):
        return "".join(f'<ellipse cx="{x + 10}" cy="{y}" rx="10" ry="6" fill="{RED if (x // 20) % 4 < 2 else WHITE}"/>'
                       for x in range(0, 400, 20))
    body = (f'<defs><linearGradient id="water" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="260">'
            f'<stop offset="0" style="stop-color:{WATER_LIGHT}"/><stop offset="1" style="stop-color:{WATER}"/>'
            f'</linearGradient></defs>'
            f'<rect x="0" y="0" width="400" height="260" fill="url(#water)"/>{waves}{rope(87)}{rope(173)}')
    front = (f'<path d="M0 16 Q25 4 50 16 T100 16 T150 16 T200 16 T250 16 T300 16 T350 16 T400 16 V56 H0 Z" fill="{WATER}"/>'
             f'<path d="M0 16 Q25 4 50 16 T100 16 T150 16 T200 16 T250 16 T300 16 T350 16 T400 16" stroke="{WATER_LIGHT}" '
             f'stroke-width="5" fill="none"/>')
    finish = "".join(f'<rect x="{x}" y="{y}" width="30" height="26" fill="{DARK if (x // 30 + y // 26) % 2 else WHITE}"/>'
                     for x in (0, 30) for y in range(0, 260, 26))
    deck = "".join(f'<rect x="{x}" y="30" width="90" height="44" rx="10" fill="{WOOD}"/>'
                   f'<rect x="{x + 6}" y="34" width="78" height="8" rx="4" fill="{WOOD_LIGHT}"/>'
                   f'<rect x="{x + 10}" y="74" width="10" height="22" rx="3" fill="{WOOD_DARK}"/>'
                   f'<rect x="{x + 70}" y="74" width="10" height="22" rx="3" fill="{WOOD_DARK}"/>' for x in (30, 230))
    deck += (f'<rect x="158" y="50" width="34" height="46" rx="8" fill="{ORANGE}"/>'
             f'<path d="M160 50 Q175 6 190 50" fill="{GRASS_DARK}"/><path d="M170 50 Q160 14 150 24 Q166 30 170 50 Z" fill="{GRASS}"/>'
             f'<circle cx="360" cy="50" r="22" fill="none" stroke="{RED}" stroke-width="12"/>'
             f'<circle cx="360" cy="50" r="22" fill="none" stroke="{WHITE}" stroke-width="12" stroke-dasharray="17.3 17.3"/>')
    deck += (f'<rect x="0" y="90" width="400" height="10" fill="{WOOD_DARK}"/>'
             f'<rect x="0" y="86" width="400" height="6" fill="{WOOD_LIGHT}"/>')
    return [Sprite("SwimmingPool/water", 2.0, 1.3, body, (0.0, 1.0), "a tile of the pool's water with lane ropes"),
            Sprite("SwimmingPool/water_front", 2.0, 0.28, front, (0.0, 0.0), "a wavy band of water in front of swimmers"),
            Sprite("SwimmingPool/finish", 0.3, 1.3, finish, (0.0, 1.0), "the chequered finish wall"),
            Sprite("SwimmingPool/wood", 2.0, 0.5, deck, (0.0, 0.5), "a tile of the deck: benches, a plant, a ring")]


def _rings():
    out = []
    for i, kid in enumerate(CHILDREN):
        sig = kid["sig"]
        ring = (f'<circle cx="36" cy="36" r="26" fill="none" stroke="{sig}" stroke-width="18"/>'
                f'<circle cx="36" cy="36" r="26" fill="none" stroke="{WHITE}" stroke-width="18" '
                f'stroke-dasharray="20.4 20.4" stroke-dashoffset="10"/>'
                f'<path d="M18 24 A22 22 0 0 1 34 14" stroke="{WHITE}" stroke-width="4" fill="none" '
                f'stroke-linecap="round" opacity="0.7"/>')
        # Round the waist: the ring's front seen a little from above, striped like the ring.
        back = f'<path d="M7 20 A43 12 0 0 1 93 20" fill="none" stroke="{shade(sig, 0.8)}" stroke-width="14"/>'
        worn = (f'<path d="M7 20 A43 12 0 0 0 93 20" fill="none" stroke="{sig}" stroke-width="14"/>'
                f'<path d="M7 20 A43 12 0 0 0 93 20" fill="none" stroke="{WHITE}" stroke-width="14" '
                f'stroke-dasharray="12 14" stroke-dashoffset="-6"/>'
                f'<path d="M20 26 Q50 36 80 26" stroke="{WHITE}" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.6"/>')
        out.append(Sprite(f"SwimmingPool/ring_{i}", 0.36, 0.36, ring, shows=f"the swim ring of character {i}"))
        out.append(Sprite(f"SwimmingPool/ring_back_{i}", 0.5, 0.2, back,
                          shows=f"the back half of character {i}'s ring round the waist"))
        out.append(Sprite(f"SwimmingPool/ring_worn_{i}", 0.5, 0.2, worn,
                          shows=f"the front half of character {i}'s ring round the waist"))
    return out


def _numeral(n):
    """The numeral n (1, 2 or 3) as thick round strokes in a 100 x 100 box, for the countdown."""
    return {3: "M34 26 Q50 14 64 26 Q72 38 54 46 Q74 52 66 68 Q52 82 32 70",
            2: "M34 30 Q48 14 64 28 Q72 42 54 56 L34 72 H68",
            1: "M40 30 L54 20 V74 M40 74 H66"}[n]


def _countdown():
    out = []
    for n, (c, d) in ((3, (RED, shade(RED, 0.85))), (2, (PURPLE, PURPLE_DARK)), (1, (GRASS, GRASS_DARK))):
        dots = "".join(f'<circle cx="{f(70 - (n - 1) * 10 + k * 20)}" cy="118" r="7" fill="{WHITE}"/>' for k in range(n))
        body = (f'<circle cx="70" cy="74" r="64" fill="{d}"/><circle cx="70" cy="70" r="64" fill="{c}"/>'
                f'<ellipse cx="48" cy="36" rx="24" ry="12" fill="{WHITE}" opacity="0.25" transform="rotate(-30 48 36)"/>'
                f'<g transform="translate(24 8) scale(0.92)"><path d="{_numeral(n)}" stroke="{WHITE}" stroke-width="14" '
                f'fill="none" stroke-linecap="round" stroke-linejoin="round"/></g>{dots}')
        out.append(Sprite(f"SwimmingPool/count_{n}", 0.7, 0.7, body, shows=f"countdown: {n}, with {n} dots"))
    return out


def _button_and_bar():
    icon = (f'<path d="M22 58 Q30 50 38 58 T54 58 T70 58 T80 56" stroke="{WHITE}" stroke-width="7" fill="none" '
            f'stroke-linecap="round"/>'
            f'<path d="M22 72 Q30 64 38 72 T54 72 T70 72 T80 70" stroke="{WHITE}" stroke-width="7" fill="none" '
            f'stroke-linecap="round" opacity="0.7"/>'
            f'<circle cx="62" cy="34" r="9" fill="{WHITE}"/>'
            f'<path d="M30 46 Q40 26 54 40" stroke="{WHITE}" stroke-width="7" fill="none" stroke-linecap="round"/>')
    button = ui._button("swim_button", ORANGE, ORANGE_DARK, icon, size=0.7, shows="the swim button: a swimmer in waves")
    button.path = "SwimmingPool/swim_button"
    back = (f'<rect x="2" y="2" width="120" height="32" rx="16" fill="{WOOD}"/>'
            f'<rect x="7" y="7" width="110" height="22" rx="11" fill="{CREAM}"/>')
    fill = (f'<rect x="0" y="0" width="20" height="24" fill="{GRASS}"/>'
            f'<rect x="0" y="4" width="20" height="5" fill="{WHITE}" opacity="0.4"/>')
    return [button,
            Sprite("SwimmingPool/speed_back", 0.62, 0.18, back, (0.0, 0.5), "the speed bar's track"),
            Sprite("SwimmingPool/speed_fill", 0.1, 0.12, fill, (0.0, 0.5), "the speed bar's fill")]


def _podium():
    # 300 x 120: second (left), first (middle, highest), third (right); their tops at y 40, 10, 60.
    blocks = ((10, 40, 90, SILVER, 2), (100, 10, 100, SUN, 1), (200, 60, 90, BRONZE, 3))
    body = ""
    for x, top, w, c, n in blocks:
        body += (f'<rect x="{x}" y="{top}" width="{w}" height="{120 - top}" rx="10" fill="{c}"/>'
                 f'<rect x="{x}" y="{top}" width="{w}" height="12" rx="6" fill="{WHITE}" opacity="0.45"/>')
        cx = x + w / 2
        body += "".join(star(cx - (n - 1) * 12 + k * 24, top + 36, 10, WHITE) for k in range(n))
    return Sprite("SwimmingPool/podium", 1.5, 0.6, body, BOTTOM, "the podium: first in the middle")


def sprites():
    splash = (f'<g fill="{WHITE}"><circle cx="12" cy="16" r="6"/><circle cx="5" cy="9" r="3"/>'
              f'<circle cx="19" cy="8" r="3.5"/><circle cx="12" cy="4" r="2.5"/></g>'
              f'<circle cx="12" cy="16" r="3" fill="{WATER_LIGHT}"/>')
    return [_background(), *_water(), *_rings(), *_countdown(), *_button_and_bar(), _podium(),
            Sprite("SwimmingPool/splash", 0.12, 0.12, splash, shows="a water splash")]

"""Level 5: the playground's yard and its six rides (swing, trampoline, hill, two cars, ball pool).

The children ride as their own templates on top of these pictures: the rides leave room for a
sitting child (seat, car, pool) and have their moving parts separate (seat, mat).
"""
from common import (BLUE, BLUE_DARK, DARK, GLASS, GRASS, GRASS_DARK, GREEN, GREEN_DARK, GREY,
                    GREY_LIGHT, ORANGE, ORANGE_DARK, PINK, PURPLE, RED, RED_DARK, STEEL, SUN,
                    SUN_LIGHT, SUN_RIM, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, Sprite, f, shade)

BOTTOM = (0.5, 0.0)
LEAF_DARK = "#4E9A2F"
SAND = "#F2DDB0"
SAND_DARK = "#E2C68E"


def _ground():
    trees = "".join(f'<rect x="{x - 8}" y="{y}" width="16" height="60" rx="6" fill="{WOOD}"/>'
                    f'<circle cx="{x}" cy="{y - 10}" r="{r}" fill="{GRASS_DARK}"/>'
                    f'<circle cx="{x - r * 0.3}" cy="{y - 10 - r * 0.3}" r="{r * 0.5}" fill="{GRASS}"/>'
                    for x, y, r in ((110, 62, 50), (1330, 66, 54), (440, 56, 34), (1010, 58, 38)))
    pickets = "".join(f'<path d="M{x} 118 V78 L{x + 9} 70 L{x + 18} 78 V118 Z" fill="{WHITE}"/>' for x in range(4, 1440, 28))
    bushes = "".join(f'<circle cx="{x}" cy="112" r="{r}" fill="{GRASS_DARK}"/>' for x, r in
                     ((60, 30), (250, 26), (700, 22), (1180, 30), (1400, 26)))
    sand = "M120 380 C 160 240, 420 170, 720 170 S 1300 230, 1330 380 Z"
    tufts = "".join(f'<path d="M{x} {y} q4 -12 8 0 q4 -10 8 0" stroke="{GRASS_DARK}" stroke-width="4" '
                    f'fill="none" stroke-linecap="round"/>' for x, y in ((40, 200), (80, 330), (1380, 210), (1360, 330)))
    body = (f'{trees}<rect x="0" y="84" width="1440" height="8" rx="4" fill="{GREY_LIGHT}"/>'
            f'<rect x="0" y="104" width="1440" height="8" rx="4" fill="{GREY_LIGHT}"/>{pickets}{bushes}'
            f'<rect x="0" y="118" width="1440" height="262" fill="{GRASS}"/>'
            f'<path d="{sand}" fill="{SAND}"/>'
            f'<path d="M300 300 h30 M980 260 h24 M640 340 h20 M820 210 h26" stroke="{SAND_DARK}" '
            f'stroke-width="6" stroke-linecap="round"/>{tufts}')
    return Sprite("Playground/ground", 7.2, 1.9, body, BOTTOM, "the yard: lawn, sand, fence, trees")


def _swing():
    # Frame 200 x 220: the top bar's middle at (100, 12), i.e. 1.04 above the pivot.
    frame = (f'<path d="M30 216 L62 14 M170 216 L138 14" stroke="{RED}" stroke-width="14" stroke-linecap="round"/>'
             f'<path d="M14 216 L56 14 M186 216 L144 14" stroke="{RED_DARK}" stroke-width="10" stroke-linecap="round"/>'
             f'<rect x="36" y="4" width="128" height="16" rx="8" fill="{BLUE}"/>'
             f'<circle cx="78" cy="16" r="4" fill="{GREY}"/><circle cx="122" cy="16" r="4" fill="{GREY}"/>')
    # Seat 80 x 160 hanging from the pivot at the top middle; the seat's top at 0.71 below.
    seat = (f'<path d="M22 2 V146 M58 2 V146" stroke="{GREY}" stroke-width="4" stroke-linecap="round"/>'
            f'<rect x="8" y="142" width="64" height="14" rx="7" fill="{SUN}"/>'
            f'<rect x="12" y="152" width="56" height="6" rx="3" fill="{SUN_RIM}"/>')
    return [Sprite("Playground/swing_frame", 1.0, 1.1, frame, BOTTOM, "the swing's frame"),
            Sprite("Playground/swing_seat", 0.4, 0.8, seat, (0.5, 1.0), "the swing's ropes and seat")]


def _trampoline():
    frame = (f'<path d="M30 60 L20 63 M170 60 L180 63 M70 58 V63 M130 58 V63" stroke="{GREY}" stroke-width="8" stroke-linecap="round"/>'
             f'<path d="M24 40 L16 63 M176 40 L184 63" stroke="{GREY}" stroke-width="8" stroke-linecap="round"/>'
             f'<ellipse cx="100" cy="40" rx="90" ry="22" fill="{BLUE}"/>'
             f'<ellipse cx="100" cy="36" rx="76" ry="14" fill="{BLUE_DARK}"/>')
    mat = (f'<ellipse cx="78" cy="8" rx="76" ry="7" fill="{shade(BLUE_DARK, 0.55)}"/>'
           f'<ellipse cx="60" cy="6" rx="30" ry="2.5" fill="{WHITE}" opacity="0.25"/>')
    return [Sprite("Playground/trampoline", 1.0, 0.34, frame, BOTTOM, "the trampoline's legs and ring"),
            Sprite("Playground/trampoline_mat", 0.78, 0.08, mat, shows="the trampoline's mat")]


def _hill():
    # 260 x 200: steps up the left, the top at (110, 50), a slide down the right to (250, 196).
    steps = "".join(f'<rect x="{28 + i * 14}" y="{176 - i * 26}" width="36" height="12" rx="5" fill="{WOOD}"/>' for i in range(5))
    body = (f'<path d="M4 200 Q20 70 110 48 Q170 40 210 110 Q236 160 256 200 Z" fill="{GRASS_DARK}"/>'
            f'<path d="M40 190 Q60 100 110 70" stroke="{GRASS}" stroke-width="20" fill="none" stroke-linecap="round" opacity="0.6"/>'
            f'{steps}'
            f'<rect x="88" y="36" width="52" height="20" rx="8" fill="{WOOD_LIGHT}"/>'
            f'<path d="M126 44 Q176 60 200 120 Q218 170 250 186" stroke="{ORANGE_DARK}" stroke-width="30" fill="none" stroke-linecap="round"/>'
            f'<path d="M126 40 Q176 56 200 116 Q218 166 250 182" stroke="{SUN}" stroke-width="22" fill="none" stroke-linecap="round"/>'
            f'<path d="M140 46 Q180 66 196 100" stroke="{SUN_LIGHT}" stroke-width="5" fill="none" stroke-linecap="round"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{c}"/>' for x, y, c in
                      ((60, 120, WHITE), (150, 160, PINK), (90, 170, SUN), (180, 190, WHITE))))
    return Sprite("Playground/hill", 1.3, 1.0, body, BOTTOM, "a grassy hill with steps and a slide")


def _car(color, dark):
    # 120 x 76 side view facing right, open at the top so that a sitting child shows.
    return (f'<path d="M34 34 L30 10" stroke="{GREY}" stroke-width="5" stroke-linecap="round"/>'
            f'<ellipse cx="32" cy="10" rx="10" ry="5" fill="{DARK}"/>'
            f'<path d="M6 42 Q6 28 22 28 H44 Q54 18 70 18 H88 Q100 18 104 30 L112 36 Q118 40 116 52 '
            f'V56 Q116 64 108 64 H12 Q4 64 4 56 Z" fill="{color}"/>'
            f'<path d="M70 24 H88 Q96 24 99 32 H66 Z" fill="{GLASS}"/>'
            f'<path d="M14 36 H100" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.4"/>'
            f'<circle cx="28" cy="62" r="13" fill="{DARK}"/><circle cx="28" cy="62" r="5" fill="{GREY_LIGHT}"/>'
            f'<circle cx="94" cy="62" r="13" fill="{DARK}"/><circle cx="94" cy="62" r="5" fill="{GREY_LIGHT}"/>'
            f'<rect x="108" y="40" width="9" height="9" rx="4" fill="{SUN_LIGHT}"/>'
            f'<circle cx="58" cy="46" r="8" fill="{WHITE}"/><circle cx="58" cy="46" r="4" fill="{dark}"/>')


def _ball_pool():
    colours = (RED, SUN, BLUE, GREEN, PINK, ORANGE, PURPLE)
    back_balls = "".join(f'<circle cx="{x}" cy="{y}" r="11" fill="{colours[(x // 20 + y) % 7]}"/>'
                         for x, y in ((26, 30), (50, 24), (74, 30), (98, 22), (122, 28), (146, 24), (170, 30)))
    back = (f'<rect x="4" y="20" width="172" height="52" rx="14" fill="{BLUE_DARK}"/>{back_balls}'
            f'<rect x="0" y="34" width="180" height="12" rx="6" fill="{BLUE}"/>')
    front_balls = "".join(f'<circle cx="{x}" cy="{y}" r="11" fill="{colours[i % 7]}"/>'
                          f'<circle cx="{x - 3.5}" cy="{y - 3.5}" r="3" fill="{WHITE}" opacity="0.6"/>'
                          for i, (x, y) in enumerate(((20, 14), (42, 10), (64, 14), (86, 9), (108, 13), (130, 9), (152, 14))))
    front = (f'{front_balls}<rect x="0" y="16" width="180" height="36" rx="14" fill="{BLUE}"/>'
             f'<rect x="10" y="22" width="160" height="6" rx="3" fill="{WHITE}" opacity="0.35"/>'
             + "".join(f'<circle cx="{x}" cy="38" r="5" fill="{SUN}"/>' for x in (40, 90, 140)))
    out = [Sprite("Playground/ball_pool_back", 0.9, 0.36, back, BOTTOM, "the ball pool's back wall and balls"),
           Sprite("Playground/ball_pool_front", 0.9, 0.26, front, BOTTOM, "the ball pool's front wall")]
    for i, c in enumerate((RED, SUN, BLUE, GREEN)):
        out.append(Sprite(f"Playground/ball_{i}", 0.1, 0.1,
                          f'<circle cx="10" cy="10" r="9" fill="{c}"/>'
                          f'<circle cx="7" cy="7" r="2.8" fill="{WHITE}" opacity="0.6"/>', shows="a ball"))
    return out


def sprites():
    cars = [Sprite(f"Playground/ride_car_{i}", 0.6, 0.38, _car(c, d), BOTTOM, f"a ride-on car ({n})")
            for i, (c, d, n) in enumerate(((RED, RED_DARK, "red"), (BLUE, BLUE_DARK, "blue"),
                                           (GREEN, GREEN_DARK, "green")))]
    return [_ground(), *_swing(), *_trampoline(), _hill(), *cars, *_ball_pool()]

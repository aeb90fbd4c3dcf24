"""Level 1: the game room, its toys and the toys' companions (robot, airplane, car, bubbles)."""
from common import (ACCENTS, BLUE, BLUE_DARK, CLOUD, CREAM, DARK, GLASS, GRASS, GRASS_DARK, GREEN,
                    GREEN_DARK, GREY, GREY_LIGHT, ORANGE, PINK, PINK_DARK, PURPLE, RED, RED_DARK,
                    SKY_BOTTOM, SKY_TOP, STEEL, STEEL_DARK, SUN, SUN_LIGHT, WALL, WALL_SHADE, WATER,
                    WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, Sprite, cloud_body, eye, f, smile, star)

BOTTOM = (0.5, 0.0)
FLOOR_Y = 410  # the floor's top edge in the background, world y -0.55


def _bunting():
    out = [f'<path d="M0 26 Q360 66 720 26 Q1080 66 1440 26" stroke="{WOOD_DARK}" stroke-width="4" fill="none"/>']
    colors = list(ACCENTS.values())
    for i, x in enumerate(range(30, 1440, 60)):
        # the flags hang from the string, which sags in two arcs
        t = (x % 720) / 720
        y = 26 + 80 * t * (1 - t)
        c = colors[i % len(colors)]
        out.append(f'<polygon points="{x - 18},{f(y)} {x + 18},{f(y)} {x},{f(y + 34)}" fill="{c}" '
                   f'stroke="{c}" stroke-width="5" stroke-linejoin="round"/>')
    return "".join(out)


def _window():
    x, y, w, h = 580, 92, 280, 190
    sky = (f'<defs><linearGradient id="win" gradientUnits="userSpaceOnUse" x1="0" y1="{y}" x2="0" '
           f'y2="{y + h}"><stop offset="0" style="stop-color:{SKY_TOP}"/>'
           f'<stop offset="1" style="stop-color:{SKY_BOTTOM}"/></linearGradient></defs>')
    view = (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14" fill="url(#win)"/>'
            f'<path d="M{x} {y + 150} Q{x + 90} {y + 110} {x + 180} {y + 140} T{x + w} {y + 128} '
            f'V{y + h - 14} Q{x + w} {y + h} {x + w - 14} {y + h} H{x + 14} Q{x} {y + h} {x} {y + h - 14} Z" '
            f'fill="{GRASS}"/>'
            f'<rect x="{x + 206}" y="{y + 92}" width="10" height="44" rx="4" fill="{WOOD}"/>'
            f'<circle cx="{x + 211}" cy="{y + 84}" r="26" fill="{GRASS_DARK}"/>'
            f'<g transform="translate({x + 30} {y + 24}) scale(0.5)">'
            + cloud_body([(58, 52, 30), (96, 38, 34), (130, 56, 26)], (24, 52, 132, 32)) + '</g>'
            f'<circle cx="{x + 236}" cy="{y + 40}" r="20" fill="{SUN}"/>')
    frame = (f'<rect x="{x - 14}" y="{y - 14}" width="{w + 28}" height="{h + 28}" rx="22" fill="{WHITE}"/>'
             f'{view}'
             f'<path d="M{x + w / 2} {y} V{y + h} M{x} {y + h / 2} H{x + w}" stroke="{WHITE}" stroke-width="12"/>'
             f'<rect x="{x - 26}" y="{y + h + 8}" width="{w + 52}" height="18" rx="9" fill="{WOOD_LIGHT}"/>')
    curtain = (f'<path d="M{x - 70} {y - 40} H{x + 20} Q{x - 10} {y + 80} {x + 10} {y + h + 30} '
               f'Q{x - 30} {y + h + 46} {x - 70} {y + h + 30} Z" fill="{PINK}"/>'
               f'<path d="M{x + w - 20} {y - 40} H{x + w + 70} V{y + h + 30} Q{x + w + 30} {y + h + 46} '
               f'{x + w - 10} {y + h + 30} Q{x + w + 10} {y + 80} {x + w - 20} {y - 40} Z" fill="{PINK}"/>'
               f'<rect x="{x - 90}" y="{y - 52}" width="{w + 180}" height="16" rx="8" fill="{WOOD}"/>')
    return sky + frame + curtain


def _shelf(x, y, items):
    out = [f'<rect x="{x}" y="{y}" width="300" height="16" rx="8" fill="{WOOD}"/>',
           f'<rect x="{x + 24}" y="{y + 16}" width="14" height="24" rx="4" fill="{WOOD_DARK}"/>',
           f'<rect x="{x + 262}" y="{y + 16}" width="14" height="24" rx="4" fill="{WOOD_DARK}"/>']
    out.extend(items)
    return "".join(out)


def _books(x, y):
    out = []
    for i, (c, hgt) in enumerate(((RED, 78), (BLUE, 66), (SUN, 84), (GREEN, 70), (PURPLE, 60))):
        bx = x + i * 26
        out.append(f'<rect x="{bx}" y="{y - hgt}" width="22" height="{hgt}" rx="5" fill="{c}"/>'
                   f'<rect x="{bx + 4}" y="{y - hgt + 12}" width="14" height="6" rx="3" fill="{WHITE}" opacity="0.6"/>')
    return "".join(out)


def _teddy(cx, base):
    c = "#D9A066"
    return (f'<circle cx="{cx - 20}" cy="{base - 84}" r="11" fill="{c}"/>'
            f'<circle cx="{cx + 20}" cy="{base - 84}" r="11" fill="{c}"/>'
            f'<ellipse cx="{cx}" cy="{base - 24}" rx="26" ry="26" fill="{c}"/>'
            f'<circle cx="{cx}" cy="{base - 66}" r="24" fill="{c}"/>'
            f'<ellipse cx="{cx}" cy="{base - 58}" rx="11" ry="8" fill="{CREAM}"/>'
            f'<circle cx="{cx}" cy="{base - 61}" r="3.5" fill="{DARK}"/>'
            + eye(cx - 9, base - 72, 3.5) + eye(cx + 9, base - 72, 3.5)
            + f'<ellipse cx="{cx}" cy="{base - 20}" rx="14" ry="13" fill="{CREAM}"/>')


def _blocks(x, base):
    out = []
    for i, (c, dx, dy) in enumerate(((RED, 0, 0), (BLUE, 44, 0), (SUN, 22, 40))):
        out.append(f'<rect x="{x + dx}" y="{base - 40 - dy}" width="40" height="40" rx="8" fill="{c}"/>'
                   f'<circle cx="{x + dx + 20}" cy="{base - 20 - dy}" r="9" fill="{WHITE}" opacity="0.7"/>')
    return "".join(out)


def _background():
    dots = "".join(f'<circle cx="{x + (30 if (y // 70) % 2 else 0)}" cy="{y}" r="6" fill="{WALL_SHADE}"/>'
                   for y in range(70, FLOOR_Y - 20, 70) for x in range(20, 1460, 60))
    planks = "".join(f'<path d="M0 {y} H1440" stroke="{WOOD_DARK}" stroke-width="4" opacity="0.55"/>'
                     for y in (470, 530))
    seams = "".join(f'<path d="M{x} {y0} V{y1}" stroke="{WOOD_DARK}" stroke-width="4" opacity="0.55"/>'
                    for x, y0, y1 in ((180, 430, 470), (620, 430, 470), (1080, 430, 470),
                                      (400, 470, 530), (880, 470, 530), (1300, 470, 530),
                                      (120, 530, 600), (700, 530, 600), (1180, 530, 600)))
    floor = (f'<defs><linearGradient id="floor" gradientUnits="userSpaceOnUse" x1="0" y1="{FLOOR_Y}" '
             f'x2="0" y2="600"><stop offset="0" style="stop-color:{WOOD_LIGHT}"/>'
             f'<stop offset="1" style="stop-color:{WOOD}"/></linearGradient></defs>'
             f'<rect x="0" y="{FLOOR_Y}" width="1440" height="{600 - FLOOR_Y}" fill="url(#floor)"/>'
             f'{planks}{seams}'
             f'<rect x="0" y="{FLOOR_Y - 18}" width="1440" height="22" fill="{WHITE}"/>'
             f'<rect x="0" y="{FLOOR_Y + 2}" width="1440" height="6" fill="{WOOD_DARK}" opacity="0.35"/>')
    left_shelf = _shelf(40, 250, [_books(70, 250), _teddy(250, 250)])
    right_shelf = _shelf(1100, 250, [_blocks(1130, 250), star(1290, 214, 26, SUN)])
    body = (f'<rect x="0" y="0" width="1440" height="{FLOOR_Y}" fill="{WALL}"/>{dots}'
            f'{_bunting()}{_window()}{left_shelf}{right_shelf}{floor}')
    return Sprite("GameRoom/background", 7.2, 3.0, body,
                  shows="wall, window, shelves and wooden floor")


def _rug():
    body = (f'<rect x="4" y="4" width="512" height="92" rx="46" fill="{BLUE}"/>'
            f'<rect x="26" y="18" width="468" height="64" rx="32" fill="{SUN}"/>'
            f'<rect x="52" y="32" width="416" height="36" rx="18" fill="{GREEN}"/>'
            + "".join(f'<circle cx="{x}" cy="50" r="7" fill="{WHITE}" opacity="0.8"/>'
                      for x in range(96, 440, 50)))
    return Sprite("GameRoom/rug", 2.6, 0.5, body, shows="a round-cornered striped rug")


def _jumprope():
    body = (f'<ellipse cx="55" cy="40" rx="34" ry="14" fill="none" stroke="{RED}" stroke-width="6"/>'
            f'<ellipse cx="55" cy="36" rx="24" ry="10" fill="none" stroke="{RED_DARK}" stroke-width="6"/>'
            f'<path d="M22 44 Q14 50 12 40" stroke="{RED}" stroke-width="6" fill="none" stroke-linecap="round"/>'
            f'<path d="M88 40 Q98 44 96 32" stroke="{RED}" stroke-width="6" fill="none" stroke-linecap="round"/>'
            f'<rect x="4" y="20" width="14" height="26" rx="7" fill="{BLUE}" transform="rotate(-20 11 33)"/>'
            f'<rect x="92" y="12" width="14" height="26" rx="7" fill="{SUN}" transform="rotate(25 99 25)"/>')
    swing = (f'<path d="M10 10 Q120 230 230 10" stroke="{RED}" stroke-width="7" fill="none" '
             f'stroke-linecap="round"/>'
             f'<rect x="2" y="0" width="16" height="30" rx="8" fill="{BLUE}"/>'
             f'<rect x="222" y="0" width="16" height="30" rx="8" fill="{SUN}"/>')
    return [
        Sprite("GameRoom/jumprope", 0.55, 0.3, body, BOTTOM, "a coiled jump rope"),
        Sprite("GameRoom/jumprope_swing", 1.2, 0.6, swing, (0.5, 1.0), "the rope swung in an arc"),
    ]


def _bubbles():
    bottle = (f'<rect x="8" y="30" width="36" height="52" rx="12" fill="{WATER}"/>'
              f'<rect x="14" y="38" width="8" height="32" rx="4" fill="{WHITE}" opacity="0.55"/>'
              f'<rect x="12" y="22" width="28" height="12" rx="5" fill="{PINK}"/>'
              f'<path d="M30 24 L40 10" stroke="{PURPLE}" stroke-width="4" stroke-linecap="round"/>'
              f'<circle cx="43" cy="7" r="6" fill="none" stroke="{PURPLE}" stroke-width="3.5"/>')
    bubble = (f'<circle cx="16" cy="16" r="13.5" fill="{SKY_BOTTOM}" opacity="0.35"/>'
              f'<circle cx="16" cy="16" r="13.5" fill="none" stroke="{WATER}" stroke-width="2.5" opacity="0.9"/>'
              f'<path d="M9 12 Q11 8 15 7" stroke="{WHITE}" stroke-width="3" fill="none" stroke-linecap="round"/>'
              f'<path d="M19 25 Q23 24 25 20" stroke="{PINK}" stroke-width="2" fill="none" '
              f'stroke-linecap="round" opacity="0.8"/>')
    return [
        Sprite("GameRoom/bubble_bottle", 0.26, 0.42, bottle, BOTTOM, "bubble soap and a wand"),
        Sprite("GameRoom/bubble", 0.16, 0.16, bubble, shows="a soap bubble"),
    ]


def _paper_stack():
    crayons = "".join(
        f'<g transform="rotate({a} {x} {y})"><rect x="{x - 16}" y="{y - 4}" width="28" height="8" rx="3" fill="{c}"/>'
        f'<polygon points="{x + 12},{y - 4} {x + 19},{y} {x + 12},{y + 4}" fill="{c}"/></g>'
        for x, y, a, c in ((40, 20, -12, RED), (62, 26, 8, BLUE), (80, 16, -28, SUN)))
    body = (f'<rect x="6" y="24" width="84" height="26" rx="5" fill="{GREY_LIGHT}" transform="rotate(-4 48 37)"/>'
            f'<rect x="10" y="20" width="84" height="26" rx="5" fill="{WHITE}" transform="rotate(3 52 33)"/>'
            f'{crayons}')
    return Sprite("GameRoom/paper_stack", 0.5, 0.26, body, BOTTOM, "paper and crayons")


def _robot():
    # Body canvas 80 x 92; its pivot (bottom centre) sits 0.12 above the robot's feet.
    body = (f'<path d="M40 10 V2" stroke="{GREY}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="40" cy="5" r="5" fill="{RED}"/>'
            f'<rect x="14" y="8" width="52" height="38" rx="12" fill="{STEEL}"/>'
            f'<rect x="8" y="20" width="8" height="14" rx="4" fill="{STEEL_DARK}"/>'
            f'<rect x="64" y="20" width="8" height="14" rx="4" fill="{STEEL_DARK}"/>'
            f'<rect x="20" y="14" width="40" height="26" rx="8" fill="{DARK}"/>'
            f'<circle cx="30" cy="25" r="5" fill="{WATER}"/><circle cx="47" cy="25" r="5" fill="{WATER}"/>'
            f'<circle cx="28.5" cy="23.5" r="1.8" fill="{WHITE}"/><circle cx="45.5" cy="23.5" r="1.8" fill="{WHITE}"/>'
            + smile(38, 32, 12, 5, 2.5, WATER) +
            f'<rect x="34" y="44" width="12" height="6" fill="{STEEL_DARK}"/>'
            f'<rect x="8" y="48" width="64" height="44" rx="10" fill="{BLUE}"/>'
            f'<rect x="16" y="56" width="30" height="22" rx="5" fill="{BLUE_DARK}"/>'
            f'<circle cx="24" cy="67" r="4" fill="{SUN}"/><circle cx="37" cy="67" r="4" fill="{RED}"/>'
            f'<rect x="52" y="56" width="12" height="6" rx="3" fill="{GREEN}"/>'
            f'<rect x="52" y="68" width="12" height="6" rx="3" fill="{SUN}"/>')
    arm = (f'<rect x="3" y="2" width="10" height="30" rx="5" fill="{STEEL}"/>'
           f'<circle cx="8" cy="33" r="6.5" fill="{SUN}"/>')
    leg = (f'<rect x="5" y="0" width="10" height="24" rx="4" fill="{STEEL}"/>'
           f'<path d="M1 32 V27 Q1 21 8 21 H16 Q19 21 19 26 V32 Z" fill="{BLUE_DARK}"/>')
    return [
        Sprite("GameRoom/Robot/robot_body", 0.4, 0.46, body, BOTTOM, "the robot's head and body"),
        Sprite("GameRoom/Robot/robot_arm", 0.08, 0.2, arm, (0.5, 0.9), "a robot arm"),
        Sprite("GameRoom/Robot/robot_leg", 0.1, 0.16, leg, (0.5, 0.9), "a robot leg with a foot"),
    ]


# The airplane canvas is 120 x 100 with the pivot at (60, 50). It faces left.
def _prop_side(frame):
    if frame == "still":
        return f'<ellipse cx="7" cy="50" rx="4" ry="20" fill="{GREY}" transform="rotate(20 7 50)"/>'
    if frame == "blades":
        return f'<ellipse cx="7" cy="50" rx="4" ry="24" fill="{GREY}"/>'
    return (f'<ellipse cx="7" cy="50" rx="6" ry="26" fill="{WHITE}" opacity="0.55"/>'
            f'<ellipse cx="7" cy="50" rx="6" ry="26" fill="none" stroke="{GREY_LIGHT}" stroke-width="2.5"/>')


def _airplane_side(prop, wheels):
    out = []
    if wheels:
        out.append(f'<path d="M44 62 L40 78 M76 62 L80 78" stroke="{GREY}" stroke-width="4"/>'
                   f'<circle cx="40" cy="80" r="7" fill="{DARK}"/><circle cx="80" cy="80" r="7" fill="{DARK}"/>')
    out.append(f'<path d="M96 46 L102 14 Q104 8 110 10 Q115 12 114 18 L110 50 Z" fill="{BLUE}"/>'
               f'<path d="M14 50 Q14 34 38 32 L100 38 Q114 42 112 52 Q110 60 96 62 L38 66 Q14 66 14 50 Z" '
               f'fill="{RED}"/>'
               f'<path d="M30 40 Q40 35 90 40" stroke="{WHITE}" stroke-width="4" fill="none" '
               f'stroke-linecap="round" opacity="0.55"/>'
               f'<path d="M32 40 Q36 24 54 24 Q64 25 66 38 Z" fill="{GLASS}"/>'
               f'<path d="M40 36 Q42 30 50 28" stroke="{WHITE}" stroke-width="3" fill="none" stroke-linecap="round"/>'
               f'<path d="M24 58 H84" stroke="{SUN}" stroke-width="12" stroke-linecap="round"/>'
               f'<path d="M22 58 H86" stroke="{SUN}" stroke-width="8" stroke-linecap="round"/>'
               f'<path d="M94 50 H114" stroke="{SUN}" stroke-width="7" stroke-linecap="round"/>'
               f'<path d="M16 42 Q8 50 16 58 Z" fill="{SUN}"/>'
               f'<circle cx="12" cy="50" r="6" fill="{SUN}"/>')
    out.append(_prop_side(prop))
    return "".join(out)


def _airplane_top(prop):
    # Seen from above, banked: the wing runs from near (58, 12) to near (79, 82).
    blades = (f'<rect x="4" y="26" width="6" height="48" rx="3" fill="{GREY}"/>' if prop == "blades" else
              f'<ellipse cx="7" cy="50" rx="5" ry="28" fill="{WHITE}" opacity="0.55"/>'
              f'<ellipse cx="7" cy="50" rx="5" ry="28" fill="none" stroke="{GREY_LIGHT}" stroke-width="2.5"/>')
    return (f'<path d="M60 17 L78 78" stroke="{SUN}" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="M104 36 L108 64" stroke="{SUN}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M12 50 Q12 40 34 39 L104 45 Q112 50 104 55 L34 61 Q12 60 12 50 Z" fill="{RED}"/>'
            f'<path d="M96 50 H114" stroke="{BLUE}" stroke-width="6" stroke-linecap="round"/>'
            f'<ellipse cx="46" cy="50" rx="12" ry="7" fill="{GLASS}"/>'
            f'<path d="M40 48 Q44 45 50 45" stroke="{WHITE}" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
            f'<circle cx="12" cy="50" r="5" fill="{SUN}"/>{blades}')


def _airplane():
    frames = [_airplane_side("still", True), _airplane_side("blades", False),
              _airplane_side("blur", False), _airplane_top("blades"), _airplane_top("blur")]
    shows = ["resting, propeller still, wheels down", "level flight, propeller blades",
             "level flight, propeller blur", "banked, seen from above, blades",
             "banked, seen from above, blur"]
    out = [Sprite(f"GameRoom/Airplane/airplane_{i}", 0.6, 0.5, body, shows=s)
           for i, (body, s) in enumerate(zip(frames, shows))]
    trail = (f'<path d="M0 1 Q50 3 100 6 Q50 9 0 11 Z" fill="{WHITE}" opacity="0.5"/>'
             f'<path d="M0 3 Q30 4.5 60 6 Q30 7.5 0 9 Z" fill="{WHITE}" opacity="0.9"/>')
    out.append(Sprite("GameRoom/Airplane/trail", 0.5, 0.06, trail, (0.0, 0.5), "a white streak"))
    return out


def _car():
    # Body canvas 120 x 72 (pivot bottom centre, 0.04 above the floor); faces right.
    body = (f'<path d="M34 34 Q38 8 60 8 H70 Q88 8 94 34 Z" fill="{RED}"/>'
            f'<path d="M44 32 Q46 16 60 15 H63 V32 Z" fill="{GLASS}"/>'
            f'<path d="M68 32 V15 H70 Q82 16 86 32 Z" fill="{GLASS}"/>'
            f'<path d="M4 48 Q4 32 20 32 H100 Q116 32 116 48 V56 Q116 66 106 66 H14 Q4 66 4 56 Z" fill="{RED}"/>'
            f'<path d="M14 38 H104" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.45"/>'
            f'<circle cx="24" cy="66" r="17" fill="{RED_DARK}"/><circle cx="96" cy="66" r="17" fill="{RED_DARK}"/>'
            f'<circle cx="24" cy="66" r="12" fill="{DARK}"/><circle cx="96" cy="66" r="12" fill="{DARK}"/>'
            f'<rect x="108" y="40" width="10" height="10" rx="4" fill="{SUN_LIGHT}"/>'
            f'<rect x="2" y="42" width="7" height="10" rx="3" fill="{ORANGE}"/>'
            f'<rect x="52" y="42" width="16" height="5" rx="2.5" fill="{RED_DARK}"/>'
            f'<circle cx="60" cy="52" r="7" fill="{WHITE}"/>'
            + star(60, 52.5, 5, SUN, round_px=1.5))
    wheel = (f'<circle cx="14" cy="14" r="13" fill="{DARK}"/><circle cx="14" cy="14" r="6" fill="{GREY_LIGHT}"/>'
             f'<circle cx="14" cy="8.5" r="2" fill="{GREY}"/>')
    return [
        Sprite("GameRoom/Car/car_body", 0.6, 0.36, body, BOTTOM, "a round red toy car"),
        Sprite("GameRoom/Car/car_wheel", 0.14, 0.14, wheel, shows="a toy car wheel"),
    ]


def sprites():
    return [_background(), _rug(), *_jumprope(), *_bubbles(), _paper_stack(), *_robot(),
            *_airplane(), *_car()]

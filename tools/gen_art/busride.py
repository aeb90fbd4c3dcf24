"""Level 0: the street in front of the kindergarten, the building and its door, and the bus."""
from common import (BLUE, CLOUD, CREAM, DARK, GLASS, GRASS, GRASS_DARK, GREEN, GREY, GREY_LIGHT,
                    ORANGE, ORANGE_DARK, PINK, PURPLE, RED, RED_DARK, SUN, SUN_LIGHT, SUN_RIM,
                    WALL, WALL_SHADE, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, Sprite, eye, f, smile,
                    star)

BOTTOM = (0.5, 0.0)
ROAD = "#8F8794"
ROAD_DARK = "#7C7482"
PAVEMENT = "#EADCC4"
PAVEMENT_LINE = "#D6C4A6"
KERB = "#CFC3B4"


def _arch(x0, x1, yb, yt):
    r = (x1 - x0) / 2
    return f"M{f(x0)} {f(yb)} V{f(yt + r)} A{f(r)} {f(r)} 0 0 1 {f(x1)} {f(yt + r)} V{f(yb)} Z"


def _round_tree(cx, base, r, trunk_h, dark=GRASS_DARK, light=GRASS):
    return (f'<rect x="{f(cx - r * 0.18)}" y="{f(base - trunk_h)}" width="{f(r * 0.36)}" '
            f'height="{f(trunk_h)}" rx="{f(r * 0.1)}" fill="{WOOD}"/>'
            f'<circle cx="{f(cx)}" cy="{f(base - trunk_h - r * 0.7)}" r="{f(r)}" fill="{dark}"/>'
            f'<circle cx="{f(cx - r * 0.28)}" cy="{f(base - trunk_h - r * 0.95)}" r="{f(r * 0.5)}" '
            f'fill="{light}"/>')


def _hills():
    back = ("M0 70 C 160 10, 330 10, 470 60 S 760 110, 930 40 S 1250 0, 1440 60 "
            "L1440 180 L0 180 Z")
    front = ("M0 120 C 220 70, 420 80, 640 110 S 1080 70, 1440 105 L1440 180 L0 180 Z")
    trees = "".join(_round_tree(x, y, r, r * 0.7, "#4E9A2F", GRASS_DARK)
                    for x, y, r in ((120, 66, 24), (300, 40, 28), (560, 84, 22), (820, 66, 26),
                                    (1010, 40, 30), (1230, 44, 24), (1380, 60, 20)))
    body = (f'<path d="{back}" fill="{GRASS_DARK}"/>{trees}'
            f'<path d="{front}" fill="{GRASS}"/>')
    return Sprite("BusRide/hills", 7.2, 0.9, body, BOTTOM, "far hills with round trees")


def _street():
    joints = "".join(f'<path d="M{x} 16 L{x - 14} 62" stroke="{PAVEMENT_LINE}" stroke-width="4"/>'
                     for x in range(60, 1500, 90))
    dashes = "".join(f'<rect x="{x}" y="118" width="70" height="9" rx="4.5" fill="{CREAM}"/>'
                     for x in range(20, 1440, 150))
    body = (f'<rect x="0" y="0" width="1440" height="170" fill="{ROAD}"/>'
            f'<rect x="0" y="0" width="1440" height="18" fill="{GRASS}"/>'
            f'<rect x="0" y="14" width="1440" height="50" fill="{PAVEMENT}"/>{joints}'
            f'<rect x="0" y="62" width="1440" height="14" fill="{KERB}"/>'
            f'<rect x="0" y="76" width="1440" height="10" fill="{ROAD_DARK}"/>{dashes}'
            f'<rect x="0" y="164" width="1440" height="6" fill="{ROAD_DARK}"/>')
    return Sprite("BusRide/street", 7.2, 0.85, body, BOTTOM,
                  "grass edge, pavement, kerb and road with dashes")


# The kindergarten canvas is 520 x 340; its door is 80 x 124 centred at x 140, bottom at 334.
DOOR_X0, DOOR_X1, DOOR_TOP, DOOR_BOTTOM = 100, 180, 210, 334


def _window(x, y, w, h):
    flowers = "".join(f'<circle cx="{f(x + 8 + i * (w - 16) / 3)}" cy="{y + h + 4}" r="6" '
                      f'fill="{c}"/>' for i, c in enumerate((RED, SUN, PINK, PURPLE)))
    return (f'<rect x="{x - 6}" y="{y - 6}" width="{w + 12}" height="{h + 12}" rx="10" fill="{WHITE}"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="{GLASS}"/>'
            f'<path d="M{x + 10} {y + h - 12} L{x + w * 0.55} {y + 10}" stroke="{WHITE}" '
            f'stroke-width="7" stroke-linecap="round" opacity="0.7"/>'
            f'<path d="M{x + w / 2} {y} V{y + h} M{x} {y + h / 2} H{x + w}" stroke="{WHITE}" '
            f'stroke-width="5"/>{flowers}'
            f'<rect x="{x - 8}" y="{y + h + 6}" width="{w + 16}" height="14" rx="6" fill="{GRASS_DARK}"/>')


def _blocks():
    """Three toy blocks on the gable: the kindergarten's sign, in pictures."""
    out = []
    for i, (color, shape) in enumerate(((RED, "circle"), (SUN, "triangle"), (BLUE, "square"))):
        x = 212 + i * 34
        y = 62 if i != 1 else 52
        out.append(f'<rect x="{x}" y="{y}" width="28" height="28" rx="6" fill="{color}"/>')
        cx, cy = x + 14, y + 14
        if shape == "circle":
            out.append(f'<circle cx="{cx}" cy="{cy}" r="7" fill="{WHITE}"/>')
        elif shape == "triangle":
            out.append(f'<polygon points="{cx},{cy - 8} {cx + 8},{cy + 6} {cx - 8},{cy + 6}" '
                       f'fill="{WHITE}" stroke="{WHITE}" stroke-width="3" stroke-linejoin="round"/>')
        else:
            out.append(f'<rect x="{cx - 7}" y="{cy - 7}" width="14" height="14" rx="3" fill="{WHITE}"/>')
    return "".join(out)


def _kindergarten():
    tiles = "".join(f'<circle cx="{x}" cy="132" r="13" fill="{RED_DARK}"/>' for x in range(20, 512, 24))
    roof = (f'<path d="M8 132 L176 26 Q260 -8 344 26 L512 132 Z" fill="{RED}" stroke="{RED}" '
            f'stroke-width="14" stroke-linejoin="round"/>{tiles}'
            f'<path d="M8 132 H512" stroke="{RED}" stroke-width="16" stroke-linecap="round"/>')
    gable = (f'<rect x="200" y="44" width="120" height="62" rx="16" fill="{WALL}"/>'
             f'<rect x="200" y="96" width="120" height="10" rx="5" fill="{WALL_SHADE}"/>')
    door = (f'<path d="{_arch(DOOR_X0 - 8, DOOR_X1 + 8, DOOR_BOTTOM, DOOR_TOP - 8)}" fill="{WHITE}"/>'
            f'<path d="{_arch(DOOR_X0, DOOR_X1, DOOR_BOTTOM, DOOR_TOP)}" fill="{WOOD}"/>'
            f'<circle cx="140" cy="{DOOR_TOP + 40}" r="16" fill="{GLASS}"/>'
            f'<path d="M{DOOR_X0 + 12} {DOOR_TOP + 74} H{DOOR_X1 - 12} M{DOOR_X0 + 12} {DOOR_TOP + 100} '
            f'H{DOOR_X1 - 12}" stroke="{WOOD_DARK}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="{DOOR_X1 - 14}" cy="{DOOR_TOP + 84}" r="5.5" fill="{SUN}"/>')
    awning_stripes = "".join(
        f'<path d="M{x} 186 h16 v14 a8 8 0 0 1 -16 0 Z" fill="{c}"/>'
        for x, c in zip(range(86, 196, 16), (ORANGE, WHITE) * 4))
    awning = (f'<rect x="82" y="180" width="118" height="10" rx="5" fill="{ORANGE_DARK}"/>'
              f'{awning_stripes}')
    step = f'<rect x="{DOOR_X0 - 14}" y="{DOOR_BOTTOM}" width="{DOOR_X1 - DOOR_X0 + 28}" height="7" rx="3" fill="{GREY_LIGHT}"/>'
    body = (f'<rect x="26" y="118" width="468" height="222" rx="10" fill="{WALL}"/>'
            f'<rect x="26" y="312" width="468" height="28" fill="{WALL_SHADE}"/>'
            f'{roof}{gable}{_blocks()}'
            f'<circle cx="60" cy="230" r="20" fill="{WHITE}"/><circle cx="60" cy="230" r="14" fill="{GLASS}"/>'
            f'{_window(222, 184, 70, 66)}{_window(326, 184, 70, 66)}{_window(424, 190, 50, 60)}'
            f'{door}{awning}{step}')
    return Sprite("BusRide/kindergarten", 2.6, 1.7, body, BOTTOM,
                  "the kindergarten front with its door closed")


def _door_open():
    # The doorway of the building's door, in this 100 x 140 canvas: x 10 .. 90, y 16 .. 140.
    hole = _arch(10, 90, 140, 16)
    body = (f'<path d="{_arch(2, 98, 140, 8)}" fill="{WHITE}"/>'
            f'<path d="{hole}" fill="#6B4A45"/>'
            f'<path d="M28 140 L44 70 H74 L86 140 Z" fill="{SUN_LIGHT}" opacity="0.55"/>'
            f'<path d="M10 140 V56 Q10 34 24 24 V134 Z" fill="{WOOD}"/>'
            f'<path d="M14 132 V60" stroke="{WOOD_DARK}" stroke-width="3" opacity="0.6"/>'
            f'<circle cx="20" cy="92" r="4" fill="{SUN}"/>')
    return Sprite("BusRide/door_open", 0.5, 0.7, body, BOTTOM,
                  "the open door: warm doorway, door leaf swung in")


def _fence():
    pickets = "".join(f'<path d="M{x} 68 V14 L{x + 10} 4 L{x + 20} 14 V68 Z" fill="{WHITE}" '
                      f'stroke="{WHITE}" stroke-width="4" stroke-linejoin="round"/>' for x in range(6, 310, 32))
    body = (f'<rect x="0" y="24" width="320" height="10" rx="5" fill="{GREY_LIGHT}"/>'
            f'<rect x="0" y="48" width="320" height="10" rx="5" fill="{GREY_LIGHT}"/>{pickets}')
    return Sprite("BusRide/fence", 1.6, 0.35, body, BOTTOM, "a white picket fence piece")


def _tree():
    body = (f'<path d="M72 240 L74 130 L86 130 L88 240 Z" fill="{WOOD}"/>'
            f'<path d="M80 170 L56 140 M80 156 L106 128" stroke="{WOOD}" stroke-width="8" stroke-linecap="round"/>'
            f'<g fill="{GRASS_DARK}"><circle cx="80" cy="70" r="56"/><circle cx="40" cy="112" r="36"/>'
            f'<circle cx="122" cy="110" r="34"/><circle cx="80" cy="124" r="34"/></g>'
            f'<circle cx="60" cy="56" r="30" fill="{GRASS}"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{RED}"/>' for x, y in
                      ((104, 62), (46, 104), (118, 116), (84, 100))))
    return Sprite("BusRide/tree", 0.8, 1.2, body, BOTTOM, "a round leafy tree with apples")


def _bush():
    body = (f'<g fill="{GRASS_DARK}"><circle cx="30" cy="36" r="24"/><circle cx="60" cy="26" r="26"/>'
            f'<circle cx="90" cy="36" r="24"/><rect x="8" y="34" width="104" height="26" rx="13"/></g>'
            f'<circle cx="48" cy="22" r="11" fill="{GRASS}"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{c}"/>' for x, y, c in
                      ((28, 30, PINK), (62, 18, SUN), (86, 34, PINK), (50, 44, WHITE), (98, 50, SUN))))
    return Sprite("BusRide/bush", 0.6, 0.3, body, BOTTOM, "a flowering bush")


# Bus canvas 420 x 260, origin (the road under the bus centre) at (210, 260), facing left.
BUS_DOOR = (136, 200, 84, 216)  # x0, x1, top, bottom of the door opening
WHEELS = (86, 334)
WHEEL_Y = 226


def _bus_body():
    x0, x1, top, bottom = BUS_DOOR
    arches = "".join(f'<circle cx="{x}" cy="{WHEEL_Y}" r="44" fill="{DARK}"/>' for x in WHEELS)
    windows = "".join(
        f'<rect x="{x}" y="52" width="54" height="66" rx="12" fill="{GLASS}"/>'
        f'<path d="M{x + 12} 104 L{x + 34} 64" stroke="{WHITE}" stroke-width="7" '
        f'stroke-linecap="round" opacity="0.7"/>' for x in (66, 214, 276, 338))
    body = (f'<path d="M24 236 Q6 236 6 214 V118 Q6 64 40 34 Q56 20 82 20 H384 Q412 20 412 48 '
            f'V214 Q412 236 390 236 Z" fill="{SUN}"/>'
            f'<path d="M80 28 H380 Q404 28 404 48" stroke="{SUN_LIGHT}" stroke-width="8" fill="none" '
            f'stroke-linecap="round"/>'
            f'<rect x="6" y="164" width="406" height="16" fill="{ORANGE}"/>'
            f'<path d="M20 124 Q20 72 50 48 H56 V124 Z" fill="{GLASS}"/>'
            f'<path d="M28 108 L44 66" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'
            f'{windows}'
            f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="{bottom - top}" rx="8" fill="#5A4346"/>'
            f'<rect x="{x0 + 6}" y="{bottom - 34}" width="{x1 - x0 - 12}" height="10" rx="4" fill="{GREY}"/>'
            f'<rect x="{x0 + 6}" y="{bottom - 16}" width="{x1 - x0 - 12}" height="10" rx="4" fill="{GREY}"/>'
            f'{arches}'
            f'<circle cx="20" cy="196" r="12" fill="{WHITE}"/><circle cx="20" cy="196" r="7" fill="{SUN_LIGHT}"/>'
            f'<rect x="400" y="188" width="14" height="26" rx="6" fill="{RED}"/>'
            f'<rect x="0" y="218" width="46" height="16" rx="8" fill="{GREY}"/>'
            f'<rect x="376" y="218" width="40" height="16" rx="8" fill="{GREY}"/>'
            f'<rect x="410" y="222" width="14" height="9" rx="4" fill="{GREY}"/>'
            f'<rect x="180" y="8" width="60" height="14" rx="7" fill="{ORANGE}"/>')
    return Sprite("BusRide/bus_body", 2.1, 1.3, body, BOTTOM,
                  "the yellow bus facing left, door opening dark")


def _bus_door():
    w, h = 64, 132
    body = (f'<rect x="0" y="0" width="{w}" height="{h}" rx="8" fill="{ORANGE}"/>'
            f'<rect x="6" y="8" width="22" height="84" rx="6" fill="{GLASS}"/>'
            f'<rect x="36" y="8" width="22" height="84" rx="6" fill="{GLASS}"/>'
            f'<path d="M32 4 V128" stroke="{ORANGE_DARK}" stroke-width="4"/>'
            f'<path d="M12 80 L22 22 M42 80 L52 22" stroke="{WHITE}" stroke-width="5" '
            f'stroke-linecap="round" opacity="0.7"/>'
            f'<rect x="10" y="104" width="44" height="8" rx="4" fill="{ORANGE_DARK}"/>')
    return Sprite("BusRide/bus_door", 0.32, 0.66, body, BOTTOM, "the bus's closed door")


def _bus_wheel():
    c = 34
    bolts = "".join(f'<circle cx="{c}" cy="{c - 10}" r="3.5" fill="{GREY}" '
                    f'transform="rotate({a} {c} {c})"/>' for a in range(0, 360, 72))
    body = (f'<circle cx="{c}" cy="{c}" r="32" fill="{DARK}"/>'
            f'<circle cx="{c}" cy="{c}" r="18" fill="{GREY_LIGHT}"/>'
            f'<circle cx="{c}" cy="{c}" r="6" fill="{SUN}"/>{bolts}'
            f'<path d="M{c - 22} {c - 12} A25 25 0 0 1 {c - 6} {c - 24}" stroke="#6A5A5C" '
            f'stroke-width="4" fill="none" stroke-linecap="round"/>')
    return Sprite("BusRide/bus_wheel", 0.34, 0.34, body, shows="a bus wheel")


def _bus_extras():
    shadow = f'<ellipse cx="210" cy="18" rx="204" ry="16" fill="{DARK}" opacity="0.25"/>'
    puff = (f'<g fill="#EEF1F5"><circle cx="16" cy="22" r="12"/><circle cx="26" cy="16" r="12"/>'
            f'<circle cx="24" cy="27" r="10"/></g><circle cx="21" cy="14" r="6" fill="{WHITE}"/>')
    return [
        Sprite("BusRide/bus_shadow", 2.1, 0.18, shadow, shows="soft shadow under the bus"),
        Sprite("BusRide/smoke_puff", 0.2, 0.2, puff, shows="an exhaust puff"),
    ]


def sprites():
    return [_hills(), _street(), _kindergarten(), _door_open(), _fence(), _tree(), _bush(),
            _bus_body(), _bus_door(), _bus_wheel(), *_bus_extras()]

"""Level 3: the kitchen, its table, the children's aprons, trays, twelve dishes and the milk."""
from common import (BLUE, CHILDREN, CREAM, DARK, GLASS, GRASS, GRASS_DARK, GREEN, GREY_LIGHT,
                    ORANGE, ORANGE_DARK, PINK, PURPLE, RED, RED_DARK, SKY_BOTTOM, SKY_TOP, STEEL,
                    STEEL_DARK, SUN, SUN_LIGHT, SUN_RIM, WALL, WALL_SHADE, WHITE, WOOD, WOOD_DARK,
                    WOOD_LIGHT, Sprite, f, heart_path, shade)

BOTTOM = (0.5, 0.0)
TILE = "#FFF8EC"
TILE_LINE = "#F2E2C4"
FLOOR_A = "#F4C98E"
FLOOR_B = "#E9B574"
CLOTH = "#FFFFFF"
CLOTH_CHECK = "#FFC2CF"
SOUP = "#FFB347"
NOODLE = "#FFE08A"
PLATE = "#FFFFFF"
PLATE_RIM = "#E3EEF7"


def _background():
    # The floor's top edge at px 420 (world -0.6); tiles behind the table from px 300.
    tiles = "".join(f'<path d="M0 {y} H1440" stroke="{TILE_LINE}" stroke-width="3"/>' for y in range(330, 420, 30))
    tiles += "".join(f'<path d="M{x} 300 V420" stroke="{TILE_LINE}" stroke-width="3"/>' for x in range(30, 1440, 60))
    floor = "".join(f'<rect x="{x}" y="{y}" width="60" height="45" fill="{FLOOR_B}"/>'
                    for y in range(420, 600, 45) for x in range(((y - 420) // 45 % 2) * 60, 1440, 120))
    window = (f'<rect x="580" y="60" width="280" height="200" rx="18" fill="{WHITE}"/>'
              f'<rect x="594" y="74" width="252" height="172" rx="10" fill="{SKY_TOP}"/>'
              f'<rect x="594" y="170" width="252" height="76" fill="{SKY_BOTTOM}"/>'
              f'<path d="M594 214 Q680 180 760 206 T846 196 V246 H594 Z" fill="{GRASS}"/>'
              f'<circle cx="800" cy="120" r="26" fill="{SUN}"/>'
              f'<path d="M720 74 V246 M594 160 H846" stroke="{WHITE}" stroke-width="10"/>'
              f'<rect x="566" y="252" width="308" height="18" rx="8" fill="{WOOD}"/>'
              + "".join(f'<rect x="{x}" y="228" width="26" height="26" rx="6" fill="{c}"/>'
                        f'<circle cx="{x + 13}" cy="218" r="13" fill="{GRASS_DARK}"/>'
                        for x, c in ((610, RED), (800, ORANGE))))
    curtains = (f'<path d="M560 44 H640 Q630 160 650 290 Q600 300 560 290 Z" fill="{RED}"/>'
                f'<path d="M880 44 H800 Q810 160 790 290 Q840 300 880 290 Z" fill="{RED}"/>'
                f'<rect x="540" y="36" width="360" height="14" rx="7" fill="{WOOD_DARK}"/>'
                + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="{WHITE}" opacity="0.8"/>'
                          for x, y in ((585, 90), (610, 150), (590, 210), (855, 90), (830, 150), (850, 210))))

    def shelf(x0):
        pots = (f'<rect x="{x0 + 30}" y="170" width="70" height="50" rx="12" fill="{BLUE}"/>'
                f'<rect x="{x0 + 22}" y="160" width="86" height="14" rx="7" fill="{shade(BLUE, 0.8)}"/>'
                f'<rect x="{x0 + 130}" y="150" width="40" height="70" rx="10" fill="{GLASS}"/>'
                f'<rect x="{x0 + 136}" y="180" width="28" height="36" rx="6" fill="{ORANGE}"/>'
                f'<rect x="{x0 + 128}" y="142" width="44" height="12" rx="6" fill="{RED}"/>'
                f'<rect x="{x0 + 196}" y="160" width="40" height="60" rx="10" fill="{GLASS}"/>'
                f'<rect x="{x0 + 202}" y="186" width="28" height="30" rx="6" fill="{SUN}"/>'
                f'<rect x="{x0 + 194}" y="152" width="44" height="12" rx="6" fill="{GREEN}"/>'
                f'<circle cx="{x0 + 290}" cy="196" r="24" fill="{RED}"/>'
                f'<circle cx="{x0 + 282}" cy="188" r="6" fill="{WHITE}" opacity="0.5"/>')
        return (f'{pots}<rect x="{x0}" y="220" width="330" height="16" rx="8" fill="{WOOD}"/>'
                f'<rect x="{x0 + 30}" y="236" width="14" height="20" rx="4" fill="{WOOD_DARK}"/>'
                f'<rect x="{x0 + 286}" y="236" width="14" height="20" rx="4" fill="{WOOD_DARK}"/>')

    utensils = "".join(f'<rect x="{x - 3}" y="80" width="6" height="50" rx="3" fill="{WOOD}"/>'
                       f'<circle cx="{x}" cy="{y}" r="12" fill="{c}"/>'
                       for x, y, c in ((200, 140, STEEL), (240, 146, WOOD_LIGHT), (1200, 140, STEEL), (1240, 146, ORANGE)))
    body = (f'<rect x="0" y="0" width="1440" height="420" fill="{WALL}"/>'
            f'<rect x="0" y="300" width="1440" height="120" fill="{TILE}"/>{tiles}'
            f'<rect x="0" y="292" width="1440" height="12" fill="{WALL_SHADE}"/>'
            f'<rect x="0" y="60" width="1440" height="6" fill="{WALL_SHADE}"/>'
            f'<rect x="170" y="70" width="100" height="10" rx="5" fill="{WOOD_DARK}"/>'
            f'<rect x="1170" y="70" width="100" height="10" rx="5" fill="{WOOD_DARK}"/>{utensils}'
            f'{window}{curtains}{shelf(90)}{shelf(1020)}'
            f'<rect x="0" y="420" width="1440" height="180" fill="{FLOOR_A}"/>{floor}'
            f'<rect x="0" y="414" width="1440" height="12" fill="{WOOD}"/>')
    return Sprite("Kitchen/background", 7.2, 3.0, body, shows="the kitchen")


def _table():
    # 840 x 110: the cloth-covered top seen from a little above (y 0 .. 32, the pivot on its
    # back edge), the cloth's front hanging to 84, the legs to 110.
    scallops = "".join(f'<circle cx="{x}" cy="80" r="14" fill="{CLOTH}"/>' for x in range(30, 820, 30))
    checks = "".join(f'<rect x="{x}" y="34" width="30" height="46" fill="{CLOTH_CHECK}" opacity="0.6"/>'
                     for x in range(30, 810, 60))
    top_checks = "".join(f'<path d="M{x} 5 L{x - 8} 30" stroke="{CLOTH_CHECK}" stroke-width="14" opacity="0.35"/>'
                         for x in range(60, 820, 60))
    body = (f'<rect x="60" y="70" width="26" height="40" rx="8" fill="{WOOD_DARK}"/>'
            f'<rect x="754" y="70" width="26" height="40" rx="8" fill="{WOOD_DARK}"/>'
            f'<path d="M16 4 H824 L836 32 H4 Z" fill="{CLOTH}" stroke="{CLOTH}" stroke-width="8" stroke-linejoin="round"/>'
            f'{top_checks}'
            f'<rect x="4" y="30" width="832" height="50" fill="{CLOTH}"/>{checks}{scallops}'
            f'<path d="M8 33 H832" stroke="{TILE_LINE}" stroke-width="4" stroke-linecap="round"/>')
    return Sprite("Kitchen/table", 4.2, 0.55, body, (0.5, 1.0), "the table with a cloth")


def _apron(kid):
    sig = kid["sig"]
    pocket = (f'<path d="{heart_path(40, 58, 16)}" fill="{WHITE}" opacity="0.9"/>' if kid["girl"] else
              f'<circle cx="40" cy="58" r="7" fill="{WHITE}" opacity="0.9"/>')
    return (f'<path d="M26 18 Q40 2 54 18" stroke="{shade(sig, 0.7)}" stroke-width="5" fill="none" stroke-linecap="round"/>'
            f'<path d="M24 36 Q10 42 4 34 M56 36 Q70 42 76 34" stroke="{shade(sig, 0.7)}" stroke-width="5" '
            f'fill="none" stroke-linecap="round"/>'
            f'<path d="M26 14 H54 Q56 30 62 36 Q70 60 66 80 Q40 88 14 80 Q10 60 18 36 Q24 30 26 14 Z" fill="{sig}"/>'
            f'<rect x="26" y="48" width="28" height="22" rx="7" fill="{shade(sig, 1.35)}"/>{pocket}'
            f'<path d="M16 76 Q40 84 64 76" stroke="{shade(sig, 1.35)}" stroke-width="4" fill="none" stroke-linecap="round"/>')


def _plate(cx, cy, bowl):
    if bowl:
        return (f'<ellipse cx="{cx}" cy="{cy + 12}" rx="26" ry="6" fill="{PLATE_RIM}"/>'
                f'<path d="M{cx - 30} {cy - 4} Q{cx - 28} {cy + 16} {cx} {cy + 16} Q{cx + 28} {cy + 16} {cx + 30} {cy - 4} Z" fill="{BLUE}"/>'
                f'<path d="M{cx - 20} {cy + 4} Q{cx} {cy + 10} {cx + 20} {cy + 4}" stroke="{WHITE}" stroke-width="3" '
                f'fill="none" opacity="0.5" stroke-linecap="round"/>')
    return (f'<ellipse cx="{cx}" cy="{cy + 4}" rx="33" ry="11" fill="{PLATE_RIM}"/>'
            f'<ellipse cx="{cx}" cy="{cy + 2}" rx="33" ry="10" fill="{PLATE}"/>'
            f'<ellipse cx="{cx}" cy="{cy + 2}" rx="22" ry="6" fill="{PLATE_RIM}"/>')


def _food(kind, cx, cy):
    """The food of dish `kind` over a plate or bowl centred at (cx, cy); returns (bowl, svg, bite colour)."""
    if kind == 0:  # carrot soup
        return True, (f'<ellipse cx="{cx}" cy="{cy - 4}" rx="28" ry="6" fill="{SOUP}"/>'
                      + "".join(f'<circle cx="{cx + dx}" cy="{cy - 4}" r="2.6" fill="{ORANGE_DARK}"/>' for dx in (-12, 2, 14))
                      + f'<circle cx="{cx - 4}" cy="{cy - 6}" r="2.4" fill="{GRASS}"/>'), SOUP
    if kind == 1:  # porridge with berries
        return True, (f'<ellipse cx="{cx}" cy="{cy - 5}" rx="28" ry="7" fill="{CREAM}"/>'
                      + "".join(f'<circle cx="{cx + dx}" cy="{cy - 6 + dy}" r="3.5" fill="{c}"/>'
                                for dx, dy, c in ((-10, 0, RED), (0, -2, PURPLE), (9, 1, RED), (4, 2, BLUE)))), CREAM
    if kind == 2:  # pasta with tomato sauce
        return False, ("".join(f'<path d="M{cx - 22 + i * 7} {cy} q4 -12 8 -2 q4 -10 8 0" stroke="{NOODLE}" '
                               f'stroke-width="4" fill="none" stroke-linecap="round"/>' for i in range(5))
                       + f'<ellipse cx="{cx}" cy="{cy - 8}" rx="10" ry="5" fill="{RED}"/>'), NOODLE
    if kind == 3:  # pancakes with honey
        return False, ("".join(f'<ellipse cx="{cx}" cy="{cy - i * 6}" rx="22" ry="6" fill="{SUN_RIM}"/>'
                               f'<ellipse cx="{cx}" cy="{cy - i * 6 - 1.5}" rx="21" ry="5" fill="{SUN}"/>' for i in range(3))
                       + f'<path d="M{cx - 10} {cy - 14} Q{cx} {cy - 20} {cx + 12} {cy - 13} V{cy - 6}" fill="{ORANGE}"/>'), SUN
    if kind == 4:  # mash and meatballs
        return False, (f'<path d="M{cx - 24} {cy} Q{cx - 20} {cy - 14} {cx - 8} {cy - 10} Q{cx - 2} {cy - 16} {cx + 4} {cy - 4} Z" fill="{SUN_LIGHT}"/>'
                       + "".join(f'<circle cx="{cx + dx}" cy="{cy - 5}" r="7" fill="{WOOD_DARK}"/>'
                                 f'<circle cx="{cx + dx - 2}" cy="{cy - 7}" r="2" fill="{WOOD_LIGHT}"/>' for dx in (10, 22))
                       + f'<circle cx="{cx - 14}" cy="{cy - 10}" r="2.5" fill="{GRASS}"/>'), SUN_LIGHT
    if kind == 5:  # salad
        return True, ("".join(f'<ellipse cx="{cx + dx}" cy="{cy - 8}" rx="10" ry="7" fill="{c}"/>'
                              for dx, c in ((-14, GRASS_DARK), (0, GRASS), (14, GRASS_DARK)))
                      + f'<circle cx="{cx - 6}" cy="{cy - 12}" r="5" fill="{RED}"/><circle cx="{cx + 9}" cy="{cy - 13}" r="4" fill="{RED}"/>'
                      + f'<circle cx="{cx + 2}" cy="{cy - 6}" r="4" fill="#C8E6A0"/>'), GRASS
    if kind == 6:  # apple slices and grapes
        return False, ("".join(f'<path d="M{cx + dx - 9} {cy - 2} A9 9 0 0 1 {cx + dx + 9} {cy - 2} Z" fill="{RED}"/>'
                               f'<path d="M{cx + dx - 6} {cy - 2} A6 6 0 0 1 {cx + dx + 6} {cy - 2} Z" fill="{CREAM}"/>'
                               for dx in (-14, 2))
                       + "".join(f'<circle cx="{cx + 16 + dx}" cy="{cy - 6 + dy}" r="4" fill="{GRASS}"/>'
                                 for dx, dy in ((0, 0), (6, 2), (3, -5), (-3, 4)))), RED
    if kind == 7:  # yogurt with a strawberry
        return True, (f'<ellipse cx="{cx}" cy="{cy - 5}" rx="28" ry="7" fill="{PINK}"/>'
                      f'<path d="M{cx} {cy - 22} Q{cx + 9} {cy - 20} {cx + 7} {cy - 10} Q{cx} {cy - 4} {cx - 7} {cy - 10} Q{cx - 9} {cy - 20} {cx} {cy - 22} Z" fill="{RED}"/>'
                      f'<path d="M{cx - 4} {cy - 22} L{cx} {cy - 18} L{cx + 4} {cy - 22}" stroke="{GRASS_DARK}" stroke-width="3" fill="none"/>'), PINK
    if kind == 8:  # a slice of cake
        return False, (f'<path d="M{cx - 20} {cy} L{cx + 16} {cy - 6} L{cx + 16} {cy - 22} L{cx - 20} {cy - 16} Z" fill="{SUN_LIGHT}"/>'
                       f'<path d="M{cx - 20} {cy - 16} L{cx + 16} {cy - 22} L{cx + 6} {cy - 28} Z" fill="{PINK}"/>'
                       f'<path d="M{cx - 20} {cy - 8} L{cx + 16} {cy - 14}" stroke="{PINK}" stroke-width="4"/>'
                       f'<circle cx="{cx + 6}" cy="{cy - 28}" r="4" fill="{RED}"/>'), SUN_LIGHT
    if kind == 9:  # omelette with peas
        return False, (f'<path d="M{cx - 24} {cy - 2} Q{cx - 20} {cy - 18} {cx} {cy - 16} Q{cx + 22} {cy - 16} {cx + 24} {cy - 2} Z" fill="{SUN}"/>'
                       + "".join(f'<circle cx="{cx + dx}" cy="{cy - 4}" r="3" fill="{GRASS}"/>' for dx in (-14, -6, 8, 16))), SUN
    if kind == 10:  # rice with peas and carrots
        return False, (f'<path d="M{cx - 24} {cy} Q{cx} {cy - 24} {cx + 24} {cy} Z" fill="{WHITE}"/>'
                       f'<path d="M{cx - 24} {cy} Q{cx} {cy - 24} {cx + 24} {cy}" stroke="{GREY_LIGHT}" stroke-width="2" fill="none"/>'
                       + "".join(f'<circle cx="{cx + dx}" cy="{cy + dy}" r="2.6" fill="{c}"/>'
                                 for dx, dy, c in ((-10, -4, GRASS), (0, -10, ORANGE), (8, -4, GRASS), (-2, -3, ORANGE), (14, -2, GRASS)))), WHITE
    # 11: a wobbly jelly
    return False, (f'<path d="M{cx - 18} {cy} L{cx - 14} {cy - 22} Q{cx} {cy - 30} {cx + 14} {cy - 22} L{cx + 18} {cy} Z" fill="{GREEN}"/>'
                   f'<path d="M{cx - 8} {cy - 20} V{cy - 6}" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.5"/>'
                   f'<circle cx="{cx}" cy="{cy - 30}" r="4" fill="{RED}"/>'), GREEN


FOODS = ("carrot soup", "porridge with berries", "pasta with sauce", "pancakes with honey",
         "mash and meatballs", "salad", "apple slices and grapes", "strawberry yogurt",
         "a slice of cake", "an omelette with peas", "rice with peas and carrots", "a jelly")


def _dish(kind, spoon):
    cx, cy = 36, 38
    bowl, food, bite = _food(kind, cx, cy)
    plate = _plate(cx, cy, bowl)
    body = plate + food if not bowl else food + plate
    if bowl:
        # Food inside a bowl lies behind the bowl's front wall.
        body = _plate(cx, cy, True)
        body = (f'<ellipse cx="{cx}" cy="{cy - 4}" rx="30" ry="8" fill="{shade(BLUE, 0.8)}"/>'
                f'<g transform="translate(0 -3)">{food}</g>' + body)
    if spoon:
        body += (f'<path d="M56 30 L66 4" stroke="{STEEL_DARK}" stroke-width="4.5" stroke-linecap="round"/>'
                 f'<ellipse cx="52" cy="36" rx="8" ry="5.5" fill="{STEEL}" transform="rotate(-20 52 36)"/>'
                 f'<ellipse cx="52" cy="34" rx="5" ry="3" fill="{bite}" transform="rotate(-20 52 34)"/>')
    return body


def _big(body, k=88 / 72):
    return f'<g transform="scale({f(k)})">{body}</g>'


def _dishes():
    out = []
    for k, name in enumerate(FOODS):
        # Drawn on a 72 x 56 plan and shown 1.22 times larger, so that the food reads on a phone.
        out.append(Sprite(f"Kitchen/dish_{k}", 0.44, 0.34, _big(_dish(k, False)), (0.5, 0.3), name))
        out.append(Sprite(f"Kitchen/dish_{k}_spoon", 0.44, 0.34, _big(_dish(k, True)), (0.5, 0.3),
                          name + " with the spoon lifted"))
    milk = (f'<path d="M4 6 H28 L25 48 Q16 52 7 48 Z" fill="{GLASS}" opacity="0.85"/>'
            f'<path d="M5.5 16 H26.5 L24.6 46 Q16 50 7.4 46 Z" fill="{WHITE}"/>'
            f'<ellipse cx="16" cy="16" rx="10.5" ry="2.5" fill="{CREAM}"/>'
            f'<path d="M9 22 L10 42" stroke="{GLASS}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M6 30 H26" stroke="{BLUE}" stroke-width="4" opacity="0.7"/>'
            f'<path d="M4 6 H28" stroke="{WHITE}" stroke-width="3" stroke-linecap="round"/>')
    shadow = f'<ellipse cx="44" cy="6" rx="40" ry="5" fill="{DARK}" opacity="0.18"/>'
    tray = (f'<rect x="2" y="8" width="196" height="34" rx="16" fill="{ORANGE_DARK}"/>'
            f'<rect x="6" y="4" width="188" height="28" rx="14" fill="{ORANGE}"/>'
            f'<rect x="24" y="9" width="152" height="14" rx="7" fill="{SUN_LIGHT}" opacity="0.55"/>'
            f'<rect x="0" y="12" width="16" height="16" rx="7" fill="{ORANGE_DARK}"/>'
            f'<rect x="184" y="12" width="16" height="16" rx="7" fill="{ORANGE_DARK}"/>')
    out += [Sprite("Kitchen/milk", 0.2, 0.34, _big(milk, 1.25), (0.5, 0.2), "a glass of milk"),
            Sprite("Kitchen/dish_shadow", 0.44, 0.06, shadow, shows="a soft shadow under a dish"),
            Sprite("Kitchen/tray", 1.0, 0.22, tray, shows="a tray")]
    return out


def sprites():
    aprons = [Sprite(f"Kitchen/apron_{i}", 0.4, 0.44, _apron(kid), shows=f"the apron of character {i}")
              for i, kid in enumerate(CHILDREN)]
    return [_background(), _table(), *aprons, *_dishes()]

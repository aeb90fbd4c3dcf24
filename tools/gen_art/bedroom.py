"""Level 4: the bedroom, the children's beds, pajamas and blankets, the lamp, dreams and the clock."""
from common import (BLUE, CHILDREN, CLOUD, CLOUD_SHADE, CREAM, DARK, GLASS, GRASS, GREEN, GREY,
                    GREY_LIGHT, ORANGE, PINK, PURPLE, RED, RED_DARK, SKY_BOTTOM, SKY_TOP, SUN,
                    SUN_LIGHT, SUN_RIM, WATER, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, Sprite, eye, f,
                    heart_path, shade, smile, star, twinkle_path)

BOTTOM = (0.5, 0.0)
WALL = "#E7E4FF"      # a calm lilac for the nap room (a pale tint of the blue and purple accents)
WALL_SHADE = "#D6D1F5"
FLOOR = "#C98B55"


def _background():
    motifs = []
    for i, x in enumerate(range(60, 1440, 120)):
        for j, y in enumerate(range(50, 400, 110)):
            cx, cy = x + (60 if j % 2 else 0), y
            if (i + j) % 2:
                motifs.append(star(cx, cy, 9, "#FFFFFF", extra=' opacity="0.8"'))
            else:
                motifs.append(f'<path d="M{cx + 6} {cy - 10} A11 11 0 1 0 {cx + 6} {cy + 10} A8 8 0 1 1 {cx + 6} {cy - 10} Z" '
                              f'fill="{SUN_LIGHT}" opacity="0.8"/>')
    boards = "".join(f'<path d="M0 {y} H1440" stroke="{WOOD_DARK}" stroke-width="3" opacity="0.5"/>' for y in range(460, 600, 44))
    window = (f'<rect x="610" y="70" width="220" height="190" rx="18" fill="{WHITE}"/>'
              f'<rect x="624" y="84" width="192" height="162" rx="10" fill="{SKY_TOP}"/>'
              f'<rect x="624" y="180" width="192" height="66" fill="{SKY_BOTTOM}"/>'
              f'<path d="M624 220 Q700 190 816 214 V246 H624 Z" fill="{GRASS}"/>'
              f'<path d="M720 84 V246 M624 165 H816" stroke="{WHITE}" stroke-width="9"/>'
              f'<path d="M590 52 H690 Q670 160 700 290 Q640 300 590 292 Z" fill="{BLUE}"/>'
              f'<path d="M850 52 H750 Q770 160 740 290 Q800 300 850 292 Z" fill="{BLUE}"/>'
              f'<rect x="570" y="44" width="300" height="14" rx="7" fill="{WOOD_DARK}"/>')
    body = (f'<rect x="0" y="0" width="1440" height="420" fill="{WALL}"/>{"".join(motifs)}'
            f'<rect x="0" y="380" width="1440" height="40" fill="{WALL_SHADE}"/>{window}'
            f'<rect x="0" y="420" width="1440" height="180" fill="{FLOOR}"/>{boards}'
            f'<rect x="0" y="412" width="1440" height="12" fill="{WHITE}"/>'
            f'<ellipse cx="720" cy="540" rx="560" ry="50" fill="{PINK}" opacity="0.55"/>'
            f'<ellipse cx="720" cy="540" rx="470" ry="34" fill="{WHITE}" opacity="0.3"/>')
    return Sprite("Bedroom/background", 7.2, 3.0, body, shows="the nap room")


def _bed(kid):
    # 220 x 200: head-board 0 .. 150 with the pillow at y 36 .. 96 (0.52 .. 0.82 above the
    # pivot), the mattress's sheet from 120, the frame and legs below.
    sig = kid["sig"]
    return (f'<rect x="24" y="170" width="18" height="30" rx="6" fill="{WOOD_DARK}"/>'
            f'<rect x="178" y="170" width="18" height="30" rx="6" fill="{WOOD_DARK}"/>'
            f'<path d="M10 170 V40 Q10 4 50 4 H170 Q210 4 210 40 V170 Z" fill="{sig}"/>'
            f'<path d="M30 40 Q30 22 52 22 H168 Q190 22 190 40" stroke="{shade(sig, 1.3)}" stroke-width="8" '
            f'fill="none" stroke-linecap="round"/>'
            f'<rect x="46" y="36" width="128" height="60" rx="26" fill="{WHITE}"/>'
            f'<path d="M62 82 Q110 92 158 82" stroke="{CLOUD_SHADE}" stroke-width="6" fill="none" stroke-linecap="round"/>'
            f'<rect x="6" y="120" width="208" height="40" rx="14" fill="{CREAM}"/>'
            f'<rect x="0" y="150" width="220" height="26" rx="12" fill="{shade(sig, 0.8)}"/>')


def _pajamas(kid):
    # Folded: the top on the trousers, with the child's colour and white dots.
    sig = kid["sig"]
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="3.5" fill="{WHITE}" opacity="0.85"/>'
                   for x, y in ((16, 30), (34, 24), (52, 30), (22, 44), (46, 42), (60, 48), (28, 58), (14, 60)))
    return (f'<rect x="4" y="38" width="64" height="30" rx="10" fill="{shade(sig, 0.8)}"/>'
            f'<rect x="6" y="12" width="60" height="40" rx="12" fill="{sig}"/>'
            f'<path d="M26 12 L36 24 L46 12" fill="{shade(sig, 1.4)}"/>{dots}'
            f'<rect x="6" y="46" width="60" height="6" rx="3" fill="{shade(sig, 1.4)}"/>')


def _blanket(kid):
    sig = kid["sig"]
    stars = "".join(star(x, y, 9, shade(sig, 1.45)) for x, y in ((40, 50), (90, 70), (140, 44), (130, 88), (50, 90)))
    return (f'<rect x="4" y="10" width="172" height="90" rx="20" fill="{sig}"/>{stars}'
            f'<rect x="0" y="2" width="180" height="22" rx="11" fill="{WHITE}"/>'
            f'<path d="M14 96 Q90 104 166 96" stroke="{shade(sig, 0.8)}" stroke-width="6" fill="none" stroke-linecap="round"/>')


def _stand():
    return (f'<rect x="10" y="16" width="60" height="64" rx="8" fill="{WOOD}"/>'
            f'<rect x="0" y="4" width="80" height="16" rx="8" fill="{WOOD_LIGHT}"/>'
            f'<rect x="18" y="30" width="44" height="18" rx="5" fill="{WOOD_DARK}" opacity="0.5"/>'
            f'<rect x="18" y="54" width="44" height="18" rx="5" fill="{WOOD_DARK}" opacity="0.5"/>'
            f'<circle cx="40" cy="39" r="3.5" fill="{SUN}"/><circle cx="40" cy="63" r="3.5" fill="{SUN}"/>'
            f'<rect x="14" y="78" width="10" height="6" rx="3" fill="{WOOD_DARK}"/>'
            f'<rect x="56" y="78" width="10" height="6" rx="3" fill="{WOOD_DARK}"/>')


def _lamp(on):
    # 88 x 160: the shade's middle at (44, 40), the foot at the bottom.
    glow = (f'<circle cx="44" cy="48" r="44" fill="{SUN_LIGHT}" opacity="0.35"/>'
            f'<circle cx="44" cy="48" r="30" fill="{SUN_LIGHT}" opacity="0.45"/>') if on else ""
    shade_c = SUN if on else "#C9BFA0"
    bulb = SUN_LIGHT if on else GREY_LIGHT
    return (f'{glow}<rect x="40" y="60" width="8" height="90" rx="4" fill="{WOOD_DARK}"/>'
            f'<ellipse cx="44" cy="152" rx="26" ry="7" fill="{WOOD}"/>'
            f'<circle cx="44" cy="62" r="9" fill="{bulb}"/>'
            f'<path d="M22 20 H66 L80 62 H8 Z" fill="{shade_c}" stroke="{shade_c}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M14 60 H74" stroke="{SUN_RIM if on else GREY}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M30 26 L24 54" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.5"/>')


DREAMS = ("moon and stars", "a balloon", "an ice cream", "a boat", "a rainbow", "a teddy bear")


def _dream(i):
    """A dream picture, 100 x 80, drawn to sit inside the big bubble."""
    if i == 0:
        # The crescent is a disc with the bubble's white laid over its right side.
        return (f'<circle cx="48" cy="40" r="30" fill="{SUN}"/><circle cx="66" cy="32" r="24" fill="{WHITE}"/>'
                + eye(34, 40, 3.2) + smile(34, 52, 10, 5, 2.5)
                + star(78, 20, 9, SUN) + star(84, 56, 6, SUN_LIGHT) + star(16, 14, 5, SUN_LIGHT))
    if i == 1:
        return (f'<path d="M50 58 Q44 66 52 72 Q58 78 50 80" stroke="{GREY}" stroke-width="2.5" fill="none"/>'
                f'<ellipse cx="50" cy="32" rx="22" ry="26" fill="{RED}"/><path d="M46 58 H54 L50 54 Z" fill="{RED_DARK}"/>'
                f'<ellipse cx="42" cy="22" rx="6" ry="9" fill="{WHITE}" opacity="0.5"/>')
    if i == 2:
        return (f'<path d="M36 40 L50 78 L64 40 Z" fill="{WOOD_LIGHT}"/>'
                f'<path d="M42 50 L58 50 M44 58 L56 58" stroke="{WOOD}" stroke-width="3"/>'
                f'<circle cx="42" cy="34" r="14" fill="{PINK}"/><circle cx="58" cy="34" r="14" fill="{CREAM}"/>'
                f'<circle cx="50" cy="20" r="13" fill="#A5DD8E"/><circle cx="50" cy="8" r="5" fill="{RED}"/>')
    if i == 3:
        return (f'<path d="M50 10 V52 M50 12 L76 46 H50 Z" fill="{WHITE}" stroke="{WOOD_DARK}" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M48 18 L28 46 H48 Z" fill="{SUN}"/>'
                f'<path d="M16 54 H84 L74 68 H26 Z" fill="{RED}"/>'
                f'<path d="M8 74 Q20 68 32 74 T56 74 T80 74 T96 72" stroke="{WATER}" stroke-width="5" fill="none" stroke-linecap="round"/>')
    if i == 4:
        arcs = "".join(f'<path d="M{14 + k * 8} 66 A{36 - k * 8} {36 - k * 8} 0 0 1 {86 - k * 8} 66" stroke="{c}" '
                       f'stroke-width="8" fill="none"/>' for k, c in enumerate((RED, ORANGE, SUN, GREEN)))
        return (arcs + f'<g fill="{CLOUD}"><circle cx="16" cy="64" r="10"/><circle cx="26" cy="68" r="8"/>'
                f'<circle cx="84" cy="64" r="10"/><circle cx="74" cy="68" r="8"/></g>')
    bear = WOOD
    return (f'<circle cx="34" cy="18" r="10" fill="{bear}"/><circle cx="66" cy="18" r="10" fill="{bear}"/>'
            f'<ellipse cx="50" cy="60" rx="22" ry="18" fill="{bear}"/><circle cx="50" cy="32" r="20" fill="{bear}"/>'
            f'<ellipse cx="50" cy="38" rx="9" ry="7" fill="{WOOD_LIGHT}"/><circle cx="50" cy="35" r="3" fill="{DARK}"/>'
            + eye(43, 28, 2.6) + eye(57, 28, 2.6)
            + f'<ellipse cx="50" cy="62" rx="11" ry="9" fill="{WOOD_LIGHT}"/>'
            + f'<path d="{heart_path(50, 60, 10)}" fill="{RED}"/>')


def _dreams():
    out = []
    bubbles = ((0.1, 20), (0.16, 32))
    for i, (size, px) in enumerate(bubbles):
        c = px / 2
        out.append(Sprite(f"Bedroom/dream_bubble_{i}", size, size,
                          f'<circle cx="{c}" cy="{c}" r="{c - 1}" fill="{WHITE}"/>'
                          f'<circle cx="{c - px * 0.16}" cy="{c - px * 0.16}" r="{f(px * 0.12)}" fill="{CLOUD_SHADE}"/>',
                          shows=f"dream bubble {i}"))
    cloud = (f'<g fill="{WHITE}"><circle cx="40" cy="56" r="34"/><circle cx="80" cy="36" r="34"/>'
             f'<circle cx="104" cy="32" r="30"/><circle cx="102" cy="78" r="30"/><circle cx="60" cy="78" r="32"/>'
             f'<rect x="18" y="30" width="104" height="70" rx="30"/></g>')
    out.append(Sprite("Bedroom/dream_bubble_2", 0.7, 0.56, cloud, shows="the big dream bubble"))
    for i, name in enumerate(DREAMS):
        out.append(Sprite(f"Bedroom/dream_{i}", 0.5, 0.4, _dream(i), shows=f"a dream: {name}"))
    return out


def _clock():
    # 72 x 80: the bells on top, the face's centre at (36, 44).
    clock = (f'<path d="M19 72 L14 77 M53 72 L58 77" stroke="{RED_DARK}" stroke-width="6" stroke-linecap="round"/>'
             f'<path d="M14 18 A12 12 0 0 1 30 6 Z M58 18 A12 12 0 0 0 42 6 Z" fill="{SUN}" stroke="{SUN}" '
             f'stroke-width="4" stroke-linejoin="round"/>'
             f'<rect x="33" y="6" width="6" height="10" rx="3" fill="{RED_DARK}"/>'
             f'<circle cx="36" cy="44" r="30" fill="{RED}"/><circle cx="36" cy="44" r="23" fill="{WHITE}"/>'
             + "".join(f'<circle cx="{f(36 + 18 * c)}" cy="{f(44 + 18 * s)}" r="2.4" fill="{DARK}"/>'
                       for c, s in ((0, -1), (1, 0), (0, 1), (-1, 0)))
             + f'<path d="M36 44 V30 M36 44 L46 50" stroke="{DARK}" stroke-width="4" stroke-linecap="round"/>'
             f'<circle cx="36" cy="44" r="3" fill="{SUN}"/>'
             f'<ellipse cx="24" cy="30" rx="6" ry="3.5" fill="{WHITE}" opacity="0.6" transform="rotate(-40 24 30)"/>')
    ring = "".join(f'<path d="{d}" stroke="{SUN_RIM}" stroke-width="6" fill="none" stroke-linecap="round"/>'
                   for d in ("M14 40 Q6 30 14 18", "M26 36 Q20 28 26 20", "M86 40 Q94 30 86 18",
                             "M74 36 Q80 28 74 20", "M50 12 V2"))
    return [Sprite("Bedroom/alarm_clock", 0.36, 0.4, clock, BOTTOM, "a red alarm clock"),
            Sprite("Bedroom/alarm_ring", 0.5, 0.3, f'<g transform="translate(0 6)">{ring}</g>',
                   shows="ringing lines")]


def sprites():
    out = [_background(), Sprite("Bedroom/stand", 0.4, 0.42, _stand(), BOTTOM, "a bedside stand"),
           Sprite("Bedroom/lamp_on", 0.44, 0.8, _lamp(True), BOTTOM, "the lamp, lit"),
           Sprite("Bedroom/lamp_off", 0.44, 0.8, _lamp(False), BOTTOM, "the lamp, off"),
           Sprite("Bedroom/veil", 7.2, 3.0, f'<rect x="0" y="0" width="1440" height="600" fill="{WHITE}"/>',
                  shows="a white sheet for the dark veil")]
    for i, kid in enumerate(CHILDREN):
        out.append(Sprite(f"Bedroom/bed_{i}", 1.1, 1.0, _bed(kid), BOTTOM, f"the bed of character {i}"))
        out.append(Sprite(f"Bedroom/pajamas_{i}", 0.36, 0.36, _pajamas(kid), shows=f"the pajamas of character {i}"))
        out.append(Sprite(f"Bedroom/blanket_{i}", 0.9, 0.52, _blanket(kid), shows=f"the blanket of character {i}"))
    return out + _dreams() + _clock()

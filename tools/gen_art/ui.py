"""The interface: buttons, progress bar, stars, the hint hand and the celebration particles."""
from common import (ACCENTS, BLUE, BLUE_DARK, CREAM, DARK, GRASS, GRASS_DARK, GREEN, GREEN_DARK,
                    ORANGE, ORANGE_DARK, PINK, PINK_DARK, PURPLE, PURPLE_DARK, RED, RED_DARK,
                    SKIN, SUN, SUN_LIGHT, SUN_RIM, WHITE, WOOD, WOOD_LIGHT, Sprite, eye, f,
                    heart_path, smile, star, twinkle_path)

W = WHITE


def _button(name, color, shade, icon, size=0.5, shows=""):
    """A round button of diameter `size`, its soft shadow below; pivot at the disc's centre."""
    d = size * 200
    drop = d * 0.08
    r = d / 2 - 4
    c = d / 2
    h = d + drop
    body = (f'<circle cx="{f(c)}" cy="{f(c + drop)}" r="{f(r)}" fill="{shade}"/>'
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r)}" fill="{color}"/>'
            f'<ellipse cx="{f(c - r * 0.32)}" cy="{f(c - r * 0.5)}" rx="{f(r * 0.42)}" '
            f'ry="{f(r * 0.22)}" fill="{W}" opacity="0.28" '
            f'transform="rotate(-30 {f(c - r * 0.32)} {f(c - r * 0.5)})"/>'
            f'<g transform="scale({f(d / 100)})">{icon}</g>')
    pivot = (0.5, (h - c) / h)
    return Sprite("UI/" + name, size, round(h / 200, 3), body, pivot, shows)


def _line(d, width=9, color=W):
    return (f'<path d="{d}" stroke="{color}" stroke-width="{width}" fill="none" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def _speaker():
    return (f'<path d="M26 42 H35 L50 30 V70 L35 58 H26 Z" fill="{W}" stroke="{W}" '
            f'stroke-width="6" stroke-linejoin="round"/>')


def _gear(color):
    teeth = "".join(
        f'<rect x="44" y="20" width="12" height="16" rx="3" transform="rotate({a} 50 50)"/>'
        for a in range(0, 360, 45))
    return (f'<g fill="{W}">{teeth}<circle cx="50" cy="50" r="21"/></g>'
            f'<circle cx="50" cy="50" r="8.5" fill="{color}"/>')


def _buttons():
    quit_icon = (_line("M54 34 V28 H30 V72 H54 V66", 7)
                 + f'<path d="M31 29 L46 34 V76 L31 71 Z" fill="{W}" opacity="0.55"/>'
                 + _line("M48 50 H76 M66 39 L77 50 L66 61", 8))
    rate_icon = star(50, 52, 27, W)
    play_icon = (f'<polygon points="40,30 72,50 40,70" fill="{W}" stroke="{W}" '
                 f'stroke-width="12" stroke-linejoin="round"/>')
    return [
        _button("button_quit", RED, RED_DARK, quit_icon,
                shows="red button, a door with an arrow going out"),
        _button("button_rate", PINK, PINK_DARK, rate_icon, shows="pink button, a star"),
        _button("button_settings", BLUE, BLUE_DARK, _gear(BLUE), shows="blue button, a gear"),
        _button("button_sound_on", GREEN, GREEN_DARK,
                _speaker() + _line("M60 40 Q66 50 60 60", 7) + _line("M67 31 Q80 50 67 69", 7),
                shows="teal button, a speaker with sound waves"),
        _button("button_sound_off", PURPLE, PURPLE_DARK,
                _speaker() + _line("M61 41 L77 59 M77 41 L61 59", 8),
                shows="purple button, a speaker, sound crossed out"),
        _button("button_play", GRASS, GRASS_DARK, play_icon, size=0.8,
                shows="big green button, a rounded triangle"),
        _button("button_back", ORANGE, ORANGE_DARK, _line("M70 50 H32 M47 35 L32 50 L47 65", 10),
                shows="orange button, an arrow to the left"),
        _button("button_next", GRASS, GRASS_DARK, _line("M30 50 H68 M53 35 L68 50 L53 65", 10),
                size=0.6, shows="big green button, an arrow to the right"),
    ]


def _progress():
    back = f'<rect x="2" y="2" width="476" height="68" rx="34" fill="{CREAM}"/>'
    fill = (f'<rect x="0" y="0" width="22" height="40" fill="{SUN}"/>'
            f'<rect x="0" y="7" width="22" height="8" fill="{SUN_LIGHT}"/>')
    frame = (f'<path fill-rule="evenodd" fill="{WOOD}" d="M36 2 H444 A34 34 0 0 1 444 70 '
             f'H36 A34 34 0 0 1 36 2 Z M40 16 H440 A20 20 0 0 1 440 56 H40 A20 20 0 0 1 40 16 Z"/>'
             f'<path d="M40 9 H440" stroke="{WOOD_LIGHT}" stroke-width="4" stroke-linecap="round"/>')
    badge = (f'<circle cx="44" cy="44" r="41" fill="{WOOD}"/>'
             f'<circle cx="44" cy="44" r="32" fill="{CREAM}"/>'
             + star(44, 46, 22, SUN))
    return [
        Sprite("UI/progress_back", 2.4, 0.36, back, shows="the bar's cream track"),
        Sprite("UI/progress_fill", 0.11, 0.2, fill, (0.0, 0.5), "a twentieth of the golden fill"),
        Sprite("UI/progress_frame", 2.4, 0.36, frame, shows="the bar's wooden rim"),
        Sprite("UI/progress_badge", 0.44, 0.44, badge, shows="a round badge with a star"),
    ]


def _stars():
    body = (star(32, 34, 29, SUN_RIM, round_px=7) + star(32, 34, 24, SUN, round_px=6)
            + f'<ellipse cx="24" cy="24" rx="6" ry="3.5" fill="{W}" opacity="0.6" '
              f'transform="rotate(-35 24 24)"/>'
            + eye(26.5, 33, 2.8) + eye(37.5, 33, 2.8) + smile(32, 39, 8, 4.5, 2.2))
    sparkle = (f'<path d="{twinkle_path(12, 12, 11)}" fill="{SUN}"/>'
               f'<path d="{twinkle_path(12, 12, 6)}" fill="{W}"/>')
    return [
        Sprite("UI/star", 0.32, 0.32, body, shows="the flying star, smiling"),
        Sprite("UI/sparkle", 0.12, 0.12, sparkle, shows="a golden twinkle"),
    ]


def _hand(pressing):
    """The hint hand: index finger up-left, fingertip at (10, 12), pivot 60 px right and down.

    Pressing, the finger looks shorter (pushed into the screen): the palm comes closer to the
    fingertip, which stays where it is.
    """
    skin, line = SKIN, DARK
    k = 7 if pressing else 0
    move = f' transform="translate({-k} {-k})"' if k else ""
    finger = (f"M17 19 L{48 - k} {58 - k}", 19)
    thumb = ("M80 60 L66 48", 14)
    palm = ('<ellipse cx="66" cy="76" rx="26" ry="23" transform="rotate(-35 66 76)"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>'
                      for x, y, r in ((45, 81, 10), (51, 93, 10), (61, 101, 9))))
    sleeve = '<rect x="70" y="88" width="40" height="26" rx="9" transform="rotate(-40 90 101)"/>'

    def shapes(grow, color):
        tip_r = 11.5 if pressing else 9.5
        return (f'<g{move}><g fill="{color}" stroke="{color}" stroke-width="{grow * 2}" '
                f'stroke-linejoin="round">{palm}</g>'
                f'<path d="{thumb[0]}" stroke="{color}" stroke-width="{thumb[1] + grow * 2}" '
                f'stroke-linecap="round"/></g>'
                f'<path d="{finger[0]}" stroke="{color}" stroke-width="{finger[1] + grow * 2}" '
                f'stroke-linecap="round"/>'
                f'<circle cx="17" cy="19" r="{tip_r + grow}" fill="{color}"/>')

    return (shapes(3, line) + shapes(0, skin)
            + f'<ellipse cx="18" cy="20" rx="5" ry="3.5" fill="{W}" opacity="0.7" '
              f'transform="rotate(50 18 20)"/>'
            + f'<g fill="{BLUE}" stroke="{line}" stroke-width="3"{move}>{sleeve}</g>')


def _hint():
    ripple = (f'<circle cx="40" cy="40" r="34" fill="none" stroke="{W}" stroke-width="6" opacity="0.9"/>'
              f'<circle cx="40" cy="40" r="19" fill="none" stroke="{ORANGE}" stroke-width="5" opacity="0.85"/>')
    return [
        Sprite("UI/hint_hand_open", 0.5, 0.6, _hand(False), (0.7, 0.4),
               "the hint hand, index finger out"),
        Sprite("UI/hint_hand_press", 0.5, 0.6, _hand(True), (0.7, 0.4),
               "the hint hand pressing"),
        Sprite("UI/hint_ripple", 0.4, 0.4, ripple, shows="the press ripple"),
    ]


def _particles():
    out = []
    # The engine draws every particle as a square, so each particle picture is square too.
    for name, color in (*ACCENTS.items(), ("white", W)):
        out.append(Sprite(f"UI/Particles/confetti_{name}", 0.08, 0.08,
                          f'<rect x="1" y="4" width="14" height="8" rx="3" fill="{color}"/>',
                          shows=f"a {name} confetti strip"))
    for name, color in (("yellow", SUN), ("orange", ORANGE), ("pink", PINK), ("white", W)):
        out.append(Sprite(f"UI/Particles/star_{name}", 0.12, 0.12,
                          star(12, 12.8, 10.5, color, round_px=3),
                          shows=f"a small {name} star"))
    out.append(Sprite("UI/Particles/heart_red", 0.12, 0.12,
                      f'<path d="{heart_path(12, 12.5, 21)}" fill="{RED}"/>', shows="a small red heart"))
    out.append(Sprite("UI/Particles/heart_pink", 0.12, 0.12,
                      f'<path d="{heart_path(12, 12.5, 21)}" fill="{PINK}"/>', shows="a small pink heart"))
    out.append(Sprite("UI/Particles/heart_white", 0.12, 0.12,
                      f'<path d="{heart_path(12, 12.5, 21)}" fill="{W}"/>', shows="a small white heart"))
    out.append(Sprite("UI/Particles/sparkle_white", 0.1, 0.1,
                      f'<path d="{twinkle_path(10, 10, 9.5)}" fill="{W}"/>', shows="a white twinkle"))
    out.append(Sprite("UI/Particles/puff_white", 0.12, 0.12,
                      f'<circle cx="12" cy="12" r="11" fill="{W}" opacity="0.55"/>'
                      f'<circle cx="12" cy="12" r="7" fill="{W}"/>', shows="a soft white puff"))
    return out


def sprites():
    return [*_buttons(), *_progress(), *_stars(), *_hint(), *_particles()]

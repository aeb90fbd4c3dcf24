"""Level 7: the music room: the room, the drum kit in parts, the stage with its lamps, spotlight,
guitar and microphone, the synthesizer, the loudspeakers, the floor light and the notes.

The lamps, the spotlight and the floor light are white or pale so that the code's colours tint them.
"""
from common import (BLUE, BLUE_DARK, CREAM, DARK, GREEN, GREY, GREY_LIGHT, ORANGE, PINK, PURPLE,
                    PURPLE_DARK, RED, RED_DARK, STEEL, STEEL_DARK, SUN, SUN_LIGHT, SUN_RIM, WALL,
                    WALL_SHADE, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, Sprite, f, shade, star)

BOTTOM = (0.5, 0.0)
CURTAIN = PURPLE
CURTAIN_DARK = PURPLE_DARK
SPEAKER = "#5A4A5C"
SPEAKER_DARK = "#3D2C2E"


def _note_path(x, y, s=1.0):
    """An eighth note whose head is at (x, y), s times 20 px tall."""
    return (f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(6 * s)}" ry="{f(4.6 * s)}" transform="rotate(-20 {f(x)} {f(y)})"/>'
            f'<rect x="{f(x + 4 * s)}" y="{f(y - 20 * s)}" width="{f(2.6 * s)}" height="{f(20 * s)}" rx="1"/>'
            f'<path d="M{f(x + 5 * s)} {f(y - 20 * s)} Q{f(x + 14 * s)} {f(y - 14 * s)} {f(x + 12 * s)} {f(y - 6 * s)}" '
            f'stroke-width="{f(3 * s)}" fill="none" stroke-linecap="round"/>')


def _background():
    notes = "".join(f'<g fill="{c}" stroke="{c}" opacity="0.45">{_note_path(x, y, 1.5)}</g>'
                    for x, y, c in ((300, 120, PINK), (420, 210, BLUE), (1000, 110, ORANGE), (1130, 220, GREEN),
                                    (560, 90, SUN_RIM), (860, 190, PINK)))
    boards = "".join(f'<path d="M{x} 420 L{x + (x - 720) * 0.4} 600" stroke="{WOOD_DARK}" stroke-width="3" opacity="0.5"/>'
                     for x in range(0, 1500, 90))

    def curtain(x0, flip):
        d = 1 if not flip else -1
        folds = "".join(f'<path d="M{x0 + d * k} 30 Q{x0 + d * (k + 14)} 220 {x0 + d * k} 420" stroke="{CURTAIN_DARK}" '
                        f'stroke-width="8" fill="none" opacity="0.6"/>' for k in (40, 90, 140))
        return (f'<path d="M{x0} 20 H{x0 + d * 200} Q{x0 + d * 170} 220 {x0 + d * 210} 420 H{x0} Z" fill="{CURTAIN}"/>{folds}')
    body = (f'<rect x="0" y="0" width="1440" height="420" fill="{WALL}"/>{notes}'
            f'<rect x="0" y="380" width="1440" height="40" fill="{WALL_SHADE}"/>'
            f'{curtain(0, False)}{curtain(1440, True)}'
            f'<path d="M0 0 H1440 V40 Q1380 70 1320 40 Q1260 70 1200 40 Q1140 70 1080 40 Q1020 70 960 40 '
            f'Q900 70 840 40 Q780 70 720 40 Q660 70 600 40 Q540 70 480 40 Q420 70 360 40 Q300 70 240 40 '
            f'Q180 70 120 40 Q60 70 0 40 Z" fill="{RED}"/>'
            f'<rect x="0" y="420" width="1440" height="180" fill="{WOOD}"/>{boards}'
            f'<rect x="0" y="412" width="1440" height="12" fill="{WOOD_DARK}"/>')
    return Sprite("MusicRoom/background", 7.2, 3.0, body, shows="the music room")


def _drums():
    # The kit's root is the floor under the bass drum. Base canvas 160 x 140 (pivot bottom centre).
    base = (f'<path d="M40 140 L52 60 M30 140 H66 M122 140 L112 34 M102 140 H138" stroke="{STEEL_DARK}" '
            f'stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M80 60 V78" stroke="{STEEL_DARK}" stroke-width="5" stroke-linecap="round"/>')
    bass = (f'<circle cx="46" cy="46" r="44" fill="{RED}"/><circle cx="46" cy="46" r="36" fill="{CREAM}"/>'
            f'<circle cx="46" cy="46" r="36" fill="none" stroke="{RED_DARK}" stroke-width="4"/>'
            + star(46, 48, 18, SUN)
            + "".join(f'<circle cx="{f(46 + 40 * c)}" cy="{f(46 + 40 * s)}" r="3.5" fill="{SUN_LIGHT}"/>'
                      for c, s in ((1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71), (0, -1), (0.71, -0.71))))
    snare = (f'<rect x="4" y="8" width="52" height="28" rx="6" fill="{BLUE}"/>'
             f'<ellipse cx="30" cy="9" rx="27" ry="7" fill="{CREAM}"/>'
             f'<path d="M10 16 L18 34 M24 16 L32 34 M38 16 L46 34" stroke="{BLUE_DARK}" stroke-width="3"/>')
    cymbal = (f'<ellipse cx="34" cy="9" rx="32" ry="6" fill="{SUN_RIM}"/>'
              f'<ellipse cx="34" cy="7" rx="30" ry="4.5" fill="{SUN}"/>'
              f'<circle cx="34" cy="7" r="3" fill="{SUN_RIM}"/>')
    tom = (f'<rect x="4" y="6" width="32" height="22" rx="6" fill="{BLUE}"/>'
           f'<ellipse cx="20" cy="7" rx="17" ry="5.5" fill="{CREAM}"/>'
           f'<rect x="8" y="16" width="24" height="4" rx="2" fill="{BLUE_DARK}"/>')
    return [Sprite("MusicRoom/drums_base", 0.8, 0.7, base, BOTTOM, "the drum kit's stands"),
            Sprite("MusicRoom/drum_bass", 0.46, 0.46, bass, BOTTOM, "the bass drum"),
            Sprite("MusicRoom/drum_snare", 0.3, 0.2, snare, BOTTOM, "the snare drum"),
            Sprite("MusicRoom/cymbal", 0.34, 0.08, cymbal, shows="a cymbal"),
            Sprite("MusicRoom/tom", 0.2, 0.16, tom, shows="a small drum")]


def _stage():
    stage = (f'<rect x="0" y="10" width="280" height="50" rx="10" fill="{WOOD_DARK}"/>'
             f'<rect x="0" y="0" width="280" height="20" rx="10" fill="{WOOD_LIGHT}"/>'
             + "".join(f'<circle cx="{x}" cy="38" r="6" fill="{SUN_LIGHT}"/>' for x in range(30, 280, 44)))
    lamp = (f'<circle cx="16" cy="16" r="15" fill="{GREY_LIGHT}"/><circle cx="16" cy="16" r="11" fill="{WHITE}"/>'
            f'<circle cx="12" cy="12" r="3.5" fill="{WHITE}"/>')
    spot = (f'<path d="M70 0 H90 L160 320 H0 Z" fill="{WHITE}" opacity="0.45"/>'
            f'<path d="M74 0 H86 L124 320 H36 Z" fill="{WHITE}" opacity="0.35"/>'
            f'<ellipse cx="80" cy="314" rx="80" ry="6" fill="{WHITE}" opacity="0.5"/>')
    guitar = (f'<path d="M22 140 L36 96 M50 140 L36 96" stroke="{GREY}" stroke-width="4" stroke-linecap="round"/>'
              f'<rect x="32" y="6" width="8" height="70" rx="3" fill="{WOOD_DARK}"/>'
              f'<rect x="29" y="0" width="14" height="14" rx="4" fill="{WOOD_DARK}"/>'
              f'<path d="M36 62 C 14 60, 12 84, 22 92 C 6 104, 14 134, 36 132 C 58 134, 66 104, 50 92 '
              f'C 60 84, 58 60, 36 62 Z" fill="{ORANGE}"/>'
              f'<circle cx="36" cy="96" r="8" fill="{SPEAKER_DARK}"/>'
              f'<rect x="28" y="112" width="16" height="5" rx="2" fill="{WOOD_DARK}"/>'
              f'<path d="M36 10 V112" stroke="{CREAM}" stroke-width="3"/>')
    mic = (f'<path d="M20 140 V40 M8 140 H32" stroke="{STEEL_DARK}" stroke-width="5" stroke-linecap="round"/>'
           f'<rect x="13" y="22" width="14" height="24" rx="5" fill="{SPEAKER}"/>'
           f'<circle cx="20" cy="16" r="11" fill="{GREY_LIGHT}"/><circle cx="17" cy="13" r="3" fill="{WHITE}"/>')
    return [Sprite("MusicRoom/stage", 1.4, 0.3, stage, BOTTOM, "the stage"),
            Sprite("MusicRoom/stage_lamp", 0.16, 0.16, lamp, shows="a white stage lamp"),
            Sprite("MusicRoom/spotlight", 0.8, 1.6, spot, (0.5, 1.0), "a white light cone"),
            Sprite("MusicRoom/guitar", 0.36, 0.7, guitar, BOTTOM, "a guitar on its stand"),
            Sprite("MusicRoom/microphone", 0.2, 0.7, mic, BOTTOM, "a microphone on its stand")]


def _synth():
    keys = "".join(f'<rect x="{12 + i * 12.5}" y="26" width="11" height="26" rx="2.5" fill="{WHITE}"/>' for i in range(11))
    blacks = "".join(f'<rect x="{20 + i * 12.5}" y="26" width="7" height="15" rx="2" fill="{SPEAKER_DARK}"/>'
                     for i in range(10) if i % 7 not in (2, 6))
    synth = (f'<rect x="2" y="4" width="156" height="54" rx="10" fill="{PURPLE}"/>'
             f'<rect x="10" y="24" width="140" height="30" rx="4" fill="{SPEAKER_DARK}"/>{keys}{blacks}'
             + "".join(f'<circle cx="{x}" cy="14" r="5" fill="{c}"/>' for x, c in ((20, RED), (36, SUN), (52, GREEN), (68, BLUE)))
             + f'<rect x="92" y="10" width="54" height="9" rx="4" fill="{BLUE_DARK}"/>'
             f'<rect x="96" y="12" width="24" height="5" rx="2" fill="{GREEN}"/>')
    stand = (f'<path d="M20 80 L120 6 M120 80 L20 6" stroke="{STEEL_DARK}" stroke-width="7" stroke-linecap="round"/>'
             f'<rect x="6" y="0" width="128" height="10" rx="5" fill="{GREY}"/>')
    return [Sprite("MusicRoom/synthesizer", 0.8, 0.3, synth, BOTTOM, "the purple synthesizer"),
            Sprite("MusicRoom/synth_stand", 0.7, 0.4, stand, BOTTOM, "the synthesizer's stand")]


def _speaker():
    body = (f'<rect x="6" y="4" width="88" height="152" rx="12" fill="{SPEAKER}"/>'
            f'<rect x="12" y="10" width="76" height="8" rx="4" fill="#6E5D70"/>'
            f'<circle cx="50" cy="52" r="22" fill="{SPEAKER_DARK}"/><circle cx="50" cy="52" r="12" fill="{GREY}"/>'
            f'<circle cx="50" cy="52" r="5" fill="{GREY_LIGHT}"/>'
            f'<circle cx="50" cy="112" r="32" fill="{SPEAKER_DARK}"/><circle cx="50" cy="112" r="18" fill="{GREY}"/>'
            f'<circle cx="50" cy="112" r="7" fill="{GREY_LIGHT}"/>'
            f'<rect x="14" y="154" width="18" height="6" rx="3" fill="{SPEAKER_DARK}"/>'
            f'<rect x="68" y="154" width="18" height="6" rx="3" fill="{SPEAKER_DARK}"/>')
    light = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{rx * 0.3}" fill="{c}" opacity="0.55"/>'
                    for x, y, rx, c in ((80, 60, 60, PINK), (220, 40, 54, SUN), (360, 70, 66, BLUE),
                                        (500, 42, 58, GREEN), (640, 64, 62, PURPLE), (150, 96, 44, ORANGE),
                                        (430, 100, 46, PINK), (590, 98, 44, SUN)))
    notes = []
    for i, c in enumerate((PINK, BLUE)):
        if i == 0:
            shape = _note_path(9, 22, 1.0)
        else:  # two notes joined by a beam
            shape = (f'<ellipse cx="6" cy="22" rx="5" ry="3.8" transform="rotate(-20 6 22)"/>'
                     f'<ellipse cx="20" cy="19" rx="5" ry="3.8" transform="rotate(-20 20 19)"/>'
                     f'<rect x="9" y="4" width="2.4" height="18" rx="1"/><rect x="23" y="2" width="2.4" height="17" rx="1"/>'
                     f'<path d="M10 5 L24 2.5" stroke-width="4.5" stroke-linecap="round"/>')
        notes.append(Sprite(f"MusicRoom/note_{i}", 0.14, 0.14, f'<g fill="{c}" stroke="{c}">{shape}</g>',
                            shows="a music note"))
    return [Sprite("MusicRoom/speaker", 0.5, 0.8, body, BOTTOM, "a loudspeaker"),
            Sprite("MusicRoom/floor_light", 3.6, 0.6, light, shows="coloured light on the floor"), *notes]


def sprites():
    return [_background(), *_drums(), *_stage(), *_synth(), *_speaker()]

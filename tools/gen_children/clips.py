"""The children's animation clips: one pose description per state, written as full poses.

The animator leaves a property that a state does not animate where the last state put it, so
every clip keys every channel of the rig (a channel it does not move is held at the rest pose).
Keys use flat tangents: every movement eases in and out of each key.

Arm channels are given for the child's left arm (positive = counter-clockwise as the camera sees
it, which lifts a hanging left arm outwards); the right arm's channels are mirrored, so the same
number lifts both arms alike. Leg channels are the legs' own rotations.
"""

FACE = "Game/Players/Face/"

# channel -> (object path, property, factor)
CHANNELS = {
    "body.x": ("Body", "Transform.localPosition.x", 1),
    "body.y": ("Body", "Transform.localPosition.y", 1),
    "body.rot": ("Body", "Transform.localRotation", 1),
    "body.sy": ("Body", "Transform.localScale.y", 1),
    "torso.rot": ("Body/Torso", "Transform.localRotation", 1),
    "torso.sy": ("Body/Torso", "Transform.localScale.y", 1),
    "head.rot": ("Body/Torso/Head", "Transform.localRotation", 1),
    "aL": ("Body/Torso/ArmLeft", "Transform.localRotation", 1),
    "fL": ("Body/Torso/ArmLeft/ArmLeftLower", "Transform.localRotation", 1),
    "aR": ("Body/Torso/ArmRight", "Transform.localRotation", -1),
    "fR": ("Body/Torso/ArmRight/ArmRightLower", "Transform.localRotation", -1),
    "legL": ("Body/LegLeft", "Transform.localRotation", 1),
    "legR": ("Body/LegRight", "Transform.localRotation", 1),
    "legL.sy": ("Body/LegLeft", "Transform.localScale.y", 1),
    "legR.sy": ("Body/LegRight", "Transform.localScale.y", 1),
    "shadow.x": ("Shadow", "Transform.localScale.x", 1),
    "shadow.y": ("Shadow", "Transform.localScale.y", 1),
}
REST = {
    "body.x": 0, "body.y": 0, "body.rot": 0, "body.sy": 1, "torso.rot": 0, "torso.sy": 1,
    "head.rot": 0, "aL": 7, "fL": -5, "aR": 7, "fR": -5, "legL": 0, "legR": 0,
    "legL.sy": 1, "legR.sy": 1, "shadow.x": 1, "shadow.y": 1,
}
# Objects switched on and off by clips: (path, shown at rest).
TOGGLES = {
    "back": ("Body/Torso/Head/HeadBack", False),
    "emblem": ("Body/Torso/Emblem", True),
    "book": ("Body/Torso/Book", False),
    "paper": ("Body/Torso/Paper", False),
    "leaf": ("Body/Torso/ArmRight/ArmRightLower/Leaf", False),
    "crayon": ("Body/Torso/ArmLeft/ArmLeftLower/Crayon", False),
    "wand": ("Body/Torso/ArmLeft/ArmLeftLower/Wand", False),
}
EYES_PATH = "Body/Torso/Head/Eyes"
MOUTH_PATH = "Body/Torso/Head/Mouth"


def osc(length, a, b, cycles=1, start=0.0):
    """Keys swinging a -> b -> a `cycles` times over `length` seconds (a at the ends)."""
    n = 2 * cycles
    return [[round(start + length * i / n, 4), a if i % 2 == 0 else b] for i in range(n + 1)]


def blink(length, at, base="open"):
    """An eye track that stays `base` and blinks once at `at` seconds."""
    keys = [[0, base]]
    if at is not None and at + 0.2 < length:
        keys += [[at, "blink"], [round(at + 0.06, 3), "closed"], [round(at + 0.12, 3), "blink"],
                 [round(at + 0.18, 3), base]]
    return keys


def steps(pattern, length):
    """A face track from (time, name) pairs."""
    return [[t, name] for t, name in pattern if t < length or t == 0]


class Clip:
    def __init__(self, name, length, loop, eyes=None, mouth=None, on=(), off=(), **channels):
        self.name, self.length, self.loop = name, length, loop
        self.channels = channels
        self.eyes = eyes if eyes is not None else blink(length, length * 0.7 if length >= 1.6 else None)
        self.mouth = mouth if mouth is not None else [[0, "smile"]]
        self.on, self.off = set(on), set(off)

    def to_json(self):
        curves = []
        for channel, (path, prop, factor) in CHANNELS.items():
            keys = self.channels.get(channel, REST[channel])
            if not isinstance(keys, list):
                keys = [[0, keys], [self.length, keys]]
            keys = [[round(k[0], 4), round(k[1] * factor, 4)] for k in keys]
            curves.append({"path": path, "property": prop, "curve": {"keys": keys}})
        def face(prefix, keys):
            return [[round(k[0], 4), FACE + prefix + k[1]] for k in keys]

        return {
            "length": self.length,
            "loop": self.loop,
            "curves": curves,
            "sprites": [{"path": EYES_PATH, "keys": face("eyes_", self.eyes)},
                        {"path": MOUTH_PATH, "keys": face("mouth_", self.mouth)}],
            "active": [{"path": path, "keys": [[0, key in self.on or (rest and key not in self.off)]]}
                       for key, (path, rest) in TOGGLES.items()],
        }


def arms(up, bend=None):
    """Both arms with the same (mirrored) lift and forearm bend."""
    out = {"aL": up, "aR": up}
    if bend is not None:
        out.update(fL=bend, fR=bend)
    return out


def jump_body(length, height, crouch=0.02):
    """Body, squash and shadow of one hop over `length` seconds."""
    t = length
    return {
        "body.y": [[0, 0], [0.14 * t, -crouch], [0.45 * t, height], [0.78 * t, 0],
                   [0.88 * t, -crouch * 0.6], [t, 0]],
        "body.sy": [[0, 1], [0.14 * t, 0.92], [0.32 * t, 1.05], [0.62 * t, 1.0],
                    [0.8 * t, 0.94], [t, 1]],
        "shadow.x": [[0, 1], [0.45 * t, max(0.55, 1 - height * 3)], [0.78 * t, 1], [t, 1]],
        "shadow.y": [[0, 1], [0.45 * t, max(0.55, 1 - height * 3)], [0.78 * t, 1], [t, 1]],
    }


def all_clips():
    c = []
    # --- standing idle: breathes, shifts its weight, blinks
    c.append(Clip("idle", 2.4, True,
                  **{"torso.sy": osc(2.4, 1.0, 1.025), "body.rot": osc(2.4, 1.2, -1.2),
                     "body.x": osc(2.4, 0.004, -0.004), "head.rot": osc(2.4, -2.5, 2.5),
                     "aL": osc(2.4, 7, 10), "aR": osc(2.4, 9, 6)},
                  eyes=blink(2.4, 1.7)))
    c.append(Clip("yawns", 2.4, False,
                  eyes=[[0, "open"], [0.3, "blink"], [0.4, "closed"], [1.8, "blink"], [1.9, "open"]],
                  mouth=[[0, "smile"], [0.35, "o"], [0.5, "yawn"], [1.7, "o"], [1.85, "smile"]],
                  **{"aL": [[0, 7], [0.6, 122], [1.5, 128], [2.2, 7], [2.4, 7]],
                     "aR": [[0, 7], [0.6, 122], [1.5, 128], [2.2, 7], [2.4, 7]],
                     "fL": [[0, -5], [0.6, 40], [1.5, 46], [2.2, -5]],
                     "fR": [[0, -5], [0.6, 40], [1.5, 46], [2.2, -5]],
                     "head.rot": [[0, 0], [0.6, 6], [1.5, 8], [2.2, 0]],
                     "torso.sy": [[0, 1], [0.6, 1.05], [1.5, 1.06], [2.2, 1]],
                     "body.rot": [[0, 0], [0.8, -2], [1.5, 2], [2.2, 0]]}))
    # --- cheering
    c.append(Clip("jump", 0.8, True,
                  eyes=[[0, "open"], [0.15, "happy"], [0.65, "open"]],
                  mouth=[[0, "smile"], [0.12, "open"], [0.7, "smile"]],
                  **jump_body(0.8, 0.14),
                  **{"aL": [[0, 10], [0.14, 30], [0.36, 125], [0.62, 105], [0.8, 10]],
                     "aR": [[0, 10], [0.14, 30], [0.36, 125], [0.62, 105], [0.8, 10]],
                     "fL": [[0, -5], [0.36, 38], [0.8, -5]], "fR": [[0, -5], [0.36, 38], [0.8, -5]],
                     "legL": [[0, 0], [0.36, 10], [0.62, 0]], "legR": [[0, 0], [0.36, -10], [0.62, 0]],
                     "head.rot": [[0, 0], [0.36, -4], [0.8, 0]]}))
    c.append(Clip("joy", 1.2, True,
                  eyes=[[0, "happy"]], mouth=[[0, "open"]],
                  **{"aL": osc(1.2, 112, 132, 2), "aR": osc(1.2, 132, 112, 2),
                     "fL": osc(1.2, 25, 50, 2), "fR": osc(1.2, 50, 25, 2),
                     "body.y": osc(1.2, 0, 0.035, 2), "body.sy": osc(1.2, 0.97, 1.02, 2),
                     "head.rot": osc(1.2, -7, 7), "body.rot": osc(1.2, 2, -2),
                     "shadow.x": osc(1.2, 1, 0.9, 2), "shadow.y": osc(1.2, 1, 0.9, 2)}))
    c.append(Clip("waving_one", 1.2, True,
                  eyes=[[0, "happy"]], mouth=[[0, "open"]],
                  **{"aL": [[0, 130], [1.2, 130]], "fL": osc(1.2, 40, -10, 2),
                     "head.rot": osc(1.2, -5, -9), "body.rot": osc(1.2, -1.5, -3),
                     "torso.sy": osc(1.2, 1, 1.02)}))
    c.append(Clip("waving_two", 1.2, True,
                  eyes=[[0, "happy"]], mouth=[[0, "open"]],
                  **{"aL": [[0, 135], [1.2, 135]], "aR": [[0, 135], [1.2, 135]],
                     "fL": osc(1.2, 40, -10, 2), "fR": osc(1.2, -10, 40, 2),
                     "head.rot": osc(1.2, -5, 5), "body.y": osc(1.2, 0, 0.015, 2)}))
    # --- walking
    c.append(Clip("walk_side", 0.6, True,
                  eyes=[[0, "open"]],
                  **{"legL": osc(0.6, 20, -20), "legR": osc(0.6, -20, 20),
                     "body.y": osc(0.6, 0, 0.018, 2), "aL": osc(0.6, 0, 22), "aR": osc(0.6, 22, 0),
                     "fL": osc(0.6, -5, -15), "fR": osc(0.6, -15, -5),
                     "head.rot": osc(0.6, 1.5, -1.5), "torso.rot": osc(0.6, -1, 1)}))
    back = dict(eyes=[[0, "open"]], on=["back"], off=["emblem"])
    c.append(Clip("walk_back", 0.6, True, **back,
                  **{"legL.sy": [[0, 1], [0.15, 0.84], [0.3, 1], [0.6, 1]],
                     "legR.sy": [[0, 1], [0.3, 1], [0.45, 0.84], [0.6, 1]],
                     "body.y": osc(0.6, 0, 0.015, 2), "body.rot": osc(0.6, 2.5, -2.5),
                     "aL": osc(0.6, 4, 14), "aR": osc(0.6, 14, 4), "head.rot": osc(0.6, -1.5, 1.5)}))
    c.append(Clip("joy_win", 0.8, True, **back,
                  **{"legL.sy": [[0, 1], [0.2, 0.84], [0.4, 1], [0.8, 1]],
                     "legR.sy": [[0, 1], [0.4, 1], [0.6, 0.84], [0.8, 1]],
                     "body.y": osc(0.8, 0, 0.03, 2), "body.rot": osc(0.8, 3, -3),
                     "aL": osc(0.8, 112, 132, 2), "aR": osc(0.8, 132, 112, 2),
                     "fL": osc(0.8, 25, 50, 2), "fR": osc(0.8, 50, 25, 2),
                     "head.rot": osc(0.8, -4, 4)}))
    c.append(Clip("go_to_slide", 0.8, True,
                  **{"aL": osc(0.8, 128, 60), "aR": osc(0.8, 60, 128),
                     "fL": osc(0.8, 10, -20), "fR": osc(0.8, -20, 10),
                     "legL.sy": osc(0.8, 1, 0.82), "legR.sy": osc(0.8, 0.82, 1),
                     "body.y": osc(0.8, 0, 0.02, 2), "head.rot": osc(0.8, -3, 3)},
                  eyes=[[0, "open"]], mouth=[[0, "open"]]))
    # --- cold, sad, sleeping
    shiver = osc(1.6, -0.006, 0.006, 10)
    c.append(Clip("trambling", 1.6, True, mouth=[[0, "sad"]], eyes=blink(1.6, 1.1),
                  **{"body.x": shiver, "body.rot": osc(1.6, -1.2, 1.2, 10),
                     "aL": osc(1.6, 14, 18, 8), "aR": osc(1.6, 18, 14, 8),
                     "fL": osc(1.6, -112, -104, 8), "fR": osc(1.6, -104, -112, 8),
                     "head.rot": osc(1.6, -3, 3, 10), "torso.sy": [[0, 0.97], [1.6, 0.97]]}))
    c.append(Clip("sad", 2.4, True, mouth=[[0, "sad"]], eyes=blink(2.4, 1.5),
                  **{"head.rot": osc(2.4, 7, 4), "torso.sy": osc(2.4, 0.97, 0.985),
                     "aL": osc(2.4, 2, 4), "aR": osc(2.4, 4, 2), "fL": [[0, -12], [2.4, -12]],
                     "fR": [[0, -12], [2.4, -12]], "body.rot": osc(2.4, -1, 1)}))
    sleeping = {"head.rot": osc(3.0, 12, 15), "torso.sy": osc(3.0, 1.0, 1.035),
                "body.rot": osc(3.0, 1, 2), "aL": osc(3.0, 4, 6), "aR": osc(3.0, 6, 4),
                "fL": [[0, -20], [3.0, -20]], "fR": [[0, -20], [3.0, -20]]}
    c.append(Clip("sleep", 3.0, True, eyes=[[0, "closed"]],
                  mouth=[[0, "smile"], [1.2, "o"], [1.9, "smile"]], **sleeping))
    c.append(Clip("joy_sleep_1", 1.6, False, eyes=[[0, "closed"]],
                  mouth=[[0, "smile"], [0.25, "open"], [1.3, "smile"]],
                  **{"head.rot": [[0, 12], [0.4, 4], [0.8, 9], [1.2, 4], [1.6, 12]],
                     "torso.sy": [[0, 1], [0.4, 1.04], [0.8, 1.0], [1.2, 1.04], [1.6, 1]],
                     "body.rot": [[0, 1], [1.6, 1]], "fL": [[0, -20], [1.6, -20]],
                     "fR": [[0, -20], [1.6, -20]]}))
    c.append(Clip("joy_sleep_2", 1.6, False, eyes=[[0, "closed"]],
                  mouth=[[0, "smile"], [0.3, "open"], [1.2, "smile"]],
                  **{"head.rot": [[0, 12], [0.5, 18], [1.0, 10], [1.6, 12]],
                     "aL": [[0, 4], [0.5, 40], [1.1, 30], [1.6, 4]], "fL": [[0, -20], [0.5, 10], [1.6, -20]],
                     "fR": [[0, -20], [1.6, -20]], "body.rot": [[0, 1], [0.6, -2], [1.6, 1]]}))
    c.append(Clip("joy_sleep_wait", 2.4, False,
                  eyes=[[0, "closed"], [0.9, "blink"], [1.0, "open"], [1.7, "happy"]],
                  mouth=[[0, "smile"], [0.2, "yawn"], [1.0, "smile"], [1.7, "open"]],
                  **{"head.rot": [[0, 12], [0.6, 4], [1.2, 0], [1.8, -5], [2.4, 0]],
                     "aL": [[0, 4], [0.6, 125], [1.2, 122], [1.8, 115], [2.4, 7]],
                     "aR": [[0, 4], [0.6, 125], [1.2, 122], [1.8, 115], [2.4, 7]],
                     "fL": [[0, -20], [0.6, 44], [1.8, 35], [2.4, -5]],
                     "fR": [[0, -20], [0.6, 44], [1.8, 35], [2.4, -5]],
                     "torso.sy": [[0, 1], [0.6, 1.06], [1.2, 1], [2.4, 1]],
                     "body.y": [[0, 0], [1.8, 0.02], [2.4, 0]]}))
    wake = jump_body(0.9, 0.12)
    wake = {k: [[t + 0.9, v] for t, v in keys] for k, keys in wake.items()}
    for k in wake:
        wake[k] = [[0, wake[k][0][1]]] + wake[k]
    c.append(Clip("jump_sleep_wait", 1.8, False,
                  eyes=[[0, "closed"], [0.4, "blink"], [0.5, "open"], [0.9, "happy"], [1.7, "open"]],
                  mouth=[[0, "smile"], [0.5, "open"], [1.7, "smile"]],
                  **wake,
                  **{"head.rot": [[0, 12], [0.6, 0], [1.3, -4], [1.8, 0]],
                     "aL": [[0, 4], [0.8, 30], [1.3, 125], [1.8, 7]],
                     "aR": [[0, 4], [0.8, 30], [1.3, 125], [1.8, 7]],
                     "fL": [[0, -20], [1.3, 38], [1.8, -5]], "fR": [[0, -20], [1.3, 38], [1.8, -5]]}))
    # --- playground rides
    c.append(Clip("swing", 1.6, True, eyes=[[0, "happy"]], mouth=[[0, "open"]],
                  **{"aL": [[0, 135], [1.6, 135]], "aR": [[0, 135], [1.6, 135]],
                     "fL": [[0, 32], [1.6, 32]], "fR": [[0, 32], [1.6, 32]],
                     "body.y": osc(1.6, 0, 0.05), "body.rot": osc(1.6, -4, 4),
                     "legL.sy": osc(1.6, 0.8, 1), "legR.sy": osc(1.6, 0.8, 1),
                     "head.rot": osc(1.6, 4, -4)}))
    c.append(Clip("car", 0.8, True, eyes=blink(0.8, None), mouth=[[0, "open"]],
                  **{"aL": osc(0.8, 28, 22), "aR": osc(0.8, 22, 28), "fL": osc(0.8, -68, -75),
                     "fR": osc(0.8, -75, -68), "body.y": osc(0.8, 0, 0.012, 2),
                     "head.rot": osc(0.8, -3, 3), "legL.sy": [[0, 0.8], [0.8, 0.8]],
                     "legR.sy": [[0, 0.8], [0.8, 0.8]]}))
    c.append(Clip("hil", 1.0, True, eyes=[[0, "happy"]], mouth=[[0, "open"]],
                  **{"aL": osc(1.0, 118, 132), "aR": osc(1.0, 118, 132), "fL": osc(1.0, 40, 30),
                     "fR": osc(1.0, 40, 30), "body.rot": osc(1.0, -8, -4),
                     "head.rot": osc(1.0, -6, -2), "body.y": osc(1.0, 0, 0.02)}))
    c.append(Clip("bal", 1.0, True, eyes=[[0, "happy"]], mouth=[[0, "open"]],
                  **{"aL": osc(1.0, 60, 120), "aR": osc(1.0, 120, 60), "fL": osc(1.0, 20, -10),
                     "fR": osc(1.0, -10, 20), "body.y": osc(1.0, 0, 0.025, 2),
                     "head.rot": osc(1.0, -5, 5)}))
    # --- game room
    turn = {"body.y": osc(0.8, 0, 0.01, 2), "head.rot": osc(0.8, 2, -2)}
    c.append(Clip("jump_rope_left_hand", 0.8, True, eyes=[[0, "open"]],
                  **turn, **{"aL": [[0, 30], [0.2, 70], [0.4, 95], [0.6, 60], [0.8, 30]],
                             "fL": [[0, -30], [0.2, 10], [0.4, 30], [0.6, -10], [0.8, -30]]}))
    c.append(Clip("jump_rope_right_hand", 0.8, True, eyes=[[0, "open"]],
                  **turn, **{"aR": [[0, 30], [0.2, 70], [0.4, 95], [0.6, 60], [0.8, 30]],
                             "fR": [[0, -30], [0.2, 10], [0.4, 30], [0.6, -10], [0.8, -30]]}))
    c.append(Clip("jump_rope", 0.8, True,
                  eyes=[[0, "open"], [0.3, "happy"], [0.6, "open"]], mouth=[[0, "open"]],
                  **jump_body(0.8, 0.1),
                  **{"aL": [[0, 35], [0.36, 50], [0.8, 35]], "aR": [[0, 35], [0.36, 50], [0.8, 35]],
                     "fL": [[0, -10], [0.8, -10]], "fR": [[0, -10], [0.8, -10]],
                     "legL": [[0, 0], [0.36, 6], [0.62, 0]], "legR": [[0, 0], [0.36, -6], [0.62, 0]]}))
    c.append(Clip("bubble", 1.6, True, on=["wand"],
                  eyes=blink(1.6, 1.3),
                  mouth=[[0, "smile"], [0.35, "o"], [1.1, "smile"]],
                  **{"aL": [[0, 100], [1.6, 100]], "fL": [[0, 110], [0.4, 104], [1.0, 114], [1.6, 110]],
                     "torso.sy": [[0, 1], [0.35, 1.03], [1.1, 0.99], [1.6, 1]],
                     "head.rot": [[0, 0], [0.5, 4], [1.6, 0]]}))
    c.append(Clip("draw_paper", 0.6, True, on=["crayon"], eyes=[[0, "open"]],
                  **{"aL": osc(0.6, 22, 34, 2), "fL": osc(0.6, -55, -30, 2),
                     "aR": [[0, 18], [0.6, 18]], "fR": [[0, -40], [0.6, -40]],
                     "head.rot": osc(0.6, 8, 10), "torso.rot": osc(0.6, -2, -3)}))
    hold = {"aL": [[0, 20], [2.0, 20]], "aR": [[0, 20], [2.0, 20]],
            "fL": [[0, -100], [2.0, -100]], "fR": [[0, -100], [2.0, -100]]}
    c.append(Clip("reads_books_letters", 2.0, True, on=["book"], eyes=blink(2.0, 1.4),
                  mouth=[[0, "smile"], [0.3, "open"], [0.6, "smile"], [0.9, "o"], [1.2, "smile"]],
                  **hold, **{"head.rot": osc(2.0, 6, -2), "torso.sy": osc(2.0, 1, 1.02)}))
    c.append(Clip("reads_books_numbers", 2.0, True, on=["book"], eyes=blink(2.0, 0.6),
                  mouth=[[0, "smile"], [0.4, "o"], [0.8, "open"], [1.2, "smile"]],
                  **hold, **{"head.rot": osc(2.0, 6, 10), "body.rot": osc(2.0, 1.5, -1.5)}))
    c.append(Clip("looking_leaves", 2.0, True, on=["leaf"], eyes=blink(2.0, 1.5),
                  mouth=[[0, "o"], [1.0, "smile"]],
                  **{"aR": [[0, 120], [2.0, 120]], "fR": osc(2.0, 60, 70),
                     "head.rot": osc(2.0, -8, -12), "body.rot": osc(2.0, -1, -2)}))
    c.append(Clip("fold_paper", 1.2, True, on=["paper"], eyes=blink(1.2, None),
                  **{"aL": [[0, 20], [1.2, 20]], "aR": [[0, 20], [1.2, 20]],
                     "fL": osc(1.2, -92, -106), "fR": osc(1.2, -106, -92),
                     "head.rot": osc(1.2, 6, 9)}))
    # --- swimming pool
    c.append(Clip("idle_swims", 2.0, True, eyes=blink(2.0, 1.2),
                  **{"body.y": osc(2.0, 0, 0.02), "body.rot": osc(2.0, -2, 2),
                     "aL": osc(2.0, 70, 80), "aR": osc(2.0, 80, 70), "fL": osc(2.0, 0, 15),
                     "fR": osc(2.0, 15, 0), "head.rot": osc(2.0, 2, -2)}))
    c.append(Clip("swim", 0.8, True, eyes=[[0, "open"], [0.4, "happy"]],
                  mouth=[[0, "open"], [0.4, "smile"]],
                  **{"aL": osc(0.8, 170, 20), "aR": osc(0.8, 20, 170), "fL": osc(0.8, 10, -20),
                     "fR": osc(0.8, -20, 10), "head.rot": osc(0.8, 6, -6),
                     "body.rot": osc(0.8, 3, -3), "body.y": osc(0.8, 0, 0.01, 2)}))
    c.append(Clip("joy_swim", 1.0, True, eyes=[[0, "happy"]], mouth=[[0, "open"]],
                  **{"aL": osc(1.0, 112, 132, 2), "aR": osc(1.0, 132, 112, 2),
                     "fL": osc(1.0, 25, 50, 2), "fR": osc(1.0, 50, 25, 2),
                     "body.y": osc(1.0, 0, 0.05), "head.rot": osc(1.0, -6, 6)}))
    # --- kitchen (standing at the table; the table hides the legs)
    table = {"aL": 24, "aR": 24, "fL": -62, "fR": -62}
    c.append(Clip("idle_eat", 2.4, True, eyes=blink(2.4, 1.6),
                  **{**{k: [[0, v], [2.4, v]] for k, v in table.items()},
                     "torso.sy": osc(2.4, 1.0, 1.025), "head.rot": osc(2.4, -3, 3),
                     "body.rot": osc(2.4, 1, -1)}))
    c.append(Clip("waiting_for_food", 1.0, True, eyes=[[0, "open"]], mouth=[[0, "open"]],
                  **{"head.rot": osc(1.0, -4, -8), "body.y": osc(1.0, 0, 0.015, 2),
                     "aL": osc(1.0, 30, 40), "aR": osc(1.0, 30, 40),
                     "fL": osc(1.0, -40, -30), "fR": osc(1.0, -40, -30)}))
    c.append(Clip("eat", 0.5, True, eyes=[[0, "happy"]],
                  mouth=[[0, "eat"], [0.12, "open"], [0.25, "eat"], [0.37, "smile"]],
                  **{**{k: [[0, v], [0.5, v]] for k, v in table.items()},
                     "head.rot": osc(0.5, 0, 4), "torso.sy": osc(0.5, 1.0, 1.02)}))
    c.append(Clip("drink", 1.0, True, eyes=[[0, "closed"], [0.8, "happy"]],
                  mouth=[[0, "o"], [0.3, "eat"], [0.5, "o"], [0.8, "eat"]],
                  **{"aL": [[0, 100], [1.0, 100]], "fL": osc(1.0, 108, 114),
                     "aR": [[0, 24], [1.0, 24]], "fR": [[0, -62], [1.0, -62]],
                     "head.rot": osc(1.0, -6, -9)}))
    c.append(Clip("joy_eat", 1.0, True, eyes=[[0, "happy"]], mouth=[[0, "open"]],
                  **{"aL": osc(1.0, 112, 132, 2), "aR": osc(1.0, 132, 112, 2),
                     "fL": osc(1.0, 25, 50, 2), "fR": osc(1.0, 50, 25, 2),
                     "head.rot": osc(1.0, -6, 6), "torso.sy": osc(1.0, 1, 1.03, 2)}))
    c.append(Clip("jump_eat", 0.8, True, eyes=[[0, "open"], [0.2, "happy"], [0.65, "open"]],
                  mouth=[[0, "smile"], [0.15, "open"], [0.7, "smile"]],
                  **jump_body(0.8, 0.07, 0.015),
                  **{"aL": [[0, 24], [0.36, 125], [0.8, 24]], "aR": [[0, 24], [0.36, 125], [0.8, 24]],
                     "fL": [[0, -62], [0.36, 36], [0.8, -62]], "fR": [[0, -62], [0.36, 36], [0.8, -62]]}))
    # --- music room
    c.append(Clip("drums", 0.5, True, eyes=[[0, "happy"]], mouth=[[0, "open"], [0.25, "smile"]],
                  **{"aL": osc(0.5, 50, 30), "aR": osc(0.5, 30, 50), "fL": osc(0.5, -20, -60),
                     "fR": osc(0.5, -60, -20), "head.rot": osc(0.5, -4, 4),
                     "body.y": osc(0.5, 0, 0.01, 2)}))
    c.append(Clip("sing", 1.2, True, eyes=[[0, "happy"], [0.6, "closed"]],
                  mouth=[[0, "open"], [0.3, "o"], [0.6, "open"], [0.9, "o"]],
                  **{"aL": osc(1.2, 60, 95), "aR": osc(1.2, 95, 60), "fL": osc(1.2, 10, 30),
                     "fR": osc(1.2, 30, 10), "head.rot": osc(1.2, -8, 8), "body.rot": osc(1.2, 2, -2)}))
    c.append(Clip("syntesizer", 0.6, True, eyes=[[0, "open"], [0.3, "happy"]],
                  **{"aL": osc(0.6, 26, 34), "aR": osc(0.6, 34, 26), "fL": osc(0.6, -70, -58),
                     "fR": osc(0.6, -58, -70), "head.rot": osc(0.6, 3, -3),
                     "body.rot": osc(0.6, 1.5, -1.5), "body.y": osc(0.6, 0, 0.008, 2)}))
    # --- sitting in the bus home (the bus hides the legs)
    seat = {"legL.sy": 0.62, "legR.sy": 0.62, "aL": 18, "aR": 18, "fL": -48, "fR": -48}
    c.append(Clip("idle_sitting", 2.4, True, eyes=blink(2.4, 1.4),
                  **{**{k: [[0, v], [2.4, v]] for k, v in seat.items()},
                     "torso.sy": osc(2.4, 1.0, 1.025), "head.rot": osc(2.4, -3, 3),
                     "body.rot": osc(2.4, 1, -1)}))
    c.append(Clip("jump_sitting", 1.0, False, eyes=[[0, "open"], [0.2, "happy"], [0.85, "open"]],
                  mouth=[[0, "smile"], [0.15, "open"], [0.85, "smile"]],
                  **{"legL.sy": [[0, 0.62], [1.0, 0.62]], "legR.sy": [[0, 0.62], [1.0, 0.62]],
                     "body.y": [[0, 0], [0.3, 0.05], [0.55, 0], [0.7, 0.03], [0.85, 0], [1.0, 0]],
                     "aL": [[0, 18], [0.3, 125], [0.7, 118], [1.0, 18]],
                     "aR": [[0, 18], [0.3, 125], [0.7, 118], [1.0, 18]],
                     "fL": [[0, -48], [0.3, 38], [0.7, 34], [1.0, -48]],
                     "fR": [[0, -48], [0.3, 38], [0.7, 34], [1.0, -48]],
                     "head.rot": [[0, 0], [0.3, -5], [0.7, 5], [1.0, 0]]}))
    return c

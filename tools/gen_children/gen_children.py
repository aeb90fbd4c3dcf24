#!/usr/bin/env python3
"""Writes the six children of the game under resources/Game/Players/ from one description:
their SVG parts with pivots, one template per child, the shared face and prop sprites, the
animation clips and the two animation sets (controllers).

Usage: tools/gen_children/gen_children.py [resource root]   (default: resources/ of this tree)
Python 3 standard library only. The output is committed; run again after changing this tool.
"""

import json
import os
import sys

import art
from clips import all_clips

KIDS = [
    dict(girl=True, skin="#FCDDC4", hair="#F2BE3A", style="pigtails", sig="#FF8FAB"),
    dict(girl=False, skin="#F0BF96", hair="#8B5A2B", style="messy", sig="#3A86FF"),
    dict(girl=True, skin="#A86B43", hair="#3D2C2E", style="puffs", sig="#9D4EDD"),
    dict(girl=False, skin="#6F4429", hair="#241A1B", style="curly", sig="#FF9F1C"),
    dict(girl=True, skin="#E3AE82", hair="#C8553D", style="bob", sig="#2EC4B6"),
    dict(girl=False, skin="#D39A66", hair="#2A2A36", style="spiky", sig="#FF5A5F"),
]
for kid in KIDS:
    kid["shoe"] = art.shade(kid["sig"], 0.62)
    kid["bottom"] = art.shade(kid["sig"], 0.55)

BASE = "Game/Players"
CONTROLLERS = BASE + "/Controllers"
CLIPS = BASE + "/Clips"
EYES = ["open", "blink", "closed", "happy"]
MOUTHS = ["smile", "open", "eat", "o", "sad", "yawn"]
PROPS = ["book", "paper", "leaf", "crayon", "wand"]


def dump(value, indent=0):
    """JSON with anything short enough on one line, the rest one entry per line."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= 100 or not isinstance(value, (list, dict)):
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, list):
        items = [pad + dump(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + dump(v, indent + 1) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


class Writer:
    def __init__(self, root):
        self.root = root
        self.count = 0

    def text(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
        self.count += 1

    def json(self, path, data):
        self.text(path, dump(data) + "\n")

    def part(self, sprite, part):
        """An SVG and its sidecar with the pivot."""
        self.text(sprite + ".svg", part.text)
        self.json(sprite + ".sprite.json", {"pivot": part.pivot()})


# ---------------------------------------------------------------- templates
def sprite_object(name, sprite, position, active=True, children=()):
    obj = {"name": name, "position": [round(v, 4) for v in position],
           "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": 0}]}
    if not active:
        obj["active"] = False
    if children:
        obj["children"] = list(children)
    return obj


def group(name, position, children):
    return {"name": name, "position": list(position), "children": list(children)}


def template(index):
    """One child. Depth inside the child comes from small local z offsets (farther is drawn
    first), so that three children standing at different depths never interleave."""
    own = f"{BASE}/Player{index}/"
    face = f"{BASE}/Face/"
    props = f"{BASE}/Props/"
    kid = KIDS[index]
    def arm(side, x):
        hand_props = []
        if side == "Left":
            hand_props = [sprite_object("Crayon", props + "crayon", [0.012, -0.09, -0.0003], False),
                          dict(sprite_object("Wand", props + "wand", [0.0, -0.09, -0.003], False),
                               rotation=-120)]
        else:
            hand_props = [sprite_object("Leaf", props + "leaf", [0.0, -0.09, -0.0003], False)]
        lower = sprite_object(f"Arm{side}Lower", own + "arm_lower", [0, -0.105, -0.0003],
                              children=hand_props)
        return sprite_object(f"Arm{side}", own + "arm_upper", [x, 0.235, -0.001],
                             children=[lower])

    head = sprite_object("Head", own + "head", [0, 0.25, -0.003], children=[
        sprite_object("HairBack", own + "hair_back", [0, 0, 0.0075]),
        sprite_object("Eyes", face + "eyes_open", [0, 0.165, -0.0005]),
        sprite_object("Mouth", face + "mouth_smile", [0, 0.085, -0.0005]),
        sprite_object("Hair", own + "hair", [0, 0, -0.001]),
        sprite_object("HeadBack", own + "head_back", [0, 0, -0.0015], False),
    ])
    torso = sprite_object("Torso", own + "torso", [0, 0.29, 0.006], children=[
        sprite_object("Backpack0", own + "backpack_0", [0, 0.14, 0.003], False, children=[
            sprite_object("Straps", own + "backpack_straps", [0, 0.04, -0.0032])]),
        sprite_object("Emblem", own + "emblem", [0.05, 0.10, -0.0002] if kid["girl"]
                      else [0, 0.17, -0.0002]),
        sprite_object("Backpack1", own + "backpack_1", [0, 0.12, -0.0008], False),
        arm("Left", 0.112),
        arm("Right", -0.112),
        sprite_object("Book", props + "book", [0, 0.115, -0.0011], False),
        sprite_object("Paper", props + "paper", [0, 0.12, -0.0011], False),
        head,
    ])
    body = group("Body", [0, 0, 0], [
        sprite_object("LegLeft", own + "leg", [0.058, 0.30, 0.008]),
        sprite_object("LegRight", own + "leg", [-0.058, 0.30, 0.008]),
        torso,
    ])
    return {
        "name": f"Player{index}",
        "tag": "Player",
        "components": [
            {"type": "Animator", "controller": CONTROLLERS + "/Player"},
            {"type": "BoxCollider", "center": [0, 0.45, 0], "size": [0.46, 0.9, 0.2]},
        ],
        "children": [sprite_object("Shadow", f"{BASE}/Parts/shadow", [0, 0, 0.012]), body],
    }


# ---------------------------------------------------------------- controllers
# (trigger, state, clip, own transitions as (target, exit time in loops) or None)
def states(idle):
    """The states of one animation set; `idle` is the state the set rests in."""
    return [
        ("Idle", "Idle", "idle", ("Yawns", 5)),
        (None, "Yawns", "yawns", (idle, 1)),
        ("Jump", "Jump", "jump", (idle, 2)),
        ("Joy", "Joy", "joy", (idle, 2)),
        ("Waving_with_one_hand", "Waving_with_one_hand", "waving_one", (idle, 2)),
        ("Waving_with_two_hands", "Waving_with_two_hands", "waving_two", (idle, 2)),
        ("Walk_Back", "Walk_Back", "walk_back", None),
        ("Walk_Side", "Walk_Side", "walk_side", None),
        ("Trambling", "Trambling", "trambling", None),
        ("Sleep", "Sleep", "sleep", None),
        ("Sad", "Sad", "sad", None),
        ("Swing", "Swing", "swing", None),
        ("Car", "Car", "car", None),
        ("Hil", "Hil", "hil", None),
        ("Bal", "Bal", "bal", None),
        ("GoToSlide", "GoToSlide", "go_to_slide", None),
        ("Jump_rope_left_hand", "Jump_rope_left_hand", "jump_rope_left_hand", None),
        ("Jump_rope_right_hand", "Jump_rope_right_hand", "jump_rope_right_hand", None),
        ("JumpRope", "JumpRope", "jump_rope", None),
        ("Bubble", "Bubble", "bubble", None),
        ("DrawPaper", "DrawPaper", "draw_paper", None),
        ("Reads_books_letters", "Reads_books_letters", "reads_books_letters", None),
        ("Looking_leaves", "Looking_leaves", "looking_leaves", None),
        ("Fold_paper", "Fold_paper", "fold_paper", None),
        ("Reads_books_numbers", "Reads_books_numbers", "reads_books_numbers", None),
        ("IdleSwim", "Idle_swims", "idle_swims", None),
        ("Swim", "Swim", "swim", None),
        ("JoySwim", "JoySwim", "joy_swim", ("Idle_swims", 2)),
        ("Drink", "Drink", "drink", (idle, 3)),
        ("Eat", "Eat", "eat", (idle, 6)),
        ("Waiting_for_food", "Waiting_for_food", "waiting_for_food", None),
        ("JoyEat", "Joy_Eat", "joy_eat", (idle, 2)),
        ("JumpEat", "Jump_Eat", "jump_eat", (idle, 2)),
        ("Drums", "Drums", "drums", None),
        ("Sing", "Sing", "sing", None),
        ("Syntesizer", "Syntesizer", "syntesizer", None),
        ("Joy_sleep_1", "Joy_sleep_1", "joy_sleep_1", ("Sleep", 1)),
        ("Joy_sleep_2", "Joy_sleep_2", "joy_sleep_2", ("Sleep", 1)),
        ("Joy_sleep_Wait", "Joy_sleep_Wait", "joy_sleep_wait", (idle, 1)),
        ("Jump_sleep_Wait", "Jump_sleep_Wait", "jump_sleep_wait", (idle, 1)),
        ("JoyWin", "JoyWin", "joy_win", None),
        ("IdleSitting", "Idle 0", "idle_sitting", ("Jump 0", 4)),
        (None, "Jump 0", "jump_sitting", ("Idle 0", 1)),
    ]


def controller(kitchen):
    """The standing set (default "Idle") or the kitchen's set, which rests in "Idle_Eat": there
    the "Idle" trigger leads back to the table and the set has no "Idle" state of its own."""
    idle = "Idle_Eat" if kitchen else "Idle"
    table = states(idle)
    if kitchen:
        table = [s for s in table if s[1] not in ("Idle", "Yawns")]
        table.insert(0, ("Idle", "Idle_Eat", "idle_eat", None))
    params, any_state, out_states = [], [], []
    for trigger, state, clip, exit_to in table:
        if trigger is not None:
            params.append({"name": trigger, "type": "trigger"})
            any_state.append({"to": state, "conditions": [{"param": trigger}], "duration": 0.15})
        entry = {"name": state, "clip": f"{CLIPS}/{clip}"}
        if exit_to is not None:
            entry["transitions"] = [{"to": exit_to[0], "hasExitTime": True,
                                     "exitTime": exit_to[1], "duration": 0.3}]
        out_states.append(entry)
    return {"parameters": params, "defaultState": idle, "states": out_states,
            "anyState": any_state}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources")
    w = Writer(os.path.normpath(root))
    for i, kid in enumerate(KIDS):
        own = f"{BASE}/Player{i}/"
        w.part(own + "head", art.head(kid))
        w.part(own + "hair", art.hair(kid))
        w.part(own + "hair_back", art.hair_back(kid))
        w.part(own + "head_back", art.head_back(kid))
        w.part(own + "torso", art.torso(kid))
        w.part(own + "emblem", art.emblem(kid))
        w.part(own + "arm_upper", art.arm_upper(kid))
        w.part(own + "arm_lower", art.arm_lower(kid))
        w.part(own + "leg", art.leg(kid))
        w.part(own + "backpack_0", art.backpack_side(kid))
        w.part(own + "backpack_straps", art.backpack_straps(kid))
        w.part(own + "backpack_1", art.backpack_back(kid))
        w.json(f"{BASE}/Player{i}.json", template(i))
    for kind in EYES:
        w.part(f"{BASE}/Face/eyes_{kind}", art.eyes(kind))
    for kind in MOUTHS:
        w.part(f"{BASE}/Face/mouth_{kind}", art.mouth(kind))
    for kind in PROPS:
        w.part(f"{BASE}/Props/{kind}", art.prop(kind))
    w.part(f"{BASE}/Parts/shadow", art.shadow())
    for clip in all_clips():
        w.json(f"{CLIPS}/{clip.name}.json", clip.to_json())
    w.json(f"{CONTROLLERS}/Player.json", controller(kitchen=False))
    w.json(f"{CONTROLLERS}/Player_Kithen.json", controller(kitchen=True))
    print(f"wrote {w.count} files under {w.root}/{BASE}")


if __name__ == "__main__":
    main()

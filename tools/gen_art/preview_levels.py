"""Composed previews of the levels from the garden on (items as in preview.py: path, x, y, scale),
and the street that the bus ride in preview.py shares with the ride home."""
import json
import os


BUS_Y = -1.32
KG = (-0.9, -0.72)


def bus(x, door=True):
    """The bus at x on the street, its door open unless `door` is False."""
    out = [("BusRide/bus_shadow", x, BUS_Y + 0.02), ("BusRide/bus_body", x, BUS_Y)]
    if door:
        out.append(("BusRide/bus_door", x - 0.21, BUS_Y + 0.22))
    out += [("BusRide/bus_wheel", x - 0.62, BUS_Y + 0.17), ("BusRide/bus_wheel", x + 0.62, BUS_Y + 0.17),
            ("BusRide/smoke_puff", x + 1.16, BUS_Y + 0.18), ("BusRide/smoke_puff", x + 1.3, BUS_Y + 0.3, 0.7)]
    return out


def _sun(x, y):
    return [("Sky/sun_rays", x, y), ("Sky/sun_disc", x, y), ("Sky/sun_eye_left", x, y),
            ("Sky/sun_eye_right", x, y), ("Sky/sun_cheeks", x, y), ("Sky/sun_mouth", x, y)]


def street_sky():
    """The sky of the street scenes (the bus ride and the ride home)."""
    return [("Sky/sky", 0, 0), ("Sky/cloud_0", -2.6, 1.0), ("Sky/cloud_1", 0.6, 1.15),
            ("Sky/cloud_2", 2.8, 0.6), ("Sky/cloud_3", -0.6, 0.5), *_sun(1.55, 0.95)]


def child(index, x, y, scale=1.0, skip=()):
    """Child `index` standing in its template's rest pose with its feet at (x, y), as items
    sorted back to front (the template's own depths), for judging sizes against the art."""
    with open(os.path.join("resources", "Game", "Players", f"Player{index}.json"), encoding="utf-8") as src:
        root = json.load(src)
    found = []

    def walk(node, px, py, pz, k):
        if node.get("active", True) is False or node.get("name") in skip:
            return
        nx, ny, nz = node.get("position", [0, 0, 0])
        ks = node.get("scale", [1, 1, 1])[0]
        x0, y0, z0 = px + nx * k, py + ny * k, pz + nz
        for comp in node.get("components", []):
            if comp.get("type") == "SpriteRenderer" and comp.get("sprite"):
                found.append((z0, comp["sprite"][len("Game/"):], x0, y0, k * ks))
        for c in node.get("children", []):
            walk(c, x0, y0, z0, k * ks)
    walk(root, x, y, 0.0, scale)
    found.sort(key=lambda item: -item[0])
    return [(path, px, py, k) for _, path, px, py, k in found]


def _sky():
    return [("Sky/sky", 0, 0), ("Sky/cloud_0", -2.7, 1.05), ("Sky/cloud_1", 0.5, 1.2),
            ("Sky/cloud_3", 2.9, 0.8), ("Sky/sun_rays", 2.6, 1.05), ("Sky/sun_disc", 2.6, 1.05),
            ("Sky/sun_eye_left", 2.6, 1.05), ("Sky/sun_eye_right", 2.6, 1.05),
            ("Sky/sun_cheeks", 2.6, 1.05), ("Sky/sun_mouth", 2.6, 1.05)]


def _ui():
    return [("UI/progress_back", 0, 1.2), ("UI/progress_fill", -1.1, 1.2, (8, 1)),
            ("UI/progress_frame", 0, 1.2), ("UI/progress_badge", 1.25, 1.2),
            ("UI/button_back", -1.7, 1.2)]


# Where the garden's pieces are placed in the preview (and suggested to the scene).
TREE = (-1.5, -0.6)
APPLES = ((-0.3, 1.05), (0.12, 1.3), (0.35, 0.95), (-0.05, 0.8), (-0.45, 0.72), (0.2, 0.62))
BOX = (-0.72, -0.8)
BUSH = (-0.05, -0.4)
BERRIES = ((-0.3, 0.38), (-0.1, 0.55), (0.12, 0.44), (0.3, 0.3), (0.02, 0.24), (-0.22, 0.18))
FLOWERBED = (-0.05, -0.85)
FLOWERS = (-0.32, -0.16, 0.0, 0.16, 0.32)
VEG = (1.25, -0.95)
WEEDS = (-0.38, -0.12, 0.14, 0.4)
FENCE = ((0.6, -0.3), (1.2, -0.3), (1.8, -0.3))
CANS = (0.42, -0.36)


def garden():
    out = [*_sky(), ("Garden/ground", 0, -1.5)]
    out += [("Garden/fence", x, y, 1, (1.0, 0.56, 0.67) if i == 0 else (0.8, 0.74, 0.66))
            for i, (x, y) in enumerate(FENCE)]
    out += [("Garden/apple_tree", *TREE)]
    out += [("Garden/apple", TREE[0] + dx, TREE[1] + dy) for dx, dy in APPLES]
    out += [("Garden/berry_bush", *BUSH)]
    out += [("Garden/berry", BUSH[0] + dx, BUSH[1] + dy) for dx, dy in BERRIES]
    out += [("Garden/paint_cans", *CANS), ("Garden/apple_box_back", *BOX), ("Garden/apple_box_apples", BOX[0], BOX[1] + 0.14),
            ("Garden/apple_box_front", *BOX)]
    out += [("Garden/flowerbed", *FLOWERBED), ("Garden/flowerbed_green", FLOWERBED[0], FLOWERBED[1] + 0.12)]
    out += [(f"Garden/flower_{i % 4}", FLOWERBED[0] + dx, FLOWERBED[1] + 0.14, 0.5 + 0.12 * i)
            for i, dx in enumerate(FLOWERS)]
    out += [("Garden/veg_bed", *VEG), ("Garden/spade", VEG[0] + 0.42, VEG[1] + 0.12)]
    out += [("Garden/weed", VEG[0] + dx, VEG[1] + 0.14) for dx in WEEDS]
    out += [("Garden/butterfly_0", -0.6, 0.4), ("Garden/butterfly_1", 0.9, 0.6, 0.7),
            ("Garden/watering_can", 0.6, -0.4), ("Garden/water_drop", 0.5, -0.48),
            ("Garden/brush_1", 2.4, -0.6), ("Garden/bucket_1", 2.6, -0.9)]
    for k, x in ((1, -1.4), (2, 0.55), (5, 2.4)):
        out += child(k, x, -1.3)
    return out + _ui()


KIDS_X = (-1.2, 0.0, 1.2)  # where the kitchen's three children stand behind the table
TABLE_Y = -0.77


def kitchen():
    out = [("Kitchen/background", 0, 0)]
    for i, x in enumerate(KIDS_X):
        out += child((0, 3, 4)[i], x, -1.15)
    out += [("Kitchen/table", 0, TABLE_Y)]
    for i, x in enumerate(KIDS_X):
        out += [("Kitchen/tray", x, TABLE_Y - 0.1)] if i != 1 else []
    dy = TABLE_Y - 0.1
    out += [("Kitchen/dish_shadow", -1.42, dy - 0.06), ("Kitchen/dish_0", -1.42, dy),
            ("Kitchen/dish_shadow", -0.98, dy - 0.06), ("Kitchen/dish_6_spoon", -0.98, dy),
            ("Kitchen/dish_shadow", 0.0, dy - 0.06), ("Kitchen/milk", 0.0, dy),
            ("Kitchen/dish_3", 0.98, dy), ("Kitchen/dish_9_spoon", 1.42, dy)]
    out += [(f"Kitchen/apron_{i}", -1.2 + i * 0.5, 0.5) for i in range(6)]
    out += [(f"Kitchen/dish_{k}", -3.3 + k * 0.6, -1.35) for k in range(12)]
    out += [(f"Kitchen/dish_{k}_spoon", -3.3 + k * 0.4, 0.05, 1) for k in range(12) if k % 3 == 1]
    return out + _ui()


BEDS_X = (-1.2, 0.0, 1.2)
BED_Y = -1.2


def bedroom(night):
    out = [("Bedroom/background", 0, 0)]
    for i, x in enumerate(BEDS_X):
        out += [(f"Bedroom/bed_{i * 2 + 1}", x, BED_Y, 0.9)]
        out += child(i * 2 + 1, x, BED_Y + 0.1, 0.9, skip=("Shadow",))
        if night or i == 2:
            out += [(f"Bedroom/blanket_{i * 2 + 1}", x, BED_Y + 0.3, 0.9)]
    if not night:
        out += [("Bedroom/stand", x + 0.6, BED_Y) for x in BEDS_X[:2]]
        out += [(f"Bedroom/pajamas_{i * 2 + 1}", x + 0.6, BED_Y + 0.56) for i, x in enumerate(BEDS_X[:2])]
    out += [("Bedroom/alarm_clock", -1.8, -1.45), ("Bedroom/lamp_off" if night else "Bedroom/lamp_on", 1.86, -0.62)]
    if night:
        out += [("Bedroom/veil", 0, 0, 1, (0, 0, 0, 0.5))]
        for i, x in enumerate(BEDS_X):
            out += [("Bedroom/dream_bubble_0", x + 0.2, -0.05), ("Bedroom/dream_bubble_1", x + 0.32, 0.12),
                    ("Bedroom/dream_bubble_2", x + 0.5, 0.5), (f"Bedroom/dream_{i * 2}", x + 0.5, 0.5, 0.9)]
        out += [("Bedroom/alarm_ring", -1.8, -0.95)]
    else:
        out += [(f"Bedroom/dream_{i}", -3.0 + i * 0.55 * (1 if i < 3 else 1) + (4.4 if i >= 3 else 0), 0.55 - (0 if i < 3 else 0))
                for i in range(6)]
    return out + [("UI/button_back", -1.7, 1.2)]


SWING = (-1.5, -0.55)
HILL = (-0.45, -0.45)
TRAMPOLINE = (0.66, -0.55)
BALL_POOL = (1.62, -0.62)
CARS = ((-1.05, -1.35), (0.45, -1.4))


def playground():
    out = [*_sky(), ("Playground/ground", 0, -1.5), ("Playground/hill", *HILL),
           ("Playground/swing_frame", *SWING), ("Playground/swing_seat", SWING[0], SWING[1] + 1.04),
           ("Playground/trampoline", *TRAMPOLINE), ("Playground/trampoline_mat", TRAMPOLINE[0], TRAMPOLINE[1] + 0.27),
           ("Playground/ball_pool_back", *BALL_POOL), ("Playground/ball_pool_front", *BALL_POOL),
           ("Playground/ride_car_0", *CARS[0]), ("Playground/ride_car_2", *CARS[1]),
           ("Playground/ride_car_1", 2.6, -1.2), ("Playground/ball_0", 1.5, -0.1), ("Playground/ball_2", 1.7, 0.0)]
    out[4:4] = child(3, SWING[0], SWING[1] + 1.04 - 0.72 - 0.05, 0.8)  # on the seat, drawn behind its front
    for k, x in ((0, -0.35), (4, 1.3)):
        out += child(k, x, -1.15)
    return out + _ui()


BG = (-2.2, -0.145)  # the water's parent at the start of the race
FEET = (-0.37, -0.8, -1.23)  # the swimmers' feet, local y under the water's parent, far to near


def swimming(race):
    shift = -3.0 if race else 0.0
    out = [("SwimmingPool/background", 0, 0)]
    out += [("SwimmingPool/wood", -2.15 + shift * 0.5 + 2 * k - 2, 0.55) for k in range(6)]
    out += [("SwimmingPool/water", BG[0] + shift + 2 * k - 2, BG[1]) for k in range(7)]
    for i, y in enumerate(FEET):
        x = BG[0] + shift + 2.0 + (0.6 if race else 0) * i
        feet = BG[1] + y
        out += [(f"SwimmingPool/ring_back_{i * 2}", x, feet + 0.18, 0.6)]
        out += child(i * 2, x, feet, 0.6, skip=("Shadow",))
        out += [(f"SwimmingPool/ring_worn_{i * 2}", x, feet + 0.18, 0.6),
                ("SwimmingPool/splash", x - 0.3, feet + 0.25)]
        out += [("SwimmingPool/water_front", BG[0] + shift + 2 * k - 2, feet - 0.04) for k in range(7)]
    if not race:
        out += [("SwimmingPool/finish", 1.6, BG[1])]
    if race:
        out += [("SwimmingPool/swim_button", 1.55, -1.0), ("SwimmingPool/speed_back", -0.31, 1.2),
                ("SwimmingPool/speed_fill", -0.285, 1.2, (3.6, 1)), ("SwimmingPool/count_2", 0, 0.4)]
    else:
        out += [("SwimmingPool/podium", 2.6, -1.4, 0.8), ("SwimmingPool/count_3", -2.9, 0.9, 0.5),
                ("SwimmingPool/count_1", -2.5, 0.9, 0.5)]
        out += [(f"SwimmingPool/ring_{i}", -1.0 + i * 0.42, 0.6) for i in range(6)]
    return out + [("UI/button_back", -1.7, 1.2)]


DRUMS = (-1.35, -0.95)
STAGE = (0.0, -0.75)
SYNTH = (1.35, -0.95)


def music(playing):
    out = [("MusicRoom/background", 0, 0), ("MusicRoom/speaker", -1.95, -0.7, 1.06 if playing else 1),
           ("MusicRoom/speaker", 1.95, -0.7, 1.06 if playing else 1)]
    if playing:
        out += [("MusicRoom/floor_light", 0, -1.05)]
    out += [("MusicRoom/stage", *STAGE), ("MusicRoom/microphone", STAGE[0] + 0.25, STAGE[1] + 0.28)]
    if not playing:
        out += [("MusicRoom/guitar", STAGE[0] - 0.2, STAGE[1] + 0.28)]
    out += [("MusicRoom/stage_lamp", STAGE[0] + dx, STAGE[1] + 0.2, 1, c if playing else (1, 1, 1))
            for dx, c in ((-0.5, (1, 0.56, 0.67)), (-0.25, (1, 0.82, 0.25)), (0.25, (0.23, 0.53, 1)), (0.5, (0.18, 0.77, 0.71)))]
    if playing:
        out += [("MusicRoom/spotlight", STAGE[0] + 0.1, 1.2, 1, (1, 0.95, 0.6, 0.9))]
    d = DRUMS
    out += [("MusicRoom/drums_base", *d), ("MusicRoom/tom", d[0] - 0.1, d[1] + 0.5),
            ("MusicRoom/tom", d[0] + 0.12, d[1] + 0.52), ("MusicRoom/cymbal", d[0] + 0.32, d[1] + 0.66),
            ("MusicRoom/drum_snare", d[0] - 0.3, d[1] + 0.3), ("MusicRoom/drum_bass", d[0], d[1] + 0.02)]
    out[3:3] = child(2, d[0], d[1] + 0.05, 1.0) if playing else []
    out += child(5, SYNTH[0], SYNTH[1] + 0.02) if playing else []
    out += [("MusicRoom/synth_stand", *SYNTH), ("MusicRoom/synthesizer", SYNTH[0], SYNTH[1] + 0.36)]
    if playing:
        out += [("MusicRoom/note_0", -1.7, 0.1), ("MusicRoom/note_1", 1.8, 0.2), ("MusicRoom/note_0", 2.1, 0.0)]
    return out + _ui()


def going_home():
    out = [("GoingHome/sky_evening", 0, 0)] + street_sky()[1:]
    out += [("BusRide/hills", 0, -0.75), ("BusRide/tree", -3.0, -0.72), ("BusRide/fence", 1.2, -0.72),
            ("BusRide/fence", 2.8, -0.72), ("BusRide/kindergarten", *KG), ("BusRide/bush", 0.75, -0.72),
            ("BusRide/street", 0, -1.5), *bus(-0.6, door=False)]
    out += [("GoingHome/backpack_shadow", x, -0.86) for x in (0.9, 1.4, 1.9)]
    out += [(f"GoingHome/backpack_{k}", x, -0.64) for k, x in ((0, 0.9), (3, 1.4), (4, 1.9))]
    out += [(f"GoingHome/backpack_{k}", -3.0 + k * 0.45, 1.25, 0.8) for k in range(6)]
    return out + [("UI/button_back", -1.7, 1.2)]


def scenes():
    return [("garden", garden()), ("kitchen", kitchen()), ("bedroom", bedroom(False)),
            ("bedroom_night", bedroom(True)), ("playground", playground()),
            ("swimming", swimming(False)), ("swimming_race", swimming(True)),
            ("music", music(False)), ("music_playing", music(True)),
            ("going_home", going_home())]

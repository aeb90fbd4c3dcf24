# Level 8, the ride home: the kindergarten's street in the late afternoon. The bus (mirrored, it
# comes from the left) stops with its door at x -0.39; the three children wait on the pavement to
# the right of it, their backpacks on the kerb in front of them, each in front of another child
# than its owner. The seats are the bus's three back windows, under its body so that they bob
# and drive away with it.
from scene_parts import obj, spr, psys

B = 'Game/BusRide/'
H = 'Game/GoingHome/'
LEVEL_Y = -1.18      # the children's parent: the point the walk to the bus is measured from
DOOR_X = -0.39       # the bus door at the stop (bus x -0.6, mirrored door offset +0.21)
STAND = (0.7, 1.2, 1.7)
BAGS = (1.7, 0.7, 1.2)  # backpack of slot k: in front of slot (k + 2) % 3
BAG_Y = -1.2
WINDOWS = (0.16, 0.47, 0.78)  # seat k at window k, local to the body before the mirroring


def _bus(base):
    root = base + '/Bus/Root'
    body = root + '/Body'
    seats = [obj(f'Seat{k}', [x, 0.62, -0.005]) for k, x in enumerate(WINDOWS)]
    smoke = psys(B + 'smoke_puff', -46, duration=1, looping=True, playOnAwake=True, startLifetime=[0.6, 1.0],
                 startSpeed=[0.2, 0.4], startSize=[0.1, 0.2], direction=170, spread=40, gravity=-0.3,
                 sizeOverLife=[[0, 0.5], [1, 1.6]],
                 colorOverLife=[{'time': 0, 'color': '#FFFFFFDD'}, {'time': 1, 'color': '#FFFFFF00'}],
                 emission=False, rateOverTime=12, bursts=[])
    bus = {'type': 'C_Bus', 'mp_particle': root + '/Smoke', 'mt_trans': root, 'mt_leftWheel': root + '/WheelL',
           'mt_rightWheel': root + '/WheelR', 'mt_bus': body, 'mt_shadow': root + '/Shadow', 'mg_door': body + '/Door',
           'ac_scaleShadow': [[0, 1], [0.25, 0.97], [0.5, 1], [0.75, 0.97], [1, 1]],
           'ac_muveBusUpDown': [[0, 0], [0.125, 0.025], [0.25, 0], [0.375, 0.025], [0.5, 0], [0.625, 0.025],
                                [0.75, 0], [0.875, 0.025], [1, 0]],
           'ac_muveBus': 'easeInOut', 'm_speed': 0.4}
    return obj('Bus', [0, 0, 0], [bus], [
        obj('Root', [-3.2, -1.32, 3], None, [
            obj('Shadow', [0, 0.02, 0.01], [spr(B + 'bus_shadow', -45)]),
            obj('Body', [0, 0, 0], [spr(B + 'bus_body', -44)],
                [obj('Door', [-0.21, 0.22, -0.001], [spr(B + 'bus_door', -43)]),
                 obj('Sill', [0.46, 0.595, -0.01], [spr(H + 'bus_sill', 1)])] + seats),
            obj('WheelL', [-0.62, 0.17, -0.002], [spr(B + 'bus_wheel', -42)]),
            obj('WheelR', [0.62, 0.17, -0.002], [spr(B + 'bus_wheel', -42)]),
            obj('Smoke', [1.08, 0.16, 0.005], smoke)], scale=[-1, 1, 1])])


def _backpacks(base):
    bags = []
    for k, x in enumerate(BAGS):
        path = f'{base}/Backpacks/Bag{k}'
        bags.append(obj(f'Shadow{k}', [x, BAG_Y - 0.22, -2.9], [spr(H + 'backpack_shadow', 9)]))
        bags.append(obj(f'Bag{k}', [x, BAG_Y, -3], [
            {'type': 'C_Backpacks', 'mg_shadow': f'{base}/Backpacks/Shadow{k}', 'mt_trans': path,
             'ms_spriteRender': path, 'ms_sprite': [H + f'backpack_{i}' for i in range(6)],
             'ac_scale': [[0, 0], [0.6, 1.15], [0.8, 0.95], [1, 1]], 'ac_muveX': 'easeInOut', 'ac_muveY': 'easeInOut',
             'm_startPos': [x, BAG_Y, -3]},
            spr(H + 'backpack_0', 10), {'type': 'BoxCollider', 'size': [0.4, 0.44, 0.2]}], tag='Items', scale=[0, 0, 1]))
    return obj('Backpacks', [0, 0, 0], None, bags)


def build(name):
    base = f'/Levels/{name}'
    children = [
        obj('EveningSky', [0, 0, 9.5], [spr(H + 'sky_evening', -99)]),
        obj('Hills', [0, -0.75, 6], [spr(B + 'hills', -70)]),
        obj('Street', [0, -1.5, 5.5], [spr(B + 'street', -65)]),
        obj('TreeL', [-3.0, -0.74, 5.8], [spr(B + 'tree', -68)]),
        obj('TreeR', [2.45, -0.74, 5.8], [spr(B + 'tree', -68)], scale=[0.8, 0.8, 1]),
        obj('FenceR', [1.2, -0.74, 5.3], [spr(B + 'fence', -61)]),
        obj('FenceR2', [2.8, -0.74, 5.3], [spr(B + 'fence', -61)]),
        obj('Kindergarten', [-0.9, -0.72, 5], [spr(B + 'kindergarten', -55)]),
        obj('BushR', [0.75, -0.74, 5.2], [spr(B + 'bush', -60)]),
    ]
    # The three slots share one parent place, so that every child walks to the same door.
    children += [obj(f'Slot{k}', [DOOR_X + 0.7, LEVEL_Y, 4]) for k in range(3)]
    children += [_bus(base), _backpacks(base)]
    level = obj(name, None, [{'type': 'C_MG_Final', 'c_bus': base + '/Bus',
                              'c_backpacks': [f'{base}/Backpacks/Bag{k}' for k in range(3)],
                              'mt_parent': [f'{base}/Bus/Root/Body/Seat{k}' for k in range(3)]}], children)
    x0 = DOOR_X + 0.7
    record = {'nameLevel': 'goingHome', 'm_animLevel': ['Game/Players/Controllers/Player'] * 6,
              'mt_parent': [f'{base}/Slot{k}' for k in range(3)],
              # feet on the pavement (y -0.88), behind the ray of a dragged backpack (z 0)
              'm_startPos': [[round(x - x0, 3), round(-0.88 - LEVEL_Y, 3), -1 - 0.5 * k] for k, x in enumerate(STAND)],
              'm_startScale': [0.75, 0.75],
              # the children take their backpacks from the start: a drop must find them
              'm_usedColliderStart': True, 'm_activShadow': True}
    return level, record

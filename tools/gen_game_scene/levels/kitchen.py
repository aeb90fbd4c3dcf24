# The kitchen (level 3): the children behind the table, three aprons above it, a tray before each
# child with twelve dishes (two per character, dish k and k + 6 for character k) and a milk glass,
# and where each child's glass flies to. Layout from resources/Game/Kitchen (see ART.md).
from scene_parts import obj, spr

K = 'Game/Kitchen/'
KIDS_X = (-1.2, 0.0, 1.2)   # the children's x; their feet stand at FEET_Y, hidden by the table
FEET_Y = -1.15
TABLE_Y = -0.77             # the top's back edge
TRAY_Y = TABLE_Y - 0.1
APRON_Y = 0.25
FEED = [0, 0.62]            # from a child's feet to its chest, above the dishes' tops
POP = [[0, 0], [0.6, 1.15], [1, 1]]  # grows a little past its size and settles


def _dish(base, name, x, sprite, spoon, milk=False):
    path = f'{base}/{name}'
    # The plate's middle is the pivot: the picture reaches 0.1 below it and 0.24 above.
    box = {'type': 'BoxCollider', 'center': [0, 0.1, 0], 'size': [0.36, 0.36, 0.1]} if milk else \
        {'type': 'BoxCollider', 'center': [0, 0.068, 0], 'size': [0.42, 0.34, 0.1]}
    eat = {'type': 'C_Eat', 'c_eatActiv': base, 'mt_trans': path, 'mg_shadow': path + '/Shadow',
           'ms_spriteRender': path, 'ms_sprite': [sprite, spoon], 'm_startPos': [x, 0, -0.1],
           'ac_muveX': 'easeInOut', 'ac_muveY': 'easeInOut', 'm_milk': milk}
    return obj(name, [x, 0, -0.1], [eat, spr(sprite, 13), box],
               [obj('Shadow', [0, -0.06, 0.05], [spr(K + 'dish_shadow', 12)], scale=[0.55 if milk else 1, 1, 1])],
               tag='Items', scale=[0, 0, 1])


def _tray(root, i):
    base = f'{root}/Tray{i}'
    dishes = [_dish(base, f'Dish{j}', -0.22 if j < 6 else 0.22, K + f'dish_{j}', K + f'dish_{j}_spoon')
              for j in range(12)]
    milk = _dish(base, 'Milk', 0, K + 'milk', K + 'milk', milk=True)
    milk['active'] = False
    tray = {'type': 'C_EatActiv', 'c_eat': [f'{base}/Dish{j}' for j in range(12)], 'c_eatMilk': base + '/Milk',
            'mt_trans': base + '/Board', 'ac_scale': POP, 'm_helpRaise': FEET_Y + FEED[1] - TRAY_Y}
    return obj(f'Tray{i}', [KIDS_X[i], TRAY_Y, -1.1], [tray],
               [obj('Board', [0, 0, 0], [spr(K + 'tray', 11)], scale=[0, 0, 1])] + dishes + [milk])


def _apron(root, i):
    path = f'{root}/Aprons/Apron{i}'
    apron = {'type': 'C_Apron', 'ms_spriteRender': path, 'ms_sprite': [K + f'apron_{k}' for k in range(6)],
             'mt_trans': path, 'ac_muveX': 'easeInOut', 'ac_muveY': 'easeInOut', 'ac_scale': POP,
             'm_startPos': [KIDS_X[i], APRON_Y, 0]}
    return obj(f'Apron{i}', [KIDS_X[i], APRON_Y, 0],
               [apron, spr(K + 'apron_0', 20), {'type': 'BoxCollider', 'size': [0.46, 0.5, 0.1]}],
               tag='Items', scale=[0, 0, 1], active=False)


def build(name):
    root = f'/Levels/{name}'
    children = [obj('Background', [0, 0, 10], [spr(K + 'background', -80)])]
    children += [obj(f'Slot{k}', [x, FEET_Y, 0]) for k, x in enumerate(KIDS_X)]
    children += [obj('Table', [0, TABLE_Y, -1], [spr(K + 'table', 10)])]
    children += [_tray(root, i) for i in range(3)]
    children += [obj('Aprons', [0, 0, -1.5], None, [_apron(root, i) for i in range(3)])]
    # The glass ends at the child's mouth, a little to the side of its face.
    children += [obj(f'Milk{k}', [x + 0.08, FEET_Y + 0.42, -2]) for k, x in enumerate(KIDS_X)]
    # The aprons the children wear once dressed: put onto a child's torso, between its body and its
    # arms (the torso's own depth offsets), and taken back when the level starts or is left.
    children += [obj(f'Worn{k}', [0, 0, 0], [spr(K + 'apron_0')], active=False) for k in range(3)]
    level = obj(name, None, [{'type': 'C_MG_Kitchen', 'mg_worn': [f'{root}/Worn{k}' for k in range(3)],
                              'm_wornPos': [0, 0.17, -0.0005], 'm_wornScale': 0.5, 'c_apron': [f'{root}/Aprons/Apron{i}' for i in range(3)],
                              'c_eatActiv': [f'{root}/Tray{i}' for i in range(3)],
                              'mt_milk': [f'{root}/Milk{k}' for k in range(3)], 'm_feedOffset': FEED}], children)
    record = {'nameLevel': 'kithen', 'm_animLevel': ['Game/Players/Controllers/Player_Kithen'] * 6,
              'mt_parent': [f'{root}/Slot{k}' for k in range(3)], 'm_startPos': [[0, 0, 0]] * 3,
              'm_startScale': [1, 1], 'm_usedColliderStart': True, 'm_activShadow': False}
    return level, record

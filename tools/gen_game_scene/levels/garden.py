# The garden (level 2): five jobs a child is dragged onto (berry bush, apple tree, flowerbed,
# vegetable bed, fence), butterflies, and the pictures of each of the six children at work at each
# job. Layout as in resources/Game/ART.md ("Garden"); sizes in world units.
import copy
import json
import os

from scene_parts import obj, spr, psys

A = 'Game/Garden/'
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..'))
CAST = range(6)

# Where the jobs stand (their pivot: the ground point under their middle) and how deep.
TREE = (-1.35, -0.6, 6.0)
BUSH = (-0.05, -0.4, 6.2)
FENCE = (1.15, -0.3, 6.5)
FLOWERBED = (-0.05, -0.85, 4.0)
VEG = (1.25, -0.95, 4.2)
APPLES = [(-0.3, 1.05), (0.12, 1.3), (0.35, 0.95), (-0.05, 0.8), (-0.45, 0.72), (0.2, 0.62)]
BERRIES = [(-0.3, 0.38), (-0.1, 0.55), (0.12, 0.44), (0.3, 0.3), (0.02, 0.24), (-0.22, 0.18)]
FLOWERS = [-0.32, -0.16, 0.0, 0.16, 0.32]
WEEDS = [-0.38, -0.12, 0.14, 0.4]
# Paint colours 0..2 match brush_k and bucket_k; 3 is the weathered fence.
FENCE_COLOURS = ['#FF8FAB', '#4FC2F7', '#FFD140', '#CCBDA8']
# The children's places on the lawn in front of the jobs (slot parents; the record's start
# positions add the depth of each slot). The right one stays clear of `next`, which a press on a
# child there would hit.
SLOTS = [(-1.55, -1.36), (0.5, -1.42), (1.5, -1.36)]
# Bare lawn, where the autoplay now and then lets a child go by mistake.
LAWN = [(-0.75, -1.3), (1.3, -1.38)]
# A job's collider lies in front of its pictures, so that a touch on a child at work reaches the
# job (and pulls the child out) and a child let go over a working job lands on the job.
COLLIDER_Z = -0.6


def _template(i):
    with open(os.path.join(ROOT, 'resources', 'Game', 'Players', f'Player{i}.json'), encoding='utf-8') as src:
        return json.load(src)


def _node(root, path):
    node = root
    for name in path.split('/'):
        node = next(c for c in node.get('children', []) if c['name'] == name)
    return node


def worker(i, pose, pos, scale, props=(), held=None, swap=None):
    """Child i's picture at work: its template's figure in a looping pose, without the collider
    and tag that make the playing children touchable, hidden until the job shows it. `held` puts
    props under a part of the rig (a hand), so they move with it; `swap` gives a part that the
    pose shows another picture (the drawing pose's crayon becomes the paint brush)."""
    o = copy.deepcopy(_template(i))
    o['name'] = f'Work{i}'
    o.pop('tag', None)
    o['components'] = [{'type': 'Animator', 'controller': A + 'Anim/' + pose}]
    o['position'] = list(pos)
    o['scale'] = [scale, scale, 1]
    o['children'] = o.get('children', []) + list(props)
    for path, children in (held or {}).items():
        node = _node(o, path)
        node['children'] = node.get('children', []) + children
    for path, sprite in (swap or {}).items():
        for comp in _node(o, path)['components']:
            if comp.get('type') == 'SpriteRenderer':
                comp['sprite'] = sprite
    o['active'] = False
    return o


def job(name, kind, pos, collider_center, collider_size, fields, children):
    comp = {'type': kind}
    comp.update(fields)
    center = [collider_center[0], collider_center[1], COLLIDER_Z]
    return obj(name, list(pos), [comp, {'type': 'BoxCollider', 'center': center, 'size': collider_size}], children, tag='Items')


def grow_curve():
    # Rewritten at run time (to 1.2 at 0.8, settling at 1); the scene's shape is the first one.
    return [[0, 0], [0.8, 1.2], [1, 1]]


def build(name):
    base = f'/Levels/{name}'
    jobs = []

    # Apple tree with its box of apples beside it.
    tree = f'{base}/Tree'
    apples = [obj(f'Apple{k}', [x, y, -0.03], [spr(A + 'apple')], scale=[0, 0, 1]) for k, (x, y) in enumerate(APPLES)]
    box = obj('Box', [0.78, -0.2, -0.05], None, [
        obj('Back', [0, 0, 0.001], [spr(A + 'apple_box_back')]),
        obj('Holder', [0, 0.14, 0], None, [obj('Heap', [0, -0.1, 0], [spr(A + 'apple_box_apples')])]),
        obj('Front', [0, 0, -0.001], [spr(A + 'apple_box_front')])])
    pickers = [worker(i, 'reach', [0.32, -0.04, -0.02], 0.72) for i in CAST]
    # The crown's top stays out of the collider: on a 4:3 screen `back` hangs there.
    jobs.append(job('Tree', 'C_Tree', TREE, [0, 0.72], [1.2, 1.44, 0.1],
        {'mg_players': [f'{tree}/Work{i}' for i in CAST], 'mt_apple': [f'{tree}/Apple{k}' for k in range(len(APPLES))],
         'ac_scale': grow_curve(), 'mt_appleBox': f'{tree}/Box/Holder/Heap'},
        [obj('Sprite', [0, 0, 0], [spr(A + 'apple_tree')])] + apples + [box] + pickers))

    # Berry bush.
    bush = f'{base}/Bush'
    berries = [obj(f'Berry{k}', [x, y, -0.03], [spr(A + 'berry')], scale=[0, 0, 1]) for k, (x, y) in enumerate(BERRIES)]
    # The picker stands on the bush's own foot line, against its left side: any lower and its feet
    # sit on the flowers' heads in front, so that it seems to hover over the flowerbed; at the
    # right side the gardener watering that bed would have its head over the picker's legs.
    eaters = [worker(i, 'pick', [-0.3, 0.0, -0.02], 0.7) for i in CAST]
    jobs.append(job('Bush', 'C_BerryBush', BUSH, [0, 0.4], [1, 0.8, 0.1],
        {'mg_players': [f'{bush}/Work{i}' for i in CAST], 'mt_berry': [f'{bush}/Berry{k}' for k in range(len(BERRIES))],
         'ac_scale': grow_curve()},
        [obj('Sprite', [0, 0, 0], [spr(A + 'berry_bush')])] + berries + eaters))

    # Fence: three pieces painted alike, the paint cans in front; the painter holds a brush and
    # has a bucket at its feet, in the paint the job draws.
    fence = f'{base}/Fence'
    pieces = [obj(f'Piece{k}', [dx, 0, 0], [spr(A + 'fence')]) for k, dx in enumerate([-0.6, 0, 0.6])]
    brush = 'Body/Torso/ArmLeft/ArmLeftLower/Crayon'
    # The painter works at the fence's right half: at its left half the weeder, standing behind
    # the vegetable bed below, would have its head over the painter's legs. Its bucket stands on
    # its left, clear of the spade's handle at the bed's right end.
    painters = [worker(i, 'paint', [0.3, -0.14, -0.02], 0.66, [obj('Bucket', [-0.36, 0, -0.003], [spr(A + 'bucket_0')])],
                       swap={brush: A + 'brush_0'}) for i in CAST]
    jobs.append(job('Fence', 'C_FenceGarden', FENCE, [0, 0.25], [1.6, 0.5, 0.1],
        {'mg_players': [f'{fence}/Work{i}' for i in CAST], 'ms_fenceSR': [f'{fence}/Piece{k}' for k in range(3)],
         'mc_color': FENCE_COLOURS, 'ac_colorAnim': ['linear', 'linear', 'linear'],
         'ms_brush': [f'{fence}/Work{i}/{brush}' for i in CAST], 'ms_bucket': [f'{fence}/Work{i}/Bucket' for i in CAST],
         'ms_brushSprite': [A + f'brush_{k}' for k in range(3)], 'ms_bucketSprite': [A + f'bucket_{k}' for k in range(3)],
         'mg_banki': f'{fence}/Cans'},
        pieces + [obj('Cans', [-0.78, -0.06, -0.01], [spr(A + 'paint_cans')])] + painters))

    # Flowerbed: the gardener stands behind the bed and waters it from the right; the water
    # drops start at the rose of that child's can.
    bed = f'{base}/Flowerbed'
    flowers = [obj(f'Flower{k}', [dx, 0.14, -0.001], [spr(A + f'flower_{k % 4}')]) for k, dx in enumerate(FLOWERS)]
    water = obj('Water', [0, 0, 0], psys(A + 'water_drop', 0, duration=1, looping=True, playOnAwake=True, maxParticles=30,
        startLifetime=[0.3, 0.45], startSpeed=[0.6, 0.9], startSize=[0.035, 0.055], direction=215, spread=25, gravity=3.0,
        rotationSpeed=[0, 0], startColor='#7CCBFF', startColorAlt='#B8E4FF', emission=True, rateOverTime=28, bursts=[],
        sizeOverLife=[[0, 1], [1, 0.7]]))
    hand = 'Body/Torso/ArmRight/ArmRightLower'
    waterers = []
    for i in CAST:
        rose = [obj('Rose', [-0.08, 0.1, 0], None, [water] if i == 0 else None)]
        # In front of the flowers (the hand lies some 0.008 behind the child's root).
        can = obj('Can', [-0.02, -0.09, -0.012], [spr(A + 'watering_can')], rose)
        waterers.append(worker(i, 'water', [0.3, 0.12, 0.003], 0.68, held={hand: [can]}))
    jobs.append(job('Flowerbed', 'C_Flowerbed', FLOWERBED, [0, 0.3], [0.9, 0.45, 0.1],
        {'mg_players': [f'{bed}/Work{i}' for i in CAST], 'ms_flowerSR': [f'{bed}/Flower{k}' for k in range(5)],
         'ms_flowerSprite': [A + f'flower_{k}' for k in range(4)], 'mt_particle': f'{bed}/Work0/{hand}/Can/Rose/Water',
         'mt_usedParent': [f'{bed}/Work{i}/{hand}/Can/Rose' for i in CAST], 'mt_flower': [f'{bed}/Flower{k}' for k in range(5)],
         'ac_scale': grow_curve(), 'mt_green': f'{bed}/Green'},
        [obj('Bed', [0, 0, 0.001], [spr(A + 'flowerbed')]), obj('Green', [0, 0.12, 0], [spr(A + 'flowerbed_green')])] + flowers + waterers))

    # Vegetable bed: the weeder stands behind the bed; the spade rests in it while nobody works.
    veg = f'{base}/VegBed'
    weeds = [obj(f'Weed{k}', [dx, 0.14, -0.001], [spr(A + 'weed')], scale=[0, 0, 1]) for k, dx in enumerate(WEEDS)]
    weeders = [worker(i, 'weed', [-0.3, 0.12, 0.003], 0.68) for i in CAST]
    jobs.append(job('VegBed', 'C_Garden', VEG, [0, 0.3], [1, 0.42, 0.1],
        {'mg_players': [f'{veg}/Work{i}' for i in CAST], 'mt_weed': [f'{veg}/Weed{k}' for k in range(len(WEEDS))],
         'ac_scale': grow_curve(), 'ac_rotate': [[[0, 0], [0.5, 0], [1, 0]]] * len(WEEDS), 'mg_cap': f'{veg}/Spade'},
        [obj('Bed', [0, 0, 0.001], [spr(A + 'veg_bed')]), obj('Spade', [0.42, 0.12, -0.002], [spr(A + 'spade')])] + weeds + weeders))

    # Butterflies drift in front of the jobs and behind the children: decoration only, with no
    # collider, so that a child let go over one still lands on the job behind it.
    butterflies = [obj(f'Butterfly{k}', [0, 0, 1], [{'type': 'C_Butterfly', 'mt_trans': f'{base}/Butterfly{k}', 'ac_muveX': 'linear',
        'ac_muveY': 'linear', 'ac_scale': 'easeInOut'}, spr(A + f'butterfly_{k % 2}')]) for k in range(4)]

    children = [obj('Ground', [0, -1.5, 8], [spr(A + 'ground', -80)])]
    children += [obj(f'Slot{k}', [x, y, 0]) for k, (x, y) in enumerate(SLOTS)]
    children += [obj(f'Lawn{k}', [x, y, 0]) for k, (x, y) in enumerate(LAWN)]
    children += jobs + butterflies
    level = obj(name, None, [{'type': 'C_MG_Garden', 'c_butterflie': [f'{base}/Butterfly{k}' for k in range(4)],
        'c_gardenItems': [f'{base}/{n}' for n in ['Bush', 'Tree', 'Flowerbed', 'VegBed', 'Fence']],
        'mt_lawn': [f'{base}/Lawn{k}' for k in range(len(LAWN))]}], children)
    record = {'nameLevel': 'garden', 'm_animLevel': ['Game/Players/Controllers/Player'] * 6,
              'mt_parent': [f'{base}/Slot{k}' for k in range(3)], 'm_startPos': [[0, 0, -1], [0, 0, -1.5], [0, 0, -2]],
              'm_startScale': [0.8, 0.8], 'm_usedColliderStart': True, 'm_activShadow': True}
    return level, record

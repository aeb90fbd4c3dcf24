# Level 5, the playground: the yard and its six rides, in the order of their kinds (m_idItems):
# 0 swing, 1 trampoline, 2 hill, 3 the car whose colour is chosen at start (red or blue),
# 4 ball pool, 5 the green car. Each ride holds six pictures of the children riding it
# (mg_playerWork, by child id): copies of the children's templates without collider or tag, whose
# animator plays the ride's loop (Game/Playground/Anim/rider_*). Ride parts and riders share one
# sorting order and are layered by z; the children standing about are always in front of them.
import copy
import json
import os

from scene_parts import obj, spr, psys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..'))
A = 'Game/Playground/'
ANIM = A + 'Anim/'
ORDER = -20  # every ride part and rider
BASE = '/Levels/{name}'


def _rider(child, controller, pos, scale):
    """Child `child` riding: its template, still and silent, played by `controller`."""
    with open(os.path.join(ROOT, 'resources', 'Game', 'Players', f'Player{child}.json')) as f:
        doc = json.load(f)
    kid = copy.deepcopy(doc.get('object', doc))
    kid.pop('tag', None)
    kid['name'] = f'Kid{child}'
    kid['components'] = [c for c in kid.get('components', []) if c['type'] != 'BoxCollider']
    for c in kid['components']:
        if c['type'] == 'Animator':
            c['controller'] = ANIM + controller

    def walk(o):
        for c in o.get('components', []):
            if c['type'] == 'SpriteRenderer':
                c['sortingOrder'] = ORDER
        for ch in o.get('children', []):
            walk(ch)
    walk(kid)
    for ch in kid.get('children', []):
        if ch['name'] == 'Shadow':
            ch['active'] = False  # a rider is off the ground
    kid['position'] = pos
    kid['scale'] = [scale, scale, 1]
    kid['active'] = False
    return kid


def _riders(controller, pos, scale):
    return [_rider(k, controller, pos, scale) for k in range(6)]


def _ride(base, name, kind, pos, collider, anim, parts, seat_path, work_time, extra=None):
    path = f'{base}/{name}'
    item = {'type': 'C_PlaygraundItems', 'm_idItems': kind, 'm_workTime': work_time, 'ma_anim': path,
            'mg_playerWork': [f'{path}/{seat_path}/Kid{k}' for k in range(6)]}
    item.update(extra or {})
    return obj(name, pos, [item, {'type': 'BoxCollider', 'center': collider[0], 'size': collider[1]},
                           {'type': 'Animator', 'controller': ANIM + anim}], parts, tag='Items')


def _balls(path):
    out = []
    for k in range(4):
        out += [obj(f'Ball{k}', [(k - 1.5) * 0.12, 0, 0], psys(A + f'ball_{k}', ORDER + 1, duration=1, looping=True, playOnAwake=True,
                                                               maxParticles=12, startLifetime=[0.7, 0.9], startSpeed=[1.2, 1.7],
                                                               startSize=[0.08, 0.1], direction=90, spread=50, gravity=3.2,
                                                               rotationSpeed=[-90, 90], emission=True, rateOverTime=3.5, bursts=[],
                                                               sizeOverLife=[[0, 1], [1, 1]],
                                                               colorOverLife=[{'time': 0, 'color': '#FFFFFFFF'},
                                                                              {'time': 0.85, 'color': '#FFFFFFFF'},
                                                                              {'time': 1, 'color': '#FFFFFF00'}]))]
    return obj('Balls', [0, 0.25, -0.005], None, out, active=False)


def build(name):
    base = BASE.format(name=name)
    rides = []
    # 0: the swing; the rider hangs under the seat and swings with it.
    # The seat is drawn in front of the rider (it sits on it), the frame behind both.
    seat = obj('Seat', [0, 1.04, -0.001], [spr(A + 'swing_seat', ORDER)], _riders('rider_swing', [0, -0.9, 0.004], 0.78))
    rides.append(_ride(base, 'Swing', 0, [-1.5, -0.55, 3], ([0, 0.5, 0], [0.8, 1.0, 0.2]), 'swing',
                       [obj('Frame', [0, 0, 0.03], [spr(A + 'swing_frame', ORDER)]), seat], 'Seat', 5.5))
    # 1: the trampoline; the jumper stands on the mat and hops.
    rides.append(_ride(base, 'Trampoline', 1, [0.66, -0.55, 3], ([0, 0.25, 0], [0.9, 0.6, 0.2]), 'trampoline',
                       [obj('Frame', [0, 0, 0], [spr(A + 'trampoline', ORDER)]),
                        obj('Mat', [0, 0.27, -0.001], [spr(A + 'trampoline_mat', ORDER)]),
                        obj('Seat', [0, 0.27, -0.02], None, _riders('rider_jump', [0, 0, 0], 0.78))], 'Seat', 7.0))
    # 2: the hill; the slider climbs the steps, cheers at the top and slides down.
    rides.append(_ride(base, 'Hill', 2, [-0.45, -0.45, 3.5], ([0, 0.4, 0], [1.0, 0.8, 0.2]), 'hill',
                       [obj('Part', [0, 0, 0], [spr(A + 'hill', ORDER)]),
                        obj('Seat', [-0.42, 0.09, -0.02], None, _riders('rider_hill', [0, 0, 0], 0.72))], 'Seat', 5.6))
    # 3 and 5: the cars; the driver sits behind the body, which hides its legs.
    def car(name_, kind, pos, sprite, extra=None):
        body = f'{base}/{name_}/Car/Body'
        ex = {'ms_carSR': body, 'ms_carSprite': [A + 'ride_car_0', A + 'ride_car_1']} if extra else None
        return _ride(base, name_, kind, pos, ([0, 0.22, 0], [0.62, 0.5, 0.2]), 'car',
                     [obj('Car', [0, 0, 0], None, [obj('Body', [0, 0, 0], [spr(A + sprite, ORDER)]),
                                                   obj('Seat', [-0.07, -0.01, 0.001], None, _riders('rider_car', [0, 0, 0], 0.62))])],
                     'Car/Seat', 6.0, ex)
    rides.append(car('CarA', 3, [-1.05, -1.35, 1.5], 'ride_car_0', True))
    # 4: the ball pool; balls fly up while a child plays in it.
    pool = f'{base}/BallPool'
    rides.append(_ride(base, 'BallPool', 4, [1.52, -0.62, 2.5], ([0, 0.25, 0], [0.9, 0.55, 0.2]), 'ball_pool',
                       [obj('Back', [0, 0, 0.02], [spr(A + 'ball_pool_back', ORDER)]),
                        obj('Seat', [0, 0.02, 0], None, _riders('rider_ball', [0, 0, 0], 0.78)),
                        obj('Front', [0, 0, -0.001], [spr(A + 'ball_pool_front', ORDER)]), _balls(pool)],
                       'Seat', 6.0, {'mg_particle': pool + '/Balls'}))
    rides.append(car('CarB', 5, [0.45, -1.4, 1.5], 'ride_car_2'))
    children = [obj('Ground', [0, -1.5, 10], [spr(A + 'ground', -80)])]
    children += [obj(f'Slot{k}', [x, -1.12, 0]) for k, x in enumerate([-0.35, 1.2, -1.6])]
    children += rides
    level = obj(name, None, [{'type': 'C_MG_Playground', 'c_plygraundItems': [f'{base}/{r["name"]}' for r in rides]}], children)
    record = {'nameLevel': 'playgraund', 'm_animLevel': ['Game/Players/Controllers/Player'] * 6,
              'mt_parent': [f'{base}/Slot{k}' for k in range(3)], 'm_startPos': [[0, 0, -1], [0, 0, -1.5], [0, 0, -2]],
              'm_startScale': [0.85, 0.85], 'm_usedColliderStart': True, 'm_activShadow': True}
    return level, record

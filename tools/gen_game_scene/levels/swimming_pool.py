# Level 6, the swimming pool: the hall, the deck the children wait on, three lanes of water that
# scroll with the child's swimmer (the swimmers ride on them), the gallery that scrolls at about
# half that pace, the finish wall and the podium beyond it, the rings, the swim button, the speed
# bar and the countdown. Sizes and pivots of the pictures: resources/Game/ART.md.
from scene_parts import obj, spr, psys, P

S = 'Game/SwimmingPool/'
ROOT = None  # set by build()

# The water's parent at the start (the code puts it there) and at the end of the race: the
# finish wall and the podium beyond it end up in view on a 4:3 screen.
BG_START, BG_END = (-2.2, -0.145, -0.01), -14.6
WOOD_START, WOOD_END = (-2.15, 0.55, 0.03), -9.0
# Lanes, far to near: the swimmers' feet (local y under the water), the swimmer's depth and the
# depth of the band of water in front of it. Slot 0, the child's, swims in the near lane.
LANES = [(-0.37, 0.03, 0.02), (-0.8, 0.0, -0.01), (-1.23, -0.03, -0.04)]
LANE_OF_SLOT = [2, 1, 0]
START_X = 1.2      # the start line, local x on the water
FINISH_X = 14.0    # the finish wall (the swimmers' goal, 13.7, is just before it)
PODIUM_X = 15.1
PLACES = [(0, 0.55), (-0.475, 0.4), (0.475, 0.3)]  # first, second, third from the podium's pivot
DECK_Y = -0.07     # the children's feet on the pool's rim
# By slot; the first ring, over the first child, stays clear of `back` on a 4:3 screen.
DECK_X = [-1.1, -0.45, 0.2]
SCALE = 0.6        # the children in this level
RING_Y = 0.78      # where the rings pop up, over each child
WAIST = 0.3 * SCALE


def path(*parts):
    return '/'.join([ROOT] + list(parts))


def world_z_of_slot(slot):
    return LANES[LANE_OF_SLOT[slot]][1] + BG_START[2]


def _worn_rings(slot):
    # The ring round a child, one per character (mg_circlesPlayer of this slot's ring).
    out = []
    for n in range(6):
        out.append(obj(f'Ring{n}', [0, WAIST, 0], None,
                       [obj('Back', [0, 0, 0.013], [spr(S + f'ring_back_{n}', 0)]),
                        obj('Front', [0, 0, -0.001], [spr(S + f'ring_worn_{n}', 0)])],
                       active=False, scale=[SCALE, SCALE, 1]))
    return out


def _swimmer(slot):
    lane_y = LANES[LANE_OF_SLOT[slot]][0]
    splash = obj('Splash', [-0.05, 0.14, -0.02],
                 psys(S + 'splash', 0, duration=0.7, looping=False, playOnAwake=False, maxParticles=30,
                      startLifetime=[0.35, 0.6], startSpeed=[0.6, 1.1], startSize=[0.05, 0.1], direction=100,
                      spread=80, gravity=3.0, rotationSpeed=[-90, 90], radius=0.08, startColor='#FFFFFF',
                      startColorAlt='#D6F0FF', sizeOverLife=[[0, 0.6], [0.3, 1], [1, 0.5]],
                      bursts=[{'time': 0, 'count': 9}, {'time': 0.35, 'count': 5}]),
                 active=False)
    start = [DECK_X[slot], DECK_Y, world_z_of_slot(slot)]
    swim = {'type': 'C_PlayerSwim', 'mp_particle': path(f'Swimmer{slot}', 'Splash'),
            'mt_trans': path(f'Swimmer{slot}'), 'ac_muveX': 'easeInOut', 'ac_muveY': 'easeInOut',
            'm_startPos': start, 'm_poolPos': [START_X, lane_y], 'm_speed': 0 if slot == 0 else 1}
    return obj(f'Swimmer{slot}', start, [swim], [splash] + _worn_rings(slot))


def _ring(slot):
    home = [DECK_X[slot], RING_Y, -1.0]
    done = [DECK_X[slot], DECK_Y + WAIST, -1.0]
    ring = {'type': 'C_Lifebouys', 'mt_trans': path(f'Ring{slot}'), 'ms_spriteRender': path(f'Ring{slot}'),
            'ms_sprite': [S + f'ring_{n}' for n in range(6)],
            'mg_circlesPlayer': [path(f'Swimmer{slot}', f'Ring{n}') for n in range(6)],
            'ac_muveX': 'easeInOut', 'ac_muveY': 'easeInOut',
            'ac_scale': [[0, 0], [0.6, 1.18], [0.8, 0.94], [1, 1]],
            'mv_startPos': home, 'mv_donePos': done}
    comps = [ring, spr(S + 'ring_0', 5)]
    kw = {}
    if slot == 0:
        # Only the child's ring can be picked up; the others fly by themselves.
        comps.append({'type': 'BoxCollider', 'size': [0.46, 0.46, 0.2]})
        kw['tag'] = 'Items'
    return obj(f'Ring{slot}', home, comps, scale=[0, 0, 1], **kw)


def _water():
    # Tiles overlap a little, so that no seam of background shows between them.
    tile = [1.01, 1, 1]
    kids = [obj(f'Water{k}', [2 * k, 0, 0.05], [spr(S + 'water', -60)], scale=tile) for k in range(-1, 10)]
    for lane, (feet, _, band_z) in enumerate(LANES):
        kids += [obj(f'Band{lane}_{k}', [2 * k, feet - 0.04, band_z], [spr(S + 'water_front', 0)], scale=tile)
                 for k in range(-1, 10)]
    kids.append(obj('Finish', [FINISH_X, 0, -0.05], [spr(S + 'finish', 0)]))
    places = [obj(f'Place{i}', [x, y, -0.02]) for i, (x, y) in enumerate(PLACES)]
    confetti = obj('Confetti', [0, 0.35, -0.2],
                   psys(P + 'confetti_white', 5, duration=1, looping=True, playOnAwake=True, maxParticles=160,
                        startLifetime=[1.4, 2.0], startSpeed=[2.2, 3.2], startSize=[0.06, 0.11], direction=90,
                        spread=70, gravity=2.6, damping=0.4, rotationSpeed=[-360, 360], radius=0.3,
                        startColor='#FF5A5F', startColorAlt='#FFD23F', emission=False, rateOverTime=45, bursts=[],
                        colorOverLife=[{'time': 0, 'color': '#FFFFFFFF'}, {'time': 0.8, 'color': '#FFFFFFFF'},
                                       {'time': 1, 'color': '#FFFFFF00'}]))
    kids.append(obj('Podium', [PODIUM_X, -1.35, -0.06], [spr(S + 'podium', 0)], places + [confetti]))
    return obj('Water', list(BG_START), None, kids)


def build(name):
    global ROOT
    ROOT = f'/Levels/{name}'
    kids = [obj('Background', [0, 0, 10], [spr(S + 'background', -80)]),
            obj('Gallery', list(WOOD_START), None,
                [obj(f'Wood{k}', [2 * k, 0, 0], [spr(S + 'wood', -70)]) for k in range(-1, 7)]),
            _water()]
    kids += [_swimmer(slot) for slot in range(3)]
    kids += [_ring(slot) for slot in range(3)]
    kids.append(obj('Countdown', [0, 0.4, -5],
                    [{'type': 'C_TimerSwimmingPool', 'ms_spriteRenderer': path('Countdown'),
                      'ms_sprite': [S + 'count_3', S + 'count_2', S + 'count_1'], 'mt_trans': path('Countdown')},
                     spr(S + 'count_3', 820)], scale=[0, 0, 1], active=False))
    # The bar's local y 1.2 lies above the screen; shown, it hangs at the top in the middle.
    bar = obj('Bar', [0, 1.2, 0],
              [{'type': 'C_ProgressSwim', 'mt_trans': path('Speed', 'Bar'), 'ms_progress': path('Speed', 'Bar', 'Fill'),
                'ac_muveProgress': {'easeInOut': [0, 1.2, 1, 0.42]}}],
              [obj('Back', [-0.31, 0, 0.001], [spr(S + 'speed_back', 810)]),
               obj('Fill', [-0.285, 0, 0], [spr(S + 'speed_fill', 811, drawMode='Sliced', size=[0, 0.12])])])
    kids.append(obj('Speed', [0, 0.8, -5], None, [bar]))
    kids.append(obj('SwimButton', [2.6, -1.0, -3],
                    [{'type': 'C_SwimButton', 'c_swimmingPool': ROOT, 'c_progressSwim': path('Speed', 'Bar'),
                      'ac_muve': 'easeInOut', 'm_pos': [2.6, 1.55]},
                     spr(S + 'swim_button', 830), {'type': 'BoxCollider', 'size': [0.7, 0.7, 0.2]}],
                    tag='Items', active=False))
    water = path('Water')
    level = obj(name, None,
                [{'type': 'C_MG_SwimmingPool',
                  'c_playerSwims': [path(f'Swimmer{k}') for k in range(3)],
                  'c_timer': path('Countdown'), 'c_progressBarSwim': path('Speed', 'Bar'),
                  'c_swimingButton': path('SwimButton'),
                  'c_lifebouys': [path(f'Ring{k}') for k in range(3)],
                  'mp_particle': water + '/Podium/Confetti',
                  'mt_bgLeft': water, 'mt_wood': path('Gallery'),
                  'mt_parentPodium': [f'{water}/Podium/Place{i}' for i in range(3)],
                  'ac_muveBg': {'linear': [0, BG_START[0], 1, BG_END]},
                  'ac_muveWood': {'linear': [0, WOOD_START[0], 1, WOOD_END]}}],
                kids)
    record = {'nameLevel': 'swimmingPool', 'm_animLevel': ['Game/Players/Controllers/Player'] * 6,
              'mt_parent': [path(f'Swimmer{k}') for k in range(3)],
              'm_startPos': [[0, 0, 0]] * 3, 'm_startScale': [SCALE, SCALE],
              'm_usedColliderStart': True, 'm_activShadow': True}
    return level, record

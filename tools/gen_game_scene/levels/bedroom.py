# Level 4, the bedroom: three beds with a bedside stand each (the pajamas on top), three blankets
# (start below the room, waiting place at the bed's foot, on the bed), the lamp (a collider on the
# level object), the dark veil, the dream bubbles over each sleeper and the alarm clock. Sizes and
# pivots: resources/Game/ART.md, "Bedroom".
from scene_parts import obj, spr, psys, P

A = 'Game/Bedroom/'
BEDS_X = (-1.15, 0.0, 1.2)
BED_Y = -1.1
# Each stand stands left of its bed, clear of the lamp on the right; the first one's pajamas
# inside a 4:3 view.
STAND_DX = -0.55
LAMP = (1.86, -0.62)
CLOCK = (-0.6, -1.47)    # on the floor between the first two beds
DREAM_AT = ((0.15, 1.05), (0.26, 1.22), (0.4, 1.6))   # bubbles from the sleeper's feet
# each stand pops up with a small overshoot, the three a little apart
STAND_CURVES = [{'keys': [[0, 0], [peak, 1.14], [min(1, peak + 0.22), 0.96], [1, 1]], 'tangents': 'smooth'}
                for peak in (0.55, 0.62, 0.58)]


def _stand(root, i, x):
    path = f'{root}/Stand{i}/Top/Pajamas'
    pajamas = obj('Pajamas', [0, 0, -1], [
        {'type': 'C_Pajamas', 'ac_muveX': 'easeInOut', 'ac_muveY': 'easeInOut', 'ms_spriteRender': path, 'm_idPajamas': i},
        spr(A + f'pajamas_{i}', 20), {'type': 'BoxCollider', 'size': [0.42, 0.42, 0.2]}], tag='Items')
    return obj(f'Stand{i}', [x + STAND_DX, BED_Y, 4.5], [spr(A + 'stand', -25)],
               [obj('Top', [0, 0.56, 0], None, [pajamas])], scale=[0, 0, 1])


def _blanket(root, i, x):
    pos = [[x, -2.0, -7], [x, BED_Y - 0.18, -7], [x, BED_Y + 0.3, -7]]
    return obj(f'Blanket{i}', pos[0], [
        {'type': 'C_Blanket', 'ms_spriteRender': f'{root}/Blankets/Blanket{i}', 'ac_muveX': 'easeInOut', 'ac_muveY': 'easeInOut',
         'pos': pos, 'm_idBlanket': i},
        spr(A + f'blanket_{i}', 10), {'type': 'BoxCollider', 'size': [0.9, 0.52, 0.2]}], tag='Items', scale=[0.9, 0.9, 1])


def _dream(root, i, x):
    base = f'{root}/Dreams/Dream{i}'
    big = DREAM_AT[2]
    pictures = [obj(f'Picture{k}', [0, 0, -0.001], [spr(A + f'dream_{k}', 121)], scale=[0.9, 0.9, 1], active=False) for k in range(6)]
    bubbles = [obj(f'Bubble{k}', [bx, by, 0], [spr(A + f'dream_bubble_{k}', 120)], pictures if k == 2 else None, scale=[0, 0, 1])
               for k, (bx, by) in enumerate(DREAM_AT)]
    # one burst of sparkles per tap: a single short cycle that ends by itself
    sparkle = obj('Sparkle', [big[0], big[1], -0.01], psys(P + 'sparkle_white', 122, duration=0.5, looping=False, playOnAwake=False,
                  maxParticles=24, startLifetime=[0.5, 0.8], startSpeed=[0.4, 0.9], startSize=[0.06, 0.12], gravity=0,
                  radius=0.12, startColor='#FFF3A0', startColorAlt='#FFFFFF', emission=False, rateOverTime=0,
                  bursts=[{'time': 0, 'count': 16}]))
    return obj(f'Dream{i}', [x, BED_Y + 0.1, -9], [
        {'type': 'C_Dreams', 'mp_particle': base + '/Sparkle', 'mt_transDreams': [f'{base}/Bubble{k}' for k in range(3)],
         'mg_dreams': [f'{base}/Bubble2/Picture{k}' for k in range(6)], 'm_id': i},
        {'type': 'BoxCollider', 'center': [big[0], big[1], 0], 'size': [0.7, 0.56, 0.2]}], bubbles + [sparkle], tag='Items', active=False)


def build(name):
    root = f'/Levels/{name}'
    children = [obj('Background', [0, 0, 10], [spr(A + 'background', -80)]),
                obj('Lamp', [LAMP[0], LAMP[1], 6], [spr(A + 'lamp_on', -40)])]
    children += [obj(f'Bed{i}', [x, BED_Y, 5], [spr(A + f'bed_{i}', -30)], scale=[0.9, 0.9, 1]) for i, x in enumerate(BEDS_X)]
    children += [_stand(root, i, x) for i, x in enumerate(BEDS_X)]
    children += [obj(f'Slot{i}', [x, BED_Y, 4]) for i, x in enumerate(BEDS_X)]
    children.append(obj('Blankets', [0, 0, 0], None, [_blanket(root, i, x) for i, x in enumerate(BEDS_X)]))
    children.append(obj('AlarmClock', [CLOCK[0], CLOCK[1], -3], [
        {'type': 'C_AlarmClock', 'ma_anim': f'{root}/AlarmClock'}, {'type': 'Animator', 'controller': A + 'Anim/alarm_clock'}],
        [obj('Clock', [0, 0, 0], [spr(A + 'alarm_clock', 5)]), obj('Ring', [0, 0.5, 0.001], [spr(A + 'alarm_ring', 4)], active=False)]))
    children.append(obj('Veil', [0, 0, -8], [spr(A + 'veil', 100, color='#00000000')]))
    children.append(obj('Dreams', [0, 0, 0], None, [_dream(root, i, x) for i, x in enumerate(BEDS_X)]))
    level = obj(name, None, [
        {'type': 'C_MG_Bedroom', 'c_alarmClok': f'{root}/AlarmClock', 'ms_bed': [f'{root}/Bed{i}' for i in range(3)],
         'ms_bedSprite': [A + f'bed_{k}' for k in range(6)], 'mt_tumba': [f'{root}/Stand{i}' for i in range(3)],
         'ac_scaleTumba': STAND_CURVES, 'c_pajamas': [f'{root}/Stand{i}/Top/Pajamas' for i in range(3)],
         'ms_pajamas': [A + f'pajamas_{k}' for k in range(6)], 'c_blanket': [f'{root}/Blankets/Blanket{i}' for i in range(3)],
         'ms_blanket': [A + f'blanket_{k}' for k in range(6)], 'ms_light': f'{root}/Lamp',
         'ms_lightSprite': [A + 'lamp_on', A + 'lamp_off'], 'c_dreams': [f'{root}/Dreams/Dream{i}' for i in range(3)],
         'ms_spriteSleep': f'{root}/Veil'},
        # the lamp's own collider, pressed through the engine's press notification of this object
        {'type': 'BoxCollider', 'center': [LAMP[0], LAMP[1] + 0.4, 6], 'size': [0.44, 0.8, 0.2], 'enabled': False}], children)
    record = {'nameLevel': 'bedroom', 'm_animLevel': ['Game/Players/Controllers/Player'] * 6,
              'mt_parent': [f'{root}/Slot{k}' for k in range(3)], 'm_startPos': [[0, 0, 0]] * 3, 'm_startScale': [0.9, 0.9],
              'm_usedColliderStart': False, 'm_activShadow': True}
    return level, record

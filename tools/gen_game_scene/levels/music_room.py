# Level 7, the music room: a little theatre with a drum kit, a stage (guitar, microphone, lamps,
# spotlight) and a synthesizer, two loudspeakers and the floor light. Layout after
# resources/Game/ART.md ("Music room"); every instrument is tagged "Input" and has a box collider
# that the dropped child's ray (from z 0 along +z) and the finger's ray meet.
from scene_parts import obj, spr, psys

M = 'Game/MusicRoom/'
DRUMS = (-1.35, -0.95)
STAGE = (0.0, -0.75)
SYNTH = (1.35, -0.95)
KIT_SCALE = 1.2
CHILD = 0.9           # a child's size on an instrument (world), a little taller than waiting
WAIT = 0.72           # its size while it waits in front of the stage
LAMPS = [(-0.5, 0.2), (-0.25, 0.2), (0.25, 0.2), (0.5, 0.2)]
LAMP_COLOURS = ['#FF8FAB', '#FFD23F', '#3A86FF', '#2EC4B6', '#9D4EDD', '#FF9F1C']
# e_playerAnim: the children's animation states of the room
DRUMS_ANIM, SING_ANIM, SYNT_ANIM = 27, 28, 29


def smooth(*keys):
    return {'keys': [list(k) for k in keys], 'tangents': 'smooth'}


def collider(center, size):
    return {'type': 'BoxCollider', 'center': center, 'size': size}


def speaker(name, x, note, root):
    base = f'{root}/{name}'
    notes = psys(M + note, -58, duration=1, looping=True, playOnAwake=True, maxParticles=12, space='World',
                 startLifetime=[1.6, 2.2], startSpeed=[0.22, 0.36], startSize=[0.1, 0.15], direction=90, spread=36,
                 gravity=-0.04, rotationSpeed=[-40, 40], emission=False, rateOverTime=2.2, bursts=[],
                 sizeOverLife=[[0, 0.4], [0.2, 1], [1, 0.9]],
                 colorOverLife=[{'time': 0, 'color': '#FFFFFF00'}, {'time': 0.15, 'color': '#FFFFFFFF'},
                                {'time': 0.7, 'color': '#FFFFFFFF'}, {'time': 1, 'color': '#FFFFFF00'}])
    return obj(name, [x, -0.7, 8], [{'type': 'C_SpeakerWork', 'mt_trans': base + '/Body', 'mp_particle': base + '/Notes',
                                      'ac_scaleSpeakerX': smooth((0, 1), (0.22, 1.05), (0.5, 1), (0.72, 1.05), (1, 1)),
                                      'ac_scaleSpeakerY': smooth((0, 1), (0.22, 1.08), (0.5, 1), (0.72, 1.08), (1, 1))}],
               [obj('Body', [0, 0, 0], [spr(M + 'speaker', -60)]), obj('Notes', [0, 0.8, -0.01], notes)])


def drums(root):
    base = f'{root}/Drums'
    rest = [0, 0, 0, -0.1, 0.5, 0.001, 0.12, 0.52, 0.001]
    kit = {'type': 'C_Drum', 'e_playerAnim': DRUMS_ANIM, 'm_playerPos': [0, 0.25, 0.01], 'm_scalePlayer': CHILD / KIT_SCALE,
           'mt_parentPlayer': base + '/Player', 'm_idInstrument': 0,
           'mt_plates_0': base + '/Bass', 'mt_plates_1': base + '/Snare',
           'mt_plates_paltes': [base + '/Cymbal', base + '/Tom0', base + '/Tom1'], 'm_platesPos': rest,
           # two hits a beat: squash from the foot, spring back
           'ac_plateScaleX': smooth((0, 1), (0.07, 1.07), (0.3, 0.98), (0.5, 1), (0.57, 1.07), (0.8, 0.98), (1, 1)),
           'ac_plateScaleY': smooth((0, 1), (0.07, 0.88), (0.3, 1.03), (0.5, 1), (0.57, 0.88), (0.8, 1.03), (1, 1)),
           'ac_plateRotate': smooth((0, 0), (0.5, -40), (1, 0)),
           'ac_plateMuveX': smooth((0, 0.5), (0.25, 0.53), (0.5, 0.5), (0.75, 0.53), (1, 0.5)),
           'ac_plateMuveX_0': smooth((0, 0.52), (0.25, 0.49), (0.5, 0.52), (0.75, 0.49), (1, 0.52))}
    parts = [obj('Base', [0, 0, 0.002], [spr(M + 'drums_base')]),
             obj('Tom0', [-0.1, 0.5, 0.001], [spr(M + 'tom')]),
             obj('Tom1', [0.12, 0.52, 0.001], [spr(M + 'tom')]),
             obj('Cymbal', [0.32, 0.66, 0.001], [spr(M + 'cymbal')]),
             obj('Snare', [-0.3, 0.3, -0.002], [spr(M + 'drum_snare')]),
             obj('Bass', [0, 0.02, -0.003], [spr(M + 'drum_bass')]),
             obj('Player', [0, 0, 0])]
    return obj('Drums', [DRUMS[0], DRUMS[1], 1], [kit, collider([0, 0.38, 0], [0.86, 0.8, 0.2])], parts,
               scale=[KIT_SCALE, KIT_SCALE, 1], tag='Input')


def stage(root):
    base = f'{root}/Stage'
    scene = {'type': 'C_Scene', 'e_playerAnim': SING_ANIM, 'm_playerPos': [0.05, 0.28, -0.001], 'm_scalePlayer': CHILD,
             'mt_parentPlayer': base + '/Player', 'm_idInstrument': 1,
             'mt_lightPlayer': base + '/Light/Spot', 'ms_lightPlayerSR': base + '/Light/Spot',
             'ms_spriteRender': [f'{base}/Lamp{k}' for k in range(len(LAMPS))], 'mc_color': LAMP_COLOURS,
             'mg_guitara': base + '/Guitar',
             'ac_scaleX': 'linear', 'ac_scaleY': 'linear', 'ac_muveLight': 'easeInOut'}
    parts = [obj('Board', [0, 0, 0.004], [spr(M + 'stage', -2)]),
             obj('Guitar', [-0.2, 0.28, -0.0015], [spr(M + 'guitar')]),
             obj('Microphone', [0.25, 0.28, -0.002], [spr(M + 'microphone')]),
             obj('Player', [0, 0, 0])]
    parts += [obj(f'Lamp{k}', [x, y, -0.003], [spr(M + 'stage_lamp')]) for k, (x, y) in enumerate(LAMPS)]
    # the cone hangs from its top above the singer, behind it; the code opens its x scale and sways its x
    parts += [obj('Light', [0.1, 1.95, -0.004], None,
                  [obj('Spot', [0, 0, 0], [spr(M + 'spotlight', -1, color='#FFFFFF00')], scale=[0, 1, 1])])]
    return obj('Stage', [STAGE[0], STAGE[1], 1], [scene, collider([0, 0.5, 0], [1.3, 1.0, 0.2])], parts, tag='Input')


def synthesizer(root):
    base = f'{root}/Synthesizer'
    synth = {'type': 'C_Synthesizer', 'e_playerAnim': SYNT_ANIM, 'm_playerPos': [0, 0.22, 0.01], 'm_scalePlayer': CHILD / KIT_SCALE,
             'mt_parentPlayer': base + '/Player', 'm_idInstrument': 2, 'mt_trans': base + '/Keys',
             'ac_scaleX': smooth((0, 1), (0.12, 1.03), (0.5, 1), (0.62, 1.03), (1, 1)),
             'ac_scaleY': smooth((0, 1), (0.12, 0.9), (0.5, 1), (0.62, 0.9), (1, 1)),
             'm_zPosPlayer': [0.01] * 6}
    parts = [obj('Stand', [0, 0, 0.001], [spr(M + 'synth_stand')]),
             obj('Keys', [0, 0.36, -0.002], [spr(M + 'synthesizer')]),
             obj('Player', [0, 0, 0])]
    return obj('Synthesizer', [SYNTH[0], SYNTH[1], 1], [synth, collider([0, 0.36, 0], [0.86, 0.72, 0.2])], parts,
               scale=[KIT_SCALE, KIT_SCALE, 1], tag='Input')


def build(name):
    root = f'/Levels/{name}'
    floor = obj('FloorLight', [0, -1.05, 9], [spr(M + 'floor_light', -75)], active=False)
    children = [obj('Background', [0, 0, 10], [spr(M + 'background', -80)]), floor,
                speaker('SpeakerL', -1.95, 'note_0', root), speaker('SpeakerR', 1.95, 'note_1', root),
                drums(root), stage(root), synthesizer(root)]
    # the children wait in a row in front of the stage, clear of the kit and the synthesizer
    children += [obj(f'Slot{k}', [x, -1.4, 0]) for k, x in enumerate([-0.55, 0.0, 0.55])]
    level = obj(name, None, [{'type': 'C_MG_Music', 'c_musicInstrument': [root + '/Drums', root + '/Stage', root + '/Synthesizer'],
                              'c_speakerWork': [root + '/SpeakerL', root + '/SpeakerR'],
                              'mg_particleLightFloor': root + '/FloorLight'}], children)
    record = {'nameLevel': 'musik', 'm_animLevel': ['Game/Players/Controllers/Player'] * 6,
              'mt_parent': [f'{root}/Slot{k}' for k in range(3)], 'm_startPos': [[0, 0, -1], [0, 0, -1.5], [0, 0, -2]],
              'm_startScale': [WAIT, WAIT], 'm_usedColliderStart': True, 'm_activShadow': True}
    return level, record

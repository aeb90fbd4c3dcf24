# Writes resources/Scenes/game.json, the game scene: every position, curve, collider, tag and
# placement record of the levels, composed from the art under resources/Game/ (see its ART.md and
# Players/README.md). Edit this script, not the JSON, and run it from anywhere:
#   python3 tools/gen_game_scene/gen_game_scene.py
import importlib
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_parts import obj, spr, psys, P  # noqa: E402

objs=[obj('Main Camera',[0,0,-10],[{'type':'Camera','orthographicSize':1.5,'cullingMask':1,'backgroundColor':'#BFE6FF'}],tag='MainCamera')]
clouds=[obj(f'Cloud{i}',[x,y,0],[spr(f'Game/Sky/cloud_{i}',-90)]) for i,(x,y) in enumerate([(-2.4,1.05),(-0.3,1.22),(0.9,0.75),(2.6,1.1)])]
face=['sun_eye_left','sun_eye_right','sun_cheeks','sun_mouth']
sun=obj('Sun',[0.55,1.05,0],None,[obj('Rays',[0,0,0.002],[spr('Game/Sky/sun_rays',-94)]),obj('Disc',[0,0,0.001],[spr('Game/Sky/sun_disc',-93)])]+
        [obj(f,[0,0,-0.001],[spr('Game/Sky/'+f,-92)]) for f in face])
objs.append(obj('Sky',[0,0,9],[{'type':'C_Sky','mt_cloud':[f'/Sky/Clouds/Cloud{i}' for i in range(4)],'m_minMaxPosX':[-4.2,4.2],'m_minMaxPosY':[0.3,1.2],
   'm_speedRandom':[0.08,0.12,0.06,0.1],'mt_sun':'/Sky/Sun','mt_sun_0':[f'/Sky/Sun/{f}' for f in face],'ac_scaleSun':'easeInOut'}],
   [obj('Back',[0,0,1],[spr('Game/Sky/sky',-100)]), obj('Clouds',[0,0,0],None,clouds), sun]))
B='Game/BusRide/'
bus='/Levels/Start/Bus/Root'
start_children=[
  obj('Hills',[0,-0.75,6],[spr(B+'hills',-70)]),
  obj('Street',[0,-1.5,5.5],[spr(B+'street',-65)]),
  obj('TreeL',[-2.75,-0.74,5.8],[spr(B+'tree',-68)]),
  obj('BushR',[1.1,-0.74,5.2],[spr(B+'bush',-60)]),
  obj('FenceR',[2.5,-0.74,5.3],[spr(B+'fence',-61)]),
  obj('Kindergarten',[-0.9,-0.72,5],[spr(B+'kindergarten',-55)],[obj('DoorOpen',[-0.6,0.03,-0.001],[spr(B+'door_open',-54)],active=False)]),
  obj('Slot0',[0,-3.5,0]),obj('Slot1',[0,-3.5,0]),obj('Slot2',[0,-3.5,0]),
  obj('Bus',[0,0,0],[{'type':'C_Bus','mp_particle':bus+'/Smoke','mt_trans':bus,'mt_leftWheel':bus+'/WheelL','mt_rightWheel':bus+'/WheelR','mt_bus':bus+'/Body',
     'mt_shadow':bus+'/Shadow','mg_door':bus+'/Body/Door','ac_scaleShadow':[[0,1],[0.25,0.97],[0.5,1],[0.75,0.97],[1,1]],
     'ac_muveBusUpDown':[[0,0],[0.125,0.025],[0.25,0],[0.375,0.025],[0.5,0],[0.625,0.025],[0.75,0],[0.875,0.025],[1,0]],'ac_muveBus':'easeInOut','m_speed':0.4}],
     [obj('Root',[3.3,-1.32,3],None,[
        obj('Shadow',[0,0.02,0.01],[spr(B+'bus_shadow',-45)]),
        obj('Body',[0,0,0],[spr(B+'bus_body',-44)],[obj('Door',[-0.21,0.22,-0.001],[spr(B+'bus_door',-43)])]),
        obj('WheelL',[-0.62,0.17,-0.002],[spr(B+'bus_wheel',-42)]),obj('WheelR',[0.62,0.17,-0.002],[spr(B+'bus_wheel',-42)]),
        obj('Smoke',[1.08,0.16,0.005],psys(B+'smoke_puff',-46,duration=1,looping=True,playOnAwake=True,startLifetime=[0.6,1.0],startSpeed=[0.2,0.4],startSize=[0.1,0.2],
            direction=10,spread=40,gravity=-0.3,sizeOverLife=[[0,0.5],[1,1.6]],colorOverLife=[{'time':0,'color':'#FFFFFFDD'},{'time':1,'color':'#FFFFFF00'}],
            emission=False,rateOverTime=12,bursts=[]))])])]
levels=[obj('Start',None,[{'type':'C_MG_Start','mg_door':'/Levels/Start/Kindergarten/DoorOpen','c_bus':'/Levels/Start/Bus'}],start_children)]
G='Game/GameRoom/'
room='/Levels/GameRoom'
toy_anim='Game/GameRoom/Anim/toy'
def toy(name, i, pos, collider_center, collider_size, part_children, show=None):
    base=f'{room}/{name}'
    item={'type':'C_GameRoomItem','m_idItems':i,'mg_items':base+'/Part','ma_anim':base}
    children=[obj('Part',[0,0,0],None,part_children)]
    if show is not None:
        item['c_items']=base+'/Show'
        children.append(show)
    return obj(name,pos,[item,{'type':'BoxCollider','center':collider_center,'size':collider_size},{'type':'Animator','controller':toy_anim}],children,tag='Items')
toys=[]
toys.append(toy('Rope',0,[-1.6,-0.75,2],[0,0.15,0],[0.6,0.45,0.2],[obj('Sprite',[0,0,0],[spr(G+'jumprope',-20)])]))
robot_parts=[obj('LegL',[-0.07,0.15,0.001],[spr(G+'Robot/robot_leg',-21)]),obj('LegR',[0.07,0.15,0.001],[spr(G+'Robot/robot_leg',-21)]),
   obj('Body',[0,0.12,0],[spr(G+'Robot/robot_body',-20)]),obj('ArmFar',[-0.2,0.32,0.001],[spr(G+'Robot/robot_arm',-21)]),obj('ArmNear',[0.2,0.32,-0.001],[spr(G+'Robot/robot_arm',-19)])]
toys.append(toy('Robot',1,[1.0,-0.8,2],[0,0.3,0],[0.5,0.62,0.2],[],obj('Show',[0,0,0],[{'type':'C_Robot','m_speed':0.5}],robot_parts)))
plane=obj('Show',[0,0,0],[{'type':'C_Airplane','m_speed':0.45,'ms_spriteRen':f'{room}/Airplane/Show','ms_sprite':[G+f'Airplane/airplane_{k}' for k in range(5)],
    'ac_spriteAnim':{'linear':[0,0,1,1.99]},'mg_trail':[f'{room}/Airplane/Show/Trail0',f'{room}/Airplane/Show/Trail1']},spr(G+'Airplane/airplane_0',-18)],
    [obj('Trail0',[-0.2,-0.04,0.2],[spr(G+'Airplane/trail',-19)],active=False),obj('Trail1',[0.14,-0.038,0.2],[spr(G+'Airplane/trail',-19)],active=False)])
toys.append(toy('Airplane',2,[1.6,-1.15,1.5],[0,0,0],[0.6,0.45,0.2],[],plane))
bub=obj('Show',[0,0,0],[{'type':'C_BubbleParticle','mp_particle':[f'{room}/Bubbles/Show/B{k}' for k in range(4)]}],
   [obj(f'B{k}',[(k-1.5)*0.1,0.4,-0.1],psys(G+'bubble',-5,duration=3,looping=True,playOnAwake=False,startLifetime=[1.8,2.6],startSpeed=[0.3,0.6],startSize=[0.1,0.2],
     direction=90,spread=60,gravity=-0.1,rotationSpeed=[0,0],emission=False,rateOverTime=4,bursts=[],sizeOverLife=[[0,0.5],[0.2,1],[1,1]])) for k in range(4)])
toys.append(toy('Bubbles',3,[0.2,-0.72,2],[0,0.2,0],[0.42,0.46,0.2],[obj('Sprite',[0,0,0],[spr(G+'bubble_bottle',-20)])],bub))
D='Game/GameRoom/Drawings/'
designs=[['house','flower','sun'],['cat','fish','tree'],['boat','rainbow','heart'],['flower','cat','boat'],['sun','tree','heart'],['fish','house','rainbow']]
colors=['#FF8FAB','#3A86FF','#9D4EDD','#FF9F1C','#2EC4B6','#FF5A5F']
gallery=[(-1.85,0.62),(-1.38,0.62),(-1.62,0.25),(1.38,0.62),(1.85,0.62),(1.62,0.25)]
draws=[]
for k in range(6):
    path=f'{room}/Drawing/Show/Draw{k}'
    parts=[obj('Sheet',[0,0,0],[spr(D+'sheet',-30)])]+[obj(f'P{j}',[0,0,-0.001*(j+1)],[spr(D+f'{designs[k][0]}_{j}',-29+j,color=colors[k])]) for j in range(3)]
    # the gallery hangs on the wall, outside the toy's own place
    draws.append(obj(f'Draw{k}',[gallery[k][0]+0.7,gallery[k][1]+0.7,6.5],[{'type':'C_PaperPlayer','ms_spriteRender':[f'{path}/P{j}' for j in range(3)],
        'ms_sprite':[D+f'{d}_{j}' for d in designs[k] for j in range(3)]}],parts,scale=0.9))
toys.append(toy('Drawing',4,[-0.7,-0.7,2],[0,0.13,0],[0.55,0.4,0.2],[obj('Sprite',[0,0,0],[spr(G+'paper_stack',-20)])],obj('Show',[0,0,0],[{'type':'C_PaperDraw','c_paperPlayer':[f'{path[:-1]}{k}' for k in range(6)]}],draws)))
car=obj('Show',[0,0,0],[{'type':'C_Car','m_speed':0.35,'ma_anim':f'{room}/Car/Show'},{'type':'Animator','controller':'Game/GameRoom/Anim/car'}],
   [obj('Body',[0,0.04,0],[spr(G+'Car/car_body',-18)]),obj('WheelL',[-0.18,0.07,-0.001],[spr(G+'Car/car_wheel',-17)]),obj('WheelR',[0.18,0.07,-0.001],[spr(G+'Car/car_wheel',-17)])])
toys.append(toy('Car',5,[-1.6,-1.2,1],[0,0.2,0],[0.6,0.42,0.2],[],car))
room_children=[obj('Background',[0,0,10],[spr(G+'background',-80)]),obj('Rug',[0,-0.95,6],[spr(G+'rug',-70)])]
room_children+= [obj(f'Slot{k}',[x,-1.02,0]) for k,x in enumerate([-1.15,-0.25,0.6])]
room_children+=toys
levels.append(obj('GameRoom',None,[{'type':'C_MG_GameRoom','c_gameRoomItems':[f'{room}/{n}' for n in ['Rope','Robot','Airplane','Bubbles','Drawing','Car']]}],room_children))
def rec(name, level, pos, scale, col, shadow, anim='Game/Players/Controllers/Player'):
    return {'nameLevel':name,'m_animLevel':[anim]*6,'mt_parent':[f'/Levels/{level}/Slot{k}' for k in range(3)],'m_startPos':pos,'m_startScale':scale,'m_usedColliderStart':col,'m_activShadow':shadow}
# Levels 2 to 8, each written by its own module tools/gen_game_scene/levels/<module>.py with
#   build(name) -> (level object named `name`, its S_PlayerStruct record)
LATER=[(2,'Garden','garden'),(3,'Kitchen','kitchen'),(4,'Bedroom','bedroom'),(5,'Playground','playground'),
       (6,'SwimmingPool','swimming_pool'),(7,'MusicRoom','music_room'),(8,'GoingHome','going_home')]
later_recs=[]
for i,name,module in LATER:
    level,record=importlib.import_module('levels.'+module).build(name)
    levels.append(level)
    later_recs.append(record)
objs.append(obj('Levels',[0,0,0],None,levels))
kids=[]
for i in range(6):
    k=f'/PlayerController/Kid{i}'
    kids.append({'name':f'Kid{i}','template':f'Game/Players/Player{i}','position':[0,-2,0],'active':False,
      'components':[{'type':'C_Player','ma_anim':k,'ma_idleX':'Game/Players/Controllers/Player','mg_shadow':k+'/Shadow',
        'mg_backpack':[k+'/Body/Torso/Backpack0',k+'/Body/Torso/Backpack1'],'ac_muveX':'linear','ac_muveY':'linear','ac_muveZ':'linear','ac_scale':'linear'}]})
recs=[rec('start','Start',[[0,0,0]]*3,[0.7,0.7],False,False), rec('gameRoom','GameRoom',[[0,0,-1],[0,0,-1.5],[0,0,-2]],[0.85,0.85],True,True)]
recs+=later_recs
objs.append(obj('PlayerController',[-1.1,-0.67,0],[{'type':'C_PlayerController','c_player':[f'/PlayerController/Kid{i}' for i in range(6)],'s_struct':recs}],kids))
U='Game/UI/'
stars=[obj(f'Star{k}',[0,0,0],[{'type':'C_Star','mp_particle':f'/Progressbar/Bar/Entry/Star{k}','ac_muveX':'easeInOut','ac_muveY':'easeInOut','ac_scale':'easeInOut'},
    spr(U+'star',802)]+psys(U+'sparkle',801,duration=1,looping=True,playOnAwake=False,space='World',startLifetime=[0.3,0.5],startSpeed=[0.05,0.2],startSize=[0.05,0.1],
    gravity=0,startColor='#FFF3A0',emission=False,rateOverTime=40,bursts=[]),active=False) for k in range(8)]
objs.append(obj('Progressbar',[0,0,-5],[{'type':'C_Progressbar','mt_trans':'/Progressbar/Bar','mt_progress':'/Progressbar/Bar/Fill','c_star':[f'/Progressbar/Bar/Entry/Star{k}' for k in range(8)],
   'ac_muveBar':{'easeInOut':[0,2.0,1,1.2]},'ac_progress':'easeInOut'}],
   [obj('Bar',[0,1.2,0],None,[obj('Back',[0,0,0.002],[spr(U+'progress_back',700)]),obj('Fill',[-1.1,0,0.001],[spr(U+'progress_fill',701)],scale=[0,1,1]),
      obj('Frame',[0,0,0],[spr(U+'progress_frame',702)]),obj('Badge',[1.25,0,-0.001],[spr(U+'progress_badge',703)]),obj('Entry',[1.25,0,-0.002],None,stars)],active=False)]))
btns=[('Quit',0,'left','button_quit',[-0.5,0.4],1.12,0.5),('Rate',1,'right','button_rate',[1.9,1.12],-1.5,0.5),('Settings',2,'right','button_settings',[1.9,1.12],-0.4,0.5),
      ('Saund',7,'right','button_sound_on',[1.9,1.12],-0.98,0.5),('Play',3,None,'button_play',[-2.3,-0.62],1.1,0.8),('Back',4,'left','button_back',[-0.5,0.4],1.12,0.5),
      ('Next',5,'right','button_next',[0.55,-0.5],1.1,0.6)]
left=[];right=[];center=[];paths=[]
for name,e,anchor,sprite,m_pos,other,size in btns:
    vertical = e in (1,2,3,7)
    pos=[other,m_pos[0],0] if vertical else [m_pos[0],other,0]
    b=obj(name,pos,[{'type':'C_Button','e_enum':e,'m_pos':m_pos,'ac_muve':'easeInOut'},spr(U+sprite,850),{'type':'BoxCollider','size':[size,size,0.2]}],tag='Items')
    (left if anchor=='left' else right if anchor=='right' else center).append(b)
    paths.append(f'/UI/{"Left" if anchor=="left" else "Right" if anchor=="right" else "Center"}/{name}')
objs.append(obj('UI',[0,0,-6],[{'type':'C_UI','c_button':paths,'mt_leftAnchor':'/UI/Left','mt_rightAnchor':'/UI/Right','ac_clik':[[0,1],[0.3,0.82],[0.65,1.12],[1,1]]}],
   [obj('Left',[-2.67,0,0],None,left),obj('Right',[2.67,0,0],None,right),obj('Center',[0,0,0],None,center)]))
objs.append(obj('Help',[0,0,-7],[{'type':'C_Help','mt_trans':'/Help/Hand','ms_spriteRender':'/Help/Hand','ms_sprite':[U+'hint_hand_open',U+'hint_hand_press'],'mg_particle':'/Help/Hand/Ripple',
   'ac_rotate':{'easeInOut':[0,-10,1,8]},'ac_muveX':'easeInOut','ac_muveY':'easeInOut'}],
   [obj('Hand',[0,-2,0],[spr(U+'hint_hand_open',950)],[obj('Ripple',[-0.3,0.3,0.001],[spr(U+'hint_ripple',949)],active=False)],active=False)]))
bursts=[]
for k in range(4):
    bursts.append(obj(f'Burst{k}',[0,-2,-3],psys(P+'star_white',900,startColor='#FFD23F',startColorAlt='#FF8FAB',maxParticles=24,bursts=[{'time':0,'count':12}]),
       [obj('Confetti',[0,0,0],psys(P+'confetti_white',899,startColor='#3A86FF',startColorAlt='#2EC4B6',stopAction='None',maxParticles=24,bursts=[{'time':0,'count':12}]))],active=False))
    bursts[-1]['components'][0]['stopAction']='Disable'
objs.append(obj('Particles',[0,0,-7],[{'type':'C_Particle','mp_particle':[f'/Particles/Burst{k}' for k in range(4)]}],bursts))
objs.append(obj('Fader',[0,0,-9],[{'type':'C_Fader','m_spRen':'/Fader','ac_color':'linear'},spr('Vemu/Offline/black',31000,color='#00000000')],scale=[60,30,1],active=False))
src=lambda n,loop=False,vol=0.8: obj(n,None,[{'type':'AudioSource','loop':loop,'playOnAwake':False,'volume':vol}])
objs.append(obj('Saund',None,[{'type':'C_SaundController','ma_bg':'/Saund/BG','ma_ui':'/Saund/UI','ma_otherLoop':'/Saund/OtherLoop','ma_other':'/Saund/Other',
   'ma_players':['/Saund/P0','/Saund/P1','/Saund/P2'],'ma_musicRoom':['/Saund/M0','/Saund/M1','/Saund/M2'],'ms_buttonSaund':'/UI/Right/Saund','ms_spriteOn':U+'button_sound_on','ms_spriteOff':U+'button_sound_off'}],
   [src('BG',True,0.55),src('UI'),src('OtherLoop',True),src('Other'),src('P0'),src('P1'),src('P2'),src('M0',True),src('M1',True),src('M2',True)]))
objs.append(obj('Touch',None,[{'type':'C_TouchController'}]))
objs.append(obj('Autoplay',None,[{'type':'C_Autoplay','interval':24,'hold':3,'sdkEvery':60}]))
objs.append(obj('GameMananger',None,[{'type':'C_GameMananger','c_levels':['/Levels/Start','/Levels/GameRoom']+[f'/Levels/{name}' for _,name,_ in LATER],
   'c_ui':'/UI','c_fader':'/Fader','c_playerController':'/PlayerController','c_progressbar':'/Progressbar','c_particle':'/Particles','c_help':'/Help','c_touchController':'/Touch','c_saundController':'/Saund'}]))
json.dump({'name':'game','objects':objs},open(os.path.join(ROOT,'resources/Scenes/game.json'),'w'),indent=1)

# The small builders every part of the game scene is written with: an object, a sprite, a
# particle system with the game's defaults.
def obj(name, pos=None, comps=None, children=None, **kw):
    o={'name':name}
    if pos is not None: o['position']=pos
    o.update(kw)
    if comps: o['components']=comps
    if children: o['children']=children
    return o
def spr(sprite, order=0, **kw):
    c={'type':'SpriteRenderer','sprite':sprite}
    if order: c['sortingOrder']=order
    c.update(kw); return c
P='Game/UI/Particles/'
def psys(sprite, order, **kw):
    d={'type':'ParticleSystem','duration':1.0,'looping':False,'playOnAwake':True,'maxParticles':40,'startLifetime':[0.5,0.9],'startSpeed':[1.0,2.0],
       'startSize':[0.06,0.12],'direction':90,'spread':360,'gravity':2.0,'rotationSpeed':[-180,180],'startColor':'#FFFFFF','startColorAlt':'#FFFFFF',
       'sizeOverLife':[[0,0.4],[0.2,1],[1,0.3]],'colorOverLife':[{'time':0,'color':'#FFFFFFFF'},{'time':0.7,'color':'#FFFFFFFF'},{'time':1,'color':'#FFFFFF00'}],
       'emission':True,'rateOverTime':0,'bursts':[{'time':0,'count':14}]}
    d.update(kw)
    return [d,{'type':'ParticleRenderer','sprite':sprite,'sortingOrder':order}]

"""The six children's parts as SVG text.

Every part is drawn in its own pixel frame at 200 px per world unit; its `pivot_px` is where the
part's joint (its pivot) lies in that frame, so that the rig can place it. Shapes are flat, with
rounded ends, in the game's palette; faces and props are shared by all six children.
"""

INK = "#3D2C2E"
WHITE = "#FFFFFF"
CHEEK = "#FF8FAB"


def shade(colour, factor):
    """The colour darkened (factor < 1) or lightened towards white (factor > 1)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor <= 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        t = factor - 1
        r, g, b = (int(c + (255 - c) * t) for c in (r, g, b))
    return "#%02X%02X%02X" % (r, g, b)


def svg(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n%s\n</svg>\n' % (width, height, width, height, body))


class Part:
    """An SVG part with its pivot given in pixels from the top left of its frame."""

    def __init__(self, width, height, pivot_px, body):
        self.width, self.height = width, height
        self.pivot_px = pivot_px
        self.text = svg(width, height, body)

    def pivot(self):
        x, y = self.pivot_px
        return [round(x / self.width, 4), round(1 - y / self.height, 4)]


# ---------------------------------------------------------------- head and hair
# Head frame: 112 x 120 px; the head's centre at (56, 58), radius 34; the neck (pivot) at (56, 92).
HEAD_W, HEAD_H, HC = 112, 120, (56, 58)
HEAD_PIVOT = (56, 92)


def head(kid):
    skin = kid["skin"]
    dark = shade(skin, 0.82)
    body = f'''<g transform="translate({HC[0]} {HC[1]})">
  <rect x="-8" y="26" width="16" height="16" rx="6" fill="{dark}"/>
  <circle cx="-33" cy="4" r="8" fill="{skin}"/><circle cx="33" cy="4" r="8" fill="{skin}"/>
  <circle cx="-33" cy="4" r="4" fill="{dark}"/><circle cx="33" cy="4" r="4" fill="{dark}"/>
  <circle cx="0" cy="0" r="34" fill="{skin}"/>
  <ellipse cx="-10" cy="-16" rx="14" ry="9" fill="{WHITE}" opacity="0.16"/>
  <ellipse cx="-19" cy="12" rx="7" ry="5" fill="{CHEEK}" opacity="0.6"/>
  <ellipse cx="19" cy="12" rx="7" ry="5" fill="{CHEEK}" opacity="0.6"/>
  <path d="M-3 7 Q0 10 3 7" stroke="{dark}" stroke-width="2.5" fill="none" stroke-linecap="round"/>
</g>'''
    return Part(HEAD_W, HEAD_H, HEAD_PIVOT, body)


def _hair_front_path(style):
    """Outline of the hair in front of the head, in head-centre pixels (y down)."""
    if style == "pigtails":
        return ("M-36 6 C-38 -30 -18 -40 0 -40 C18 -40 38 -30 36 6 C33 -4 30 -10 26 -14 "
                "Q20 -8 13 -14 Q6 -8 0 -15 Q-7 -8 -13 -14 Q-20 -8 -26 -14 C-30 -10 -33 -4 -36 6 Z")
    if style == "messy":
        return ("M-35 2 C-38 -22 -28 -36 -14 -39 L-10 -46 L-3 -40 L4 -47 L9 -40 L18 -44 L19 -36 "
                "C32 -30 37 -18 35 2 C31 -8 26 -14 18 -17 Q10 -12 2 -18 Q-6 -12 -14 -17 "
                "C-24 -14 -31 -8 -35 2 Z")
    if style == "puffs":
        return ("M-35 0 C-37 -26 -20 -38 0 -38 C20 -38 37 -26 35 0 C32 -12 24 -22 0 -22 "
                "C-24 -22 -32 -12 -35 0 Z")
    if style == "curly":
        return ("M-35 2 C-44 -6 -40 -22 -32 -24 C-34 -36 -20 -44 -12 -38 C-8 -48 8 -48 12 -38 "
                "C20 -44 34 -36 32 -24 C40 -22 44 -6 35 2 C32 -8 26 -14 20 -12 C14 -20 6 -18 0 -14 "
                "C-6 -18 -14 -20 -20 -12 C-26 -14 -32 -8 -35 2 Z")
    if style == "bob":
        return ("M-38 26 C-42 -20 -24 -40 0 -40 C24 -40 42 -20 38 26 C34 28 31 24 30 16 "
                "C30 0 29 -10 26 -12 L-26 -12 C-29 -10 -30 0 -30 16 C-31 24 -34 28 -38 26 Z")
    if style == "spiky":
        return ("M-35 2 C-36 -16 -32 -26 -26 -30 L-30 -42 L-16 -36 L-12 -50 L-2 -40 L6 -52 L12 -38 "
                "L24 -46 L24 -32 L36 -34 C37 -20 37 -8 35 2 C30 -8 24 -14 16 -16 L10 -10 L4 -17 "
                "L-4 -11 L-10 -17 L-18 -12 C-26 -12 -32 -6 -35 2 Z")
    raise ValueError(style)


def _hair_back_shapes(kid):
    """Hair behind the head and body (pigtails, puffs, the bob's back), with hair ties."""
    hair, tie = kid["hair"], kid["sig"]
    style = kid["style"]
    if style == "pigtails":
        return f'''<path d="M-34 -6 C-52 -4 -56 20 -48 36 C-44 28 -40 18 -34 10 Z" fill="{hair}"/>
  <path d="M34 -6 C52 -4 56 20 48 36 C44 28 40 18 34 10 Z" fill="{hair}"/>
  <circle cx="-37" cy="-4" r="6" fill="{tie}"/><circle cx="37" cy="-4" r="6" fill="{tie}"/>'''
    if style == "puffs":
        return f'''<circle cx="-32" cy="-30" r="19" fill="{hair}"/><circle cx="32" cy="-30" r="19" fill="{hair}"/>
  <circle cx="-38" cy="-36" r="6" fill="{shade(hair, 1.25)}" opacity="0.5"/>
  <circle cx="26" cy="-36" r="6" fill="{shade(hair, 1.25)}" opacity="0.5"/>
  <rect x="-26" y="-22" width="12" height="7" rx="3.5" fill="{tie}" transform="rotate(-40 -20 -18)"/>
  <rect x="14" y="-22" width="12" height="7" rx="3.5" fill="{tie}" transform="rotate(40 20 -18)"/>'''
    if style == "bob":
        return f'''<path d="M-40 28 C-44 -24 -24 -42 0 -42 C24 -42 44 -24 40 28 Z" fill="{shade(hair, 0.85)}"/>'''
    return ""


def hair(kid):
    colour = kid["hair"]
    shine = shade(colour, 1.3)
    extra = ""
    if kid["style"] == "puffs":
        extra = f'<path d="M-20 -26 Q0 -32 20 -26" stroke="{shine}" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.6"/>'
    else:
        extra = f'<path d="M-22 -26 Q-12 -34 0 -34" stroke="{shine}" stroke-width="4" fill="none" stroke-linecap="round" opacity="0.55"/>'
    body = f'''<g transform="translate({HC[0]} {HC[1]})">
  <path d="{_hair_front_path(kid["style"])}" fill="{colour}"/>
  {extra}
</g>'''
    return Part(HEAD_W, HEAD_H, HEAD_PIVOT, body)


def hair_back(kid):
    shapes = _hair_back_shapes(kid)
    body = f'<g transform="translate({HC[0]} {HC[1]})">\n  {shapes}\n</g>' if shapes else ""
    return Part(HEAD_W, HEAD_H, HEAD_PIVOT, body)


def head_back(kid):
    """The head seen from behind: ears, then hair over the whole face."""
    skin, colour = kid["skin"], kid["hair"]
    inner = shade(colour, 0.88)
    body = f'''<g transform="translate({HC[0]} {HC[1]})">
  <circle cx="-33" cy="6" r="8" fill="{skin}"/><circle cx="33" cy="6" r="8" fill="{skin}"/>
  <path d="{_hair_front_path(kid["style"])}" fill="{colour}"/>
  <circle cx="0" cy="-1" r="35" fill="{colour}"/>
  <path d="M-20 22 Q0 34 20 22" stroke="{inner}" stroke-width="4" fill="none" stroke-linecap="round"/>
  <path d="M-8 -30 Q-2 -18 -6 -6" stroke="{inner}" stroke-width="3" fill="none" stroke-linecap="round"/>
</g>'''
    return Part(HEAD_W, HEAD_H, HEAD_PIVOT, body)


# ---------------------------------------------------------------- face (shared)
# Eyes frame 56 x 28, eyes at (16, 14) and (40, 14); mouth frame 32 x 24, centre (16, 12).
def _both_eyes(one):
    return "\n".join(one(cx) for cx in (16, 40))


def eyes(kind):
    if kind == "open":
        body = _both_eyes(lambda cx: f'''<ellipse cx="{cx}" cy="14" rx="7.6" ry="9.6" fill="{INK}"/>
<circle cx="{cx - 2.2}" cy="10.5" r="3" fill="{WHITE}"/><circle cx="{cx + 2.6}" cy="17" r="1.4" fill="{WHITE}"/>''')
    elif kind == "blink":
        body = _both_eyes(lambda cx: f'''<path d="M{cx - 7} 14 Q{cx} 10 {cx + 7} 14 Q{cx + 6} 21 {cx} 21 Q{cx - 6} 21 {cx - 7} 14 Z" fill="{INK}"/>
<circle cx="{cx - 2}" cy="15" r="1.6" fill="{WHITE}"/>''')
    elif kind == "closed":  # asleep: lids curving down, with lashes
        body = _both_eyes(lambda cx: f'''<path d="M{cx - 7} 13 Q{cx} 20 {cx + 7} 13" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>''')
    elif kind == "happy":  # laughing: lids curving up
        body = _both_eyes(lambda cx: f'''<path d="M{cx - 7} 17 Q{cx} 7 {cx + 7} 17" stroke="{INK}" stroke-width="3.4" fill="none" stroke-linecap="round"/>''')
    else:
        raise ValueError(kind)
    return Part(56, 28, (28, 14), body)


def mouth(kind):
    tongue = "#FF7A8A"
    inside = "#8C3B45"
    if kind == "smile":
        body = f'<path d="M8 9 Q16 18 24 9" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>'
    elif kind == "open":
        body = f'''<path d="M7 8 Q16 8 25 8 Q24 21 16 21 Q8 21 7 8 Z" fill="{inside}"/>
<ellipse cx="16" cy="17.5" rx="5" ry="3" fill="{tongue}"/>
<path d="M7 8 Q16 8 25 8" stroke="{INK}" stroke-width="2" fill="none" stroke-linecap="round"/>'''
    elif kind == "eat":  # chewing: closed, puffed
        body = f'''<path d="M9 12 Q12.5 9 16 12 Q19.5 15 23 12" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>'''
    elif kind == "o":  # blowing, singing, wondering
        body = f'''<ellipse cx="16" cy="12" rx="4.5" ry="5.5" fill="{inside}"/>
<ellipse cx="16" cy="12" rx="4.5" ry="5.5" stroke="{INK}" stroke-width="1.6" fill="none"/>'''
    elif kind == "sad":
        body = f'<path d="M10 15 Q16 10 22 15" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>'
    elif kind == "yawn":
        body = f'''<ellipse cx="16" cy="12" rx="6.5" ry="9" fill="{inside}"/>
<ellipse cx="16" cy="17" rx="4" ry="3" fill="{tongue}"/>
<ellipse cx="16" cy="12" rx="6.5" ry="9" stroke="{INK}" stroke-width="1.6" fill="none"/>'''
    else:
        raise ValueError(kind)
    return Part(32, 24, (16, 12), body)


# ---------------------------------------------------------------- body
# Torso frame 80 x 76 px: x -0.20..0.20, y -0.09..0.29 around the hip (pivot at (40, 58)).
def _ty(y):
    return round((0.29 - y) * 200, 1)


def _tx(x):
    return round((x + 0.20) * 200, 1)


def torso(kid):
    sig = kid["sig"]
    trim = shade(sig, 0.78)
    if kid["girl"]:
        # A dress flaring from the shoulders to the hem, a white collar and a flower.
        d = (f"M{_tx(-0.095)} {_ty(0.27)} Q{_tx(0)} {_ty(0.285)} {_tx(0.095)} {_ty(0.27)} "
             f"Q{_tx(0.125)} {_ty(0.26)} {_tx(0.125)} {_ty(0.22)} L{_tx(0.165)} {_ty(-0.01)} "
             f"Q{_tx(0.17)} {_ty(-0.045)} {_tx(0.13)} {_ty(-0.045)} L{_tx(-0.13)} {_ty(-0.045)} "
             f"Q{_tx(-0.17)} {_ty(-0.045)} {_tx(-0.165)} {_ty(-0.01)} L{_tx(-0.125)} {_ty(0.22)} "
             f"Q{_tx(-0.125)} {_ty(0.26)} {_tx(-0.095)} {_ty(0.27)} Z")
        body = f'''<path d="{d}" fill="{sig}"/>
<path d="M{_tx(-0.158)} {_ty(0.0)} L{_tx(0.158)} {_ty(0.0)} L{_tx(0.163)} {_ty(-0.02)} Q{_tx(0.165)} {_ty(-0.045)} {_tx(0.13)} {_ty(-0.045)} L{_tx(-0.13)} {_ty(-0.045)} Q{_tx(-0.165)} {_ty(-0.045)} {_tx(-0.163)} {_ty(-0.02)} Z" fill="{trim}"/>
<path d="M{_tx(-0.06)} {_ty(0.27)} Q{_tx(-0.05)} {_ty(0.215)} {_tx(0)} {_ty(0.225)} Q{_tx(0.05)} {_ty(0.215)} {_tx(0.06)} {_ty(0.27)} Z" fill="{WHITE}"/>'''
    else:
        shorts = kid["bottom"]
        body = f'''<path d="M{_tx(-0.125)} {_ty(0.085)} L{_tx(0.125)} {_ty(0.085)} L{_tx(0.13)} {_ty(-0.035)} Q{_tx(0.13)} {_ty(-0.05)} {_tx(0.11)} {_ty(-0.05)} L{_tx(0.02)} {_ty(-0.05)} L{_tx(0)} {_ty(0.0)} L{_tx(-0.02)} {_ty(-0.05)} L{_tx(-0.11)} {_ty(-0.05)} Q{_tx(-0.13)} {_ty(-0.05)} {_tx(-0.13)} {_ty(-0.035)} Z" fill="{shorts}"/>
<rect x="{_tx(-0.125)}" y="{_ty(0.275)}" width="{0.25 * 200}" height="{0.2 * 200}" rx="16" fill="{sig}"/>
<rect x="{_tx(-0.125)}" y="{_ty(0.105)}" width="{0.25 * 200}" height="8" rx="4" fill="{trim}"/>
<path d="M{_tx(-0.045)} {_ty(0.275)} Q{_tx(0)} {_ty(0.23)} {_tx(0.045)} {_ty(0.275)} Z" fill="{trim}"/>'''
    return Part(80, 76, (40, 58), body)


def emblem(kid):
    """The picture on the front of the clothes (a flower or a star), hidden in the back view."""
    if kid["girl"]:
        body = f'''<g transform="translate(12 12)">
  <circle cx="-4" cy="0" r="3.6" fill="{WHITE}"/><circle cx="4" cy="0" r="3.6" fill="{WHITE}"/>
  <circle cx="0" cy="-4" r="3.6" fill="{WHITE}"/><circle cx="0" cy="4" r="3.6" fill="{WHITE}"/>
  <circle cx="0" cy="0" r="3" fill="#FFD23F"/>
</g>'''
    else:
        body = '''<path transform="translate(12 12) scale(0.9)" d="M0 -11 L3.2 -3.5 L11 -3.4 L4.8 1.6 L7 9.5 L0 5 L-7 9.5 L-4.8 1.6 L-11 -3.4 L-3.2 -3.5 Z" fill="#FFD23F"/>'''
    return Part(24, 24, (12, 12), body)


def arm_upper(kid):
    """Upper arm hanging from the shoulder (pivot at (9, 6)); the sleeve in the child's colour."""
    skin, sig = kid["skin"], kid["sig"]
    if kid["girl"]:
        sleeve = f'<path d="M1 8 Q1 0 9 0 Q17 0 17 8 Q17 16 13 16 Q9 19 5 16 Q1 16 1 8 Z" fill="{sig}"/>'
    else:
        sleeve = f'<rect x="1.5" y="0" width="15" height="17" rx="6" fill="{sig}"/>'
    body = f'''<rect x="3.5" y="4" width="11" height="26" rx="5.5" fill="{skin}"/>
{sleeve}'''
    return Part(18, 30, (9, 6), body)


def arm_lower(kid):
    """Forearm and hand from the elbow (pivot at (9, 4)); the hand's centre 18 px below."""
    skin = kid["skin"]
    body = f'''<rect x="3.5" y="0" width="11" height="22" rx="5.5" fill="{skin}"/>
<circle cx="9" cy="22" r="7.5" fill="{skin}"/>
<circle cx="6.5" cy="20" r="2.2" fill="{WHITE}" opacity="0.18"/>'''
    return Part(18, 32, (9, 4), body)


def leg(kid):
    """Leg from the hip (pivot at (11, 4)) to the sole 60 px below, with sock and shoe."""
    skin, shoe = kid["skin"], kid["shoe"]
    body = f'''<rect x="5" y="0" width="12" height="50" rx="6" fill="{skin}"/>
<rect x="5" y="40" width="12" height="11" rx="3" fill="{WHITE}"/>
<path d="M3 56 Q3 48 11 48 Q19 48 20 55 Q21 64 11 64 Q2 64 3 56 Z" fill="{shoe}"/>
<ellipse cx="8" cy="52" rx="3" ry="1.8" fill="{WHITE}" opacity="0.35"/>'''
    return Part(22, 64, (11, 4), body)


# ---------------------------------------------------------------- backpacks, shadow, props
def backpack_side(kid):
    """Backpack 0: the bag behind the child, peeking out at both sides (pivot at its centre)."""
    sig = kid["sig"]
    body = f'''<rect x="2" y="4" width="68" height="58" rx="16" fill="{shade(sig, 0.8)}"/>
<path d="M26 6 Q36 -4 46 6" stroke="{shade(sig, 0.6)}" stroke-width="5" fill="none" stroke-linecap="round"/>'''
    return Part(72, 64, (36, 33), body)


def backpack_straps(kid):
    sig = shade(kid["sig"], 0.65)
    body = f'''<rect x="4" y="0" width="9" height="38" rx="4.5" fill="{sig}"/>
<rect x="43" y="0" width="9" height="38" rx="4.5" fill="{sig}"/>
<circle cx="8.5" cy="30" r="2.5" fill="#FFD23F"/><circle cx="47.5" cy="30" r="2.5" fill="#FFD23F"/>'''
    return Part(56, 40, (28, 20), body)


def backpack_back(kid):
    """Backpack 1: the bag on the child's back, seen from behind (pivot at its centre)."""
    sig = kid["sig"]
    body = f'''<path d="M20 8 Q30 -2 40 8" stroke="{shade(sig, 0.6)}" stroke-width="5" fill="none" stroke-linecap="round"/>
<rect x="2" y="6" width="56" height="56" rx="15" fill="{sig}"/>
<path d="M2 24 Q2 6 18 6 L42 6 Q58 6 58 24 L58 28 Q30 38 2 28 Z" fill="{shade(sig, 0.78)}"/>
<circle cx="30" cy="31" r="4" fill="#FFD23F"/>
<rect x="14" y="40" width="32" height="16" rx="7" fill="{shade(sig, 1.25)}"/>'''
    return Part(60, 64, (30, 34), body)


def shadow():
    body = f'<ellipse cx="48" cy="11" rx="44" ry="9" fill="{INK}" opacity="0.22"/>'
    return Part(96, 22, (48, 11), body)


def prop(kind):
    """Small things in the children's hands; each is placed at a hand or at the chest."""
    if kind == "book":
        body = '''<rect x="2" y="4" width="52" height="38" rx="5" fill="#3A86FF"/>
<rect x="6" y="2" width="21" height="36" rx="3" fill="#FFFFFF"/><rect x="29" y="2" width="21" height="36" rx="3" fill="#FFFFFF"/>
<rect x="27" y="2" width="2" height="38" fill="#2A66CC"/>
<circle cx="16" cy="14" r="5" fill="#FF5A5F"/><rect x="33" y="10" width="12" height="10" rx="2" fill="#FFD23F"/>
<rect x="10" y="26" width="13" height="3" rx="1.5" fill="#3D2C2E" opacity="0.4"/><rect x="33" y="26" width="13" height="3" rx="1.5" fill="#3D2C2E" opacity="0.4"/>'''
        return Part(56, 44, (28, 24), body)
    if kind == "paper":
        body = '''<path d="M4 6 L26 2 L48 6 L46 40 L26 36 L6 40 Z" fill="#FFFFFF"/>
<path d="M26 2 L26 36" stroke="#D6F0FF" stroke-width="2"/>
<path d="M4 6 L26 2 L48 6 L46 40 L26 36 L6 40 Z" stroke="#8FD3FF" stroke-width="2" fill="none" stroke-linejoin="round"/>'''
        return Part(52, 42, (26, 22), body)
    if kind == "leaf":
        body = '''<path d="M6 30 Q4 6 30 2 Q34 26 6 30 Z" fill="#FF9F1C"/>
<path d="M6 30 Q16 18 28 5" stroke="#C98B55" stroke-width="2.2" fill="none" stroke-linecap="round"/>
<path d="M2 34 L8 28" stroke="#C98B55" stroke-width="2.5" stroke-linecap="round"/>'''
        return Part(36, 36, (4, 32), body)
    if kind == "crayon":
        body = '''<rect x="3" y="6" width="8" height="26" rx="2" fill="#FF5A5F"/>
<path d="M3 6 L7 0 L11 6 Z" fill="#FF5A5F"/><rect x="3" y="14" width="8" height="4" fill="#FFFFFF" opacity="0.7"/>'''
        return Part(14, 32, (7, 20), body)
    if kind == "wand":
        body = '''<rect x="8.5" y="20" width="4" height="24" rx="2" fill="#9D4EDD"/>
<circle cx="10.5" cy="11" r="9" stroke="#9D4EDD" stroke-width="3.5" fill="none"/>
<circle cx="10.5" cy="11" r="7" fill="#D6F0FF" opacity="0.6"/>'''
        return Part(21, 44, (10.5, 36), body)
    raise ValueError(kind)

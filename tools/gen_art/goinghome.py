"""Level 8: the ride home: the late afternoon sky and the children's backpacks.

The street, the kindergarten and the bus are the bus ride's; each backpack carries its owner's
face on the pocket, so that a child who cannot read still finds its own.
"""
from common import (CHILDREN, DARK, PINK, SUN, WHITE, Sprite, eye, shade, smile)

EVENING_TOP = "#9CC8F2"
EVENING_BOTTOM = "#FFE1B8"


def _sky():
    body = (f'<defs><linearGradient id="evening" gradientUnits="userSpaceOnUse" x1="0" y1="0" '
            f'x2="0" y2="600"><stop offset="0" style="stop-color:{EVENING_TOP}"/>'
            f'<stop offset="1" style="stop-color:{EVENING_BOTTOM}"/></linearGradient></defs>'
            f'<rect x="0" y="0" width="1440" height="600" fill="url(#evening)"/>')
    return Sprite("GoingHome/sky_evening", 7.2, 3.0, body, shows="the sky in the late afternoon")


def _face(kid, cx, cy, r):
    hair = kid["hair"]
    if kid["girl"]:
        buns = (f'<circle cx="{cx - r * 1.05}" cy="{cy - r * 0.2}" r="{r * 0.42}" fill="{hair}"/>'
                f'<circle cx="{cx + r * 1.05}" cy="{cy - r * 0.2}" r="{r * 0.42}" fill="{hair}"/>')
    else:
        buns = ""
    cap = (f'<path d="M{cx - r} {cy - r * 0.05} A{r} {r} 0 0 1 {cx + r} {cy - r * 0.05} '
           f'Q{cx} {cy - r * 0.55} {cx - r} {cy - r * 0.05} Z" fill="{hair}"/>')
    return (f'{buns}<circle cx="{cx}" cy="{cy}" r="{r}" fill="{kid["skin"]}"/>{cap}'
            + eye(cx - r * 0.38, cy + r * 0.12, r * 0.15) + eye(cx + r * 0.38, cy + r * 0.12, r * 0.15)
            + f'<circle cx="{cx - r * 0.6}" cy="{cy + r * 0.42}" r="{r * 0.14}" fill="{PINK}" opacity="0.8"/>'
            f'<circle cx="{cx + r * 0.6}" cy="{cy + r * 0.42}" r="{r * 0.14}" fill="{PINK}" opacity="0.8"/>'
            + smile(cx, cy + r * 0.42, r * 0.5, r * 0.28, r * 0.12))


def _backpack(kid):
    # 80 x 88, the colours of the child's own bag parts (its signature colour and darker shades).
    sig = kid["sig"]
    return (f'<path d="M28 14 Q40 0 52 14" stroke="{shade(sig, 0.6)}" stroke-width="6" fill="none" stroke-linecap="round"/>'
            f'<rect x="6" y="12" width="68" height="72" rx="18" fill="{sig}"/>'
            f'<path d="M6 34 Q6 12 26 12 H54 Q74 12 74 34 V38 Q40 50 6 38 Z" fill="{shade(sig, 0.8)}"/>'
            f'<circle cx="40" cy="42" r="4.5" fill="{SUN}"/>'
            f'<rect x="12" y="46" width="56" height="36" rx="12" fill="{shade(sig, 1.35)}"/>'
            + _face(kid, 40, 65, 14))


def _bus_sill():
    # The strip of the bus's side under its three back windows (body pixels x 210..394,
    # y 118..164), in front of the seated children so that only their heads and shoulders show.
    return Sprite("GoingHome/bus_sill", 0.92, 0.23, f'<rect x="0" y="0" width="184" height="46" fill="{SUN}"/>',
                  shows="the bus's side under its back windows, in front of the seated children")


def sprites():
    out = [_sky(), _bus_sill(), Sprite("GoingHome/backpack_shadow", 0.4, 0.08,
                          f'<ellipse cx="40" cy="8" rx="34" ry="6" fill="{DARK}" opacity="0.2"/>',
                          shows="the soft shadow under a backpack")]
    for i, kid in enumerate(CHILDREN):
        out.append(Sprite(f"GoingHome/backpack_{i}", 0.4, 0.44, _backpack(kid),
                          shows=f"the backpack of character {i} with the child's face"))
    return out

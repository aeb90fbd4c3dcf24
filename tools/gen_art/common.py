"""Shared pieces of the art generator: the palette, the sprite record and small shape helpers.

Art is authored at 200 px per world unit: a sprite w x h world units is a w*200 x h*200 view box.
SVG y runs down; pivots are given like the engine's sidecars, as fractions from the lower left.
"""
import math

PPU = 200

# The palette of the art direction, and the few shades derived from it for a single shadow or
# highlight per shape.
SKY_TOP = "#8FD3FF"
SKY_BOTTOM = "#D6F0FF"
GRASS = "#7BC950"
GRASS_DARK = "#5FAE3A"
SUN = "#FFD23F"
SUN_LIGHT = "#FFE27A"
SUN_RIM = "#FFB627"
WALL = "#FFE3B3"
WALL_SHADE = "#F7D39A"
WOOD = "#C98B55"
WOOD_DARK = "#A8703F"
WOOD_LIGHT = "#DDA471"
WATER = "#4FC3F7"
GLASS = "#BFE8FF"
CLOUD = "#FFFFFF"
CLOUD_SHADE = "#E3F3FF"
RED = "#FF5A5F"
RED_DARK = "#D9434A"
ORANGE = "#FF9F1C"
ORANGE_DARK = "#D98213"
YELLOW = "#FFD23F"
GREEN = "#2EC4B6"
GREEN_DARK = "#21A195"
BLUE = "#3A86FF"
BLUE_DARK = "#2A69D1"
PURPLE = "#9D4EDD"
PURPLE_DARK = "#7E37BA"
PINK = "#FF8FAB"
PINK_DARK = "#E9718F"
DARK = "#3D2C2E"
WHITE = "#FFFFFF"
CREAM = "#FFF4DC"
GREY = "#8A8290"
GREY_LIGHT = "#D9D4DE"
STEEL = "#BFD7EA"
STEEL_DARK = "#93B3CF"
SKIN = "#FFD3B0"

ACCENTS = {
    "red": RED, "orange": ORANGE, "yellow": YELLOW, "green": GREEN,
    "blue": BLUE, "purple": PURPLE, "pink": PINK,
}


class Sprite:
    """One picture: its resource path (without extension), size in world units, pivot, body."""

    def __init__(self, path, w, h, body, pivot=(0.5, 0.5), shows=""):
        self.path = path
        self.w = w
        self.h = h
        self.body = body
        self.pivot = pivot
        self.shows = shows

    @property
    def px_w(self):
        return round(self.w * PPU)

    @property
    def px_h(self):
        return round(self.h * PPU)

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.px_w}" '
                f'height="{self.px_h}" viewBox="0 0 {self.px_w} {self.px_h}">\n'
                f'{self.body.strip()}\n</svg>\n')


def f(v):
    """A number as short SVG text."""
    r = round(v, 2)
    return str(int(r)) if r == int(r) else str(r)


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star(cx, cy, r_out, fill, r_in_ratio=0.5, round_px=None, extra=""):
    """A five-pointed star with rounded points (a stroke of its own colour rounds them)."""
    rp = round_px if round_px is not None else max(2.0, r_out * 0.18)
    return (f'<polygon points="{pts(star_points(cx, cy, r_out, r_out * r_in_ratio))}" '
            f'fill="{fill}" stroke="{fill}" stroke-width="{f(rp)}" stroke-linejoin="round"{extra}/>')


def heart_path(cx, cy, s):
    """A heart s wide centred on (cx, cy)."""
    h = s * 0.5
    return (f"M{f(cx)} {f(cy + h * 0.9)} "
            f"C{f(cx - h * 0.2)} {f(cy + h * 0.6)} {f(cx - h * 1.05)} {f(cy + h * 0.1)} "
            f"{f(cx - h)} {f(cy - h * 0.35)} "
            f"C{f(cx - h * 0.95)} {f(cy - h * 0.95)} {f(cx - h * 0.2)} {f(cy - h * 1.0)} "
            f"{f(cx)} {f(cy - h * 0.5)} "
            f"C{f(cx + h * 0.2)} {f(cy - h * 1.0)} {f(cx + h * 0.95)} {f(cy - h * 0.95)} "
            f"{f(cx + h)} {f(cy - h * 0.35)} "
            f"C{f(cx + h * 1.05)} {f(cy + h * 0.1)} {f(cx + h * 0.2)} {f(cy + h * 0.6)} "
            f"{f(cx)} {f(cy + h * 0.9)} Z")


def twinkle_path(cx, cy, r, waist=0.22):
    """A four-pointed twinkle with curved sides."""
    w = r * waist
    return (f"M{f(cx)} {f(cy - r)} Q{f(cx + w)} {f(cy - w)} {f(cx + r)} {f(cy)} "
            f"Q{f(cx + w)} {f(cy + w)} {f(cx)} {f(cy + r)} "
            f"Q{f(cx - w)} {f(cy + w)} {f(cx - r)} {f(cy)} "
            f"Q{f(cx - w)} {f(cy - w)} {f(cx)} {f(cy - r)} Z")


def eye(cx, cy, r, look=(0.0, 0.0)):
    """A dark eye with its white catch-light, looking a little towards `look`."""
    ex, ey = cx + look[0] * r * 0.3, cy + look[1] * r * 0.3
    return (f'<circle cx="{f(ex)}" cy="{f(ey)}" r="{f(r)}" fill="{DARK}"/>'
            f'<circle cx="{f(ex - r * 0.35)}" cy="{f(ey - r * 0.38)}" r="{f(r * 0.38)}" fill="{WHITE}"/>')


def smile(cx, cy, w, depth, width, color=DARK):
    return (f'<path d="M{f(cx - w / 2)} {f(cy)} Q{f(cx)} {f(cy + depth)} {f(cx + w / 2)} {f(cy)}" '
            f'stroke="{color}" stroke-width="{f(width)}" fill="none" stroke-linecap="round"/>')


def cloud_body(circles, base, shade=True):
    """A cloud from circles (cx, cy, r) over a rounded base (x, y, w, h); light shade below."""
    x, y, w, h = base
    out = [f'<g fill="{CLOUD}">']
    for cx, cy, r in circles:
        out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"/>')
    out.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(h / 2)}"/>')
    out.append("</g>")
    if shade:
        out.append(f'<path d="M{f(x + h * 0.45)} {f(y + h * 0.72)} L{f(x + w - h * 0.45)} '
                   f'{f(y + h * 0.72)}" stroke="{CLOUD_SHADE}" stroke-width="{f(h * 0.22)}" '
                   f'stroke-linecap="round"/>')
    return "".join(out)


# The children's signature colours by character index (as in Game/Players/README.md), and their
# skin and hair, for the pictures that belong to one child (aprons, beds, rings, backpacks...).
CHILDREN = (
    dict(sig=PINK, skin="#FCDDC4", hair="#F2BE3A", girl=True),
    dict(sig=BLUE, skin="#F0BF96", hair="#8B5A2B", girl=False),
    dict(sig=PURPLE, skin="#A86B43", hair="#3D2C2E", girl=True),
    dict(sig=ORANGE, skin="#6F4429", hair="#241A1B", girl=False),
    dict(sig=GREEN, skin="#E3AE82", hair="#C8553D", girl=True),
    dict(sig=RED, skin="#D39A66", hair="#2A2A36", girl=False),
)


def shade(colour, factor):
    """The colour darkened (factor < 1) or lightened towards white (factor > 1)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor <= 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        t = factor - 1
        r, g, b = (int(c + (255 - c) * t) for c in (r, g, b))
    return "#%02X%02X%02X" % (r, g, b)

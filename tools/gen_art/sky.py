"""The sky behind the outdoor levels: backdrop, clouds and the sun with its wobbling face."""
import math

from common import (CLOUD, DARK, PINK, SKY_BOTTOM, SKY_TOP, SUN, SUN_LIGHT, SUN_RIM, Sprite,
                    cloud_body, eye, f, smile)

SUN_D = 112  # the disc canvas: 0.56 units


def _sky():
    body = (f'<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" '
            f'x2="0" y2="600"><stop offset="0" style="stop-color:{SKY_TOP}"/>'
            f'<stop offset="1" style="stop-color:{SKY_BOTTOM}"/></linearGradient></defs>'
            f'<rect x="0" y="0" width="1440" height="600" fill="url(#sky)"/>')
    return Sprite("Sky/sky", 7.2, 3.0, body, shows="the sky, lighter towards the horizon")


def _clouds():
    return [
        Sprite("Sky/cloud_0", 1.2, 0.6, cloud_body(
            [(70, 72, 42), (124, 50, 48), (178, 72, 38)], (30, 70, 184, 44)),
            shows="a big round cloud"),
        Sprite("Sky/cloud_1", 0.9, 0.45, cloud_body(
            [(58, 52, 30), (96, 38, 34), (130, 56, 26)], (24, 52, 132, 32)),
            shows="a middle cloud"),
        Sprite("Sky/cloud_2", 1.5, 0.55, cloud_body(
            [(62, 64, 30), (110, 46, 38), (166, 40, 34), (218, 62, 30), (250, 70, 22)],
            (28, 62, 246, 40)),
            shows="a long flat cloud"),
        Sprite("Sky/cloud_3", 0.7, 0.35, cloud_body(
            [(46, 40, 22), (74, 30, 26), (100, 44, 18)], (20, 40, 100, 24)),
            shows="a small cloud"),
    ]


def _sun_rays():
    c = 90
    out = []
    for i in range(12):
        a = i * 30.0
        long_ray = i % 2 == 0
        r0, r1 = 60, (88 if long_ray else 78)
        w = 16 if long_ray else 13
        out.append(f'<rect x="{f(c - w / 2)}" y="{f(c - r1)}" width="{f(w)}" height="{f(r1 - r0)}" '
                   f'rx="{f(w / 2)}" transform="rotate({f(a)} {c} {c})"/>')
    body = (f'<g fill="{SUN}">{"".join(out)}</g>'
            f'<circle cx="{c}" cy="{c}" r="60" fill="{SUN_RIM}"/>')
    return Sprite("Sky/sun_rays", 0.9, 0.9, body, shows="the ring of rounded rays")


def _sun_parts():
    c = SUN_D / 2
    disc = (f'<circle cx="{c}" cy="{c}" r="54" fill="{SUN_RIM}"/>'
            f'<circle cx="{c}" cy="{c}" r="49" fill="{SUN}"/>'
            f'<circle cx="{c - 12}" cy="{c - 14}" r="28" fill="{SUN_LIGHT}"/>')
    return [
        Sprite("Sky/sun_disc", 0.56, 0.56, disc, shows="the sun's round face"),
        Sprite("Sky/sun_eye_left", 0.56, 0.56, eye(c - 17, c - 6, 7.5),
               shows="the sun's left eye, in place"),
        Sprite("Sky/sun_eye_right", 0.56, 0.56, eye(c + 17, c - 6, 7.5),
               shows="the sun's right eye, in place"),
        Sprite("Sky/sun_cheeks", 0.56, 0.56,
               f'<g fill="{PINK}" opacity="0.75"><circle cx="{c - 29}" cy="{c + 10}" r="8"/>'
               f'<circle cx="{c + 29}" cy="{c + 10}" r="8"/></g>',
               shows="the sun's rosy cheeks, in place"),
        Sprite("Sky/sun_mouth", 0.56, 0.56, smile(c, c + 12, 26, 15, 5),
               shows="the sun's smile, in place"),
    ]


def sprites():
    return [_sky(), *_clouds(), _sun_rays(), *_sun_parts()]

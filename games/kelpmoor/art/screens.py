# The title, instructions and game-over screens: the cottage on the moor above the sea.
from svgkit import Doc, circle, ellipse, group, line, path, poly, rect, star, text
from rooms import kelp_garland
import items

W, H = 800, 480


def landscape(d, dusk=True, cottage=(-79, 278, 0.62), moon=(66, 86)):
    """The moor at dusk (or in the morning), with the cottage at (x, y, scale) and the moon at moon:
    each screen sets them where its panel and buttons leave the sky and the moor open."""
    sky = d.lin("sky", [(0, "#24314a" if dusk else "#f6c47a"), (0.55, "#8a5a8c" if dusk else "#f2dca8"), (1, "#f2b57a" if dusk else "#bcd6d0")])
    d.add(rect(0, 0, W, H, sky))
    if dusk:
        for i in range(30):
            x, y = (i * 173) % 800, 10 + (i * 59) % 170
            if 190 <= x <= 610 and 40 <= y <= 130 or abs(x - moon[0]) < 34 and abs(y - moon[1]) < 34:
                continue  # no star on the title's letters or on the moon
            d.add(circle(x, y, 1.2 + (i % 3) * 0.5, "#fff6d8", op=0.8))
        d.add(circle(moon[0], moon[1], 40, d.rad("moonglow", [(0, "#f3e6a8", 0.35), (1, "#f3e6a8", 0)])))
        mx, my = moon
        d.add(path(f"M{mx + 6},{my - 22} C{mx - 26},{my - 22} {mx - 26},{my + 22} {mx + 6},{my + 22} "
                   f"C{mx - 10},{my + 14} {mx - 10},{my - 14} {mx + 6},{my - 22} Z", "#f3e6a8"))
    else:
        # the morning sun, off to the right of the game-over panel
        d.add(circle(716, 150, 50, "#fff2c0"))
    d.add(path("M0,300 Q200,270 420,292 Q600,306 800,286 V480 H0 Z", "#1f4e5f"))
    for i in range(6):
        y = 310 + i * 12
        d.add(path(f"M{(i * 130) % 700},{y} q20,-6 40,0 t40,0", None, "#bfe0ef", 2, 0.6))
    # the moor: heather and grass, a path to the cottage
    d.add(path("M0,330 Q160,250 330,270 Q480,284 560,330 Q680,400 800,380 V480 H0 Z", "#6a4a6e"))
    d.add(path("M0,380 Q200,330 420,350 Q620,370 800,420 V480 H0 Z", "#3f5a34"))
    # the cottage, down on the moor clear of the panels, with its path
    tx, ty, sc = cottage
    door_x, door_y = 277 * sc + tx, 310 * sc + ty
    d.add(path(f"M{door_x - 8:.1f},{door_y:.1f} Q{door_x + 40:.1f},{door_y + 6:.1f} {door_x + 90:.1f},480 "
               f"H{door_x + 130:.1f} Q{door_x + 50:.1f},{door_y + 2:.1f} {door_x + 8:.1f},{door_y:.1f} Z", "#a8946a"))
    d.add(ellipse(275 * sc + tx, door_y, 112 * sc, 10 * sc, "#000000", op=0.25))
    c = Doc(W, H)
    c.add(rect(190, 220, 170, 90, "#d9d2bd", stroke="#5a5246", sw=3))
    c.add(path("M176,226 L275,160 L374,226 Z", "#3b4a2a", "#1a2414", 3))
    for i in range(8):
        c.add(path(f"M{186 + i * 22},{226} q-4,{16 + (i % 3) * 6} 4,{24 + (i % 3) * 6}", None, "#4f7a3a", 5))
    c.add(rect(318, 150, 20, 44, "#7a7468", stroke="#3a362f", sw=2))
    c.add(path("M328,146 q-10,-20 6,-34 q14,-12 4,-30", None, "#d8d2c0", 6, 0.45))
    c.add(rect(262, 256, 30, 54, "#34503f", stroke="#1a2414", sw=2))
    win = "#ffd77a" if dusk else "#8fb0b8"
    c.add(rect(212, 248, 34, 28, win, stroke="#5a3b27", sw=3))
    c.add(rect(306, 248, 34, 28, win, stroke="#5a3b27", sw=3))
    if dusk:
        c.add(circle(229, 262, 40, d.rad("wg", [(0, "#ffd77a", 0.45), (1, "#ffd77a", 0)])))
        c.add(circle(323, 262, 40, "url(#wg)"))

    d.add(group("".join(c.body), tx, ty, sc))

# Home stands over the top left of every screen: a panel leaves that corner open, so that no
# frame of it runs under the button.
HOME_CLEAR_X, HOME_CLEAR_Y = 192, 104


def notched(x, y, w, h, inset=0):
    """A panel's outline with its top left corner cut away around home."""
    nx, ny = HOME_CLEAR_X + inset, HOME_CLEAR_Y + inset
    x0, y0, x1, y1 = x + inset, y + inset, x + w - inset, y + h - inset
    return f"M{x0},{ny} H{nx} V{y0} H{x1} V{y1} H{x0} Z"


def title():
    d = Doc(W, H)
    landscape(d)
    # a soft shade behind the name, so its letters stand on the dusk sky; the garland hangs in the
    # top right corner, below the banner's band and clear of the letters; the moon left of home
    d.add(ellipse(400, 88, 250, 52, d.rad("nameshade", [(0, "#1a1020", 0.45), (1, "#1a1020", 0)])))
    d.add(kelp_garland(624, 800, 40, 1))
    return d


def instructions():
    d = Doc(W, H)
    landscape(d, cottage=(-88, 302, 0.52), moon=(764, 150))
    d.add(path(notched(70, 50, 660, 320), "#2a1a10", op=0.85))
    d.add(path(notched(70, 50, 660, 320, 10), None, "#c99a3b", 3))
    return d


def gover():
    d = Doc(W, H)
    landscape(d, dusk=False, cottage=(-101, 278, 0.62))
    # a plain panel centred under the engine's words, narrowed to start right of home, so no
    # corner of it is cut away round the button; all but opaque, so the hills do not show
    # through it. The brass frame holds the score and the buttons, below the heading.
    x0 = HOME_CLEAR_X + 2
    d.add(rect(x0, 52, W - 2 * x0, 384, "#2a1a10", rx=14, op=0.97))
    d.add(rect(x0 + 6, 58, W - 2 * x0 - 12, 372, None, rx=10, stroke="#c99a3b", sw=1.5, op=0.5))
    d.add(rect(x0 + 12, 146, W - 2 * x0 - 24, 280, None, rx=4, stroke="#c99a3b", sw=3))
    return d


def all_docs():
    return [("title", title()), ("instructions", instructions()), ("gover", gover())]

# The title, instructions and game-over screens: the cottage on the moor above the sea.
from svgkit import Doc, circle, ellipse, group, line, path, poly, rect, star, text
from rooms import kelp_garland
import items

W, H = 800, 480


def landscape(d, dusk=True):
    sky = d.lin("sky", [(0, "#24314a" if dusk else "#f6c47a"), (0.55, "#8a5a8c" if dusk else "#f2dca8"), (1, "#f2b57a" if dusk else "#bcd6d0")])
    d.add(rect(0, 0, W, H, sky))
    if dusk:
        for i in range(30):
            x, y = (i * 173) % 800, 10 + (i * 59) % 170
            if 190 <= x <= 610 and 80 <= y <= 180:
                continue  # no star on the title's letters
            d.add(circle(x, y, 1.2 + (i % 3) * 0.5, "#fff6d8", op=0.8))
        d.add(circle(712, 70, 26, "#f3e6a8"))
        d.add(circle(722, 63, 24, "#2a3550"))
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
    d.add(path("M330,480 Q360,420 300,330 L316,326 Q392,420 380,480 Z", "#a8946a"))
    # the cottage, off to the left of the buttons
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

    d.add(group("".join(c.body), -120, 40, 0.9))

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
    # the garland hangs from below the banner's band, to the right of home
    d.add(kelp_garland(200, 800, 40, 1))
    d.add(rect(270, 230, 260, 180, "#2a1a10", rx=18, op=0.55))
    return d


def instructions():
    d = Doc(W, H)
    landscape(d)
    d.add(path(notched(70, 50, 660, 320), "#2a1a10", op=0.85))
    d.add(path(notched(70, 50, 660, 320, 10), None, "#c99a3b", 3))
    return d


def gover():
    d = Doc(W, H)
    landscape(d, dusk=False)
    d.add(path(notched(150, 56, 500, 380), "#2a1a10", op=0.9))
    d.add(path(notched(150, 56, 500, 380, 10), None, "#c99a3b", 3))
    return d


def all_docs():
    return [("title", title()), ("instructions", instructions()), ("gover", gover())]

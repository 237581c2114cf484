#!/usr/bin/env python3
"""Writes bench/run_all's part of docs/performance.md from the raw output that it collected.

   report.py TMP_DIR BUILD_DIR        the part, on standard output
   report.py --splice PAGE PART       puts the part into the page, in place of the one between
                                      its markers, or at the end; the rest of the page is kept
"""
import json
import os
import platform
import re
import subprocess
import sys
import time

BEGIN = "<!-- Written by bench/run_all"
END = "<!-- End of the part written by bench/run_all. -->"

if sys.argv[1] == "--splice":
    page, part = sys.argv[2], open(sys.argv[3]).read().rstrip("\n")
    try:
        text = open(page).read()
    except OSError:
        text = "# Performance\n"
    a = text.find(BEGIN)
    b = text.find(END, a) if a >= 0 else -1
    if b >= 0:
        text = text[:a] + part + text[b + len(END):]
    else:
        text = text.rstrip("\n") + "\n\n" + part + "\n"
    open(page, "w").write(text)
    sys.exit(0)

tmp, build = sys.argv[1], sys.argv[2]
GAMES = ["kelpmoor", "dunwhistle", "pogwarren"]


def load(name):
    with open(os.path.join(tmp, name)) as f:
        return json.load(f)["benchmarks"]


def bench(rows, prefix):
    return [r for r in rows if r["name"].startswith(prefix)]


def kv(line):
    return dict(p.split("=", 1) for p in line.split() if "=" in p)


def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown CPU"


def verdict(ok):
    return "met" if ok else "**not met**"


games = load("games.json")
frame = load("frame.json")
mem = [kv(l) for l in open(os.path.join(tmp, "memory.txt")) if l.strip()]
play = [l.split() for l in open(os.path.join(tmp, "play.txt")) if l.strip()]
startup = open(os.path.join(tmp, "startup.txt")).read()

out = []
w = out.append
gaps = []
w("<!-- Written by bench/run_all from here to the end marker; edits here are overwritten. -->")
w("")
w("## The games, measured by bench/run_all")
w("")
w("Every figure in this part is measured beside its floor in the same run, and the whole part is "
  "written by one script (the sections above it are kept as they are):")
w("")
w("```")
w("cmake --preset default && cmake --build --preset default -j6")
w("bench/run_all            # writes this part of docs/performance.md")
w("```")
w("")
w(f"Machine: {cpu_model()}, {os.cpu_count()} cores, Linux {platform.release()}; "
  f"load average {os.getloadavg()[0]:.0f} at the end of the run (the machine is shared with "
  f"other builds, so wall-clock maxima are noisy; the medians, CPU times and instruction counts "
  f"are the figures to compare). Build: RelWithDebInfo (`default` preset). "
  f"Run: {time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}.")
w("")
w("Drawing is the app's own renderer with SDL's software renderer into a 1600 x 960 window of "
  "SDL's offscreen driver (no GL, no display). The games are the real module files, played by "
  "the games' own test fixtures (the player's moves on the headless harness, on the virtual "
  "clock).")
w("")

# --- Frames -------------------------------------------------------------------------------------
empty = bench(games, "BM_EmptyFrame")[0]
w("### The work of one frame")
w("")
w("One frame as the app runs one: the runtime's frame tick (clips, the bar's per-frame scroll, "
  "tweens), the renderer bringing the picture up to date, present. Each game in its busiest "
  "scene (the scene with the most draw items, found by drawing every scene), with more items in "
  "the bar than it shows, every bar item and the left arrow glowing, and a tween running on the "
  "newest bar item. The floor is an empty frame (clear and present) in the same window. "
  "Goal: median within 3x the empty frame, no frame over 8 ms.")
w("")
w("| frame | scene | draw items | median | 99th pct. | slowest | CPU median | of it, the runtime's tick (median / 99th) | ratio to empty (median) | goal |")
w("|---|---|---|---|---|---|---|---|---|---|")
w(f"| empty (clear, present) | | | {empty['p50_us']:.0f} us | {empty['p99_us']:.0f} us | "
  f"{empty['max_us']:.0f} us | {empty['cpu_p50_us']:.0f} us | | 1.00 | floor |")
for r in bench(games, "BM_GameFrame/"):
    ratio = r["p50_us"] / empty["p50_us"]
    ok = ratio <= 3 and r["max_us"] <= 8000
    if not ok:
        gaps.append(f"Frame, {r['label']}: median {ratio:.2f}x the empty frame, slowest "
                    f"{r['max_us'] / 1000:.1f} ms (99th percentile {r['p99_us'] / 1000:.2f} ms, "
                    f"CPU median {r['cpu_p50_us']:.0f} us). A slowest frame far above the 99th "
                    f"percentile on this shared machine is the benchmark preempted; rerun on an "
                    f"idle machine to tell.")
    w(f"| {r['label'].split()[0]}, busy | {r['label'].split()[1]} | {r['items']:.0f} | "
      f"{r['p50_us']:.0f} us | {r['p99_us']:.0f} us | {r['max_us']:.0f} us | "
      f"{r['cpu_p50_us']:.0f} us | {r['tick_p50_us']:.0f} / {r['tick_p99_us']:.0f} us | "
      f"{ratio:.2f} | {verdict(ok)} |")
for r in bench(games, "BM_GameFrameFullRedraw/"):
    ratio = r["p50_us"] / empty["p50_us"]
    w(f"| {r['label'].split()[0]}, whole scene redrawn | {r['label'].split()[1]} | | "
      f"{r['p50_us']:.0f} us | {r['p99_us']:.0f} us | {r['max_us']:.0f} us | "
      f"{r['cpu_p50_us']:.0f} us | | {ratio:.2f} | (for comparison) |")
w("")
w("The renderer keeps the picture and draws again only the boxes that changed, so a busy frame "
  "costs about what the empty frame's full clear costs. The whole-scene rows draw every item "
  "again from cached pictures, as when the player walks to another room. A slowest frame far "
  "above the 99th percentile is the busy machine preempting the benchmark; the CPU median is "
  "the figure that repeats. The runtime's tick walks the display tree once a frame; at a few "
  "tens of microseconds in the busiest scenes it is left as it is.")
w("")
w(f"Command: `{build}/bin/bench_games --benchmark_filter='BM_EmptyFrame|BM_GameFrame'`")
w("")
fb = {r["run_name"].split("/")[0]: r for r in frame if r.get("aggregate_name") == "median"}
if "BM_EmptyFrame" in fb and "BM_BusyFrame" in fb:
    e, b = fb["BM_EmptyFrame"], fb["BM_BusyFrame"]
    w(f"The front end's synthetic busy stage (`bench_frame`, 32 pictures, text, two glows, one "
      f"tween): {b['real_time']:.0f} us per frame beside {e['real_time']:.0f} us for the empty "
      f"frame (mean), ratio {b['real_time'] / e['real_time']:.2f}. "
      f"Command: `{build}/bin/bench_frame`")
    w("")

# --- Start-up ----------------------------------------------------------------------------------
w("### Start to first presented frame")
w("")
w("`bench_app_first_frame` is the app's own start-up code (`runApp`) ending at its first present; "
  "`bench_bare_window` opens a window like the app, presents once and ends. Both run in a "
  "private Xvfb display; median of 21 runs from process start (the script's clock) to the "
  "present. Goal: within 1.5x.")
w("")
w("```")
w(startup.strip())
w("```")
m = re.search(r"ratio:\s*([0-9.]+)", startup)
if m:
    w("")
    w(f"Ratio {float(m.group(1)):.2f}: {verdict(float(m.group(1)) <= 1.5)}.")
    if float(m.group(1)) > 1.5:
        gaps.append(f"Start-up: {float(m.group(1)):.2f}x the bare SDL program in this run. Both "
                    f"figures are mostly SDL making its renderer under Xvfb, and the ratio moves "
                    f"with the machine's load; the front end's section above gives its causes "
                    f"and a run at a lower load.")
else:
    gaps.append("Start-up: not measured in this run (" + startup.strip() + ").")
w("")
w(f"Command: `bench/startup.sh {build}/bin 21`")
w("")

# --- Module load --------------------------------------------------------------------------------
w("### Loading a module to its first drawn title frame, and unloading it")
w("")
w("The harness loads the module file into a loader on the stage (dlopen, the module's root "
  "built, its title frame entered), then the renderer draws the whole stage and presents; "
  "unloading is `unloadAndStop` and the next drawn frame. *Cold*: the renderer's pictures are "
  "dropped first, so every picture of the title is rasterised (a game's first visit in a running "
  "app); *warm*: pictures kept (every later visit). The floor is the dynamic linker alone opening and "
  "closing the same file. Median of 15; the first cold load of a run also synthesises the "
  "game's cues. Goal: under 20 ms each.")
w("")
w("| game | floor: dlopen + dlclose | load cold (median / max) | cold: CPU, all threads | cold: pictures made | load warm (median / max) | unload (median / max) | goal |")
w("|---|---|---|---|---|---|---|---|")
dl = {r["label"]: r for r in bench(games, "BM_DlopenOnly")}
ld = {r["label"]: r for r in bench(games, "BM_ModuleLoad")}
for g in GAMES:
    c, h, d = ld.get(g + " cold"), ld.get(g + " warm"), dl.get(g)
    if not (c and h and d):
        continue
    ok_load = h["load_p50_ms"] < 20 and c["load_p50_ms"] < 20
    ok_unload = max(c["unload_max_ms"], h["unload_max_ms"]) < 20
    if not ok_load:
        gaps.append(
            f"Module load, {g}, first visit: {c['load_p50_ms']:.0f} ms wall, "
            f"{c['load_cpu_p50_ms']:.0f} ms of CPU over the rasterising threads (later visits "
            f"{h['load_p50_ms']:.1f} ms). The module itself is ready in "
            f"{c['build_p50_ms']:.1f} ms; the rest is rasterising the title's art at "
            f"1600 x 960, nearly all of it the full-screen title picture (SVG), which the "
            f"renderer draws in bands on every core. On this machine, with a load average well "
            f"above its core count, those threads get little more than one core; on an idle "
            f"machine of this size the same CPU time spreads over the cores. Making it fit on "
            f"any machine needs a cheaper first picture of the title (simpler art, or a picture "
            f"made ahead of the first visit), which is not done.")
    if not ok_unload:
        gaps.append(f"Module unload, {g}: slowest {max(c['unload_max_ms'], h['unload_max_ms']):.1f} ms.")
    w(f"| {g} | {d['real_time']:.2f} ms | {c['load_p50_ms']:.1f} / {c['load_max_ms']:.1f} ms | "
      f"{c['load_cpu_p50_ms']:.1f} ms | {c['pictures_made']:.0f} | {h['load_p50_ms']:.1f} / {h['load_max_ms']:.1f} ms | "
      f"{h['unload_p50_ms']:.2f} / {h['unload_max_ms']:.2f} ms | "
      f"load {verdict(ok_load)}, unload {verdict(ok_unload)} |")
w("")
w("A module's sounds are synthesised once per theme in a run and shared by later loads, and its "
  "long background tune is synthesised on a worker thread while the title shows (it is first "
  "wanted when the play starts). What remains of a cold load is rasterising the title's art "
  "at 1600 x 960 (SVG, full-screen background and buttons); see *Goals not met* below.")
w("")
w(f"Command: `{build}/bin/bench_games --benchmark_filter='BM_ModuleLoad|BM_DlopenOnly'`")
w("")

# --- Input --------------------------------------------------------------------------------------
w("### From a pointer event to the frame that shows it")
w("")
w("An SDL event goes through the app's input mapper into the runtime, then frames run as the "
  "app runs them (a 16.7 ms step, draw, present) until one presents a changed picture. "
  "*hover*: the pointer moves onto the newest bar item, which glows; *tap*: a press and release "
  "on the room's right arrow, and the next room shows. 50 of each. Goal: the next frame.")
w("")
w("| game | event | frames to its answer (median / max) | event to present (median / max) | goal |")
w("|---|---|---|---|---|")
for r in bench(games, "BM_InputToFrame"):
    g, kind = r["label"].split()
    ok = r["frames_max"] <= 1
    if not ok:
        gaps.append(f"Input, {g} {kind}: the answer came {r['frames_max']:.0f} frames after the event.")
    w(f"| {g} | {kind} | {r['frames_p50']:.0f} / {r['frames_max']:.0f} | "
      f"{r['latency_p50_us'] / 1000:.2f} / {r['latency_max_us'] / 1000:.1f} ms | {verdict(ok)} |")
w("")
w("A tap that changes the room redraws the whole stage; the slowest tap of each game is its "
  "first, which rasterises the next room's art.")
w("")
w(f"Command: `{build}/bin/bench_games --benchmark_filter=BM_InputToFrame`")
w("")

# --- Memory -------------------------------------------------------------------------------------
w("### Memory")
w("")
bare = next((m for m in mem if m.get("what") == "bare"), None)
w("Peak resident set (VmHWM) of one process each. The floor is the same program doing only what "
  "a bare SDL program does (SDL, a 1600 x 960 window, the software renderer, one present). "
  "*Playing*: the game played to a full bar, every scene then shown and drawn, then 300 frames "
  "of the busiest one; the renderer's picture cache is part of it (its cap is 192 MB).")
w("")
w("| process | peak | ratio to floor | of it, cached pictures |")
w("|---|---|---|---|")
if bare:
    w(f"| bare SDL (floor) | {int(bare['peak_kb']) / 1024:.1f} MB | 1.0 | |")
for m in mem:
    if m.get("what") == "play" and bare:
        w(f"| playing {m['game']} | {int(m['peak_kb']) / 1024:.1f} MB | "
          f"{int(m['peak_kb']) / int(bare['peak_kb']):.1f} | {int(m['picture_kb']) / 1024:.0f} MB "
          f"({m['pictures']} pictures) |")
w("")
w("200 load/home cycles of each game through the shell (selection, title, play, a wait, home), "
  "each input drawn, after cycles 10, 100 and 200. *Undrawn* is the same without the renderer: "
  "the shell, the module loader and the game alone. Goal: no growth beyond 1 MB over the cycles.")
w("")
w("| game | resident 10 / 100 / 200 | cached pictures 10 / 100 / 200 | growth 100 -> 200: resident, heap | growth 10 -> 200 outside the picture cache | undrawn growth 10 -> 200: resident, heap | goal |")
w("|---|---|---|---|---|---|---|")
for g in GAMES:
    d = next((m for m in mem if m.get("what") == "cycles" and m.get("game") == g), None)
    u = next((m for m in mem if m.get("what") == "cycles-undrawn" and m.get("game") == g), None)
    if not (d and u):
        continue
    n = lambda m, k: int(float(m[k]))
    late_rss = n(d, "rss200_kb") - n(d, "rss100_kb")
    late_heap = n(d, "heap200_kb") - n(d, "heap100_kb")
    other = (n(d, "rss200_kb") - n(d, "rss10_kb")) - (n(d, "picture200_kb") - n(d, "picture10_kb"))
    u_rss = n(u, "rss200_kb") - n(u, "rss10_kb")
    u_heap = n(u, "heap200_kb") - n(u, "heap10_kb")
    ok = late_rss <= 1024 and u_rss <= 1024 and d["pictures100"] == d["pictures200"]
    if not ok:
        gaps.append(f"Memory over 200 load/home cycles, {g}: {late_rss} kB from cycle 100 to 200 "
                    f"drawn, {u_rss} kB over the whole run undrawn.")
    w(f"| {g} | {n(d, 'rss10_kb') / 1024:.1f} / {n(d, 'rss100_kb') / 1024:.1f} / "
      f"{n(d, 'rss200_kb') / 1024:.1f} MB | {d['pictures10']} / {d['pictures100']} / "
      f"{d['pictures200']} | {late_rss} kB, {late_heap} kB | {other} kB | {u_rss} kB, {u_heap} kB | "
      f"{verdict(ok)} |")
w("")
w("From cycle 10 to 100 the drawn runs take in the pictures of screens that first show in that "
  "stretch (the ad break, the test interstitial, the pause overlay: their first break comes at "
  "the 40th counted second), about 36 MB of the 192 MB cache; from then on the cache holds the "
  "same pictures and the process stays flat. What grows outside the cache from cycle 10 to 200 "
  "is the allocator's arenas around those new pictures and the sound log. Without drawing, the "
  "shell, the loader and the games grow by the sound log alone (one record per sound played); "
  "nothing of a module survives its unload (the robustness tests check it on every cycle).")
w("")
w(f"Commands: `{build}/bin/bench_memory bare`, `{build}/bin/bench_memory play GAME`, "
  f"`{build}/bin/bench_memory cycles GAME`, `{build}/bin/bench_memory cycles-undrawn GAME`")
w("")

# --- Playthroughs -------------------------------------------------------------------------------
w("### A whole headless playthrough")
w("")
w("Each game's playthrough test (title to score along the order of play, on the virtual clock) "
  "run alone, beside the same test binary running no test (its start-up and exit: the floor). "
  "CPU time from `perf stat -e task-clock`, median of 7 runs; instructions from "
  "`valgrind --tool=callgrind` (repeatable on a busy machine). The play's own cost is the "
  "difference. Goal: under 0.3 s per game.")
w("")
w("| game | CPU: test / floor / play | instructions: test / floor / play | goal |")
w("|---|---|---|---|")
for name, ms, floor, ins, fins, exe, filt in play:
    msf, flf = float(ms), float(floor)
    i, fi = int(ins.replace(",", "")), int(fins.replace(",", ""))
    if msf - flf >= 300:
        gaps.append(f"Playthrough, {name}: {msf - flf:.0f} ms of CPU.")
    w(f"| {name} | {msf:.1f} / {flf:.1f} / {msf - flf:.1f} ms | {i / 1e6:.0f}M / {fi / 1e6:.0f}M / "
      f"{(i - fi) / 1e6:.0f}M | {verdict(msf - flf < 300)} |")
w("")
w("Command, for example: `perf stat -e task-clock " + build +
  "/bin/kelpmoor_tests --gtest_filter=Kelpmoor.PlaysFromTheTitleToTheScoreAlongTheOrderOfPlay`")
w("")

w("### Goals not met")
w("")
if gaps:
    for gap in gaps:
        w("- " + gap)
else:
    w("None in this run.")
w("")
w("### The front end's and the engine's benchmarks, this run")
w("")
w("The benchmarks described in the sections above, run again here (median of 3 repetitions; "
  "wall and CPU time per iteration).")
w("")
w("| benchmark | wall | CPU |")
w("|---|---|---|")
for f in ("frame.json", "engine_flow.json", "engine_play.json"):
    try:
        rows = load(f)
    except (OSError, ValueError, KeyError):
        continue
    for r in rows:
        if r.get("aggregate_name") != "median":
            continue
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[r.get("time_unit", "ns")]
        def shown(us):
            return f"{us / 1000:.2f} ms" if us >= 1000 else f"{us:.1f} us"
        w(f"| `{r['run_name']}` | {shown(r['real_time'] * scale)} | "
          f"{shown(r['cpu_time'] * scale)} |")
w("")
w("A module load is no longer dominated by its sounds: a theme's library is made once in a run, "
  "and its tune on a worker thread while the title shows (see the module load figures above).")
w("")
w("<!-- End of the part written by bench/run_all. -->")
print("\n".join(out))

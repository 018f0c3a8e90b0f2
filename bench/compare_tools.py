#!/usr/bin/python3
"""Converts a fixed corpus of 60 pictures into icons of the seven default sizes, side by side in
one run: decoding alone in C (bench/decode_floor.c, built here: libjpeg-turbo and libpng with the
settings of plorvane-cli's readers, nothing else), decoding alone through Pillow (the same
libraries, nothing written), plorvane-cli with one and with two jobs, ImageMagick (mogrify, every
size fitted from the full source) and a GraphicsMagick cascade (one reduction to 256, then each
size from the one before, packed with icotool). The PNG part of the corpus is also decoded in C
and converted with one job on its own. The tools take turns, round after round; each tool's median
time and its ratios to both decode-only times are printed with its peak memory.

The icons plorvane-cli writes are then compared with the checksums in bench/corpus_icons.sha256
(recorded from an earlier build with --record): any difference fails the run.

usage: bench/compare_tools.py PLORVANE_CLI [--rounds N] [--record] [--work DIR]
"""
import argparse
import hashlib
import math
import os
import platform
import random
import shutil
import statistics
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter

SIZES = [256, 128, 64, 48, 32, 24, 16]
HERE = Path(__file__).resolve().parent
CHECKSUMS = HERE / "corpus_icons.sha256"


def make_photo(path, w, h, seed):
    rnd = random.Random(seed)
    small = Image.new("RGB", (w // 8, h // 8))
    px = small.load()
    for y in range(small.height):
        for x in range(small.width):
            px[x, y] = (int(128 + 100 * math.sin(x / 13 + seed)), int(128 + 90 * math.cos(y / 9)),
                        rnd.randrange(40, 220))
    img = small.resize((w, h), Image.BICUBIC).filter(ImageFilter.GaussianBlur(2))
    noise = Image.effect_noise((w, h), 24).convert("RGB")
    img = Image.blend(img, noise, 0.15)
    if path.suffix == ".bmp":
        img.save(path)
    else:
        img.save(path, quality=90)


def make_logo(path, s, seed):
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    hue = (30 + 20 * seed) % 256
    d.rounded_rectangle((s // 16, s // 16, s - s // 16, s - s // 16), radius=s // 6, fill=(hue, 120, 210, 255))
    d.ellipse((s // 4, s // 4, 3 * s // 4, 3 * s // 4), fill=(250, 250, 250, 255))
    alpha = img.split()[3].filter(ImageFilter.GaussianBlur(max(1, s // 64)))
    img.putalpha(alpha)
    img.save(path)


def make_paletted(path, w, h, seed):
    rnd = random.Random(seed)
    img = Image.new("P", (w, h))
    img.putpalette([rnd.randrange(256) for _ in range(768)])
    d = ImageDraw.Draw(img)
    for _ in range(60):
        x, y = rnd.randrange(w), rnd.randrange(h)
        d.ellipse((x, y, x + rnd.randrange(20, 200), y + rnd.randrange(20, 200)), fill=rnd.randrange(256))
    img.save(path)


def corpus_jobs():
    """60 pictures: photos of 1920 x 1080 and 4000 x 3000, logos with alpha, paletted PNG, BMP."""
    jobs = []
    for i in range(12):
        jobs.append((f"photo_1920_{i:02}.jpg", lambda p, i=i: make_photo(p, 1920, 1080, 100 + i)))
        jobs.append((f"photo_4000_{i:02}.jpg", lambda p, i=i: make_photo(p, 4000, 3000, 200 + i)))
        side = (1024, 512, 256)[i % 3]
        jobs.append((f"logo_{side}_{i:02}.png", lambda p, i=i, side=side: make_logo(p, side, i)))
        jobs.append((f"pal_800_{i:02}.png", lambda p, i=i: make_paletted(p, 800, 600, 300 + i)))
        if i % 2 == 0:
            jobs.append((f"pal_640_{i:02}.bmp", lambda p, i=i: make_paletted(p, 640, 480, 400 + i)))
        else:
            jobs.append((f"photo_1280_{i:02}.bmp", lambda p, i=i: make_photo(p, 1280, 720, 500 + i)))
    return jobs


def make_corpus(folder):
    folder.mkdir(parents=True, exist_ok=True)
    names = []
    for name, make in corpus_jobs():
        if not (folder / name).exists():
            make(folder / name)
        names.append(name)
    return [folder / n for n in sorted(names)]


# One thread for every tool: the magick tools would otherwise spread each picture over the cores.
ONE_THREAD = dict(os.environ, OMP_NUM_THREADS="1", MAGICK_THREAD_LIMIT="1")


def timed(cmd, cwd=None, stdin=None):
    out = subprocess.run(["/usr/bin/time", "-f", "%e %M"] + cmd, cwd=cwd, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, input=stdin, text=True, check=True, env=ONE_THREAD)
    seconds, kib = out.stderr.strip().splitlines()[-1].split()
    return float(seconds), int(kib)


DECODE = """
import sys
from PIL import Image
Image.MAX_IMAGE_PIXELS = None
for name in sys.stdin.read().split("\\n"):
    if name:
        with Image.open(name) as img:
            img.load()
"""


def run_decode(sources, out):
    return timed(["/usr/bin/python3", "-c", DECODE], stdin="\n".join(str(s) for s in sources))


FLOOR_SOURCE = HERE / "decode_floor.c"


def build_floor(work):
    """Compiles the C decoding floor into the work folder."""
    work.mkdir(parents=True, exist_ok=True)
    binary = work / "decode_floor"
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "libpng", "libjpeg"], stdout=subprocess.PIPE,
                           text=True, check=True).stdout.split()
    subprocess.run(["cc", "-O2", "-std=c11", "-o", str(binary), str(FLOOR_SOURCE)] + flags, check=True)
    return binary


def run_floor(floor, sources, out):
    return timed([str(floor)], stdin="\n".join(str(s) for s in sources))


def run_plorvane(cli, jobs, sources, out):
    return timed([cli, "convert", "-q", "-j", str(jobs), "-o", str(out)] + [str(s) for s in sources])


def run_imagemagick(sources, out):
    for s in sources:
        shutil.copy(s, out / s.name)
    resize = ",".join(str(x) for x in SIZES)
    return timed(["/usr/bin/mogrify", "-format", "ico", "-define",
                  f"icon:auto-resize={resize}"] + [s.name for s in sources], cwd=out)


def run_cascade(sources, out):
    total, peak = 0.0, 0
    for s in sources:
        prev = str(s)
        pngs = []
        for size in SIZES:
            target = out / f"{s.stem}_{size}.png"
            t, m = timed(["/usr/bin/gm", "convert", prev, "-resize", f"{size}x{size}",
                          str(target)])
            total, peak = total + t, max(peak, m)
            prev = str(target)
            pngs.append(str(target))
        t, m = timed(["/usr/bin/icotool", "-c", "-o", str(out / f"{s.stem}.ico")] + pngs)
        total, peak = total + t, max(peak, m)
    return total, peak


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def icon_checksums(sources, out):
    """Checksums of the sources and of the icons written for them, one line each."""
    lines = [f"{sha256(s)}  corpus/{s.name}" for s in sources]
    lines += [f"{sha256(p)}  icons/{p.name}" for p in sorted(out.glob("*.ico"))]
    return lines


def compare_checksums(actual, label):
    """Compares the icons with the recorded checksums; the icon of a source that is not the
    recorded one (another Pillow may write other bytes) cannot be judged and is reported."""
    recorded = {}
    for line in CHECKSUMS.read_text().splitlines():
        digest, name = line.split("  ", 1)
        recorded[name] = digest
    now = dict(reversed(line.split("  ", 1)) for line in actual)
    changed_sources = {n for n in now if n.startswith("corpus/") and recorded.get(n) != now[n]}
    if changed_sources:
        print(f"{label}: {len(changed_sources)} corpus pictures differ from the recorded ones; "
              "their icons are not compared (delete bench/corpus to make them again)")
    stems = {Path(n).stem for n in changed_sources}
    wrong = [n for n in recorded if n.startswith("icons/") and Path(n).stem not in stems and
             recorded[n] != now.get(n)]
    extra = [n for n in now if n.startswith("icons/") and n not in recorded]
    compared = len([n for n in recorded if n.startswith("icons/") and Path(n).stem not in stems])
    if wrong or extra:
        print(f"{label}: icons differ from the recorded checksums: {', '.join(sorted(wrong + extra))}")
        return False
    print(f"{label}: {compared} icons byte for byte as recorded")
    return True


def machine():
    cpu = "unknown processor"
    for line in Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            cpu = line.split(":", 1)[1].strip()
            break
    return f"{cpu}, {os.cpu_count()} cores visible, {platform.system()} {platform.release()}"


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("cli")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--record", action="store_true", help="write the icon checksums instead of comparing")
    parser.add_argument("--work", default=str(HERE / "results"))
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)
    work = Path(args.work).resolve()
    sources = make_corpus(HERE / "corpus")
    pngs = [s for s in sources if s.suffix == ".png"]
    largest = max(Image.open(s).size[0] * Image.open(s).size[1] for s in sources)
    floor = build_floor(work)

    tools = [("decode only (C)", lambda o: run_floor(floor, sources, o)),
             ("decode only (Pillow)", lambda o: run_decode(sources, o)),
             ("plorvane-cli -j 1", lambda o: run_plorvane(cli, 1, sources, o)),
             ("plorvane-cli -j 2", lambda o: run_plorvane(cli, 2, sources, o)),
             ("ImageMagick mogrify", lambda o: run_imagemagick(sources, o)),
             ("GraphicsMagick cascade", lambda o: run_cascade(sources, o)),
             ("PNG part: decode only (C)", lambda o: run_floor(floor, pngs, o)),
             ("PNG part: plorvane-cli -j 1", lambda o: run_plorvane(cli, 1, pngs, o))]
    times = {name: [] for name, _ in tools}
    peaks = {name: 0 for name, _ in tools}
    identical = True
    for round_index in range(args.rounds):
        for name, run in tools:
            out = work / name.replace(" ", "_").replace(":", "").replace("(", "").replace(")", "")
            shutil.rmtree(out, ignore_errors=True)
            out.mkdir(parents=True)
            seconds, kib = run(out)
            print(f"round {round_index + 1}: {name:26} {seconds:8.2f} s {kib / 1024:7.1f} MiB", flush=True)
            times[name].append(seconds)
            peaks[name] = max(peaks[name], kib)
            if "plorvane" in name and round_index == 0 and not name.startswith("PNG"):
                sums = icon_checksums(sources, out)
                if args.record and name.endswith("-j 1"):
                    CHECKSUMS.write_text("\n".join(sums) + "\n")
                    print(f"recorded {len(sums) - len(sources)} icon checksums to {CHECKSUMS}")
                elif not args.record:
                    identical = compare_checksums(sums, name) and identical

    medians = {name: statistics.median(t) for name, t in times.items()}
    floor_time = medians["decode only (C)"]
    decode = medians["decode only (Pillow)"]
    one = medians["plorvane-cli -j 1"]
    png_floor = medians["PNG part: decode only (C)"]
    print(f"\n{len(sources)} pictures, sizes {', '.join(map(str, SIZES))}, 32-bit; "
          f"median of {args.rounds} rounds, tools taking turns")
    print(f"machine: {machine()}")
    print(f"{'tool':28} {'seconds':>8} {'/ C':>6} {'/ Pillow':>9} {'/ -j 1':>7} {'peak MiB':>9}   all rounds")
    for name, _ in tools:
        if name.startswith("PNG part"):
            continue
        rounds = " ".join(f"{t:.2f}" for t in times[name])
        print(f"{name:28} {medians[name]:8.2f} {medians[name] / floor_time:6.2f} {medians[name] / decode:9.2f} "
              f"{medians[name] / one:7.2f} {peaks[name] / 1024:9.1f}   {rounds}")
    print(f"\nPNG part ({len(pngs)} pictures):")
    for name, _ in tools:
        if not name.startswith("PNG part"):
            continue
        rounds = " ".join(f"{t:.2f}" for t in times[name])
        print(f"{name:28} {medians[name]:8.2f} {medians[name] / png_floor:6.2f} {'':>9} {'':>7} "
              f"{peaks[name] / 1024:9.1f}   {rounds}")
    print(f"\n-j 2 speed-up over -j 1: {one / medians['plorvane-cli -j 2']:.2f}; peak memory of -j 2 "
          f"{peaks['plorvane-cli -j 2'] / peaks['plorvane-cli -j 1']:.2f} times that of -j 1; "
          f"largest decoded source {largest * 3 / 2**20:.1f} MiB as 24 bits, {largest * 4 / 2**20:.1f} MiB as 32")
    if not identical:
        sys.exit(1)


if __name__ == "__main__":
    main()

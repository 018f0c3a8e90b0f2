#!/usr/bin/python3
"""Converts a fixed corpus into icons of the seven default sizes with plorvane-cli (one job),
ImageMagick (mogrify, every size fitted from the full source) and a GraphicsMagick cascade
(one reduction to 256, then each size from the one before, packed with icotool), side by side
in one run, and prints the time and peak-memory ratios. Decoding the sources alone is timed too.

usage: bench/compare_tools.py PLORVANE_CLI [WORK_DIR]
"""
import math
import os
import random
import shutil
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter

SIZES = [256, 128, 64, 48, 32, 24, 16]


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
    Image.blend(img, noise, 0.15).save(path, quality=90)


def make_logo(path, s):
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((s // 16, s // 16, s - s // 16, s - s // 16), radius=s // 6, fill=(30, 120, 210, 255))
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


def make_corpus(folder):
    folder.mkdir(parents=True, exist_ok=True)
    jobs = [
        ("photo_1920.jpg", lambda p: make_photo(p, 1920, 1080, 1)),
        ("photo_4000.jpg", lambda p: make_photo(p, 4000, 3000, 2)),
        ("logo_1024.png", lambda p: make_logo(p, 1024)),
        ("logo_256.png", lambda p: make_logo(p, 256)),
        ("pal_800.png", lambda p: make_paletted(p, 800, 600, 3)),
        ("pal_640.bmp", lambda p: make_paletted(p, 640, 480, 4)),
    ]
    for name, make in jobs:
        if not (folder / name).exists():
            make(folder / name)
    return sorted(folder.iterdir())


def timed(cmd, cwd=None):
    out = subprocess.run(["/usr/bin/time", "-f", "%e %M"] + cmd, cwd=cwd, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True, check=True)
    seconds, kib = out.stderr.strip().splitlines()[-1].split()
    return float(seconds), int(kib)


def run_plorvane(cli, sources, out):
    return timed([cli, "convert", "-q", "-j", "1", "-o", str(out)] + [str(s) for s in sources])


def run_decode(sources, out):
    total, peak = 0.0, 0
    for s in sources:
        t, m = timed(["/usr/bin/convert", str(s), "-format", "%w", "info:"])
        total, peak = total + t, max(peak, m)
    return total, peak


def run_imagemagick(sources, out):
    for s in sources:
        shutil.copy(s, out / s.name)
    resize = ",".join(str(x) for x in SIZES)
    return timed(["/usr/bin/mogrify", "-format", "ico", "-define", f"icon:auto-resize={resize}"] +
                 [s.name for s in sources], cwd=out)


def run_cascade(sources, out):
    total, peak = 0.0, 0
    for s in sources:
        prev = str(s)
        pngs = []
        for size in SIZES:
            target = out / f"{s.stem}_{size}.png"
            t, m = timed(["/usr/bin/gm", "convert", prev, "-resize", f"{size}x{size}", str(target)])
            total, peak = total + t, max(peak, m)
            prev = str(target)
            pngs.append(str(target))
        t, m = timed(["/usr/bin/icotool", "-c", "-o", str(out / f"{s.stem}.ico")] + pngs)
        total, peak = total + t, max(peak, m)
    return total, peak


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    cli = os.path.abspath(sys.argv[1])
    work = Path(sys.argv[2] if len(sys.argv) > 2 else "bench/results").resolve()
    sources = make_corpus(Path(__file__).resolve().parent / "corpus")
    results = {}
    for name, run in [("decode only", lambda o: run_decode(sources, o)),
                      ("plorvane-cli -j1", lambda o: run_plorvane(cli, sources, o)),
                      ("ImageMagick mogrify", lambda o: run_imagemagick(sources, o)),
                      ("GraphicsMagick cascade + icotool", lambda o: run_cascade(sources, o))]:
        out = work / name.split()[0]
        shutil.rmtree(out, ignore_errors=True)
        out.mkdir(parents=True)
        results[name] = run(out)
    ours = results["plorvane-cli -j1"][0]
    print(f"{'tool':36} {'seconds':>8} {'peak MiB':>9} {'time / ours':>12}")
    for name, (seconds, kib) in results.items():
        print(f"{name:36} {seconds:8.2f} {kib / 1024:9.1f} {seconds / ours:12.2f}")
    decode = results["decode only"][0]
    print(f"\nImageMagick / decode only: {results['ImageMagick mogrify'][0] / decode:.1f}; "
          f"cascade / decode only: {results['GraphicsMagick cascade + icotool'][0] / decode:.1f}; "
          f"plorvane / decode only: {ours / decode:.1f}")


if __name__ == "__main__":
    main()

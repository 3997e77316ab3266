#!/usr/bin/env python3
"""Exports the SVG sources to the game's pictures, and writes the tile sets that Tiled shows.

Arguments, if any, name the groups or sprites to export.
"""

import json
import math
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SPRITES = ROOT / "assets/sprites"
ROOMS = ROOT / "assets/rooms"
PNGQUANT_DECLINED = (98, 99)  # it would be larger; it would look worse
KIND_ROW = re.compile(r'KIND\((\w+), (\d+)[^)]*?\.sprite = "(\w+)"')


@dataclass
class Sprite:
    group: str
    name: str
    row: dict

    @property
    def source(self):
        return ROOT / "art/sprites" / self.group / f"{self.name}.svg"

    @property
    def sheet(self):
        return SPRITES / self.group / f"{self.name}.png"

    @property
    def still(self):
        """One frame alone: Tiled cannot show part of a sheet."""
        return ROOMS / "stills" / f"{self.name}.png" if "frames" in self.row else self.sheet

    @property
    def frame_pixels(self):
        return [round(side * self.row["density"]) for side in self.row["size"]]


def read_sprites():
    groups = json.loads((SPRITES / "sprites.json").read_text())
    return {
        name: Sprite(group, name, row)
        for group, rows in groups.items()
        for name, row in rows.items()
        if "density" in row
    }


def sheet_pixels(sprite):
    view_box = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', sprite.source.read_text())
    if not view_box:
        sys.exit(f"{sprite.source}: no viewBox that starts at 0 0")
    columns, rows = (float(side) / cell for side, cell in zip(view_box.groups(), sprite.row["size"]))
    frames = sprite.row.get("frames", 1)
    # The game takes a sheet only in as many rows of at most `frames` as its frames fill.
    if columns % 1 or rows % 1 or columns > frames or rows != math.ceil(frames / columns):
        sys.exit(f"{sprite.source}: the viewBox does not fit the frames that the table gives")
    width, height = sprite.frame_pixels
    return int(columns) * width, int(rows) * height


def reduce_to_palette(picture):
    """Halves most animations, and leaves alone those in which it would show."""
    options = ["--quality=96-100", "--nofs", "--skip-if-larger", "--force", "--output", picture]
    status = subprocess.run(["pngquant", *options, picture], check=False).returncode
    if status not in (0, *PNGQUANT_DECLINED):
        sys.exit(f"{picture}: pngquant failed")


def render(sprite, target, page):
    width, height = sheet_pixels(sprite)
    target.parent.mkdir(parents=True, exist_ok=True)
    size = [f"--width={width}", f"--height={height}"]
    crop = [f"--page-width={page[0]}", f"--page-height={page[1]}"]
    subprocess.run(["rsvg-convert", *size, *crop, "-o", target, sprite.source], check=True)
    if sprite.row.get("frames", 1) > 1:
        reduce_to_palette(target)
    subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", target], check=True)


def export(sprite, shown_in_tiled):
    render(sprite, sprite.sheet, sheet_pixels(sprite))
    if shown_in_tiled and sprite.still != sprite.sheet:
        render(sprite, sprite.still, sprite.frame_pixels)


def write_tile_set(name, tiles):
    """`tiles` holds (id, kind or None, sprite)."""
    widest, tallest = (max(sprite.frame_pixels[axis] for *_, sprite in tiles) for axis in (0, 1))
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<tileset version="1.8" name="{name}" tilewidth="{widest}" tileheight="{tallest}"'
        f' tilecount="{len(tiles)}" columns="0" objectalignment="topleft">',
    ]
    for number, kind, sprite in tiles:
        width, height = sprite.frame_pixels
        source = Path("..") / sprite.still.relative_to(ROOMS.parent)
        lines += [
            f' <tile id="{number}" type="{kind}">' if kind else f' <tile id="{number}">',
            f'  <image width="{width}" height="{height}" source="{source}"/>',
            " </tile>",
        ]
    (ROOMS / f"{name}.tsx").write_text("\n".join([*lines, "</tileset>", ""]))


def main(wanted):
    sprites = read_sprites()
    rows = KIND_ROW.findall((ROOT / "src/core/kind_list.inc").read_text())
    kinds = sorted((int(n), kind, sprites[name]) for kind, n, name in rows if name in sprites)
    write_tile_set("kinds", kinds)
    for sky in (sprite for sprite in sprites.values() if sprite.name == f"{sprite.group}_sky"):
        pieces = [sprite for sprite in sprites.values() if sprite.group == sky.group]
        write_tile_set(sky.group, [(n, None, piece) for n, piece in enumerate(pieces)])

    shown = {sprite.name for *_, sprite in kinds}
    chosen = [s for s in sprites.values() if not wanted or wanted & {s.group, s.name}]
    with ThreadPoolExecutor() as pool:
        list(pool.map(lambda sprite: export(sprite, sprite.name in shown), chosen))


if __name__ == "__main__":
    main(set(sys.argv[1:]))

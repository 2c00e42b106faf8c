#!/usr/bin/python3
"""Cuts the interface's fonts down to the characters the game can show, for the
browser game's download: Basic Latin and Latin-1 (the atlas always bakes them)
and every character of every text in the locale tables, read when the game is
built, so a newly translated table brings its glyphs along. The desktop atlas
bakes the same set from the full fonts, so both draw the same glyphs.

  subset-fonts.py LOCALE_DIR OUT_DIR

Writes OUT_DIR/NotoSans-Regular.ttf, NotoSans-Bold.ttf and NotoSansCJK-SC.otf
(the simplified-Chinese face of the CJK collection, alone).
"""
import json
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

LATIN = range(0x20, 0x100)
FONTS = [
    ("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0, "NotoSans-Regular.ttf"),
    ("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0, "NotoSans-Bold.ttf"),
    ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, "NotoSansCJK-SC.otf"),
]


def table_characters(locale_dir):
    characters = set(map(chr, LATIN))
    tables = sorted(pathlib.Path(locale_dir).glob("*.json"))
    if not tables:
        sys.exit(f"subset-fonts: no locale tables in {locale_dir}")
    for table in tables:
        try:
            texts = json.loads(table.read_text(encoding="utf-8"))
        except (OSError, ValueError) as error:
            sys.exit(f"subset-fonts: {table}: {error}")
        for key, text in texts.items():
            if not isinstance(text, str):
                sys.exit(f"subset-fonts: {table}: \"{key}\" is not a text")
            characters.update(text)
    return characters


def cut(source, face, characters, target):
    font = TTFont(source, fontNumber=face)
    wanted = {ord(c) for c in characters} & set(font.getBestCmap())
    options = subset.Options()
    options.notdef_outline = True
    options.name_IDs = ["*"]
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=wanted)
    cutter.subset(font)
    font.save(target)
    kept = set(TTFont(target).getBestCmap())
    if not wanted <= kept:
        lost = "".join(sorted(chr(c) for c in wanted - kept))
        sys.exit(f"subset-fonts: {target} lost characters the full font has: {lost}")
    return len(kept)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    characters = table_characters(sys.argv[1])
    out = pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for source, face, name in FONTS:
        target = out / name
        kept = cut(source, face, characters, target)
        print(f"subset-fonts: {name}: {kept} characters, {target.stat().st_size // 1024} KiB")


if __name__ == "__main__":
    main()

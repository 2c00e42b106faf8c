#!/usr/bin/python3
"""The browser's fonts are cut from the locale tables as they are when the game
is built: a character a table uses is kept exactly when the full font has it,
one no table uses is dropped. Exit 77 (skipped) without fontTools."""
import json
import pathlib
import subprocess
import sys
import tempfile

try:
    from fontTools.ttLib import TTFont
except ImportError:
    print("skipped: no fontTools (python3-fonttools): run scripts/install-deps.sh")
    sys.exit(77)

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "subset-fonts.py"
FULL = {
    "NotoSans-Regular.ttf": ("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0),
    "NotoSans-Bold.ttf": ("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0),
    "NotoSansCJK-SC.otf": ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2),
}
# A table of made-up texts: Latin-1, Polish, Cyrillic, Japanese kana, Hangul, a rare
# Han character no real table is likely to hold, and an icon tag.
TEXTS = {"a": "Café ż", "b": "Завод", "c": "カタカナ", "d": "공장", "e": "龘", "f": "<sprite=0>"}
UNUSED = "ŐЖ鑫"


def cmaps(folder):
    return {name: set(TTFont(folder / name).getBestCmap()) for name in FULL}


def main():
    failures = []
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        (work / "locale").mkdir()
        (work / "locale" / "xx.json").write_text(json.dumps(TEXTS, ensure_ascii=False), encoding="utf-8")
        subprocess.run([str(SCRIPT), str(work / "locale"), str(work / "fonts")], check=True)
        cut = cmaps(work / "fonts")
        for name, (source, face) in FULL.items():
            full = set(TTFont(source, fontNumber=face).getBestCmap())
            for c in "".join(TEXTS.values()) + "".join(map(chr, range(0x20, 0x100))):
                if (ord(c) in full) != (ord(c) in cut[name]):
                    failures.append(f"{name}: U+{ord(c):04X} {c} kept {ord(c) in cut[name]}, full font has it {ord(c) in full}")
            for c in UNUSED:
                if ord(c) in cut[name]:
                    failures.append(f"{name}: U+{ord(c):04X} {c} is in no table but was kept")
        covered = set().union(*cut.values())
        for c in "".join(TEXTS.values()):
            if ord(c) not in covered:
                failures.append(f"U+{ord(c):04X} {c} is in no cut font")

        bad = work / "bad"
        bad.mkdir()
        (bad / "xx.json").write_text('{"a": 3}', encoding="utf-8")
        run = subprocess.run([str(SCRIPT), str(bad), str(work / "out")], capture_output=True, text=True)
        if run.returncode == 0 or "xx.json" not in run.stderr or '"a"' not in run.stderr:
            failures.append(f"a table with a number for a text was not refused by name: {run.stderr!r}")
    for failure in failures:
        print(failure)
    print("subset-fonts: " + ("FAILED" if failures else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

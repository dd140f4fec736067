#!/usr/bin/env python3
"""Writes the sample's placeholder assets into its pack description.

The sample game names more assets (icons, effects, sounds) than it has made:
content/sample/placeholders.txt lists them, one "<folder> <name>" a line
(the lines the content check prints for an asset the packed sample lacks).
For each folder this tool packs every listed name as a small generated asset
in bundles of its own, all made from one shared file:

  ui_icon   a 64 x 64 texture     bundles/placeholders/icon.json, bundle "placeholder_icons"
  effect    a one-second particle bundles/placeholders/effect.json, bundle "placeholder_effects"
            (assets named "<name>.prefab")
  audio     a one-second clip     bundles/placeholders/audio.json, in the bundle the audio
            generator names for it: music ("bgm_...") its own, a sound "audio_" and the
            name's first four characters

Run it again after editing the list: the placeholder entries of
content/sample/patch.json (the assets whose file is below bundles/placeholders)
are replaced as a whole; bundles left without assets go.

    tools/sampleassets/make_placeholders.py [--list FILE] [--pack FILE]
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.normpath(os.path.join(HERE, "..", "..", "content", "sample"))
PLACEHOLDER_DIR = "bundles/placeholders"

FILES = {
    "icon.json": {"width": 64, "height": 64},
    "effect.json": {"name": "placeholder_effect",
                    "children": [{"name": "particles",
                                  "components": [{"type": "engine.ParticleSystem", "duration": 1.0}]}]},
    "audio.json": {"length": 1.0, "frequency": 44100, "channels": 2},
}


def audio_bundle(name):
    lower = name.lower()
    if "bgm_" in lower or len(name) < 5:
        return lower
    return "audio_" + lower[:4]


def placeholder(folder, name):
    """(bundle, asset entry) of a listed name, or None for a folder without placeholders."""
    if folder == "ui_icon":
        return "placeholder_icons", {"file": PLACEHOLDER_DIR + "/icon.json", "kind": "texture", "name": name}
    if folder == "effect":
        return "placeholder_effects", {"file": PLACEHOLDER_DIR + "/effect.json", "kind": "template",
                                       "name": name + ".prefab"}
    if folder == "audio":
        return audio_bundle(name), {"file": PLACEHOLDER_DIR + "/audio.json", "kind": "audio", "name": name}
    return None


def read_list(path):
    wanted = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split()
            if len(parts) != 2:
                sys.exit(f"{path}:{number}: want '<folder> <name>', got '{line}'")
            if placeholder(parts[0], parts[1]) is None:
                sys.exit(f"{path}:{number}: no placeholders for the folder {parts[0]}")
            if tuple(parts) not in wanted:
                wanted.append(tuple(parts))
    return wanted


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", default=os.path.join(SAMPLE, "placeholders.txt"))
    parser.add_argument("--pack", default=os.path.join(SAMPLE, "patch.json"))
    args = parser.parse_args()

    wanted = read_list(args.list)
    with open(args.pack, encoding="utf-8") as f:
        pack = json.load(f)
    folders = {f["folder"]: f for f in pack["folders"]}

    # Out with the old placeholders (and the bundles they leave empty).
    for f in pack["folders"]:
        kept = []
        for b in f.get("bundles", []):
            assets = [a for a in b.get("assets", []) if not a.get("file", "").startswith(PLACEHOLDER_DIR + "/")]
            if len(assets) != len(b.get("assets", [])) and not assets and not b.get("dependencies"):
                continue
            b["assets"] = assets
            kept.append(b)
        if "bundles" in f:
            f["bundles"] = kept

    # Names the sample already holds stay as they are.
    held = {}
    for f in pack["folders"]:
        for b in f.get("bundles", []):
            for a in b.get("assets", []):
                held.setdefault(f["folder"], set()).add(a.get("name", "").lower())
    added = 0
    for folder, name in wanted:
        if folder not in folders:
            sys.exit(f"the pack description has no folder {folder}")
        bundle_name, asset = placeholder(folder, name)
        if asset["name"].lower() in held.get(folder, set()):
            continue
        bundles = folders[folder].setdefault("bundles", [])
        bundle = next((b for b in bundles if b["name"] == bundle_name), None)
        if bundle is None:
            bundle = {"name": bundle_name, "assets": []}
            bundles.append(bundle)
        bundle["assets"].append(asset)
        held.setdefault(folder, set()).add(asset["name"].lower())
        added += 1

    os.makedirs(os.path.join(SAMPLE, PLACEHOLDER_DIR), exist_ok=True)
    for file, body in FILES.items():
        with open(os.path.join(SAMPLE, PLACEHOLDER_DIR, file), "w", encoding="utf-8") as out:
            json.dump(body, out)
            out.write("\n")
    with open(args.pack, "w", encoding="utf-8") as out:
        json.dump(pack, out, indent=1, ensure_ascii=False)
        out.write("\n")
    print(f"{added} placeholder assets in {args.pack}")


if __name__ == "__main__":
    main()

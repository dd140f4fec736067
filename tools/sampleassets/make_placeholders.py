#!/usr/bin/env python3
"""Writes the sample's placeholder assets into its pack description.

The sample game names more assets (icons, effects, sounds, cutscenes, scenes,
world data) than it has made:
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
  cutscene  a one-second cutscene bundles/placeholders/cutscene.json and cutscene_data.json
            with a director alone ("<name>_prefab" and "<name>_data"), bundle
            "placeholder_cutscenes"
  scene     a scene               bundles/placeholders/map.json for a map ("map_..."): a
            walkable ground and the camera path; else bundles/placeholders/battle.json: a
            battle root with its two stand points and the battle cameras
            "CommCam/Camera1" and "CommCam/Camera2"; bundle "placeholder_scenes"
  scene/world  world data         bundles/placeholders/world.json, one born point and
            nothing else, in the bundle "world_data"
  item      a costume model       bundles/placeholders/costume.json, a template "<name>_prefab"
            (the name in lower case) in the bundle of that name
  biology/biologyunit  a creature's variant texture "<model><variant>.png" (a 64 x 64
            texture, bundles/placeholders/icon.json) in its model's bundle "<model>_prefab"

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
    "cutscene.json": {"name": "placeholder_cutscene",
                      "components": [{"type": "engine.Cutscene", "duration": 1.0,
                                      "groups": [{"name": "director", "tracks": []}]}],
                      "children": [{"name": "director"}]},
    "cutscene_data.json": {"m_mainCameraPosition": [0, 4, -10], "m_mainCameraRoatation": [0, 0, 0, 1],
                           "m_mainActorList": [{"m_actorName": "director", "m_actorType": 0}],
                           "m_subActorList": []},
    "map.json": [{"name": "MapRoot_placeholder",
                  "children": [{"name": "ground",
                                "components": [{"type": "engine.NavMeshSurface", "cellSize": 0.25,
                                                "polygons": [[[-4, 0, -10], [32, 0, -10], [32, 0, 16],
                                                              [-4, 0, 16]]]}]},
                               {"name": "SceneCamPath"}]}],
    "battle.json": [{"name": "BattleRoot_placeholder",
                     "children": [{"name": "stand_home"}, {"name": "stand_away"}]},
                    {"name": "CommCam",
                     "children": [{"name": "Camera1", "position": [0.0, 6.0, -12.0],
                                   "components": [{"type": "engine.Camera"}]},
                                  {"name": "Camera2", "position": [0.0, 8.0, -15.0],
                                   "components": [{"type": "engine.Camera"}]}]}],
    "costume.json": {"name": "placeholder_costume"},
    "world.json": {"m_bornPointData": [{"m_objNo": 1, "_objPos": [0, 0, 0], "m_borndir": 0.0,
                                        "m_bornPointRange": 0.0, "m_bornPointNote": "placeholder"}]},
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
    if folder == "scene":
        file = "map.json" if name.lower().startswith("map_") else "battle.json"
        return "placeholder_scenes", {"file": PLACEHOLDER_DIR + "/" + file, "kind": "scene", "name": name}
    if folder == "scene/world":
        return "world_data", {"file": PLACEHOLDER_DIR + "/world.json", "kind": "data", "name": name,
                              "type": "WorldData"}
    if folder == "item":
        key = name.lower() + "_prefab"
        return key, {"file": PLACEHOLDER_DIR + "/costume.json", "kind": "template", "name": key}
    if folder == "biology/biologyunit":
        return name[:4].lower() + "_prefab", {"file": PLACEHOLDER_DIR + "/icon.json", "kind": "texture",
                                              "name": name}
    return None


def placeholder_assets(folder, name):
    """(bundle, [asset entries]) of a listed name, or None for a folder without placeholders."""
    if folder == "cutscene":
        return "placeholder_cutscenes", [
            {"file": PLACEHOLDER_DIR + "/cutscene.json", "kind": "template", "name": name + "_prefab"},
            {"file": PLACEHOLDER_DIR + "/cutscene_data.json", "kind": "data", "name": name + "_data",
             "type": "CutsceneData"}]
    one = placeholder(folder, name)
    return None if one is None else (one[0], [one[1]])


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
            if placeholder_assets(parts[0], parts[1]) is None:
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
        bundle_name, assets = placeholder_assets(folder, name)
        assets = [a for a in assets if a["name"].lower() not in held.get(folder, set())]
        if not assets:
            continue
        bundles = folders[folder].setdefault("bundles", [])
        bundle = next((b for b in bundles if b["name"] == bundle_name), None)
        if bundle is None:
            bundle = {"name": bundle_name, "assets": []}
            bundles.append(bundle)
        for asset in assets:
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

"""Writes the player's rig: four scanner models, four blaster models and the inventory tray, with their
materials. Run from the repository root: python3 tools/content/make_rig.py

The rig lives in PlayerView, which stands where the main camera stands and looks where it looks. Inside
it, PlayerEquipment is turned -90 degrees about y, so equipment space has x forward (away from the
player), y up and z to the left; the scanner's follow rule moves it in that space."""

import math
import os

from authoring import asset, guid, node, ref
from meshgen import write_json, write_png

ROOT = "assets"
RES = "resources/Player"
FOV = 60.0          # the main camera's vertical field of view
APPROACH = 1.6      # how far ahead the held scanner's screen is
SCREEN_UP = 0.45    # the screen's centre above the scanner's pivot (the indicator aims from there)
SCREEN = (0.36, 0.46)  # width, height






def mesh(name, *materials):
    return [{"type": "engine::MeshFilter", "_mesh": asset(RES + "/Meshes/" + name)},
            {"type": "engine::MeshRenderer", "_materials": [asset(RES + "/Materials/" + m) for m in materials]}]


def material(name, shader, colour, extra=None, queue=None):
    m = {"type": "engine::Material", "guid": guid(RES + "/Materials/" + name), "_shader": shader,
         "_properties": dict({"_Color": colour}, **(extra or {}))}
    if queue is not None:
        m["_renderQueue"] = queue
    return m


# The equipment never draws over the scanner's screen: everything of it tests the mask "not equal".
OUTSIDE_MASK = {"_StencilComp": 6}

SCANNER_COLOURS = [[0.72, 0.74, 0.8, 1], [0.95, 0.6, 0.15, 1], [0.2, 0.75, 0.85, 1], [0.55, 0.3, 0.8, 1]]
BLASTER_COLOURS = [[0.5, 0.5, 0.55, 1], [0.85, 0.2, 0.2, 1], [0.95, 0.8, 0.2, 1], [0.2, 0.3, 0.9, 1]]
LIGHTS = [[1, 0.2, 0.15, 0], [1, 0.75, 0.1, 0], [0.3, 0.8, 1, 0]]  # near, nearer, far


def materials():
    out = {}
    for i, c in enumerate(SCANNER_COLOURS):
        out["ScannerBody%d" % i] = material("ScannerBody%d" % i, "Standard", c, OUTSIDE_MASK)
    for i, c in enumerate(BLASTER_COLOURS):
        out["Blaster%d" % i] = material("Blaster%d" % i, "Standard", c, OUTSIDE_MASK)
    out["Dark"] = material("Dark", "Standard", [0.12, 0.13, 0.16, 1], OUTSIDE_MASK)
    out["ScannerCover"] = material("ScannerCover", "Transparent", [0.05, 0.06, 0.08, 0.6], OUTSIDE_MASK, 3000)
    out["ScannerExternalScreen"] = material("ScannerExternalScreen", "Standard", [0.1, 0.17, 0.21, 1], OUTSIDE_MASK)
    # A faint cyan glass: what shows through keeps its colours.
    out["ScannerScreen"] = material("ScannerScreen", "Custom/ScannerScreen", [0.55, 0.9, 1.0, 0.1], {"_StencilRef": 1})
    out["Laser"] = material("Laser", "Custom/Beam", [1.0, 0.35, 0.25, 0.9],
                            {"_BaseMap": {"texture": "", "offset": [0, 0], "scale": [4, 1]}}, 3000)
    out["Tray"] = material("Tray", "Standard", [0.2, 0.23, 0.3, 1], OUTSIDE_MASK)
    out["TrayRim"] = material("TrayRim", "Standard", [0.45, 0.85, 1.0, 1], OUTSIDE_MASK)
    return out


# ---- scanners ------------------------------------------------------------------------------------------

def box(name, centre, size, *mats, i=None):
    return node(i, name, position=centre, scale=size, components=mesh("Cube", *mats))


def scanner(k):
    p = "s%d" % k
    w, h = SCREEN
    c = SCREEN_UP
    bar = 0.04 + 0.01 * (k % 2)      # frame thickness differs by model
    body = "ScannerBody%d" % k
    handle_h = [0.2, 0.24, 0.18, 0.22][k]
    lights = []
    for side, z, tag in (("Left", w / 2 + bar / 2, "L"), ("Right", -w / 2 - bar / 2, "R")):
        lights.append(node(p + side, side + "Lights", position=[-0.03, c, z], children=[
            node(p + side + str(s), "Light%d" % s, position=[0, 0.12 - 0.12 * s, 0], rotation=[0, 90, 0],
                 components=[{"type": "engine::SpriteRenderer", "_sprite": asset(RES + "/LightSprite"),
                              "_color": LIGHTS[s], "_sortingOrder": 1}]) for s in range(3)]))
    # Small short-lived sparks off the top, warm-coloured so they never pass for what the glass reveals.
    sparks = {"type": "engine::ParticleSystem", "_playOnAwake": False, "_looping": True, "_startLifetime": [0.12, 0.35],
              "_rateOverTime": 80, "_maxParticles": 36, "_startSpeed": [0.3, 0.9], "_startSize": [0.006, 0.009],
              "_gravityModifier": 0.15, "_shape": {"kind": "Cone", "radius": 0.012, "angle": 40},
              "_simulationSpace": "World", "_sizeOverLifetime": [1, 0.4],
              "_colorOverLifetime": [{"time": 0, "color": [1, 1, 0.85, 1]}, {"time": 0.4, "color": [1, 0.8, 0.3, 1]},
                                     {"time": 1, "color": [1, 0.45, 0.1, 0]}], "_blendMode": "Alpha"}
    return node(p, "Scanner_%d" % k, position=[1.5, -1.3, -0.3], active=False, components=[
        {"type": "game::Scanner", "_inventory": ref("inventory"), "_inventoryLayer": 128, "_screen": ref(p + "Screen"),
         "_equipmentSettings": asset("resources/Settings/EquipmentSettings"), "_meshRenderer": ref(p + "Top", "engine::MeshRenderer"),
         "_externalScreen": ref(p + "External"), "_animator": ref(p, "engine::Animator"),
         "_particleSystem": ref(p + "Sparks", "engine::ParticleSystem"),
         "_positionRelativelyInventory": [-0.36, 0.08, 0], "_rotationInInventory": [0, 0, -78], "_scaleInInventory": [0.32, 0.32, 0.32],
         "_leftLights": [ref(p + "Left%d" % s, "engine::SpriteRenderer") for s in range(3)],
         "_rightLights": [ref(p + "Right%d" % s, "engine::SpriteRenderer") for s in range(3)], "_reversed": False},
        {"type": "engine::Animator", "_controller": asset(RES + "/ScannerAnimator")},
        {"type": "game::ScannerRenderer"}], children=[
        box("Top", [0, c + h / 2 + bar / 2, 0], [0.05, bar, w + 2 * bar], body, "ScannerCover", i=p + "Top"),
        box("Bottom", [0, c - h / 2 - bar / 2, 0], [0.05, bar, w + 2 * bar], body),
        box("Left", [0, c, w / 2 + bar / 2], [0.05, h, bar], body),
        box("Right", [0, c, -w / 2 - bar / 2], [0.05, h, bar], body),
        box("Back", [0.035, c, 0], [0.02, h, w], "Dark"),
        box("Handle", [0.015, c - h / 2 - bar - handle_h / 2 + 0.005, 0], [0.06, handle_h, 0.11], "Dark"),
        node(p + "Antenna", "Antenna", position=[0.01, c + h / 2 + bar + 0.05, w / 2 - 0.04], scale=[0.02, 0.05, 0.02],
             components=mesh("Cylinder", body)),
        node(p + "Screen", "Screen", position=[-0.026, c, 0], rotation=[0, 90, 0], scale=[w, h, 1], active=False,
             components=mesh("Quad", "ScannerScreen") + [{"type": "game::ScannerScreenRendering"}]),
        node(p + "External", "ExternalScreen", position=[-0.027, c, 0], rotation=[0, 90, 0], scale=[w, h, 1],
             components=mesh("Quad", "ScannerExternalScreen")),
        node(p + "Sparks", "Sparks", position=[0, c + h / 2 + bar + 0.02, 0], components=[sparks]),
    ] + lights)


# ---- blasters ------------------------------------------------------------------------------------------

IN_HAND = [1.2, -0.46, -0.25]  # lower right of the view, in equipment space


def blaster(k, tray):
    p = "b%d" % k
    length = 0.28 + 0.03 * k
    colour = "Blaster%d" % k
    # The model points along its +z; its muzzle is where the laser starts.
    muzzle = length / 2 + 0.12
    model = node(p + "Model", "Model", children=[
        box("Body", [0, 0, 0], [0.09, 0.11, length], colour),
        box("Cell", [0, 0.07, -0.02], [0.05, 0.03, length * 0.6], "TrayRim"),
        node(None, "Grip", position=[0, -0.1, -length / 2 + 0.06], rotation=[-15, 0, 0], scale=[0.065, 0.14, 0.07],
             components=mesh("Cube", "Dark")),
        node(None, "Barrel", position=[0, 0.01, length / 2 + 0.06], rotation=[90, 0, 0], scale=[0.05, 0.06, 0.05],
             components=mesh("Cylinder", colour)),
    ])
    laser_length = 30.0
    laser = node(p + "Laser", "Laser", position=[0, 0.01, muzzle + laser_length / 2], rotation=[90, 0, 0],
                 scale=[0.025, laser_length / 2, 0.025], active=False,
                 components=mesh("Cylinder", "Laser") + [{"type": "game::SubBeam", "_meshRenderer": ref(p + "Laser", "engine::MeshRenderer"),
                                                          "_animationSpeed": 0.3}])
    offset = [0, 0.07, 0]  # above the tray (half of it is used)
    rest = [tray[0] + offset[0] / 2, tray[1] + offset[1] / 2, tray[2] + offset[2] / 2]
    return node(p, "Blaster_%d" % k, position=rest, rotation=[0, 40, 90], scale=[0.45, 0.45, 0.45], active=False, components=[
        {"type": "game::Blaster", "_inventory": ref("inventory"), "_inventoryLayer": 128,
         "_equipmentSettings": asset("resources/Settings/EquipmentSettings"), "_laserVFX": ref(p + "Laser"),
         "_positionRelativelyInventory": offset, "_equipmentInitialPosition": IN_HAND,
         "_equipmentInitialRotation": [-2, 88, 0], "_equipmentInitialScale": [1, 1, 1], "_yRotationOffset": 0},
        {"type": "engine::Animator", "_controller": asset(RES + "/BlasterAnimator")},
        {"type": "game::BlasterAnimationHandler", "_animator": ref(p, "engine::Animator")}], children=[model, laser])


def blaster_animator():
    recoil = {"path": "Model", "property": "Rotation",
              "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.06, "value": [-14, 0, 0]}, {"time": 0.3, "value": [0, 0, 0]}]}
    kick = {"path": "Model", "property": "Position",
            "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.06, "value": [0, 0.01, -0.05]}, {"time": 0.3, "value": [0, 0, 0]}]}
    return {"type": "engine::AnimatorController", "guid": guid(RES + "/BlasterAnimator"), "_parameters": [],
            "_layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "length": 1.0, "loop": True},
                {"name": "Shot", "length": 0.3, "loop": False, "tracks": [recoil, kick]}],
                "transitions": [{"from": "Shot", "to": "Idle", "hasExitTime": True, "exitTime": 1.0, "duration": 0.05}]}]}


# ---- the tray ------------------------------------------------------------------------------------------

TRAY = [1.25, -0.55, 0.25]  # lower left of the view


def tray():
    return node("inventory", "Inventory", layer=7, position=TRAY, components=[
        # What a tap on the tray hits: the tray and whatever rests on it.
        {"type": "engine::BoxCollider", "_center": [0, 0.06, 0], "_size": [0.22, 0.2, 0.3]}], children=[
        box("Tray", [0, -0.02, 0], [0.2, 0.035, 0.28], "Tray"),
        box("RimFront", [-0.1, 0.0, 0], [0.018, 0.045, 0.3], "TrayRim"),
        box("RimBack", [0.1, 0.0, 0], [0.018, 0.045, 0.3], "TrayRim"),
        node(None, "Icon", position=[-0.11, 0.0, -0.09], rotation=[0, 90, 0],
             components=[{"type": "engine::SpriteRenderer", "_sprite": asset(RES + "/SwapIcon"), "_color": [1, 0.82, 0.3, 1],
                          "_sortingOrder": 2}]),
    ])


def swap_icon():
    """Two arrows, one each way: the tray swaps what is in the hand."""
    n = 64
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            u, v = (x + 0.5) / n * 2 - 1, (y + 0.5) / n * 2 - 1
            inside = False
            for sign, cy in ((1, -0.38), (-1, 0.38)):
                dy = v - cy
                shaft = abs(dy) < 0.11 and -0.55 < u * sign < 0.25
                head = 0.2 < u * sign < 0.75 and abs(dy) < 0.45 * (0.75 - u * sign) / 0.55
                inside = inside or shaft or head
            ring = 0.86 < math.hypot(u, v) < 0.98
            alpha = 255 if (inside or ring) else 0
            row.append((255, 255, 255, alpha))
        rows.append(row)
    return rows


def glow(n):
    """A round light: solid in the middle, soft at the rim."""
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            r = math.hypot((x + 0.5) / n * 2 - 1, (y + 0.5) / n * 2 - 1)
            a = 1.0 if r < 0.6 else max(0.0, 1.0 - (r - 0.6) / 0.4)
            row.append((255, 255, 255, int(255 * a * a)))
        rows.append(row)
    return rows


def rig():
    equipment = node("equipment", "PlayerEquipment", rotation=[0, -90, 0], scale=[0.001, 0.001, 0.001],
                     components=[{"type": "game::PlayerEquipment", "_equipmentScale": [1, 1, 1]}],
                     children=[tray()] + [scanner(k) for k in range(4)] + [blaster(k, TRAY) for k in range(4)])
    return {"root": node("player", "Player", components=[
        {"type": "game::PlayerManager", "_playerEquipment": ref("equipment", "game::PlayerEquipment"),
         "_playerStateManager": ref("player", "game::PlayerStateManager"),
         "_scanners": [ref("s%d" % k, "game::Scanner") for k in range(4)],
         "_blasters": [ref("b%d" % k, "game::Blaster") for k in range(4)], "_charactersToScan": []},
        {"type": "game::PlayerStateManager"}], children=[equipment])}


def equipment_settings():
    """The held scanner's screen centre follows the finger's ray at the approach distance."""
    half_height = APPROACH * math.tan(math.radians(FOV / 2))
    half_width = half_height * 1080 / 1920
    low, high = -half_height - SCREEN_UP, half_height - SCREEN_UP
    return {"type": "game::EquipmentSettings", "guid": "32e11458a15cccb2c91e02c806788e27",
            "_initialResolution": [1080, 1920], "_maxHorizontalRange": round(half_width, 4),
            "_maxVerticalRange": [[round(low, 4), round(high, 4)]] * 4, "_approachValue": APPROACH,
            "_maxRotationAngle": [4, 5, 6, 3]}


def main():
    for name, m in materials().items():
        write_json(os.path.join(ROOT, RES, "Materials", name + ".json"), m)
    write_json(os.path.join(ROOT, RES, "BlasterAnimator.json"), blaster_animator())
    write_png(os.path.join(ROOT, RES, "SwapIcon.png"), 64, 64, swap_icon())
    write_json(os.path.join(ROOT, RES, "SwapIcon.json"), {"type": "engine::Sprite", "guid": guid(RES + "/SwapIcon"),
                                                          "_texture": RES + "/SwapIcon.png", "_rect": [0, 0, 64, 64],
                                                          "_pivot": [0.5, 0.5], "_pixelsPerUnit": 640})
    write_png(os.path.join(ROOT, RES, "Light.png"), 32, 32, glow(32))
    write_json(os.path.join(ROOT, RES, "LightSprite.json"), {"type": "engine::Sprite", "guid": "943005f3dbab7efd3c59346627811ffa",
                                                             "_texture": RES + "/Light.png", "_rect": [0, 0, 32, 32],
                                                             "_pivot": [0.5, 0.5], "_pixelsPerUnit": 900})
    write_json(os.path.join(ROOT, "templates/Player/PlayerRig.json"), rig())
    write_json(os.path.join(ROOT, "resources/Settings/EquipmentSettings.json"), equipment_settings())


if __name__ == "__main__":
    main()

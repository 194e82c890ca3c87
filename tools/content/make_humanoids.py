"""Writes the humanoid content: the Human and Alien templates, their shared look (palette materials and
the palette asset), the inner bodies the scanner reveals, and both animator controllers.

Humans and aliens are built by one function from one set of parts, so from outside nothing but the
scanner tells them apart. Run from the repository root: python3 tools/content/make_humanoids.py"""

import os

from authoring import asset, guid, node, ref
from meshgen import MeshBuilder, write_json, write_mesh_json, write_png

ROOT = "assets"
RES = "resources/Humanoids"




# ---- look: one palette for both kinds ----------------------------------------------------------------

OUTER = "Custom/OuterSkin"

SHIRTS = {
    "ShirtRed": [0.78, 0.2, 0.2], "ShirtOrange": [0.9, 0.5, 0.15], "ShirtYellow": [0.92, 0.78, 0.25],
    "ShirtPurple": [0.5, 0.3, 0.7], "ShirtNavy": [0.18, 0.24, 0.5], "ShirtMaroon": [0.5, 0.15, 0.22],
    "ShirtPink": [0.9, 0.5, 0.6], "ShirtGrey": [0.5, 0.5, 0.52], "ShirtBlue": [0.25, 0.4, 0.8],
    "ShirtBrown": [0.5, 0.35, 0.22],
}
TROUSERS = {
    "TrousersJeans": [0.2, 0.25, 0.42], "TrousersBlack": [0.12, 0.12, 0.14], "TrousersKhaki": [0.6, 0.52, 0.35],
    "TrousersGrey": [0.35, 0.35, 0.38], "TrousersBrown": [0.35, 0.25, 0.18],
}
SKINS = {
    "Skin0": [0.96, 0.8, 0.66], "Skin1": [0.88, 0.68, 0.52], "Skin2": [0.72, 0.52, 0.36],
    "Skin3": [0.55, 0.38, 0.26], "Skin4": [0.38, 0.26, 0.18],
}
HAIRS = {
    "HairBlack": [0.08, 0.07, 0.07], "HairDarkBrown": [0.25, 0.15, 0.08], "HairBrown": [0.45, 0.3, 0.15],
    "HairBlonde": [0.85, 0.7, 0.35], "HairRed": [0.65, 0.25, 0.1], "HairGrey": [0.55, 0.55, 0.55],
}
OTHERS = {"Eyes": [0.1, 0.08, 0.08], "Prop": [0.45, 0.3, 0.18], "AlienGun": [0.25, 0.25, 0.3]}


def outer_material(name, colour):
    return {
        "type": "engine::Material",
        "guid": guid(RES + "/Materials/" + name),
        "_shader": OUTER,
        "_properties": {"_Color": colour + [1], "_OutlineWidth": 0.0, "_OutlineColor": [1.0, 0.85, 0.2, 1.0]},
    }


def mat(name):
    return asset(RES + "/Materials/" + name)


# ---- the skeleton --------------------------------------------------------------------------------------

HIPS_Y = 1.75
TORSO = {"position": [0, 0.45, 0], "scale": [1.05, 0.85, 0.62]}   # down over the tops of the legs      # capsule 2 tall, 1 wide at scale 1
HEAD = {"position": [0, 0.3, 0], "scale": [0.68, 0.72, 0.66]}        # sphere 1 across
ARM = {"position": [0, -0.6, 0], "scale": [0.26, 0.62, 0.26]}
LEG = {"position": [0, -0.8, 0], "scale": [0.42, 0.95, 0.44]}




def mesh_renderer(mesh, material):
    return [{"type": "engine::MeshFilter", "_mesh": asset(RES + "/Meshes/" + mesh)},
            {"type": "engine::MeshRenderer", "_materials": [material]}]


def capsule_part(radius=0.5, height=2.0, centre=(0, 0, 0)):
    return {"type": "engine::CapsuleCollider", "_center": list(centre), "_radius": radius, "_height": height,
            "_direction": 1}


def sphere_part(radius=0.5, centre=(0, 0, 0)):
    return {"type": "engine::SphereCollider", "_center": list(centre), "_radius": radius}


def skeleton(p, outer, kind):
    """Both skeletons have the same bones in the same order; only the outer one carries the shapes'
    colliders and the accessories (tagged NotBone, which the synchronizer skips)."""
    def shape(i, name, placement, collider):
        return node(p + i, name, position=placement["position"], scale=placement["scale"],
                    components=[collider] if outer else None)

    head_children = [shape("HeadShape", "HeadShape", HEAD, sphere_part())]
    arm_r_children = [shape("ArmRShape", "ArmShape", ARM, capsule_part())]
    if outer:
        head_children.append(accessories(p))
        hand = [node(p + "Bag", "Bag", position=[0.05, -1.28, 0.12], tag="NotBone",
                     components=mesh_renderer("Cube", mat("Prop")) + [{"type": "engine::BoxCollider"}],
                     scale=[0.16, 0.42, 0.5])]
        if kind == "Alien":
            hand.append(node(p + "Blaster", "AlienBlaster", position=[0.0, -1.22, 0.2], rotation=[90, 0, 0],
                             scale=[0.14, 0.3, 0.14], tag="NotBone", active=False,
                             components=mesh_renderer("Capsule", mat("AlienGun"))))
        arm_r_children += hand
    return node(p + "Skeleton", "OuterSkeleton" if outer else "InnerSkeleton", children=[
        node(p + "Hips", "Hips", position=[0, HIPS_Y, 0], children=[
            node(p + "Spine", "Spine", position=[0, 0.25, 0], children=[
                shape("TorsoShape", "TorsoShape", TORSO, capsule_part()),
                node(p + "Neck", "Neck", position=[0, 1.2, 0], children=[
                    node(p + "Head", "Head", position=[0, 0.1, 0], children=head_children)]),
                node(p + "ArmL", "ArmL", position=[-0.66, 1.05, 0], children=[
                    shape("ArmLShape", "ArmShape", ARM, capsule_part())]),
                node(p + "ArmR", "ArmR", position=[0.66, 1.05, 0], children=arm_r_children),
            ]),
            node(p + "LegL", "LegL", position=[-0.22, 0, 0], children=[shape("LegLShape", "LegShape", LEG, capsule_part())]),
            node(p + "LegR", "LegR", position=[0.22, 0, 0], children=[shape("LegRShape", "LegShape", LEG, capsule_part())]),
        ])])


HAIR_STYLES = [
    # name, parts: (mesh, position, scale, rotation)
    ("Short", [("Sphere", [0, 0.5, -0.03], [0.73, 0.46, 0.72], None)]),
    ("Tall", [("Sphere", [0, 0.6, -0.06], [0.66, 0.72, 0.64], None)]),
    ("Long", [("Sphere", [0, 0.5, -0.03], [0.74, 0.46, 0.73], None),
              ("Capsule", [0, 0.12, -0.2], [0.66, 0.36, 0.32], None)]),
    ("Cap", [("Sphere", [0, 0.52, -0.02], [0.72, 0.42, 0.72], None),
             ("Cylinder", [0, 0.45, 0.2], [0.6, 0.02, 0.42], None)]),
]


def accessories(p):
    styles = []
    for name, parts in HAIR_STYLES:
        children = []
        for k, (mesh, pos, scale, rot) in enumerate(parts):
            collider = sphere_part() if mesh == "Sphere" else capsule_part()
            children.append(node(p + "Hair" + name + str(k), "Part", position=pos, scale=scale, rotation=rot,
                                 tag="NotBone", components=mesh_renderer(mesh, mat("HairBlack")) + [collider]))
        styles.append(node(p + "Hair" + name, name, tag="NotBone", children=children))
    eyes = [node(p + "Eye" + side, "Eye", position=[x, 0.32, 0.29], scale=[0.09, 0.11, 0.06], tag="NotBone",
                 components=mesh_renderer("Sphere", mat("Eyes"))) for side, x in (("L", -0.12), ("R", 0.12))]
    return node(p + "Accessories", "Accessories", tag="NotBone", children=[
        node(p + "Hair", "Hair", tag="NotBone", children=styles)] + eyes)


def outer_skin():
    def part(i, name, mesh, material, root, bone):
        return node(i, name, components=[{
            "type": "engine::SkinnedMeshRenderer", "_mesh": asset(RES + "/Meshes/" + mesh), "_materials": [material],
            "_rootBone": ref(root), "_bones": [ref(bone)]}])

    return node("outerSkin", "OuterSkin", children=[
        part("outerBody", "Body", "Capsule", mat("ShirtBlue"), "oTorsoShape", "oSpine"),
        part("outerHeadSkin", "Head", "Sphere", mat("Skin0"), "oHeadShape", "oHead"),
        part("outerArmLSkin", "ArmL", "Capsule", mat("ShirtBlue"), "oArmLShape", "oArmL"),
        part("outerArmRSkin", "ArmR", "Capsule", mat("ShirtBlue"), "oArmRShape", "oArmR"),
        part("outerLegLSkin", "LegL", "Capsule", mat("TrousersJeans"), "oLegLShape", "oLegL"),
        part("outerLegRSkin", "LegR", "Capsule", mat("TrousersJeans"), "oLegRShape", "oLegR"),
    ])


INNER_BONES = ["Hips", "Spine", "Head", "LegL", "LegR", "ArmL", "ArmR"]
HIPS, SPINE, HEADB, LEGL, LEGR, ARML, ARMR = range(7)


def inner_skin(kind):
    return node("innerSkin", "InnerSkin", components=[{
        "type": "engine::SkinnedMeshRenderer", "_mesh": asset(RES + "/Meshes/" + kind + "Inner"),
        "_materials": [mat(kind + "InnerSkin")], "_rootBone": ref("iSkeleton"),
        "_bones": [ref("i" + b) for b in INNER_BONES]}])


# The inner bodies' coarser copies, by detail: drawn where a body is small on screen (the scanner's glass shows
# few bodies large).
INNER_COPIES = (("Medium", 0.5), ("Low", 0.3))


def alien_inner(detail=1.0):
    """A green body with a big head, black almond eyes and feelers."""
    m = MeshBuilder(palette_size=4, detail=detail)
    GREEN, DARK, BLACK, SHINE = 0, 1, 2, 3
    m.ellipsoid([0, 2.45, 0.0], [0.4, 0.62, 0.3], SPINE, GREEN, taper=0.25)
    m.ellipsoid([0, 1.95, 0.0], [0.3, 0.2, 0.25], HIPS, GREEN)  # inside the outer body, never in a gap of it
    m.ellipsoid([0, 3.16, 0.0], [0.12, 0.14, 0.12], HEADB, GREEN, rings=6, segments=10)
    m.ellipsoid([0, 3.64, 0.02], [0.37, 0.42, 0.35], HEADB, GREEN, taper=0.3, rings=12, segments=18)
    for side in (-1, 1):
        m.ellipsoid([side * 0.16, 3.64, 0.29], [0.13, 0.065, 0.06], HEADB, BLACK, rotation=(0, 0, side * 25))
        m.ellipsoid([side * 0.145, 3.665, 0.34], [0.026, 0.018, 0.013], HEADB, SHINE, rings=4, segments=8)
        m.capsule([side * 0.14, 4.0, -0.02], [side * 0.3, 4.45, -0.06], 0.03, HEADB, DARK, segments=8, rings=2)
        m.ellipsoid([side * 0.3, 4.47, -0.06], [0.07, 0.07, 0.07], HEADB, GREEN, rings=6, segments=10)
        arm = ARML if side < 0 else ARMR
        m.capsule([side * 0.5, 3.0, 0], [side * 0.62, 1.95, 0.02], 0.085, arm, GREEN, segments=10)
        for f in (-1, 0, 1):
            m.capsule([side * 0.62, 1.95, 0.02], [side * (0.64 + 0.03 * f), 1.75, 0.02 + 0.06 * f], 0.03, arm, DARK,
                      segments=6, rings=2)
        leg = LEGL if side < 0 else LEGR
        m.capsule([side * 0.18, 1.72, 0], [side * 0.2, 0.12, 0], 0.1, leg, GREEN, segments=10)
        m.ellipsoid([side * 0.2, 0.07, 0.1], [0.12, 0.07, 0.2], leg, DARK, rings=6, segments=10)
    m.ellipsoid([0, 3.42, 0.3], [0.08, 0.022, 0.03], HEADB, DARK, rings=4, segments=8)  # the mouth
    return m


def human_inner(detail=1.0):
    """A skeleton, as an X-ray shows it."""
    m = MeshBuilder(palette_size=2, detail=detail)
    BONE, SOCKET = 0, 1
    m.ellipsoid([0, 3.64, 0], [0.3, 0.33, 0.32], HEADB, BONE, rings=12, segments=16)
    m.ellipsoid([0, 3.38, 0.08], [0.2, 0.1, 0.2], HEADB, BONE, rings=6, segments=12)
    for side in (-1, 1):
        m.ellipsoid([side * 0.11, 3.63, 0.27], [0.085, 0.075, 0.05], HEADB, SOCKET, rings=6, segments=10)
    m.ellipsoid([0, 3.52, 0.31], [0.04, 0.05, 0.03], HEADB, SOCKET, rings=4, segments=8)
    for k in range(9):
        y = 1.95 + k * 0.15
        m.ellipsoid([0, y, -0.12], [0.075, 0.055, 0.07], SPINE if y > 2.0 else HIPS, BONE, rings=4, segments=8)
    m.ellipsoid([0, 3.25, 0], [0.06, 0.1, 0.06], HEADB, BONE, rings=4, segments=8)
    for k in range(5):
        y = 2.95 - k * 0.14
        w = 0.36 - abs(k - 1.5) * 0.03
        m.ring([0, y, 0.0], [w, 0.24], 0.028, SPINE, BONE, rotation=(-8, 0, 0), segments=18, sides=5)
    m.capsule([0, 2.4, 0.24], [0, 3.0, 0.25], 0.04, SPINE, BONE, segments=6, rings=2)  # sternum
    m.capsule([-0.52, 3.06, 0.05], [0.52, 3.06, 0.05], 0.04, SPINE, BONE, segments=6, rings=2)  # collar bones
    m.ring([0, 1.82, 0], [0.3, 0.2], 0.07, HIPS, BONE, rotation=(15, 0, 0), segments=16, sides=6)  # pelvis
    for side in (-1, 1):
        arm = ARML if side < 0 else ARMR
        m.capsule([side * 0.63, 3.0, 0], [side * 0.64, 2.42, 0], 0.05, arm, BONE, segments=8, rings=2)
        m.ellipsoid([side * 0.64, 2.4, 0], [0.07, 0.07, 0.07], arm, BONE, rings=5, segments=8)
        m.capsule([side * 0.64, 2.38, 0], [side * 0.66, 1.95, 0.03], 0.04, arm, BONE, segments=8, rings=2)
        m.ellipsoid([side * 0.66, 1.86, 0.04], [0.06, 0.09, 0.04], arm, BONE, rings=5, segments=8)
        leg = LEGL if side < 0 else LEGR
        m.capsule([side * 0.2, 1.72, 0], [side * 0.2, 0.98, 0], 0.06, leg, BONE, segments=8, rings=2)
        m.ellipsoid([side * 0.2, 0.95, 0.02], [0.08, 0.07, 0.08], leg, BONE, rings=5, segments=8)
        m.capsule([side * 0.2, 0.92, 0], [side * 0.2, 0.14, 0], 0.05, leg, BONE, segments=8, rings=2)
        m.ellipsoid([side * 0.2, 0.07, 0.1], [0.08, 0.05, 0.17], leg, BONE, rings=5, segments=8)
    return m


def inner_materials():
    return {
        "AlienInnerSkin": {
            "type": "engine::Material", "guid": guid(RES + "/Materials/AlienInnerSkin"), "_shader": "Custom/InnerSkin",
            "_properties": {"_StencilComp": 3, "_Color": [1, 1, 1, 1],
                            "_BaseMap": {"texture": RES + "/Textures/AlienInner.png", "offset": [0, 0], "scale": [1, 1]}}},
        "HumanInnerSkin": {
            "type": "engine::Material", "guid": guid(RES + "/Materials/HumanInnerSkin"),
            "_shader": "Custom/InnerSkin Unlit",
            "_properties": {"_StencilComp": 3, "_Color": [1, 1, 1, 1],
                            "_BaseMap": {"texture": RES + "/Textures/HumanInner.png", "offset": [0, 0], "scale": [1, 1]}}},
    }


SHOCK = {"type": "engine::ParticleSystem", "_playOnAwake": False, "_looping": True, "_duration": 1.0,
         "_startLifetime": [0.08, 0.25], "_rateOverTime": 300, "_maxParticles": 90, "_startSpeed": [2, 5],
         "_startSize": [0.07, 0.12], "_shape": {"kind": "Sphere", "radius": 1.3}, "_sizeOverLifetime": [1, 0.3],
         "_colorOverLifetime": [{"time": 0, "color": [1, 0.95, 1, 1]}, {"time": 0.5, "color": [0.75, 0.6, 1, 1]},
                                {"time": 1, "color": [0.5, 0.3, 1, 0]}], "_blendMode": "Alpha"}


def humanoid(kind):
    components = [
        {"type": "game::HumanoidAppearance", "_palette": asset(RES + "/Palette"),
         "_shirt": [ref("outerBody", "engine::SkinnedMeshRenderer")],
         "_sleeves": [ref("outerArmLSkin", "engine::SkinnedMeshRenderer"), ref("outerArmRSkin", "engine::SkinnedMeshRenderer")],
         "_skin": [ref("outerHeadSkin", "engine::SkinnedMeshRenderer")],
         "_trousers": [ref("outerLegLSkin", "engine::SkinnedMeshRenderer"), ref("outerLegRSkin", "engine::SkinnedMeshRenderer")],
         "_hairStyles": [ref("oHair" + name) for name, _ in HAIR_STYLES],
         "_props": [ref("oBag")],
         "_torsoShape": ref("oTorsoShape")},
    ]
    body = {"_innerSkinRenderer": ref("innerSkin", "engine::SkinnedMeshRenderer"), "_outerSkin": ref("outerSkin"),
            "_closingContainer": ref("oAccessories"), "_outerSpine": ref("oSpine"), "_innerSpine": ref("iSpine"),
            "_shockParticles": ref("shock", "engine::ParticleSystem"), "_runSpeed": 6}
    if kind == "Human":
        components.append(dict({"type": "game::Human"}, **body, _canGetScared=True, _shockDuration=2000))
    else:
        components.append(dict({"type": "game::Alien"}, **body, _blasterObject=ref("oBlaster"),
                               _inanimateObjects=[ref("oBag")], _zapDuration=2))
    parts = ["TorsoShape", "HeadShape", "ArmLShape", "ArmRShape", "LegLShape", "LegRShape"]
    part_refs = [ref("o" + p, "engine::SphereCollider" if p == "HeadShape" else "engine::CapsuleCollider") for p in parts]
    for name, style in HAIR_STYLES:
        for k, (mesh, *_rest) in enumerate(style):
            part_refs.append(ref("oHair" + name + str(k), "engine::SphereCollider" if mesh == "Sphere" else "engine::CapsuleCollider"))
    part_refs.append(ref("oBag", "engine::BoxCollider"))
    components += [
        {"type": "engine::Animator", "_controller": asset(RES + "/" + kind + "Animator")},
        # Only the bounds of the parts below: a ray hits the body where a part of it is drawn.
        dict(capsule_part(radius=1.0, height=4.4, centre=(0, 2.1, 0)), _parts=part_refs),
        {"type": "game::HumanoidAnimationSynchronizer", "_sourceRoot": ref("oSkeleton"), "_targetRoot": ref("iSkeleton")},
        {"type": "game::CharacterTutorialOutliner", "_skinnedMeshRenderer": ref("outerBody", "engine::SkinnedMeshRenderer"),
         "_clothes": [ref(i, "engine::SkinnedMeshRenderer") for i in
                      ("outerHeadSkin", "outerArmLSkin", "outerArmRSkin", "outerLegLSkin", "outerLegRSkin")],
         "_outlineWidth": 0.014},
    ]
    return {"root": node(None, kind, layer="Humanoid", components=components, children=[
        skeleton("o", True, kind), skeleton("i", False, kind), outer_skin(), inner_skin(kind),
        node("shock", "ShockParticles", position=[0, 2.4, 0], components=[SHOCK])])}


# ---- animation: the same clips for both kinds -------------------------------------------------------

SK = "OuterSkeleton"
P = {"root": SK, "hips": SK + "/Hips", "spine": SK + "/Hips/Spine", "head": SK + "/Hips/Spine/Neck/Head",
     "armL": SK + "/Hips/Spine/ArmL", "armR": SK + "/Hips/Spine/ArmR", "legL": SK + "/Hips/LegL",
     "legR": SK + "/Hips/LegR"}


def track(part, keys, prop="Rotation"):
    return {"path": P[part], "property": prop, "keys": [{"time": t, "value": v} for t, v in keys]}


def loop_keys(period, values):
    """Evenly spaced keys over a loop that ends where it starts."""
    n = len(values)
    return [(round(period * k / n, 4), values[k]) for k in range(n)] + [(period, values[0])]


def clips():
    idle = [track("spine", loop_keys(2.0, [[0, 0, 1.5], [1, 0, 0], [0, 0, -1.5], [1, 0, 0]])),
            track("head", loop_keys(2.0, [[0, -4, 0], [2, 0, 0], [0, 4, 0], [2, 0, 0]])),
            track("armL", loop_keys(2.0, [[0, 0, -4], [0, 0, -6]])),
            track("armR", loop_keys(2.0, [[0, 0, 4], [0, 0, 6]]))]
    run = [track("legL", loop_keys(0.7, [[32, 0, 0], [-32, 0, 0]])),
           track("legR", loop_keys(0.7, [[-32, 0, 0], [32, 0, 0]])),
           track("armL", loop_keys(0.7, [[-28, 0, -6], [28, 0, -6]])),
           track("armR", loop_keys(0.7, [[28, 0, 6], [-28, 0, 6]])),
           track("spine", [(0, [8, 0, 0]), (0.7, [8, 0, 0])]),
           track("root", loop_keys(0.7, [[0, 0, 0], [0, 0.12, 0], [0, 0, 0], [0, 0.12, 0]]), "Position")]
    shake = [(round(0.06 * k, 2), [0, 0, 10 if k % 2 else -10]) for k in range(17)] + [(1.2, [0, 0, 0])]
    shock = [track("spine", shake),
             track("head", [(t, [0, 0, -v[2]]) for t, v in shake]),
             track("armL", [(0, [0, 0, 0]), (0.1, [0, 0, -55]), (1.0, [0, 0, -60]), (1.2, [0, 0, -60])]),
             track("armR", [(0, [0, 0, 0]), (0.1, [0, 0, 55]), (1.0, [0, 0, 60]), (1.2, [0, 0, 60])])]
    die = [track("root", [(0, [0, 0, 0]), (0.2, [-8, 0, 0]), (0.6, [-90, 0, 0]), (0.72, [-84, 0, 0]), (0.85, [-90, 0, 0])]),
           track("root", [(0, [0, 0, 0]), (0.6, [0, 0.3, 0])], "Position"),
           track("armL", [(0, [0, 0, -60]), (0.6, [0, 0, -80])]),
           track("armR", [(0, [0, 0, 60]), (0.6, [0, 0, 80])]),
           track("head", [(0, [0, 0, 0]), (0.7, [0, 20, 0])])]
    fright = [track("root", [(0, [0, 0, 0]), (0.2, [0, 0.45, 0]), (0.4, [0, 0, 0])], "Position"),
              track("armL", [(0, [0, 0, 0]), (0.2, [0, 0, -150]), (0.8, [0, 0, -140])]),
              track("armR", [(0, [0, 0, 0]), (0.2, [0, 0, 150]), (0.8, [0, 0, 140])]),
              track("head", [(0, [0, 0, 0]), (0.3, [-12, 0, 0]), (0.8, [-10, 0, 0])])]
    tremble = [(round(0.1 * k, 2), [12 + (1.5 if k % 2 else -1.5), 0, 0]) for k in range(10)] + [(1.0, [12, 0, 0])]
    cower = [track("spine", tremble),
             track("head", [(0, [14, 0, 0]), (1.0, [14, 0, 0])]),
             track("armL", [(0, [-40, 0, -150]), (1.0, [-40, 0, -150])]),
             track("armR", [(0, [-40, 0, 150]), (1.0, [-40, 0, 150])])]
    aim = [track("armR", [(0, [-84, 0, 4]), (0.5, [-88, 0, 4]), (1.0, [-84, 0, 4])]),
           track("armL", [(0, [0, 0, -8]), (1.0, [0, 0, -8])]),
           track("spine", [(0, [0, 8, 0]), (1.0, [0, 8, 0])])]
    talk = [track("armR", loop_keys(3.0, [[-30, 0, 12], [-12, 0, 8], [-34, 0, 14], [-10, 0, 6]])),
            track("head", loop_keys(3.0, [[5, 0, 0], [-3, 0, 0], [4, 6, 0], [-2, -6, 0]])),
            track("spine", loop_keys(3.0, [[0, 5, 0], [0, -5, 0]]))]
    wave = [track("armR", loop_keys(1.5, [[0, 0, 150], [0, 0, 118]])),
            track("head", [(0, [0, 0, -6]), (1.5, [0, 0, -6])])]
    crossed = [track("armL", [(0, [-62, 24, 0]), (2.0, [-62, 24, 0])]),
               track("armR", [(0, [-66, -24, 0]), (2.0, [-66, -24, 0])]),
               track("head", loop_keys(2.0, [[0, -8, 0], [0, 8, 0]]))]
    phone = [track("armR", [(0, [-40, 0, 150]), (2.0, [-40, 0, 150])]),
             track("head", loop_keys(2.0, [[0, 0, 10], [4, 6, 10]]))]
    return {"Idle": idle, "Running": run, "Shock": shock, "Die": die, "Fright": fright, "Cower": cower, "AimAtPlayer": aim,
            "Talk": talk, "Wave": wave, "Sit": crossed, "Phone": phone}


def animator(kind):
    c = clips()
    states = [
        {"name": "Idle", "length": 2.0, "loop": True, "tracks": c["Idle"]},
        {"name": "Running", "length": 0.7, "loop": True, "tracks": c["Running"]},
        {"name": "Shock", "length": 1.2, "loop": False, "tracks": c["Shock"],
         "events": [{"time": 0.0, "command": "SwitchToOuterSkinMaterial"}, {"time": 1.0, "command": "EndShockAnimation"}]},
        {"name": "Die", "length": 1.0, "loop": False, "tracks": c["Die"], "events": [{"time": 0.2, "command": "TriggerDeath"}]},
    ]
    if kind == "Human":
        states.append({"name": "Fright", "length": 0.8, "loop": False, "tracks": c["Fright"],
                       "events": [{"time": 0.5, "command": "StartRunning"}]})
        # With nowhere to run (no level gives a frightened human a route), the fright ends in cowering.
        states.append({"name": "Cower", "length": 1.0, "loop": True, "tracks": c["Cower"]})
    else:
        states.append({"name": "AimAtPlayer", "length": 1.0, "loop": True, "tracks": c["AimAtPlayer"]})
    states += [{"name": n, "length": l, "loop": True, "tracks": c[n]}
               for n, l in (("Talk", 3.0), ("Wave", 1.5), ("Sit", 2.0), ("Phone", 2.0))]
    transitions = [{"from": "Any State", "to": to, "duration": 0.25, "conditions": [{"parameter": "trigger%d" % k, "mode": "If"}]}
                   for k, to in enumerate(("Talk", "Wave", "Sit", "Phone"))]
    transitions.append({"from": "Running", "to": "Idle", "duration": 0.2, "conditions": [{"parameter": "end", "mode": "If"}]})
    if kind == "Human":
        transitions.append({"from": "Fright", "to": "Cower", "hasExitTime": True, "exitTime": 1.0, "duration": 0.2})
    return {"type": "engine::AnimatorController", "guid": guid(RES + "/" + kind + "Animator"),
            "_parameters": [{"name": "end", "kind": "Bool"}] + [{"name": "trigger%d" % k, "kind": "Trigger"} for k in range(4)],
            "_layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states, "transitions": transitions}]}


def palette():
    m = lambda names: [mat(n) for n in names]
    return {"type": "game::HumanoidPalette", "guid": guid(RES + "/Palette"),
            "_shirts": m(SHIRTS), "_trousers": m(TROUSERS), "_skins": m(SKINS), "_hairs": m(HAIRS),
            "_heights": [0.92, 1.08], "_widths": [0.9, 1.15], "_shortSleeves": 0.4, "_bald": 0.12, "_props": 0.3}


def main():
    os.makedirs(os.path.join(ROOT, RES, "Materials"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, RES, "Meshes"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, RES, "Textures"), exist_ok=True)
    for group in (SHIRTS, TROUSERS, SKINS, HAIRS, OTHERS):
        for name, colour in group.items():
            write_json(os.path.join(ROOT, RES, "Materials", name + ".json"), outer_material(name, colour))
    for name, m in inner_materials().items():
        write_json(os.path.join(ROOT, RES, "Materials", name + ".json"), m)
    for name, build in (("AlienInner", alien_inner), ("HumanInner", human_inner)):
        path = RES + "/Meshes/" + name
        copies = [(path + suffix, build(detail)) for suffix, detail in INNER_COPIES]
        for copy, m in copies:
            write_mesh_json(os.path.join(ROOT, copy + ".json"), m.to_json(guid(copy)))
        full = build().to_json(guid(path))
        full["_coarser"] = [asset(copy) for copy, _ in copies]
        write_mesh_json(os.path.join(ROOT, path + ".json"), full)
    write_json(os.path.join(ROOT, RES, "Meshes", "Cylinder.json"),
               {"type": "engine::Mesh", "guid": guid(RES + "/Meshes/Cylinder"), "_primitive": "Cylinder"})
    write_png(os.path.join(ROOT, RES, "Textures", "AlienInner.png"), 4, 1,
              [[(92, 240, 52, 255), (30, 110, 28, 255), (8, 10, 8, 255), (240, 255, 240, 255)]])
    write_png(os.path.join(ROOT, RES, "Textures", "HumanInner.png"), 2, 1, [[(222, 238, 255, 255), (40, 56, 80, 255)]])
    write_json(os.path.join(ROOT, RES, "Palette.json"), palette())
    for kind in ("Human", "Alien"):
        write_json(os.path.join(ROOT, "templates/Humanoids", kind + ".json"), humanoid(kind))
        write_json(os.path.join(ROOT, RES, kind + "Animator.json"), animator(kind))


if __name__ == "__main__":
    main()

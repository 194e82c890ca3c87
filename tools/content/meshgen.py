"""Small mesh builder for the game's authored meshes: ellipsoids, capsules, boxes and rings, each part
bound to one bone and coloured by a texel of a palette texture. Writes engine::Mesh JSON and PNG files.

The engine's conventions: y up, +z forward, left-handed; a triangle's cross(b - a, c - a) points out of
the surface (clockwise seen from the front)."""

import base64
import json
import math
import struct
import zlib


def _norm(v):
    length = math.sqrt(sum(c * c for c in v))
    return [c / length for c in v] if length > 1e-9 else [0.0, 1.0, 0.0]


def _sub(a, b):
    return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]


def _cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def rotate_euler(v, degrees):
    """Rotates v by Euler angles (x, then y, then z about the fixed axes: z * y * x applied as the
    engine does for authored rotations: yaw about y, pitch about x, roll about z, in z-x-y order)."""
    x, y, z = (math.radians(d) for d in degrees)
    px, py, pz = v
    # roll about z
    px, py = px * math.cos(z) - py * math.sin(z), px * math.sin(z) + py * math.cos(z)
    # pitch about x
    py, pz = py * math.cos(x) - pz * math.sin(x), py * math.sin(x) + pz * math.cos(x)
    # yaw about y
    px, pz = px * math.cos(y) + pz * math.sin(y), -px * math.sin(y) + pz * math.cos(y)
    return [px, py, pz]


class MeshBuilder:
    """`detail` below 1 makes a coarser copy of the same parts: fewer rings and segments round each, never
    fewer than keep the part's shape."""

    def __init__(self, palette_size=1, detail=1.0):
        self.v, self.n, self.uv, self.bones, self.i = [], [], [], [], []
        self.palette_size = palette_size
        self.detail = detail

    def _fewer(self, count, least):
        return min(count, max(least, round(count * self.detail)))

    def _texel(self, colour):
        return [(colour + 0.5) / self.palette_size, 0.5]

    def _add(self, p, normal, bone, colour):
        self.v.append(p)
        self.n.append(normal)
        self.uv.append(self._texel(colour))
        self.bones.append(bone)
        return len(self.v) - 1

    def _tri(self, a, b, c):
        pa, pb, pc = self.v[a], self.v[b], self.v[c]
        out = [self.n[a][k] + self.n[b][k] + self.n[c][k] for k in range(3)]
        if _dot(_cross(_sub(pb, pa), _sub(pc, pa)), out) < 0:
            b, c = c, b
        self.i.extend([a, b, c])

    def ellipsoid(self, centre, radii, bone, colour=0, rotation=(0, 0, 0), rings=10, segments=14, taper=0.0):
        """An ellipsoid; `taper` > 0 narrows the lower half (an egg)."""
        rings, segments = self._fewer(rings, 3), self._fewer(segments, 4)
        first = len(self.v)
        for r in range(rings + 1):
            theta = math.pi * r / rings
            for s in range(segments + 1):
                phi = 2 * math.pi * s / segments
                unit = [math.sin(theta) * math.cos(phi), math.cos(theta), math.sin(theta) * math.sin(phi)]
                squeeze = 1.0 - taper * max(0.0, -unit[1])
                local = [unit[0] * radii[0] * squeeze, unit[1] * radii[1], unit[2] * radii[2] * squeeze]
                normal = _norm([unit[0] / (radii[0] * squeeze), unit[1] / radii[1], unit[2] / (radii[2] * squeeze)])
                p = rotate_euler(local, rotation)
                p = [p[0] + centre[0], p[1] + centre[1], p[2] + centre[2]]
                self._add(p, _norm(rotate_euler(normal, rotation)), bone, colour)
        self._grid(first, rings, segments)

    def capsule(self, a, b, radius, bone, colour=0, segments=12, rings=4):
        """A capsule between the points a and b."""
        segments, rings = self._fewer(segments, 4), self._fewer(rings, 1)
        axis = _sub(b, a)
        length = math.sqrt(_dot(axis, axis))
        up = _norm(axis)
        side = _norm(_cross(up, [0, 0, 1] if abs(up[2]) < 0.9 else [1, 0, 0]))
        fwd = _cross(side, up)
        first = len(self.v)
        rows = []
        for r in range(rings + 1):  # bottom cap, then top cap
            rows.append((-math.pi / 2 + (math.pi / 2) * r / rings, 0.0))
        for r in range(rings + 1):
            rows.append(((math.pi / 2) * r / rings, length))
        for lat, offset in rows:
            for s in range(segments + 1):
                phi = 2 * math.pi * s / segments
                d = [math.cos(lat) * (math.cos(phi) * side[k] + math.sin(phi) * fwd[k]) + math.sin(lat) * up[k]
                     for k in range(3)]
                p = [a[k] + up[k] * offset + d[k] * radius for k in range(3)]
                self._add(p, _norm(d), bone, colour)
        self._grid(first, len(rows) - 1, segments)

    def ring(self, centre, radii, thickness, bone, colour=0, rotation=(0, 0, 0), segments=20, sides=6):
        """A torus in the xz plane with an elliptic centre line."""
        segments, sides = self._fewer(segments, 6), self._fewer(sides, 3)
        first = len(self.v)
        for s in range(segments + 1):
            phi = 2 * math.pi * s / segments
            c = [math.cos(phi) * radii[0], 0.0, math.sin(phi) * radii[1]]
            out = _norm([math.cos(phi) / radii[0], 0.0, math.sin(phi) / radii[1]])
            for t in range(sides + 1):
                psi = 2 * math.pi * t / sides
                d = [out[0] * math.cos(psi), math.sin(psi), out[2] * math.cos(psi)]
                local = [c[k] + d[k] * thickness for k in range(3)]
                p = rotate_euler(local, rotation)
                self._add([p[k] + centre[k] for k in range(3)], _norm(rotate_euler(d, rotation)), bone, colour)
        self._grid(first, segments, sides)

    def _grid(self, first, rows, cols):
        stride = cols + 1
        for r in range(rows):
            for c in range(cols):
                a = first + r * stride + c
                b = a + 1
                d = a + stride
                e = d + 1
                # Skip triangles collapsed at a pole.
                if self.v[a] != self.v[b]:
                    self._tri(a, b, e)
                if self.v[d] != self.v[e]:
                    self._tri(a, e, d)

    def to_json(self, guid):
        r = lambda x: round(x, 4)
        return {
            "type": "engine::Mesh",
            "guid": guid,
            "_vertices": pack("f", [r(c) for p in self.v for c in p]),
            "_normals": pack("f", [r(c) for p in self.n for c in p]),
            "_uvs": pack("f", [r(c) for p in self.uv for c in p]),
            "_indices": pack("I", self.i),
            "_boneIndices": pack("i", self.bones),
        }


def pack(kind, values):
    """A list as the engine reads it fastest: Base64 of its values' little-endian bytes ("f" float32, "I"
    uint32, "i" int32)."""
    return base64.b64encode(struct.pack("<%d%s" % (len(values), kind), *values)).decode("ascii")


def write_png(path, width, height, rgba_rows):
    """rgba_rows: height rows (top first) of width (r, g, b, a) tuples of 0..255."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rgba_rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def write_mesh_json(path, data):
    """A mesh file, a field per line."""
    keys = list(data)
    lines = ["{"] + [" %s: %s%s" % (json.dumps(key), json.dumps(data[key]), "," if k + 1 < len(keys) else "")
                     for k, key in enumerate(keys)] + ["}"]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def write_json(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1, separators=(",", ": "))
        f.write("\n")

"""What the content scripts share: stable asset identifiers and the JSON shapes of objects and references."""

import hashlib


def guid(name):
    """The same identifier for the same asset path on every run."""
    return hashlib.md5(("alienhunt/" + name).encode()).hexdigest()


def asset(path):
    return {"asset": path}


def ref(i, component=None):
    r = {"ref": i}
    if component:
        r["component"] = component
    return r


def node(i, name, position=None, rotation=None, scale=None, components=None, children=None, active=True,
         layer=None, tag=None):
    """An object of a template or scene; `i` None leaves it without an id."""
    o = {"name": name} if i is None else {"id": i, "name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    for key, value in (("position", position), ("rotation", rotation), ("scale", scale)):
        if value is not None:
            o[key] = [round(v, 4) for v in value]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o

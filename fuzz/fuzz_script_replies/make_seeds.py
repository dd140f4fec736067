#!/usr/bin/env python3
# Writes the seeds of fuzz_script_replies in its input form (see the target's
# source): each handler of the scripts' table by its position, with one of a
# few value shapes the server's replies take.
#   make_seeds.py fuzz/fuzz_script_replies/seeds
import os, struct, sys
out = sys.argv[1]
def val(v):
    if v is None: return bytes([0])
    if isinstance(v, bool): return bytes([1, 1 if v else 0])
    if isinstance(v, int):
        if -128 <= v <= 127: return bytes([2, v & 0xff])
        return bytes([3]) + struct.pack('<i', v)
    if isinstance(v, str):
        b = v.encode(); return bytes([5, len(b)]) + b
    if isinstance(v, list): v = {i + 1: x for i, x in enumerate(v)}
    r = bytes([6, len(v)])
    for k, x in v.items(): r += val(k) + val(x)
    return r
shapes = [
    [],
    [1, 0],
    [1, "Ok", 7],
    [0, {"ID": 1001, "Name": "<color=red>P</color>{0}", "Lv": 3}],
    [1, [{"ID": 1, "Count": 2}, {"ID": 2, "Count": -1}]],
]
os.makedirs(out, exist_ok=True)
for handler in range(64):
    shape = shapes[handler % len(shapes)]
    with open(os.path.join(out, "h%02d.bin" % handler), "wb") as f:
        f.write(bytes([handler]) + b"".join(val(v) for v in shape))

#!/usr/bin/env python3
# Writes the seeds of fuzz_script_data in its input form (see the target's
# source): events and script-function calls with the values and global tables
# the receivers' own tests use.  make_seeds.py fuzz/fuzz_script_data/seeds
import struct, os, re, sys
out = sys.argv[1]
def val(v):
    if v is None: return bytes([0])
    if isinstance(v, bool): return bytes([1, 1 if v else 0])
    if isinstance(v, int):
        if -128 <= v <= 127: return bytes([2, v & 0xff])
        if -2**31 <= v < 2**31: return bytes([3]) + struct.pack('<i', v)
        return bytes([4]) + struct.pack('<d', float(v))
    if isinstance(v, float): return bytes([4]) + struct.pack('<d', v)
    if isinstance(v, str):
        b = v.encode(); assert len(b) <= 64; return bytes([5, len(b)]) + b
    if isinstance(v, list): v = {i+1: x for i, x in enumerate(v)}
    if isinstance(v, dict):
        assert len(v) <= 16
        r = bytes([6, len(v)])
        for k, x in v.items(): r += val(k) + val(x)
        return r
    raise TypeError(v)
def text(s):
    b = s.encode(); return bytes([len(b)]) + b
def event(code, args=(), globals_={}):
    r = bytes([0, code])
    for n, v in globals_.items(): r += bytes([1]) + text(n) + val(v)
    for a in args: r += bytes([0]) + val(a)
    return r
def call(name, args=(), globals_={}):
    r = bytes([1]) + text(name)
    for n, v in globals_.items(): r += bytes([1]) + text(n) + val(v)
    for a in args: r += bytes([0]) + val(a)
    return r
seeds = {
 'sheet': event(8, (), {'PlayerInfoData': {'PLayerID': 7, 'PlayerName': 'Ok', 'PlayerLv': 3}}),
 'sheet_name_table': event(8, (), {'PlayerInfoData': {'PLayerID': 7, 'PlayerName': {}, 'PlayerLv': [1]}}),
 'currencies': event(7, (), {'PlayerInfoData': {'CurrencyList': {1: 5}}}),
 'talents': event(29, (1, 0, 1, 1, 0, 1)),
 'talent_count_beyond': event(29, (1e12, 0, 1, 1, 0, 1)),
 'item_event': event(24, (1, 0, 0, 9, 1, 24001, 1)),
 'friends': event(19, (0,), {'FriendMgr': {'FriendData': [{'ID': 5}]}}),
 'notifications': event(21, (), {'PlayerInfoData': {'nUpdateType': 1, 'SNetNotifyDataList': [{'nNotifyType': 1, 'l': [{'nID': 1}]}]}}),
 'mail': event(51, (0, 4, 2001, 'Kay', 1, 1, 1, 3, 3, 'x', 0, -1, 0, 0, 0)),
 'node_entry': event(12, (), {'NodeMgr': {'kNodeInfoList': {'UpdateType': 0, 'NodeID': 1010, 'CharTeamID': 2}}}),
 'rewards': event(72, (), {'CurrentRewards': {'Data': [{'RewardType': 3, 'RewardID': 1}]}}),
 'server_clock': event(49, (1700000000, 0, 3600, 2)),
 'hero_info': call('lua_AddHeroInfo', (1, {'ID': 1001, 'LV': 1, 'StarLv': 1})),
 'hero_info_global': call('lua_AddHeroInfo', (1,), {'HeroInfo': {'Attrib': 'heroes'}}),
 'team_data': call('lua_SetTeamData', (1, 0, 0, 1001, 0)),
 'get_team_data': call('lua_GetTeamData', (1,)),
}
os.makedirs(out, exist_ok=True)
for n, b in seeds.items():
    open(os.path.join(out, n + '.bin'), 'wb').write(b)

#!/usr/bin/env python3
"""Writes assets/ui/screens/WorldCup2022GraphMenuUI.json: the bracket screen, whose 31 flag
slots and the lines between them are placed here rather than by hand.

Left half: last 16 slots 0-7, quarter-finals 16-19, semi-finals 24-25, finalist 28; the right
half mirrors it with 8-15, 20-23, 26-27 and 29. The winner (30) sits over the trophy."""

import json
import pathlib

FRAME = (80, 60)        # slot frame
FLAG = (68, 51)         # flag inside it (4:3)
COLUMNS = [520, 395, 270, 145]   # |x| of each stage's column
ROW = 62                # last-16 spacing
LINE = 4                # line thickness
WINNER_Y = 150
LABEL_Y = 274
STAGES = ["cup_bracket.round16", "cup_bracket.quarter", "cup_bracket.semi", "cup_bracket.final"]


def stage_rows():
    """y of each slot of each stage, top to bottom, for one half."""
    rows = [[ROW * 3.5 - ROW * k for k in range(8)]]
    while len(rows[-1]) > 1:
        prev = rows[-1]
        rows.append([(prev[2 * k] + prev[2 * k + 1]) / 2 for k in range(len(prev) // 2)])
    return rows


def slot_numbers(side):
    """Slot index of each stage position for the left (0) or right (1) half."""
    return [[side * 8 + i for i in range(8)], [16 + side * 4 + i for i in range(4)],
            [24 + side * 2 + i for i in range(2)], [28 + side]]


def line(name, x0, y0, x1, y1):
    w = max(abs(x1 - x0), LINE)
    h = max(abs(y1 - y0), LINE)
    if abs(y1 - y0) < 1:  # horizontal lines run on past the joint so the corner is closed
        w += LINE
    return {"type": "image", "name": name, "sprite": "bracket_line", "color": "line",
            "aspect": False, "at": [round((x0 + x1) / 2, 1), round((y0 + y1) / 2, 1)],
            "size": [round(w, 1), round(h, 1)]}


def dump(node, indent=0):
    """One line per piece, as the hand-written layouts are; pieces with children open up."""
    pad = "  " * indent
    flat = json.dumps(node, separators=(", ", ": "))
    if "children" not in node or len(pad) + len(flat) <= 110:
        return pad + flat
    head = json.dumps({k: v for k, v in node.items() if k != "children"},
                      separators=(", ", ": "))[:-1]
    kids = ",\n".join(dump(c, indent + 2) for c in node["children"])
    return f'{pad}{head}, "children": [\n{kids}\n{pad}  ] }}'


def main():
    rows = stage_rows()
    positions = {}
    for side, sign in ((0, -1), (1, 1)):
        numbers = slot_numbers(side)
        for stage, ys in enumerate(rows):
            for i, y in enumerate(ys):
                positions[numbers[stage][i]] = (sign * COLUMNS[stage], y)
    positions[30] = (0, WINNER_Y)

    lines = []
    half = FRAME[0] / 2
    for side, sign in ((0, -1), (1, 1)):
        for stage in range(3):
            ys, x, xn = rows[stage], COLUMNS[stage], COLUMNS[stage + 1]
            edge, next_edge = x - half, xn + half      # in |x|
            joint = (edge + next_edge) / 2
            for k in range(len(ys) // 2):
                ya, yb, ym = ys[2 * k], ys[2 * k + 1], rows[stage + 1][k]
                tag = f"{'LR'[side]}{stage}{k}"
                lines.append(line(f"Line{tag}a", sign * edge, ya, sign * joint, ya))
                lines.append(line(f"Line{tag}b", sign * edge, yb, sign * joint, yb))
                lines.append(line(f"Line{tag}v", sign * joint, ya, sign * joint, yb))
                lines.append(line(f"Line{tag}n", sign * joint, ym, sign * next_edge, ym))
        # Finalist up to the winner, around the trophy.
        x = COLUMNS[3]
        top = FRAME[1] / 2
        lines.append(line(f"Line{'LR'[side]}Fv", sign * x, top, sign * x, WINNER_Y))
        lines.append(line(f"Line{'LR'[side]}Fh", sign * x, WINNER_Y, sign * half, WINNER_Y))

    frames = [{"type": "image", "name": f"Frame{i}", "sprite": "bracket_slot", "aspect": False,
               "at": list(positions[i]), "size": list(FRAME)} for i in range(31)]
    flags = [{"type": "image", "name": f"Slot{i}", "sprite": "", "color": [1, 1, 1, 0],
              "at": list(positions[i]), "size": list(FLAG), "bind": f"ChartTeamFlags[{i}]"}
             for i in range(31)]
    labels = []
    for side, sign in ((0, -1), (1, 1)):
        for stage, key in enumerate(STAGES):
            labels.append({"type": "label", "name": f"Stage{'LR'[side]}{stage}", "text": key,
                           "style": "small", "at": [sign * COLUMNS[stage], LABEL_Y],
                           "size": [110, 28]})
    labels.append({"type": "label", "name": "StageWinner", "text": "cup_bracket.winner",
                   "style": "small", "color": "gold", "at": [0, WINNER_Y + 50], "size": [180, 32]})

    chart = {
        "type": "group", "name": "ChartPanel", "bind": "ChartPanel",
        "anchor": [0.5, 1], "pivot": [0.5, 1], "at": [0, -100], "size": [1160, 570],
        "children": [
            {"type": "image", "name": "Trophy", "sprite": "trophy", "at": [0, -20],
             "size": [150, 200]},
            {"type": "group", "name": "Lines", "stretch": True, "children": lines},
            {"type": "group", "name": "Frames", "stretch": True, "children": frames},
            {"type": "image", "name": "ChartPlayerTeam", "bind": "ChartPlayerTeam",
             "sprite": "ring", "aspect": False, "at": list(positions[0]), "size": [104, 84]},
        ] + flags + labels,
    }
    panel = {
        "type": "panel", "name": "NextMatchPanel", "bind": "NextMatchPanel",
        "anchor": [0.5, 0], "at": [0, 112], "size": [600, 190],
        "children": [
            {"type": "label", "name": "Caption", "bind": "NextMatchCaption",
             "text": "cup_bracket.next_match",
             "style": "small", "anchor": [0.5, 1], "at": [0, -26], "size": [300, 34]},
            {"type": "image", "name": "Logo1", "bind": "TeamLogos[0]", "sprite": "",
             "at": [-185, 0], "size": [112, 84]},
            {"type": "label", "name": "Name1", "bind": "TeamNames[0]", "literal": "",
             "style": "name", "at": [-185, -66], "size": [250, 40]},
            {"type": "label", "name": "Vs", "text": "cup_bracket.vs", "style": "heading",
             "at": [0, -10], "size": [110, 70]},
            {"type": "image", "name": "Logo2", "bind": "TeamLogos[1]", "sprite": "",
             "at": [185, 0], "size": [112, 84]},
            {"type": "label", "name": "Name2", "bind": "TeamNames[1]", "literal": "",
             "style": "name", "at": [185, -66], "size": [250, 40]},
        ],
    }
    layout = {
        "screen": "WorldCup2022GraphMenuUI",
        "registry": "m_WorldCup2022GraphMenuUI",
        "order": 5,
        # The main-menu scene's dimmed stadium is the backdrop.
        "children": [
            {"type": "label", "name": "Title", "text": "cup_bracket.title", "style": "title",
             "anchor": [0.5, 1], "at": [0, -54], "size": [760, 84]},
            {"type": "button", "handler": "BtnBack", "back": True, "sprite": "button_round", "color": "blue",
             "icon": "icon_back", "anchor": [0, 1], "at": [80, -62], "size": [96, 96]},
            {"type": "button", "handler": "DebugMatchResults", "bind": "DebugButton",
             "shown": False, "text": "cup_bracket.debug", "color": "blue", "style": "small",
             "anchor": [1, 1], "at": [-140, -62], "size": [220, 72]},
            chart,
            panel,
            {"type": "button", "handler": "BtnResetCup", "bind": "NewLeagueButton",
             "text": "cup_bracket.reset", "color": "red", "anchor": [0, 0], "at": [160, 112],
             "size": [250, 96]},
            {"type": "button", "handler": "BtnNext", "color": "green", "anchor": [1, 0],
             "at": [-160, 112], "size": [250, 110],
             "children": [{"type": "label", "name": "Label", "bind": "NextText",
                           "text": "cup_bracket.play", "style": "button", "stretch": True}]},
        ],
    }
    out = pathlib.Path(__file__).resolve().parents[2] / "assets/ui/screens/WorldCup2022GraphMenuUI.json"
    out.write_text(dump(layout) + "\n")


if __name__ == "__main__":
    main()

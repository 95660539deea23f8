#!/usr/bin/env python3
"""Cases for check_layers.py: a small src/ tree that keeps the layers, each case breaking it one
way; and the table in docs/architecture.md against the script's."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import check_layers  # noqa: E402

# One file per layer, each including the layer under it: a tree with nothing wrong.
GOOD = {
    "src/platform/core/Object.h": '#pragma once\n#include <vector>\n#include "box2d/b2_common.h"\n',
    "src/platform/render/Sprite.h": '#include "platform/core/Object.h"\n',
    "src/platform/widgets/Button.h": '#include "platform/core/Object.h"\n',
    "src/catalog/Content.h": '#include "platform/core/Object.h"\n',
    "src/profile/DataStorage.h": '#include "catalog/Content.h"\n',
    "src/tournament/LeagueControl.cpp": '#include "tournament/LeagueControl.h"\n'
                                        '#include "profile/DataStorage.h"\n',
    "src/tournament/LeagueControl.h": "#pragma once\n",
    "src/presentation/Fade.h": '#include "platform/core/Object.h"\n',
    "src/gameplay/Ball.cpp": '#include "presentation/Fade.h"\n#include "profile/DataStorage.h"\n',
    "src/ui/MatchEnd.cpp": '// #include "app/Game.h" is a comment\n#include "gameplay/Ball.h"\n'
                           '#include "tournament/LeagueControl.h"\n',
    "src/scenes/Menu.cpp": '#include "ui/MatchEnd.h"\n',
    "src/app/Game.cpp": '#include "scenes/Menu.h"\n',
}

# (what is wrong, file, its text, the line the check must print)
BAD = [
    ("the tournament includes a screen", "src/tournament/Rules.cpp",
     '#include <array>\n\n#include "ui/UIControl.h"\n',
     'src/tournament/Rules.cpp:3: tournament includes ui ("ui/UIControl.h"); tournament may '
     "include only itself and profile, catalog, platform"),
    ("the engine includes the game", "src/platform/core/Scene.cpp",
     '#include "gameplay/Ball.h"\n',
     'src/platform/core/Scene.cpp:1: platform includes gameplay ("gameplay/Ball.h"); platform '
     "may include only itself"),
    ("the match includes the screens", "src/gameplay/GameControl.cpp",
     '#include "platform/core/Object.h"\n  #  include   "ui/UIControl.h"\n',
     'src/gameplay/GameControl.cpp:2: gameplay includes ui ("ui/UIControl.h")'),
    ("the profile includes the tournament in angle brackets", "src/profile/ProfileJson.cpp",
     "#include <tournament/LeagueControl.h>\n",
     'src/profile/ProfileJson.cpp:1: profile includes tournament ("tournament/LeagueControl.h")'),
    ("a widget includes render", "src/platform/widgets/Text.h",
     '#include "platform/render/Sprite.h"\n',
     'src/platform/widgets/Text.h:1: platform/widgets includes platform/render '
     '("platform/render/Sprite.h"): render draws the widgets, not the reverse'),
    ("a folder the table does not place", "src/economy/Shop.cpp",
     '#include "profile/DataStorage.h"\n',
     "src/economy: a folder the layer table does not place"),
]


def write_tree(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


class CheckLayers(unittest.TestCase):
    def test_a_tree_that_keeps_the_layers_passes(self):
        with tempfile.TemporaryDirectory() as tmp:
            write_tree(pathlib.Path(tmp), GOOD)
            self.assertEqual(check_layers.check_tree(tmp), [])

    def test_each_bad_include_is_named_with_file_line_and_rule(self):
        for what, name, text, line in BAD:
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                write_tree(pathlib.Path(tmp), {**GOOD, name: text})
                problems = check_layers.check_tree(tmp)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(line, problems[0])

    def test_the_command_fails_and_prints_the_line(self):
        what, name, text, line = BAD[0]
        with tempfile.TemporaryDirectory() as tmp:
            write_tree(pathlib.Path(tmp), {**GOOD, name: text})
            run = subprocess.run([sys.executable, str(HERE / "check_layers.py"), tmp],
                                 capture_output=True, text=True, check=False)
        self.assertEqual(run.returncode, 1, what)
        self.assertIn(line, run.stderr)

    def test_a_row_may_name_only_rows_below_it(self):
        self.assertEqual(check_layers.check_table(), [])
        upside = [("catalog", ["ui"], ""), ("ui", ["catalog"], "")]
        self.assertEqual(check_layers.check_table(upside),
                         ["check_layers: the table lets catalog include ui, which is not a row "
                          "below it"])

    def test_the_architecture_page_shows_the_same_table(self):
        page = (HERE.parents[1] / "docs/architecture.md").read_text()
        self.assertTrue(check_layers.markdown_table() in page,
                        "docs/architecture.md does not show the table of check_layers.py: paste "
                        "in the output of `tools/scripts/check_layers.py --table`")


if __name__ == "__main__":
    unittest.main()

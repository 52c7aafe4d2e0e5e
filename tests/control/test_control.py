"""`rummy --control` driven from a separate process over a pipe, against a sandbox with short
timers: bad input, sign-up, the lobby, the wallet and KYC pages, and a practice table."""

import os
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rummy_control import ControlError, Rummy, start_sandbox  # noqa: E402

APP = os.environ["RUMMY_APP"]
SANDBOX = os.environ["RUMMY_SANDBOX"]
FAST_TABLES = ["--bot-wait", "0.2", "--count-down", "0.5", "--deal-time", "0",
               "--deal-time-no-toss", "0", "--think-min", "0.01", "--think-max", "0.05",
               "--turn-time", "60", "--declare-time", "60"]


class ControlTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.sandbox, cls.origin = start_sandbox(
            SANDBOX, os.path.join(cls.folder.name, "sandbox.db"), *FAST_TABLES)
        cls.mobiles = iter(range(9100000001, 9100000100))

    @classmethod
    def tearDownClass(cls):
        cls.sandbox.terminate()
        cls.sandbox.wait(timeout=10)
        cls.folder.cleanup()

    def setUp(self):
        self.data = tempfile.mkdtemp(dir=self.folder.name)
        self.app = Rummy(APP, self.data, self.origin)

    def tearDown(self):
        if self.app.process.poll() is None:
            self.app.process.kill()
            self.app.close()

    def finish(self):
        """Ends the input: the app exits 0 with no more output and nothing on stderr."""
        self.assertEqual(self.app.close(), 0)
        self.assertIsNone(self.app.answer())
        self.assertEqual(self.app.stderr(), "")

    def sign_up(self):
        self.app.sign_up(str(next(self.mobiles)))

    def test_bad_input_is_answered_and_the_app_goes_on(self):
        cases = [
            ("not json", "not JSON"),
            ("[1, 2]", "a command is a JSON object"),
            ('{"path": "x"}', 'missing field "cmd"'),
            ('{"cmd": "fly"}', 'unknown command "fly"'),
            ('{"cmd": "tap"}', 'missing field "path"'),
            ('{"cmd": "tap", "path": 7}', '"path" must be a string'),
            ('{"cmd": "text", "path": "no/such/element"}', 'no element "no/such/element"'),
            ('{"cmd": "tree", "path": "nothing"}', 'no element "nothing"'),
            ('{"cmd": "tree", "depth": "all"}', '"depth" must be a whole number'),
            ('{"cmd": "drag", "from": "a"}', 'missing field "to"'),
            ('{"cmd": "type", "path": "x"}', 'missing field "text"'),
            ('{"cmd": "frames", "n": -1}', '"n" must be a whole number of at least 0'),
            ('{"cmd": "wait"}', 'wait needs "path" or "scene"'),
            ('{"cmd": "wait", "scene": "hall", "timeout": 0}', '"timeout" must be a number'),
            ('{"cmd": "shot"}', 'missing field "file"'),
        ]
        for line, error in cases:
            with self.subTest(line=line):
                self.app.send_raw(line)
                answer = self.app.answer()
                self.assertFalse(answer["ok"])
                self.assertIn(error, answer["error"])
        self.assertEqual(self.app.do("wait", scene="login")["scene"], "login")
        self.assertEqual(self.app.do("scene")["scene"], "login")
        self.assertEqual(self.app.call("wait", path="panelRoot/panle_join/Input_otp",
                                       timeout=0.3), {"ok": False, "error": "timeout"})
        # A hidden element is named as such; the answers keep their order. (The registration
        # page is not built before it opens: the message layer's blocker is the hidden element.)
        self.assertIn("is hidden", self.app.call("tap", path="MessageUI/block")["error"])
        self.assertTrue(self.app.do("frames", n=5)["ok"])
        self.assertEqual(self.app.do("quit"), {"ok": True})
        self.finish()

    def test_sign_up_opens_the_wallet_reads_the_balance_and_the_kyc_page(self):
        self.sign_up()
        app = self.app
        # The pages the lobby opens by itself lie over its buttons.
        app.do("wait", path="page_root/howToPlay")
        app.do("frames", n=30)
        with self.assertRaises(ControlError) as refused:
            app.do("tap", path="wallet_btn")
        self.assertIn('"wallet_btn" is covered by "page_root/', refused.exception.answer["error"])
        app.close_lobby_pages()

        nodes = {n["path"]: n for n in app.do("tree", depth=1)["nodes"]}
        button = nodes["wallet_btn"]
        self.assertTrue(button["visible"] and button["enabled"])
        self.assertTrue(0 < button["x"] < 1280 and 0 <= button["y"] < 720 and button["w"] > 0)
        self.assertNotIn("gameBtns/Point_btn", nodes)  # depth 1: the top elements only

        app.do("tap", path="wallet_btn")
        app.do("wait", scene="wallet")
        total = "panel_root/panel_total/content/total/count"
        self.assertEqual(app.do("wait", path=total, text="\u20b9")["scene"], "wallet")
        self.assertEqual(app.do("text", path=total)["text"], "\u20b90")
        app.do("tap", path="panel_root/panel_total/content/kyc")
        app.do("wait", path="panel_root/panel_kyc/view_profile")

        picture = os.path.join(self.data, "kyc.png")
        self.assertEqual(app.do("shot", file=picture)["file"], picture)
        with open(picture, "rb") as f:
            head = f.read(24)
        self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", head[16:24]), (1280, 720))
        self.finish()

    def test_a_card_dragged_along_the_hand_moves_there(self):
        self.sign_up()
        app = self.app
        app.close_lobby_pages()
        app.do("tap", path="gameBtns/Practice_btn")
        app.do("wait", path="page_root/practice/practice")
        app.do("frames", n=30)
        for choice in ("select/point", "two", "practice"):
            app.do("tap", path="page_root/practice/" + choice)
        app.do("wait", scene="GameScene")

        def hand():
            nodes = app.do("tree", path="view_table/root_card", depth=1)["nodes"]
            cards = [n for n in nodes
                     if n["visible"] and n["path"].rsplit("/", 1)[1].startswith("card_")]
            return [n["path"] for n in sorted(cards, key=lambda n: n["x"])]

        for _ in range(300):
            if len(hand()) == 13:
                break
            app.do("frames", n=10)
        app.do("frames", n=120)  # the deal's cards settle
        before = hand()
        self.assertEqual(len(before), 13)
        # The leftmost card lies under its neighbour: it is taken by the part that shows.
        app.do("drag", **{"from": before[0], "to": before[-1]})
        app.do("frames", n=60)
        after = hand()
        self.assertEqual(after[-1], before[0])
        self.assertEqual(sorted(after), sorted(before))

        # On the player's turn one drag from the closed deck onto the open pile draws and throws:
        # the deck, which has no handler of its own, is pressed through the table.
        drop = "menu_btm/right/btn_drop"
        for _ in range(600):
            if next(n for n in app.do("tree", path="menu_btm/right", depth=1)["nodes"]
                    if n["path"] == drop)["enabled"]:
                break
            app.do("frames", n=10)
        app.do("drag", **{"from": "view_table/deck_close", "to": "view_table/deck_open"})
        for _ in range(60):  # the card drawn flies in, then out onto the pile
            app.do("frames", n=10)
            if len(hand()) == 13:
                break
        self.assertEqual(len(hand()), 13)
        self.finish()


if __name__ == "__main__":
    unittest.main(verbosity=2)

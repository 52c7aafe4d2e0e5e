"""A client of `rummy --control`: starts the app as a child process and speaks its protocol
over the child's standard input and output, one JSON object per line each way."""

import json
import os
import queue
import subprocess
import threading


class ControlError(Exception):
    """An answer with "ok": false."""

    def __init__(self, command, answer):
        super().__init__(f"{json.dumps(command)} -> {answer.get('error')}")
        self.answer = answer


class Rummy:
    """The app under control. `call` sends one command and returns its answer (a dict);
    `do` does the same and raises ControlError on "ok": false."""

    def __init__(self, app, data_dir, server, extra=(), answer_timeout=60):
        env = dict(os.environ)
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        self.stderr_path = os.path.join(data_dir, "control-stderr.txt")
        self._stderr = open(self.stderr_path, "wb")
        self.process = subprocess.Popen(
            [app, "--control", "--data-dir", data_dir, "--server", server, *extra],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._stderr, env=env)
        self._timeout = answer_timeout
        self._lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        with self.process.stdout:
            for line in self.process.stdout:
                self._lines.put(line.decode("utf-8"))
        self._lines.put(None)

    def send_raw(self, text):
        self.process.stdin.write(text.encode("utf-8") + b"\n")
        self.process.stdin.flush()

    def answer(self):
        """The next line on the app's standard output, decoded; None at its end."""
        line = self._lines.get(timeout=self._timeout)
        return None if line is None else json.loads(line)

    def call(self, cmd, **fields):
        command = {"cmd": cmd, **fields}
        self.send_raw(json.dumps(command))
        answer = self.answer()
        if answer is None:
            raise ControlError(command, {"error": "the app ended"})
        return answer

    def do(self, cmd, **fields):
        answer = self.call(cmd, **fields)
        if not answer.get("ok"):
            raise ControlError({"cmd": cmd, **fields}, answer)
        return answer

    def close(self, timeout=30):
        """Ends the input and waits for the app; its exit code."""
        if self.process.stdin and not self.process.stdin.closed:
            self.process.stdin.close()
        try:
            return self.process.wait(timeout=timeout)
        finally:
            self._stderr.close()

    def stderr(self):
        with open(self.stderr_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    # --- flows the tests share

    def sign_up(self, mobile, pin="123456", password="secret-pass"):
        """A new player: mobile number, the sandbox's PIN, a password; ends in the lobby."""
        join = "panelRoot/panle_join/"
        self.do("wait", scene="login")
        self.do("tap", path="panelRoot/panle_login/Button_join")
        self.do("wait", path=join + "Input_phoneNumber")
        self.do("type", path=join + "Input_phoneNumber", text=mobile)
        self.do("tap", path=join + "Button_send")
        self.do("wait", path="MessageUI/MessageBox/confirm")
        self.do("tap", path="MessageUI/MessageBox/confirm")
        self.do("wait", path="MessageUI/MessageBox", visible=False)
        self.do("type", path=join + "Input_otp", text=pin)
        self.do("type", path=join + "Input_password", text=password)
        self.do("tap", path=join + "Button_register")
        self.do("wait", scene="hall")

    def close_lobby_pages(self, rounds=12):
        """Closes the pages the lobby opens by itself (daily bonus, inbox, how to play), the top
        one first, until none is left once the lobby has settled."""
        self.do("wait", path="playerInfo/coin_bg", text="\u20b9")
        for _ in range(rounds):
            self.do("frames", n=60)
            nodes = self.do("tree", path="page_root")["nodes"]
            pages = [n["path"] for n in nodes if n["visible"] and n["path"].count("/") == 1
                     and n["path"] not in ("page_root/block", "page_root/practice")]
            if not pages:
                return
            top = pages[-1]
            close = next(n["path"] for n in nodes if n["visible"]
                         and n["path"].startswith(top + "/") and n["path"].endswith("/close"))
            self.do("tap", path=close)
        raise AssertionError("the lobby's pages did not stay closed")


def start_sandbox(sandbox, db, *options):
    """Starts rummy-sandbox on a free port; returns (process, origin)."""
    process = subprocess.Popen([sandbox, "--port", "0", "--db", db, "--reset", *options],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    line = process.stdout.readline().decode("utf-8").strip()
    prefix = "sandbox listening on "
    if not line.startswith(prefix):
        process.kill()
        raise RuntimeError("the sandbox did not start: " + line)
    def drain():
        with process.stdout:
            process.stdout.read()

    threading.Thread(target=drain, daemon=True).start()
    return process, line[len(prefix):]

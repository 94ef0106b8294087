"""A loopback FTP server for the upload tests.

Usage: ftp_test_server.py ROOT USER PASSWORD PORT_FILE LOG_FILE [ADDRESS]

Serves ROOT to one user on ADDRESS (default 127.0.0.1) at a free port, which it writes into
PORT_FILE once it listens. Passive mode is refused, so only active transfers
work. Every connection and every command goes into LOG_FILE, one per line,
with the password replaced.
"""

import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root, user, password, port_file, log_file = sys.argv[1:6]
address = sys.argv[6] if len(sys.argv) > 6 else "127.0.0.1"
log = open(log_file, "a", buffering=1)


class LoggingHandler(FTPHandler):
    auth_failed_timeout = 0  # no pause after a wrong password

    def on_connect(self):
        log.write("CONNECT %s\n" % self.remote_ip)

    def pre_process_command(self, line, cmd, arg):
        log.write(("PASS ******" if cmd == "PASS" else line) + "\n")
        super().pre_process_command(line, cmd, arg)

    def ftp_PASV(self, line):
        self.respond("502 Passive mode refused.")

    def ftp_EPSV(self, line):
        self.respond("502 Passive mode refused.")


authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmw")
LoggingHandler.authorizer = authorizer
server = FTPServer((address, 0), LoggingHandler)
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.address[1]))
os.rename(port_file + ".tmp", port_file)
server.serve_forever()

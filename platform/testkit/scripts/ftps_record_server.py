#!/usr/bin/env python3
"""A loopback FTP server with explicit TLS for transfer tests: logs each command.

Usage: ftps_record_server.py CERT KEY PORTFILE ROOT LOGFILE USER PASSWORD PERMS [--plain]
Listens on 127.0.0.1 at a free port, writes the port to PORTFILE once it listens, serves ROOT as
"/" to USER with the pyftpdlib permissions PERMS, and appends every command to LOGFILE (the
password of PASS as "****"). TLS is required on control and data channels unless --plain.
"""
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    cert, key, port_file, root, log_file, user, password, perms = sys.argv[1:9]
    plain = "--plain" in sys.argv[9:]
    base = FTPHandler if plain else TLS_FTPHandler

    class Handler(base):
        def pre_process_command(self, line, cmd, arg):
            with open(log_file, "a") as out:
                out.write(("PASS ****" if cmd == "PASS" else line) + "\n")
            return super().pre_process_command(line, cmd, arg)

    class DataHandler(TLS_DTPHandler):
        # Clients may begin the data channel's TLS handshake before the transfer command;
        # pyftpdlib would take the early bytes for a hang-up.
        def readable(self):
            if self._ssl_requested and not self._ssl_established:
                return True
            return super().readable()

    if not plain:
        Handler.dtp_handler = DataHandler
        Handler.certfile = cert
        Handler.keyfile = key
        Handler.tls_control_required = True
        Handler.tls_data_required = True
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm=perms)
    Handler.authorizer = authorizer
    Handler.passive_ports = None
    Handler.auth_failed_timeout = 0.05
    server = FTPServer(("127.0.0.1", 0), Handler)
    with open(port_file + ".part", "w") as out:
        out.write(str(server.address[1]))
    os.rename(port_file + ".part", port_file)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.CRITICAL)
    main()

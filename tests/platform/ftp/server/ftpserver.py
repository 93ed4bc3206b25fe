#!/usr/bin/python3
"""Loopback FTP server for the tests: one user with a home folder, on a free
port of 127.0.0.1. Prints "PORT <n>" once it listens and writes what happens
(connections, logins, stores, renames, deletions) to an events file, one line each. Faults on
request: refused stores, a crash or a stall after some bytes of a transfer.
Stops itself after --lifetime seconds whatever happens."""

import argparse
import logging
import os
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--home", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--events", required=True)
    parser.add_argument("--lifetime", type=float, default=120)
    parser.add_argument("--refuse", action="append", default=[],
                        help="NAME=COUNT: refuse the first COUNT stores of NAME ('*' any name)")
    parser.add_argument("--die-after-bytes", type=int, default=-1)
    parser.add_argument("--stall-after-bytes", type=int, default=-1)
    parser.add_argument("--fault-from-store", type=int, default=1,
                        help="the crash or stall waits for this store (counted from 1)")
    args = parser.parse_args()

    # The password comes through the environment so it is on no command line.
    password = os.environ["ORLENDA_TEST_FTP_PASSWORD"]
    logging.basicConfig(level=logging.CRITICAL)

    events = open(args.events, "a", buffering=1)
    lock = threading.Lock()

    def event(text):
        with lock:
            events.write(text + "\n")

    refusals = {}
    for item in args.refuse:
        name, count = item.rsplit("=", 1)
        refusals[name] = int(count)
    stores = {}

    class Dtp(DTPHandler):
        def handle_read(self):
            super().handle_read()
            if sum(stores.values()) < args.fault_from_store:
                return
            received = self.tot_bytes_received
            if 0 <= args.die_after_bytes <= received:
                event("DIED")
                os._exit(3)
            if 0 <= args.stall_after_bytes <= received:
                event("STALLED")
                time.sleep(args.lifetime + 5)

        handle_read_event = handle_read  # the base class binds this alias itself

    class Handler(FTPHandler):
        dtp_handler = Dtp
        auth_failed_timeout = 0.2

        def on_connect(self):
            event("CONNECT")

        def on_disconnect(self):
            event("DISCONNECT")

        def on_login(self, username):
            event("LOGIN " + username)

        def on_login_failed(self, username, password):
            event("LOGIN-FAILED " + username)

        def on_file_received(self, file):
            event("RECEIVED " + os.path.basename(file))

        def on_incomplete_file_received(self, file):
            event("INCOMPLETE " + os.path.basename(file))

        # How each data connection is set up, so tests can tell passive
        # (PASV, EPSV) from active (PORT, EPRT) mode.
        def ftp_PASV(self, line):
            event("PASV")
            return super().ftp_PASV(line)

        def ftp_EPSV(self, line):
            event("EPSV")
            return super().ftp_EPSV(line)

        def ftp_PORT(self, line):
            event("PORT")
            return super().ftp_PORT(line)

        def ftp_EPRT(self, line):
            event("EPRT")
            return super().ftp_EPRT(line)

        def ftp_RNTO(self, path):
            done = super().ftp_RNTO(path)
            if done:
                event("RENAMED %s %s" % (os.path.basename(done[0]), os.path.basename(done[1])))
            return done

        def ftp_DELE(self, path):
            done = super().ftp_DELE(path)
            if done:
                event("DELETED " + os.path.basename(done))
            return done

        def ftp_STOR(self, file, mode="w"):
            name = os.path.basename(file)
            event("STOR " + name)
            seen = stores.get(name, 0)
            stores[name] = seen + 1
            limit = refusals.get(name, refusals.get("*", 0))
            if seen < limit:
                event("REFUSED " + name)
                self.respond("451 Store refused for this try.")
                return None
            return super().ftp_STOR(file, mode)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, password, args.home, perm="elradfmw")
    Handler.authorizer = authorizer

    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.address[1], flush=True)

    stopper = threading.Timer(args.lifetime, lambda: os._exit(0))
    stopper.daemon = True
    stopper.start()
    try:
        server.serve_forever(handle_exit=False)
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

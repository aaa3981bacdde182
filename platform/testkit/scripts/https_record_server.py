#!/usr/bin/env python3
"""A loopback HTTPS server for transfer tests: records each request's raw bytes.

Usage: https_record_server.py CERT KEY PORTFILE RECORDDIR [--discard]
Listens on 127.0.0.1 at a free port and writes the port to PORTFILE once it listens. Each
request is written to RECORDDIR/request-<n>.bin exactly as received (request line, headers,
body); with --discard only the headers are kept. Answers by path:
  /missing             404
  /redirect-same       302 to https on this host, /upload
  /redirect-plain      302 to http on this host, /upload
  /redirect-elsewhere  302 to https on localhost, /upload
  anything else        200 "OK <body length>"
unless RECORDDIR/answer-<n> exists for the n-th request: its first line is the status, the rest
(after that line's newline) the body, byte for byte.
"""
import http.server
import os
import ssl
import sys


class Tee:
    """Reads through to the connection and keeps the bytes of the request line and headers."""

    def __init__(self, stream):
        self.stream = stream
        self.head = b""

    def readline(self, limit=-1):
        line = self.stream.readline(limit)
        self.head += line
        return line

    def read(self, size=-1):
        return self.stream.read(size)


class Recorder(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    counter = 0

    def setup(self):
        super().setup()
        self.rfile = Tee(self.rfile)

    def log_message(self, fmt, *args):
        pass

    def _handle(self):
        Recorder.counter += 1
        length = int(self.headers.get("Content-Length", "0") or "0")
        path = os.path.join(self.server.record_dir, "request-%d.bin" % Recorder.counter)
        head = self.rfile.head
        received = 0
        with open(path + ".part", "wb") as out:
            out.write(head)
            while received < length:
                chunk = self.rfile.read(min(1 << 20, length - received))
                if not chunk:
                    break
                received += len(chunk)
                if not self.server.discard:
                    out.write(chunk)
        os.rename(path + ".part", path)
        host = "127.0.0.1:%d" % self.server.server_address[1]
        targets = {
            "/redirect-same": "https://%s/upload" % host,
            "/redirect-plain": "http://%s/upload" % host,
            "/redirect-elsewhere": "https://localhost:%d/upload" % self.server.server_address[1],
        }
        chosen = os.path.join(self.server.record_dir, "answer-%d" % Recorder.counter)
        if os.path.exists(chosen):
            with open(chosen, "rb") as given:
                status, _, body = given.read().partition(b"\n")
            self.send_response(int(status))
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        elif self.path == "/missing":
            self.send_response(404)
            self.end_headers()
        elif self.path in targets:
            self.send_response(302)
            self.send_header("Location", targets[self.path])
            self.end_headers()
        else:
            answer = ("OK %d" % received).encode()
            self.send_response(200)
            self.send_header("Content-Length", str(len(answer)))
            self.end_headers()
            self.wfile.write(answer)

    do_GET = _handle
    do_POST = _handle


def main():
    cert, key, port_file, record_dir = sys.argv[1:5]
    server = http.server.HTTPServer(("127.0.0.1", 0), Recorder)
    server.record_dir = record_dir
    server.discard = "--discard" in sys.argv[5:]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    with open(port_file + ".part", "w") as out:
        out.write(str(server.server_address[1]))
    os.rename(port_file + ".part", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()

// Loopback servers for the transfer tests: the test kit's HTTPS recorder and FTPS server, started
// on 127.0.0.1 with certificates this test program makes with openssl (a test CA that the client
// trusts through SSL_CERT_FILE, and a second, untrusted one).
#pragma once

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/handle.h>
#include <win32/process.h>
#include <win32/sync.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace tarrow_test {

inline const char* testkitScripts() { return ROROZ_TEST_SOURCE_DIR "/../../platform/testkit/scripts/"; }

inline bool runToEnd(const std::vector<std::string>& arguments) {
    HANDLE process = rz::startHiddenProgram(arguments);
    if (process == nullptr) return false;
    WaitForSingleObject(process, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    return code == 0;
}

struct TestCertificates {
    std::string folder;
    std::string ca;
    std::string cert, key;            // for 127.0.0.1, signed by the test CA
    std::string otherCert, otherKey;  // for 127.0.0.1, self-signed: outside the CA
    bool ok = false;
};

// Made once per test program; the client trusts only the test CA.
inline const TestCertificates& testCertificates() {
    static const TestCertificates made = [] {
        TestCertificates c;
        c.folder = rz::makePrivateFolder("certs");
        const std::string f = c.folder + "/";
        c.ca = f + "ca.pem";
        c.cert = f + "server.pem";
        c.key = f + "server.key";
        c.otherCert = f + "other.pem";
        c.otherKey = f + "other.key";
        rz::writeFileAtomic(f + "san.cnf", "subjectAltName=IP:127.0.0.1\n");
        const std::string ec = "ec_paramgen_curve:prime256v1";
        c.ok = runToEnd({"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-keyout",
                         f + "ca.key", "-out", c.ca, "-days", "2", "-subj", "/CN=Transfer Test CA", "-addext",
                         "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign"}) &&
               runToEnd({"/usr/bin/openssl", "req", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-keyout", c.key,
                         "-out", f + "server.csr", "-subj", "/CN=127.0.0.1"}) &&
               runToEnd({"/usr/bin/openssl", "x509", "-req", "-in", f + "server.csr", "-CA", c.ca, "-CAkey",
                         f + "ca.key", "-CAcreateserial", "-out", c.cert, "-days", "2", "-extfile", f + "san.cnf"}) &&
               runToEnd({"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-keyout",
                         c.otherKey, "-out", c.otherCert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                         "subjectAltName=IP:127.0.0.1"});
        return c;
    }();
    return made;
}

// The environment the transfer client sees in tests: the test CA, no proxy.
inline void useTestTransferEnvironment() {
    ::setenv("SSL_CERT_FILE", testCertificates().ca.c_str(), 1);
    for (const char* name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY",
                             "FTP_PROXY", "ALL_PROXY"}) {
        ::unsetenv(name);
    }
    ::setenv("no_proxy", "*", 1);
}

// A test-kit server script run by Python 3; it writes its port to a file once it listens.
class LoopbackServer {
public:
    LoopbackServer(const std::string& script, std::vector<std::string> arguments, const std::string& portFile) {
        arguments.insert(arguments.begin(), {"/usr/bin/python3", std::string(testkitScripts()) + script});
        process_ = rz::startHiddenProgram(arguments);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::string text;
        while (process_ != nullptr && std::chrono::steady_clock::now() < deadline) {
            if (rz::readWholeFile(portFile, text) && !text.empty()) {
                port_ = std::atoi(text.c_str());
                break;
            }
            DWORD code = 0;
            if (GetExitCodeProcess(process_, &code) && code != STILL_ACTIVE) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~LoopbackServer() {
        if (process_ == nullptr) return;
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, INFINITE);
        CloseHandle(process_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }

private:
    HANDLE process_ = nullptr;
    int port_ = 0;
};

}  // namespace tarrow_test

// A multipart upload of one large file to the test kit's loopback HTTPS server, by W3Client and
// by curl --data-binary with the same body (the floor), in the same run.
//
//     TarrowUploadBench [megabytes]      (512 by default)
//
// Prints both times (medians of three rounds), their ratio, and the growth of this process's peak
// resident memory during our uploads.
#include <tarrow/W3Client.h>
#include <testkit/testkit.h>

#include "../tests/support/TransferServers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

long peakKilobytes() {
    return rz::test::ownPeakKilobytes();
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool writeFilled(const std::string& path, const std::string& head, long long bytes, const std::string& tail) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::vector<char> block(1 << 20);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 131 % 251);
    bool ok = std::fwrite(head.data(), 1, head.size(), file) == head.size();
    for (long long left = bytes; ok && left > 0; left -= static_cast<long long>(block.size())) {
        const size_t n = static_cast<size_t>(std::min<long long>(left, static_cast<long long>(block.size())));
        ok = std::fwrite(block.data(), 1, n, file) == n;
    }
    ok = ok && std::fwrite(tail.data(), 1, tail.size(), file) == tail.size();
    return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    const long long megabytes = argc > 1 ? std::atoll(argv[1]) : 512;
    const long long bytes = megabytes << 20;
    tarrow_test::useTestTransferEnvironment();
    const auto& certificates = tarrow_test::testCertificates();
    if (!certificates.ok) {
        std::fprintf(stderr, "upload_bench: the test certificates cannot be made\n");
        return 1;
    }
    const std::string folder = certificates.folder;
    const std::string data = folder + "/data.bin";
    const std::string body = folder + "/body.bin";
    const std::string boundary = "--MULTI-PARTS-FORM-DATA-BOUNDARY";
    const std::string head = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file[]\"; filename=\"data.bin\"\r\n\r\n";
    const std::string tail = "\r\n--" + boundary + "--\r\n";
    if (!writeFilled(data, "", bytes, "") || !writeFilled(body, head, bytes, tail)) {
        std::fprintf(stderr, "upload_bench: the data files cannot be written\n");
        return 1;
    }
    rz::createFolderTree(folder + "/records");
    tarrow_test::LoopbackServer server("https_record_server.py",
                                       {certificates.cert, certificates.key, folder + "/port", folder + "/records", "--discard"},
                                       folder + "/port");
    if (server.port() == 0) {
        std::fprintf(stderr, "upload_bench: the server did not start\n");
        return 1;
    }
    const std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/upload";

    const long before = peakKilobytes();
    std::vector<double> ours, floor;
    for (int round = 0; round < 3; ++round) {
        auto start = std::chrono::steady_clock::now();
        W3Client client;
        bool ok = client.connect("127.0.0.1", server.port(), "", "", W3Client::HTTPS, "bench");
        client.addPostArgument("file[]", data.c_str(), true);
        ok = ok && client.request("/upload", W3Client::POST_MULTIPARTS, "");
        client.close();
        ours.push_back(seconds(start));
        if (!ok) {
            std::fprintf(stderr, "upload_bench: our upload failed\n");
            return 1;
        }
        start = std::chrono::steady_clock::now();
        ok = tarrow_test::runToEnd({"/usr/bin/curl", "-sS", "--http1.0", "--cacert", certificates.ca, "--noproxy", "*",
                                    "-H", "Content-Type: multipart/form-data; boundary=" + boundary, "--data-binary",
                                    "@" + body, "-o", "/dev/null", url});
        floor.push_back(seconds(start));
        if (!ok) {
            std::fprintf(stderr, "upload_bench: curl failed\n");
            return 1;
        }
    }
    const long growth = peakKilobytes() - before;
    std::printf("upload of %lld MB: W3Client %.3f s, curl --data-binary %.3f s, ratio %.2f\n", megabytes, median(ours),
                median(floor), median(ours) / median(floor));
    std::printf("peak resident memory: %.1f MB before, grew by %.1f MB during our uploads\n", before / 1024.0,
                growth / 1024.0);
    rz::removeTree(folder, rz::tempFolder());
    return 0;
}

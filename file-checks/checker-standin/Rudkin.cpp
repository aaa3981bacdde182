// The markup program's stand-in: Rudkin /si/bfo <script>. It writes its arguments ("arg=", one a
// line) and then the script's lines ("line=" for a line ended by CR LF, "bare=" for one that is
// not, line ends left out) to the file that ROROZ_MARKUP_STUB_OUT names, waits
// ROROZ_MARKUP_STUB_WAIT seconds when that is set, and exits 0.
// It marks no drawing: the stamp is the real program's.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    const char* out = std::getenv("ROROZ_MARKUP_STUB_OUT");
    if (out != nullptr) {
        std::ofstream file(out, std::ios::binary);
        for (int i = 0; i < argc; ++i) file << "arg=" << argv[i] << "\n";
        if (argc > 1) {
            std::ifstream script(argv[argc - 1], std::ios::binary);
            std::string line;
            while (std::getline(script, line)) {
                const bool crlf = !line.empty() && line.back() == '\r';
                if (crlf) line.pop_back();
                file << (crlf ? "line=" : "bare=") << line << "\n";
            }
        }
    }
    if (const char* wait = std::getenv("ROROZ_MARKUP_STUB_WAIT")) {
        std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(wait)));
    }
    return 0;
}

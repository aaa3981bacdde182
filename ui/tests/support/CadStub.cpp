// A stand-in for the CAD program that drawings open in: it writes its arguments, one a line, and
// its working folder to the file that ROROZ_CAD_STUB_OUT names, then exits with the status that
// ROROZ_CAD_STUB_EXIT gives (0 without it).
#include <cstdlib>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    const char* out = std::getenv("ROROZ_CAD_STUB_OUT");
    if (out != nullptr) {
        std::ofstream file(out, std::ios::binary);
        file << "cwd=" << std::filesystem::current_path().string() << "\n";
        for (int i = 0; i < argc; ++i) file << "arg=" << argv[i] << "\n";
    }
    const char* status = std::getenv("ROROZ_CAD_STUB_EXIT");
    return status != nullptr ? std::atoi(status) : 0;
}

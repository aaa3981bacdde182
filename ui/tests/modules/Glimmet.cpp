// A stand-in for the outside viewer: writes its arguments, one a line, to the file named by
// GLIMMET_RECORD and ends with the exit code GLIMMET_EXIT gives (0 without it).
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
    if (const char* record = std::getenv("GLIMMET_RECORD")) {
        std::ofstream out(record, std::ios::binary | std::ios::trunc);
        for (int i = 1; i < argc; ++i) out << argv[i] << "\n";
    }
    const char* code = std::getenv("GLIMMET_EXIT");
    return code != nullptr ? std::atoi(code) : 0;
}

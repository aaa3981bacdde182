// The markup program's stand-in: Rudkin /si/bfo <script>. It writes its arguments ("arg=", one a
// line) and then the script's lines ("line=" for a line ended by CR LF, "bare=" for one that is
// not, line ends left out) to the file that ROROZ_MARKUP_STUB_OUT names, waits
// ROROZ_MARKUP_STUB_WAIT seconds when that is set, runs the script and exits 0 (1 when the
// script names a drawing it cannot stamp).
// The script's DrDispose stamps the drawing that fread read as disposed: an SXF drawing
// ("ISO-10303-21;" first) gets the comment "/* 抹消 <text> */" after its first line, which every
// reader of the exchange structure passes over; fwrite writes it back whole (aside, then renamed).
#include <win32/fileapi.h>
#include <win32/path.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kHeader[] = "ISO-10303-21;";

std::string trimmed(const std::string& text) {
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

// "$name$" replaced by the defined text.
std::string expanded(const std::string& text, const std::map<std::string, std::string>& defined) {
    if (text.size() > 2 && text.front() == '$' && text.back() == '$') {
        const auto found = defined.find(text.substr(1, text.size() - 2));
        if (found != defined.end()) return found->second;
    }
    return text;
}

// The stamp's text never ends the comment early.
std::string commentText(std::string text) {
    for (size_t at = text.find("*/"); at != std::string::npos; at = text.find("*/")) text.replace(at, 2, "* /");
    return text;
}

int runScript(const std::vector<std::string>& lines) {
    std::map<std::string, std::string> defined;
    std::string drawing;
    bool read = false;
    for (const std::string& line : lines) {
        const size_t blank = line.find(' ');
        const std::string command = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? std::string() : trimmed(line.substr(blank));
        if (command == "define") {
            const size_t equals = rest.find('=');
            if (equals == std::string::npos) continue;
            std::string name = rest.substr(0, equals);
            while (!name.empty() && name.back() == ' ') name.pop_back();
            defined[name] = equals + 2 <= rest.size() ? rest.substr(equals + 2) : std::string();
        } else if (command == "fread") {
            std::ifstream file(rz::osPath(expanded(rest, defined)), std::ios::binary);
            std::ostringstream content;
            content << file.rdbuf();
            read = file.good() || file.eof();
            drawing = content.str();
        } else if (command == "DrDispose") {
            if (!read || drawing.compare(0, sizeof kHeader - 1, kHeader) != 0) return 1;
            const size_t end = drawing.find('\n');
            const std::string stamp = "/* 抹消 " + commentText(expanded(rest, defined)) + " */\r\n";
            drawing.insert(end == std::string::npos ? drawing.size() : end + 1, stamp);
        } else if (command == "fwrite") {
            if (!read || !rz::writeFileAtomic(expanded(rest, defined), drawing)) return 1;
        } else if (command == "fend") {
            break;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> lines;
    std::vector<bool> crlf;
    if (argc > 1) {
        std::ifstream script(rz::osPath(argv[argc - 1]), std::ios::binary);
        std::string line;
        while (std::getline(script, line)) {
            crlf.push_back(!line.empty() && line.back() == '\r');
            if (crlf.back()) line.pop_back();
            lines.push_back(line);
        }
    }
    if (const char* out = std::getenv("ROROZ_MARKUP_STUB_OUT")) {
        std::ofstream file(out, std::ios::binary);
        for (int i = 0; i < argc; ++i) file << "arg=" << argv[i] << "\n";
        for (size_t i = 0; i < lines.size(); ++i) file << (crlf[i] ? "line=" : "bare=") << lines[i] << "\n";
    }
    if (const char* wait = std::getenv("ROROZ_MARKUP_STUB_WAIT")) {
        std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(wait)));
    }
    return argc > 1 ? runScript(lines) : 0;
}

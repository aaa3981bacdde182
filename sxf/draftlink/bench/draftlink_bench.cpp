// CHKSXF_EX (ordinal 5 of Draftlink, loaded by path as its users load it) on generated drawings
// in both forms (feature comments and AP202: lines, polylines, Japanese texts, one text in a
// thousand with a machine-dependent character), beside a plain std::getline read of the same
// file in the same run. Each form is measured at a small and at the full size, so the peak
// memory of the read can be compared between the two: it must not grow with the file beyond what
// the outputs hold. Target: ours at most 6 x the floor.
//
//   DraftlinkBench [megabytes] [folder] [sfc|p21]
//   (default 100 MB; a new folder in the private temporary folder; both forms)
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

typedef int (*ChkSxfEx)(std::string, std::string*, std::string*, int32_t*, std::vector<std::string>*,
                        std::vector<bool>*, std::vector<int>*, std::vector<std::string>*, std::vector<std::string>*,
                        std::vector<std::string>*, std::vector<std::string>*);

const char kHeader[] =
    "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('SCADEC level2 %s'),'2;1');\r\n"
    "FILE_NAME('bench','2024-05-01T10:00:00',('bench'),('bench'),'SCADEC_API_Ver3.30$$3.1','bench','');\r\n"
    "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n";

// Japanese texts as CP932 (feature comments) and as \X2\ groups (AP202).
const char* const kTexts[] = {"道路中心線", "側溝工", "平面図", "縦断面図 No.", "用地境界"};
const char* const kTextsX2[] = {"\\X2\\9053 8DEF 4E2D 5FC3 7DDA\\X0\\", "\\X2\\5074 6E9D 5DE5\\X0\\",
                                "\\X2\\5E73 9762 56F3\\X0\\", "\\X2\\7E26 65AD 9762 56F3\\X0\\ No.",
                                "\\X2\\7528 5730 5883 754C\\X0\\"};

class Out {
public:
    explicit Out(const std::string& path) : file_(std::fopen(rz::osPath(path).c_str(), "wb")) {}
    ~Out() {
        if (file_) std::fclose(file_);
    }
    bool ok() const { return file_ != nullptr; }
    void put(const std::string& s) {
        std::fwrite(s.data(), 1, s.size(), file_);
        written_ += s.size();
    }
    uint64_t written() const { return written_; }

private:
    std::FILE* file_;
    uint64_t written_ = 0;
};

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.6f", v);
    return text;
}

bool writeSfc(const std::string& path, uint64_t bytes) {
    Out out(path);
    if (!out.ok()) return false;
    char header[512];
    std::snprintf(header, sizeof(header), kHeader, "feature_mode");
    out.put(header);
    long id = 10;
    auto feature = [&](const std::string& body) {
        out.put("/*SXF\r\n#" + std::to_string(id) + " = " + body + "\r\nSXF*/\r\n");
        id += 10;
    };
    for (int i = 0; i < 10; ++i) feature("layer_feature(\\'D-STR-" + std::to_string(i) + "\\','1')");
    for (long n = 0; out.written() < bytes; ++n) {
        double x = (n % 1000) * 1.25, y = (n / 1000) * 0.5;
        switch (n % 3) {
        case 0:
            feature("line_feature('1','1','1','1','" + number(x) + "','" + number(y) + "','" + number(x + 10) + "','" +
                    number(y + 5) + "')");
            break;
        case 1: {
            std::string xs, ys;
            for (int k = 0; k < 8; ++k) {
                xs += (k ? "," : "") + number(x + k);
                ys += (k ? "," : "") + number(y + k * 0.5);
            }
            feature("polyline_feature('1','1','1','1','8','(" + xs + ")','(" + ys + ")')");
            break;
        }
        default: {
            std::string text = kTexts[n % 5] + std::to_string(n);
            if (n % 3000 == 2) text += "①";
            feature("text_string_feature('1','1','1',\\'" + text + "\\','" + number(x) + "','" + number(y) +
                    "','2.5','2.0','0.0','0.0','0.0','1','1')");
        }
        }
        if (n % 5000 == 4999) feature("sfig_org_feature(\\'group" + std::to_string(n) + "\\','3')");
    }
    feature("drawing_sheet_feature(\\'bench\\','1','1','0','0')");
    out.put("ENDSEC;\r\nEND-ISO-10303-21;\r\n");
    return true;
}

bool writeP21(const std::string& path, uint64_t bytes) {
    Out out(path);
    if (!out.ok()) return false;
    char header[512];
    std::snprintf(header, sizeof(header), kHeader, "AP202_mode");
    out.put(header);
    out.put("#1=CARTESIAN_POINT(' ',(0.,0.));\r\n#2=DIRECTION(' ',(1.,0.));\r\n#3=AXIS2_PLACEMENT_2D(' ',#1,#2);\r\n"
            "#4=(GEOMETRIC_REPRESENTATION_CONTEXT(2)REPRESENTATION_CONTEXT('ID1','2D'));\r\n"
            "#5=PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)));\r\n");
    const std::string occurrence = "ANNOTATION_OCCURRENCE()DRAUGHTING_ANNOTATION_OCCURRENCE()"
                                   "GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM(' ')";
    long id = 10;
    auto add = [&](const std::string& body) {
        out.put("#" + std::to_string(id) + "=" + body + ";\r\n");
        return id++;
    };
    auto point = [&](double x, double y) { return add("CARTESIAN_POINT(' ',(" + number(x) + "," + number(y) + "))"); };
    std::vector<long> items;
    for (long n = 0; out.written() < bytes; ++n) {
        double x = (n % 1000) * 1.25, y = (n / 1000) * 0.5;
        long shape;
        switch (n % 3) {
        case 0: {
            long a = point(x, y), b = point(x + 10, y + 5);
            long curve = add("POLYLINE(' ',(#" + std::to_string(a) + ",#" + std::to_string(b) + "))");
            shape = add("(ANNOTATION_CURVE_OCCURRENCE()" + occurrence + "STYLED_ITEM((#5),#" + std::to_string(curve) +
                        "))");
            break;
        }
        case 1: {
            std::string refs;
            for (int k = 0; k < 8; ++k) refs += (k ? ",#" : "#") + std::to_string(point(x + k, y + k * 0.5));
            long curve = add("POLYLINE(' ',(" + refs + "))");
            shape = add("(ANNOTATION_CURVE_OCCURRENCE()" + occurrence + "STYLED_ITEM((#5),#" + std::to_string(curve) +
                        "))");
            break;
        }
        default: {
            std::string text = kTextsX2[n % 5] + std::to_string(n);
            if (n % 3000 == 2) text += "\\X2\\2460\\X0\\";
            long place = add("AXIS2_PLACEMENT_2D(' ',#" + std::to_string(point(x, y)) + ",#2)");
            long literal = add("TEXT_LITERAL_WITH_EXTENT('$$SXF_baseline left','" + text + "',#" +
                               std::to_string(place) + ",'baseline left',.RIGHT.,#1,#1)");
            shape = add("(ANNOTATION_TEXT_OCCURRENCE()" + occurrence + "STYLED_ITEM((#5),#" +
                        std::to_string(literal) + "))");
        }
        }
        items.push_back(shape);
    }
    std::string list;
    for (long item : items) list += (list.empty() ? "#" : ",#") + std::to_string(item);
    long box = add("PLANAR_BOX(' ',841.,594.,#3)");
    add("DRAWING_SHEET_REVISION('A1_horizontal',(" + list + ",#" + std::to_string(box) + "),#4,'01')");
    out.put("ENDSEC;\r\nEND-ISO-10303-21;\r\n");
    return true;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The peak resident size since the last reset, in megabytes (Linux reports it in /proc).
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmHWM:") == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}
bool resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

double floorRead(const std::string& path) {
    auto start = std::chrono::steady_clock::now();
    std::ifstream in(rz::osPath(path), std::ios::binary);
    std::string line;
    uint64_t lines = 0;
    while (std::getline(in, line)) ++lines;
    return lines ? seconds(start) : 0;
}

// In a child process of its own, so nothing the generator left in the heap counts: the best of
// five reads, each against its floor, and the peak memory of a read.
int measureChild(const std::string& path, const std::string& report) {
    HMODULE draftlink = LoadLibrary(DRAFTLINK_PATH);
    ChkSxfEx chksxf = draftlink ? reinterpret_cast<ChkSxfEx>(reinterpret_cast<void*>(
                                      GetProcAddress(draftlink, MAKEINTRESOURCE(5))))
                                : nullptr;
    if (!chksxf) return 1;
    double ours = 1e9, floor = 1e9, peak = 0;
    size_t texts = 0;
    int code = -1;
    // The peak is taken from the first read, before the floor's reads: a long line that the floor
    // reads may stay in the heap and would count as ours.
    for (int round = 0; round < 5; ++round) {
        if (round > 0) floor = std::min(floor, floorRead(path));
        resetPeak();
        auto start = std::chrono::steady_clock::now();
        std::string version, saf;
        int32_t count = 0;
        std::vector<std::string> names, summary, attributes, found, characters;
        std::vector<bool> exists;
        std::vector<int> kinds;
        code = chksxf(path, &version, &saf, &count, &names, &exists, &kinds, &summary, &attributes, &found,
                      &characters);
        ours = std::min(ours, seconds(start));
        if (round == 0) peak = peakMegabytes();
        texts = found.size();
    }
    std::ofstream out(rz::osPath(report));
    out << ours << " " << floor << " " << peak << " " << texts << " " << code << "\n";
    return 0;
}

struct Result {
    double ours = 0, floor = 0, peak = 0;
    size_t texts = 0;
    int code = -1;
};

bool measure(const std::string& path, const std::string& report, Result& r) {
    std::string self = rz::moduleFileName(nullptr);
    std::string commandLine = rz::joinCommandLine({self, "--read", path, report});
    STARTUPINFO startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcess(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::ifstream in(rz::osPath(report));
    return static_cast<bool>(in >> r.ours >> r.floor >> r.peak >> r.texts >> r.code);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--read") return measureChild(rz::programPath(argv[2]), rz::programPath(argv[3]));
    const uint64_t megabytes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100;
    const std::string base = argc > 2 && *argv[2] ? rz::programPath(argv[2]) : std::string();
    const std::string only = argc > 3 ? argv[3] : std::string();
    const std::string folder = rz::makePrivateFolder("sxfbench-", base);
    if (folder.empty() || megabytes == 0) {
        std::fprintf(stderr, "usage: DraftlinkBench [megabytes] [folder] [sfc|p21]\n");
        return 1;
    }
    std::printf("CHKSXF_EX against std::getline of the same file (best of 5, each form and size in a process of\n"
                "its own); peak memory of the read%s\n",
                resetPeak() ? "" : " (the peak cannot be reset here: it includes the process's start)");
    std::printf("%-6s %8s %10s %10s %7s %10s %8s %6s\n", "form", "size MB", "ours s", "floor s", "ratio", "peak MB",
                "texts", "result");
    int worst = 0;
    for (const char* form : {"sfc", "p21"}) {
        if (!only.empty() && only != form) continue;
        for (uint64_t size : {megabytes / 4, megabytes}) {
            const std::string path = rz::join(folder, std::string("bench") + std::to_string(size) + "." + form);
            const bool written = std::string(form) == "sfc" ? writeSfc(path, size << 20) : writeP21(path, size << 20);
            Result r;
            if (!written || !measure(path, rz::join(folder, "report.txt"), r)) {
                std::fprintf(stderr, "cannot measure %s\n", path.c_str());
                return 1;
            }
            const double mb = static_cast<double>(rz::fileSize(path)) / (1 << 20);
            std::printf("%-6s %8.1f %10.3f %10.3f %7.2f %10.1f %8zu %6d\n", form, mb, r.ours, r.floor,
                        r.ours / r.floor, r.peak, r.texts, r.code);
            if (r.code != 0 || r.ours > 6 * r.floor) worst = 2;
            DeleteFileA(path.c_str());
        }
    }
    rz::removeTree(folder, rz::parentPath(folder));
    return worst;
}

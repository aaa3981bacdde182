// BrennickBench pdf|jpeg|scan <empty folder>: the conversion library on a 200-page PDF beside
// pdftoppm and pdftocairo (goal: at most 1.5 times pdftoppm's time); 1,000 JPEGs through the
// conversion client and the worker program beside the library called directly in one process
// (goal: at most 1.2 times); an A0 sheet scanned at 400 dpi (13,244 x 18,732 one-bit pixels) with
// the process's peak memory beside the 150-dpi page it becomes (goal: at most twice the page's
// raster and 64 MiB more; the scan itself would take 744 MB as RGB). Each prints its figures.
#include <brennick/ConvertFactory.h>

#include "ConvertBenchProduct.h"
#include "SampleConversion.h"
#include "SampleImages.h"
#include "SamplePdf.h"

#include <moldo/FileConvertManager.h>
#include <rzimage/ImageWriter.h>


#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A program's run, in seconds; negative when it failed.
double timed(const std::vector<std::string>& args) {
    const auto start = std::chrono::steady_clock::now();
    HANDLE process = rz::startHiddenProgram(args);
    if (!process) return -1;
    WaitForSingleObject(process, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    return code == 0 ? secondsSince(start) : -1;
}

bool convertAll(const std::string& source, const std::string& folder) {
    return brennick_samples::SampleConversion(source, folder).converted();
}

int pdfBench(const std::string& folder) {
    const int pages = 200;
    const std::string pdf = rz::join(folder, "BENCH.PDF");
    if (!brennick_samples::writePdf(pdf, pages, "kensaku")) {
        std::printf("pdf: the sample could not be written\n");
        return 1;
    }
    const std::string ours = rz::join(folder, "ours");
    rz::createFolderTree(ours);
    const auto start = std::chrono::steady_clock::now();
    const bool converted = convertAll(pdf, ours);
    const double oursTime = secondsSince(start);
    const double ppm = timed({PDFTOPPM_PROGRAM, "-r", "150", "-jpeg", pdf, rz::join(folder, "ppm")});
    const double cairo = timed({PDFTOCAIRO_PROGRAM, "-r", "150", "-jpeg", pdf, rz::join(folder, "cairo")});
    std::printf("%-34s %8.3f s  %7.1f pages/s\n", "ConvertFactory, 200 pages", oursTime, pages / oursTime);
    std::printf("%-34s %8.3f s  %7.1f pages/s  ratio %5.2f  goal <= 1.5  %s\n", "pdftoppm -r 150 -jpeg", ppm,
                pages / ppm, oursTime / ppm, converted && oursTime <= 1.5 * ppm ? "met" : "MISSED");
    std::printf("%-34s %8.3f s  %7.1f pages/s  ratio %5.2f\n", "pdftocairo -r 150 -jpeg", cairo, pages / cairo,
                oursTime / cairo);
    return converted ? 0 : 1;
}

int jpegBench(const std::string& folder) {
    const int files = 1000;
    setenv("ROROZ_APP_DIR", APP_DIR, 1);
    setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
    rz::createFolderTree(rz::join(folder, "tmp"));
    setenv("TMPDIR", rz::join(folder, "tmp").c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");

    // Photographs of 1,024 x 768 pixels with smooth colours.
    rz::image::Raster photo;
    photo.width = 1024;
    photo.height = 768;
    photo.pixels.resize(size_t(photo.width) * photo.height * 3);
    for (int32_t y = 0; y < photo.height; ++y)
        for (int32_t x = 0; x < photo.width; ++x) {
            uint8_t* p = photo.row(y) + size_t(x) * 3;
            p[0] = static_cast<uint8_t>(128 + 127 * std::sin(x / 41.0));
            p[1] = static_cast<uint8_t>(128 + 127 * std::cos(y / 29.0));
            p[2] = static_cast<uint8_t>((x ^ y) & 0xFF);
        }
    std::string jpeg;
    rz::image::encodeJpeg(photo, 90, jpeg, 300);
    const std::string work = rz::join(folder, "work");
    const std::string direct = rz::join(folder, "direct");
    rz::createFolderTree(rz::join(work, "DISK1/PHOTO"));
    rz::createFolderTree(rz::join(work, "WORK/DISK1/PHOTO"));
    rz::createFolderTree(direct);
    std::vector<std::string> sources;
    for (int i = 0; i < files; ++i) {
        sources.push_back(rz::join(work, "DISK1/PHOTO/P" + std::to_string(i) + ".JPG"));
        rz::writeFileAside(sources.back(), jpeg);
    }

    // The floor: the library called directly, file after file, in this process.
    auto start = std::chrono::steady_clock::now();
    int directDone = 0;
    for (const std::string& source : sources) directDone += convertAll(source, direct);
    const double floor = secondsSince(start);

    ConvertBenchProduct product(work, sources);
    FileConvertManager* convert = &product.convert();
    ConvertBenchCounter counter;
    convert->setEventHandler(&counter);
    start = std::chrono::steady_clock::now();
    if (convert->createOutfileThumbnailList(product.entries()) != 1 || !convert->start()) {
        std::printf("jpeg: the run did not start\n");
        return 1;
    }
    while (counter.finished < files && secondsSince(start) < 1200) Sleep(5);
    const double ours = secondsSince(start);
    convert->wait_for_end();
    convert->removeEventHandler(&counter);

    std::printf("%-44s %8.3f s  %7.1f files/s\n", "1,000 JPEGs, the library called directly", floor, files / floor);
    std::printf("%-44s %8.3f s  %7.1f files/s  ratio %5.2f  goal <= 1.2  %s\n",
                "1,000 JPEGs through the client and worker", ours, files / ours, ours / floor,
                ours <= 1.2 * floor ? "met" : "MISSED");
    std::printf("%-44s %d of %d (direct %d)\n", "converted and attached", counter.attached.load(), files, directDone);
    return counter.attached == files && directDone == files ? 0 : 1;
}

long peakKilobytes() {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int scanBench(const std::string& folder) {
    const int32_t width = 13244, height = 18732;
    const std::string scan = rz::join(folder, "A0SCAN.TIF");
    if (!rzimage_samples::writeFaxScan(scan, width, height, 400.0f)) {
        std::printf("scan: the sample could not be written\n");
        return 1;
    }
    const long before = peakKilobytes();
    const auto start = std::chrono::steady_clock::now();
    const std::string out = rz::join(folder, "out");
    rz::createFolderTree(out);
    const bool converted = convertAll(scan, out);
    const double seconds = secondsSince(start);
    const long peak = peakKilobytes();
    const double page = 4967.0 * 7024.0 * 3.0 / 1024.0;  // the 150-dpi raster, kilobytes
    std::printf("%-34s %8.3f s  %s\n", "A0 at 400 dpi, converted", seconds, converted ? "converted" : "FAILED");
    std::printf("%-34s %8.1f MiB (before %.1f MiB)  page raster %.1f MiB  goal <= 2 x + 64 MiB  %s\n",
                "peak memory", peak / 1024.0, before / 1024.0, page / 1024.0,
                converted && peak <= 2 * page + 65536 ? "met" : "MISSED");
    return converted ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "scan") return scanBench(rz::absolutePath(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "pdf") return pdfBench(rz::absolutePath(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "jpeg") return jpegBench(rz::absolutePath(argv[2]));
    std::fprintf(stderr, "usage: BrennickBench pdf|jpeg|scan <empty folder>\n");
    return 2;
}

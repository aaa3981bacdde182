// checkPDFV of the real library (Kettrel and the font lister included, every option set) per
// file, beside `qpdf --check` on the same file in the same run: (a) a generated 5,000-page PDF,
// (b) a generated 50 MB PDF whose pages are large images. The check reads the structure, fonts and
// page boxes, not the streams, so it should take well under the floor's time.
//
//   PagewardenBench [runs]   (default 3; the best run of each counts)
// The library comes from the build's application folder, or from ROROZ_APP_DIR when it is set.
#include <pagewarden/Pagewarden.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/handle.h>
#include <win32/module.h>
#include <win32/ownedmodule.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

QPDFObjectHandle font(QPDF& pdf) {
    return pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
}

// Pages of text, each with its own content stream, a shared font and an outline item per page.
void makeManyPages(const std::string& path, int pages) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper helper(pdf);
    QPDFObjectHandle helvetica = font(pdf);
    for (int i = 0; i < pages; ++i) {
        QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 595.28 841.89] /Resources << /Font << >> >> >>"));
        page.getKey("/Resources").getKey("/Font").replaceKey("/F1", helvetica);
        std::string text = "BT /F1 12 Tf 72 720 Td (Page " + std::to_string(i + 1) + " of the report) Tj ET\n";
        for (int line = 0; line < 40; ++line) text += "BT /F1 10 Tf 72 " + std::to_string(700 - 15 * line) + " Td (Line of text) Tj ET\n";
        page.replaceKey("/Contents", pdf.newStream(text));
        helper.addPage(page, false);
    }
    QPDFWriter writer(pdf, path.c_str());
    writer.write();
}

// Pages that each show one image of random samples, so that the file is `megabytes` large.
void makeImagePages(const std::string& path, int megabytes) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper helper(pdf);
    std::mt19937 random(7);
    const int side = 591;  // 591 x 591 RGB samples: about 1 MB per image
    for (int i = 0; i < megabytes; ++i) {
        std::string samples(static_cast<size_t>(side) * side * 3, '\0');
        for (char& c : samples) c = static_cast<char>(random());
        QPDFObjectHandle image = pdf.newStream(samples);
        image.replaceDict(QPDFObjectHandle::parse("<< /Type /XObject /Subtype /Image /Width 591 /Height 591"
                                                  " /ColorSpace /DeviceRGB /BitsPerComponent 8 >>"));
        QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 595.28 841.89] /Resources << /XObject << >> >> >>"));
        page.getKey("/Resources").getKey("/XObject").replaceKey("/Im1", image);
        page.replaceKey("/Contents", pdf.newStream("q 500 0 0 500 40 170 cm /Im1 Do Q\n"));
        helper.addPage(page, false);
    }
    QPDFWriter writer(pdf, path.c_str());
    writer.setCompressStreams(true);
    writer.write();
}

double timeQpdfCheck(const std::string& file) {
    auto start = std::chrono::steady_clock::now();
    HANDLE process = rz::startHiddenProgram({QPDF_PROGRAM, "--check", file});
    if (!process) return -1;
    WaitForSingleObject(process, INFINITE);
    CloseHandle(process);
    return seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::string app = rz::applicationFolderOverride();
    if (app.empty()) app = BUILD_APP_DIR;
    std::string extension = rz::join(app, "EXTENSION");
    const rz::OwnedModule library(rz::join(extension, "Pagewarden.dll"));
    const auto check = library.function<CheckPDFVFunc>("checkPDFV");
    if (!check) {
        std::printf("Pagewarden cannot be loaded from %s\n", extension.c_str());
        return 1;
    }
    const std::string kettrel = rz::join(extension, "Kettrel.exe");
    const std::string pdffonts = rz::join(extension, "xpdf/pdffonts.exe");

    std::string folder = rz::makePrivateFolder("PdfBench");
    struct Case {
        const char* name;
        std::string file;
    } cases[] = {{"5,000 pages of text", rz::join(folder, "pages.pdf")},
                 {"50 MB of page images", rz::join(folder, "images.pdf")}};
    makeManyPages(rz::osPath(cases[0].file), 5000);
    makeImagePages(rz::osPath(cases[1].file), 50);

    std::printf("%-22s %10s %12s %14s %7s\n", "file", "size MB", "checkPDFV s", "qpdf --check s", "ratio");
    for (const Case& c : cases) {
        double ours = 1e9, floor = 1e9;
        unsigned char answer = 0;
        for (int run = 0; run < runs; ++run) {
            unsigned char result[PDF_CHECK_RECORD_SIZE] = {}, options[PDF_CHECK_RECORD_SIZE] = {};
            std::fill(options + 1, options + PDF_CHECK_RECORD_SIZE, 1);
            auto start = std::chrono::steady_clock::now();
            answer = check(kettrel.c_str(), pdffonts.c_str(), c.file.c_str(), result, options);
            ours = std::min(ours, seconds(start));
            floor = std::min(floor, timeQpdfCheck(rz::osPath(c.file)));
        }
        double size = static_cast<double>(rz::fileSize(c.file)) / (1024 * 1024);
        std::printf("%-22s %10.1f %12.3f %14.3f %7.2f%s\n", c.name, size, ours, floor, ours / floor,
                    answer ? "" : "  (checkPDFV answered false)");
    }
    rz::removeTree(folder, rz::tempFolder());
    return 0;
}

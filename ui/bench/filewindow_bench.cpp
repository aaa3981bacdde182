// The thumbnails of a file list of N real files over a few small JPEG and PNG pictures, in a
// 1200 x 800 view painted through our DC onto a memory bitmap, no display:
//   open:  the items made from the list (createThumbnails) and the first paint;
//   page:  the mean of up to 100 page scrolls spread over the list, pages that share no row (the
//          pictures of the rows coming into view decoded, scaled and drawn), beside the same
//          number of pictures decoded, scaled and drawn straight with Cairo;
//   decoded: how many pictures were looked at, against the visible rows and two more.
// Goals: page <= 1.5 x floor, page(100k) <= 1.2 x page(1k); an item not shown costs at most 1/100
// of a drawn one; no picture decoded outside the visible rows + 2.
//
//     TarrowBench filewindow [N...]      (1000 and 100000 by default)
#include "ProductManagers.h"

#include <tarrow/FileListSubject.h>
#include <tarrow/ThumbNailViewObserver.h>
#include <CXTQReferView.h>

#include <brume/CoreMain.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/IRoroz.h>
#include <garnox/IRorozCoreRole.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>

#include <mfc/afx.h>
#include <rzimage/ImageFile.h>
#include <rzimage/ImageWriter.h>
#include <win32/fileapi.h>
#include <win32/filewriter.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/wingdi.h>

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const unsigned int kProduct = 4003;
const int kWidth = 1200;
const int kHeight = 800;
const int kPages = 100;
const int kPictures = 4;

double msSince(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

const char kCommon[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>\n"
    "<masteritem><対象>表示設定</対象><条件>default</条件><データ>120</データ><表示>中</表示></masteritem>\n"
    "<masteritem><対象>サムネール表示最大</対象><条件/><データ>4</データ><表示/></masteritem>\n"
    "</items></CommonData>\n";

// A picture of graded colour, so its decode is not trivial.
rz::image::Raster picture(int w, int h, int seed) {
    rz::image::Raster r;
    r.width = w;
    r.height = h;
    r.pixels.resize(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = r.row(y) + x * 3;
            p[0] = static_cast<uint8_t>(x * 255 / w);
            p[1] = static_cast<uint8_t>(y * 255 / h);
            p[2] = static_cast<uint8_t>((x + y + seed * 40) & 0xFF);
        }
    return r;
}

struct World {
    explicit World(int n) {
        managers.add(MANAGER_LOGGING, new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING}));
        objects = managers.add(MANAGER_OBJECT, new ObjectManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT}));
        folder = rz::makePrivateFolder("filewindow-bench-");
        auto* masters =
            managers.add(MANAGER_COMMON_MASTER, new CommonMasterManager(MANAGER_TYPE{kProduct, MANAGER_COMMON_MASTER}));
        const std::string common = rz::join(folder, "COMMON.XML");
        rz::FileWriter out;
        out.create(common) && out.write(kCommon, sizeof kCommon - 1) && out.close();
        masters->setMasterType(1, common);
        for (int i = 0; i < kPictures; ++i) {
            const std::string path = rz::join(folder, "P" + std::to_string(i) + (i % 2 == 0 ? ".JPG" : ".PNG"));
            if (i % 2 == 0) rz::image::writeJpeg(path, picture(160, 120, i), 85);
            else rz::image::writePng(path, picture(160, 120, i));
            pictures.push_back(path);
        }
        subject = new FileListViewSubject(kProduct);
        subject->setViewMode(2);
        for (int i = 0; i < n; ++i) {
            IRoroz* object = objects->create(ROROZ_TYPE{kProduct, 1205, ROLE_REALFILE | ROLE_INSPECTIONINFO}, 0);
            object->setName("F" + std::to_string(i) + ".PDF");
            auto& real = dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE));
            real.setThumbnailPath(pictures[static_cast<size_t>(i % kPictures)]);
            subject->getFileList().push_back(object->getID());
        }
    }
    ~World() {
        delete subject;
        rz::removeTree(folder, rz::tempFolder());
    }

    tarrow_bench::ProductManagers managers{kProduct};
    ObjectManager* objects = nullptr;
    FileListViewSubject* subject = nullptr;
    std::vector<std::string> pictures;
    std::string folder;
};

// The floor of a page: the visible pictures decoded to the box, drawn with Cairo.
double pageFloor(const World& world, int pages, int perPage, int box) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(image);
    const int columns = (kWidth - 15) / (box + 15);
    auto t0 = Clock::now();
    for (int p = 0; p < pages; ++p) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (int k = 0; k < perPage; ++k) {
            rz::image::ImageFile file;
            file.open(world.pictures[static_cast<size_t>((p * perPage + k) % kPictures)]);
            rz::image::PageInfo info;
            file.info(0, info);
            int w = info.width, h = info.height;
            rz::image::fitInto(info.width, info.height, box, w, h);
            rz::image::Raster raster;
            file.decode(0, w, h, raster);
            cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_RGB24, raster.width, raster.height);
            unsigned char* data = cairo_image_surface_get_data(cell);
            const int stride = cairo_image_surface_get_stride(cell);
            for (int y = 0; y < raster.height; ++y) {
                const uint8_t* in = raster.row(y);
                uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
                for (int x = 0; x < raster.width; ++x)
                    row[x] = (uint32_t(in[x * 3]) << 16) | (uint32_t(in[x * 3 + 1]) << 8) | in[x * 3 + 2];
            }
            cairo_surface_mark_dirty(cell);
            const int cx = 15 + (k % columns) * (box + 15), cy = 15 + (k / columns) * (box + 79);
            cairo_set_source_surface(cr, cell, cx, cy);
            cairo_paint(cr);
            cairo_surface_destroy(cell);
        }
        cairo_surface_flush(image);
    }
    const double ms = msSince(t0) / pages;
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    return ms;
}

struct Figures {
    int n = 0;
    double open = 0, page = 0, pageFloor = 0;
    int perPage = 0;
    int range = 0;
    unsigned int decodedPerPage = 0;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Figures run(int n) {
    Figures f;
    f.n = n;
    World world(n);
    auto* frame = new CFrameWnd;
    frame->Create(nullptr, "bench", WS_POPUP, CRect(0, 0, kWidth, kHeight));
    auto* view = new CXTQReferView;
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, kWidth, kHeight), frame, 0xE900, nullptr);
    auto* observer = new ThumbNailViewObserver;
    world.subject->attachObserver(observer);
    observer->setTargetWindow(view);

    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    auto paint = [&] { view->SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(memory), 0); };
    std::vector<double> opens;
    for (int i = 0; i < 3; ++i) {
        auto t0 = Clock::now();
        observer->createThumbnails();
        paint();
        opens.push_back(msSince(t0));
    }
    f.open = median(opens);
    int first = 0, last = 0;
    view->getFileItemRange(first, last);
    f.perPage = view->getColumns() * (view->getRows() + 1);
    f.range = last - first;
    const int box = view->getBitmapSize().cx;

    auto pages = [&](int count) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        const int lines = (n + view->itemsPerRow() - 1) / view->itemsPerRow();
        const int top = std::max(0, lines - view->getRows());
        // pages that share no row: every page's pictures are new to the view, as the floor's are
        const int step = view->getRows() + 3;
        count = std::max(1, std::min(count, top / step));
        view->resetDecodedCount();
        auto t0 = Clock::now();
        for (int p = 0; p < count; ++p) {
            const int to = static_cast<int>(static_cast<long long>(top) * (p + 1) / count);
            view->SetScrollPosEx(SB_VERT, to, FALSE);
            paint();
        }
        const double ms = msSince(t0) / count;
        f.decodedPerPage = view->decodedCount() / static_cast<unsigned int>(count);
        return ms;
    };
    pages(10);
    std::vector<double> ours, floors;
    for (int round = 0; round < 3; ++round) {
        observer->createThumbnails();  // no picture kept from the round before
        ours.push_back(pages(kPages));
        floors.push_back(pageFloor(world, kPages, f.range, box));
    }
    f.page = median(ours);
    f.pageFloor = median(floors);

    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    world.subject->detachObserver(observer);
    delete observer;
    frame->DestroyWindow();
    return f;
}

}  // namespace

int runFileWindowBench(const std::vector<int>& requested) {
    std::vector<int> sizes = requested;
    if (sizes.empty()) sizes = {1000, 100000};
    std::vector<Figures> all;
    for (int n : sizes) {
        Figures f = run(n);
        all.push_back(f);
        std::printf("N=%d (%d pictures a page)\n", f.n, f.perPage);
        std::printf("  open:  %.2f ms\n", f.open);
        std::printf("  page:  ours %.3f ms, floor %.3f ms, ratio %.2f (goal <= 1.5)\n", f.page, f.pageFloor,
                    f.page / f.pageFloor);
        std::printf("  decoded a page: at most %u, the visible rows + 2 hold %d\n", f.decodedPerPage, f.range);
    }
    if (all.size() >= 2) {
        const Figures& small = all.front();
        const Figures& large = all.back();
        std::printf("page(%d) / page(%d): %.2f (goal <= 1.2)\n", large.n, small.n, large.page / small.page);
        const double hidden = (large.open - small.open) / (large.n - small.n);
        const double drawn = large.pageFloor / std::max(1, large.perPage);
        std::printf("an item not shown: %.5f ms, a drawn one (floor) %.5f ms, ratio 1/%.0f (goal <= 1/100)\n", hidden,
                    drawn, hidden > 0 ? drawn / hidden : 0.0);
    }
    return 0;
}

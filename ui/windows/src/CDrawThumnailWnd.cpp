#include "CDrawThumnailWnd.h"

#include "TarrowModule.h"

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SchemaDefsType.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmCommonFunction.h>
#include <tholm/DmWorkAreaManager.h>

#include <brennick/ConvertFactory.h>
#include <mfc/winapp.h>
#include <win32/gdiplus.h>
#include <win32/path.h>
#include <win32/htmltext.h>
#include <win32/text.h>
#include <win32/dragfullwindows.h>
#include <win32/timeapi.h>
#include <win32/wingdi.h>

#include <cstring>
#include <exception>

IMPLEMENT_DYNAMIC(CDrawThumnailWnd, CWnd)

namespace {

const int64_t kWorkMarginMegabytes = 500;
const UINT kNoImageBitmap = 202;
const UINT kDefaultIcon = 193;
const int kIconSize = 32;

const char kMissing[] = "ファイルが存在しない為、イメージ変換を行いませんでした。%s";
const char kConverted[] = "%sのイメージ変換を行いました。";
const char kFailed[] = "%sのイメージ変換に失敗しました。";
const char kFolderRefused[] = "保存フォルダ名が不正な為、イメージ変換を行いませんでした。%s";

void info(const std::string& text) { CommonFunction::generalLogging(text, PRIORITY_INFO, nullptr); }

// The sub-folder value of a drawing: one name below the disk folder, never a way out of it.
bool isOneRelativeName(const std::string& name) {
    return name.empty() || rz::isPlainFileName(name);
}

std::string stamp() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return formatString("%04u%02u%02u%02u%02u%02u", unsigned(now.wYear), unsigned(now.wMonth), unsigned(now.wDay),
                        unsigned(now.wHour), unsigned(now.wMinute), unsigned(now.wSecond));
}

}  // namespace

DrawingThumbnailItem::DrawingThumbnailItem(IRoroz* record, bool convert) : m_record(record), m_convert(convert) {}

DrawingThumbnailItem::~DrawingThumbnailItem() = default;

bool DrawingThumbnailItem::setFile(IRoroz* record, std::string& path) {
    auto* file = getRole<RorozRealFile>(record, ROLE_REALFILE);
    if (file == nullptr) return false;
    std::lock_guard<std::mutex> hold(m_lock);
    path = file->getPath();
    m_thumbnailPath = file->getThumbnailPath();
    return true;
}

bool DrawingThumbnailItem::hasBitmap() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_bitmap != nullptr;
}

std::string DrawingThumbnailItem::getThumbnailPath() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_thumbnailPath;
}

CSize DrawingThumbnailItem::getBitmapSize() const {
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_bitmap == nullptr) return CSize(0, 0);
    BITMAP shape{};
    m_bitmap->GetBitmap(&shape);
    return CSize(shape.bmWidth, shape.bmHeight);
}

bool DrawingThumbnailItem::convertDrawing(const std::atomic<bool>* stop) {
    prepare();
    const bool done = convertPrepared(stop);
    applyResult();
    return done;
}

void DrawingThumbnailItem::prepare() {
    Source source;
    auto* file = getRole<RorozRealFile>(m_record, ROLE_REALFILE);
    if (file != nullptr) {
        source.hasFile = true;
        source.path = file->getPath();
        source.folder = DmCommonFunction::getXMLSpecialData(m_record, SchemaDefsType::SPECIAL_STORAGE_FOLDER);
        source.id = m_record->getID();
        DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
        source.workPath = work.getProperties().getProperty("WorkPath").toString();
        source.disk = work.getProperties().getProperty(formatString("TempPathDisk%d", 1)).toString();
    }
    std::lock_guard<std::mutex> hold(m_lock);
    m_source = std::move(source);
    m_result = Result{};
}

bool DrawingThumbnailItem::convertPrepared(const std::atomic<bool>* stop) {
    Source job;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        job = m_source;
    }
    if (!job.hasFile) return true;
    if (m_converter == nullptr) m_converter = std::make_unique<ConvertFactory>();
    const std::string& source = job.path;
    if (!FileInfoGetter::isExist(source)) {
        CommonFunction::generalLogging(formatString(kMissing, source.c_str()), PRIORITY_WARNING, nullptr);
        return true;
    }
    const std::string thumbnail = getThumbnailPath();
    info("FileConversionAction:" + thumbnail);
    if ((!thumbnail.empty() && FileInfoGetter::isExist(thumbnail)) || !m_convert.load()) return true;

    std::string message;
    if (!CommonFunction::isAvailableDrive(job.workPath, FileInfoGetter::getFileSize(source) * 2, message,
                                          static_cast<unsigned int>(kWorkMarginMegabytes))) {
        CommonFunction::errorLogging(message);
        return false;
    }
    if (!isOneRelativeName(job.folder) || job.disk.empty()) {
        CommonFunction::errorLogging(formatString(kFolderRefused, job.folder.c_str()));
        return false;
    }
    const std::string base = stamp() + std::to_string(job.id);
    const std::string output = job.folder.empty() ? job.disk : rz::join(job.disk, job.folder);
    info(job.disk);
    info(output);
    info(base);
    ConvertFactory::CONV_PARAM param{};
    std::memset(&param, 0, sizeof param);
    param.srcPath = source.c_str();
    param.dstFolder = output.c_str();
    param.baseName = base.c_str();
    try {
        if (m_converter->initialize(&param) != ConvertFactory::CONV_SUCCESS) {
            m_converter->finalize();
            m_converter.reset();
            return true;
        }
        for (unsigned int page = 1; page <= m_converter->getMaxPage(); ++page) {
            if (stop != nullptr && stop->load()) break;
            if (m_converter->next(page) != ConvertFactory::CONV_SUCCESS) break;
        }
        if (m_converter->finalize() == ConvertFactory::CONV_SUCCESS) {
            std::lock_guard<std::mutex> hold(m_lock);
            m_result.made = true;
            m_result.preview = param.outPath1;
            m_result.thumbnail = param.outPath2;
            m_result.meta = param.outPath3;
            m_result.pages = param.pageCount;
            m_result.red = rz::join(output, base + ".~RED");
            m_thumbnailPath = param.outPath2;
            info("[[" + std::to_string(job.id) + "]]" + m_thumbnailPath);
            info(formatString(kConverted, source.c_str()));
        } else {
            CommonFunction::errorLogging(formatString(kFailed, source.c_str()));
        }
    } catch (const std::exception&) {
        if (m_converter != nullptr) m_converter->finalize();
        CommonFunction::errorLogging(formatString(kFailed, source.c_str()));
        return false;
    }
    return true;
}

void DrawingThumbnailItem::applyResult() {
    Result made;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!m_result.made) return;
        made = std::move(m_result);
        m_result = Result{};
    }
    auto* file = getRole<RorozRealFile>(m_record, ROLE_REALFILE);
    if (file == nullptr) return;
    file->setPreviewPath(made.preview);
    file->setThumbnailPath(made.thumbnail);
    file->setMetaPath(made.meta);
    file->setMaxPage(made.pages);
    file->setRedPath(made.red);
}

bool DrawingThumbnailItem::createThumbnailBitmap(float scale) {
    const std::string path = getThumbnailPath();
    if (path.empty() || !FileInfoGetter::isExist(path)) return false;
    std::unique_ptr<Gdiplus::Image> image(Gdiplus::Image::FromFile(rz::toUtf16(path).c_str()));
    if (image == nullptr || image->GetLastStatus() != Gdiplus::Ok) return false;
    const int width = static_cast<int>(image->GetWidth() * scale);
    const int height = static_cast<int>(image->GetHeight() * scale);
    if (width <= 0 || height <= 0) return false;
    CDC screen;
    screen.Attach(::GetDC(nullptr));
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    auto bitmap = std::make_unique<CBitmap>();
    bitmap->CreateCompatibleBitmap(&screen, width, height);
    CBitmap* before = memory.SelectObject(bitmap.get());
    memory.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    Gdiplus::Graphics graphics(memory.GetSafeHdc());
    graphics.DrawImage(image.get(), 0, 0, width, height);
    memory.SelectObject(before);
    ::ReleaseDC(nullptr, screen.Detach());
    std::lock_guard<std::mutex> hold(m_lock);
    m_bitmap = std::move(bitmap);
    return true;
}

bool DrawingThumbnailItem::drawCentred(CDC& dc, int width, int height) const {
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_bitmap == nullptr || m_thumbnailPath.empty()) return false;
    BITMAP shape{};
    m_bitmap->GetBitmap(&shape);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* before = memory.SelectObject(m_bitmap.get());
    dc.BitBlt((width - shape.bmWidth) / 2, (height - shape.bmHeight) / 2, shape.bmWidth, shape.bmHeight, &memory, 0, 0,
              SRCCOPY);
    memory.SelectObject(before);
    return true;
}

BEGIN_MESSAGE_MAP(CDrawThumnailWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDrawThumnailWnd::CDrawThumnailWnd() = default;

CDrawThumnailWnd::~CDrawThumnailWnd() { stopConvertThread(); }

void CDrawThumnailWnd::PreSubclassWindow() {
    CWnd::PreSubclassWindow();
    // displays of 15 bits or fewer do not exist here: the window needs no palette
    HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(tarrow::moduleHandle());
    if (m_noImage.GetSafeHandle() == nullptr) m_noImage.Create(kNoImageBitmap, kIconSize, 0, RGB(255, 0, 255));
    AfxSetResourceHandle(previous);
    if (m_icons.GetSafeHandle() == nullptr) m_icons.Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 0, 1);
}

void CDrawThumnailWnd::setCurrentItem(DrawingThumbnailItem* item) { m_item.store(item); }

DrawingThumbnailItem* CDrawThumnailWnd::getCurrentItem() const { return m_item.load(); }

bool CDrawThumnailWnd::startConvertThread() {
    DrawingThumbnailItem* item = m_item.load();
    if (item == nullptr || m_running.load()) return false;
    finishConversion();
    item->prepare();
    m_stop.store(false);
    m_running.store(true);
    m_workerItem = item;
    m_worker = std::thread([this, item] { convertThreadProc(item); });
    return true;
}

void CDrawThumnailWnd::stopConvertThread() {
    m_stop.store(true);
    if (m_worker.joinable()) m_worker.join();
    m_running.store(false);
    m_workerItem = nullptr;
}

void CDrawThumnailWnd::finishConversion() {
    if (m_running.load()) return;
    if (m_worker.joinable()) m_worker.join();
    if (m_workerItem != nullptr) m_workerItem->applyResult();
    m_workerItem = nullptr;
}

void CDrawThumnailWnd::releaseItem(DrawingThumbnailItem* item) {
    if (item == nullptr) return;
    if (m_workerItem == item) stopConvertThread();
    if (m_item.load() == item) m_item.store(nullptr);
}

void CDrawThumnailWnd::convertThreadProc(DrawingThumbnailItem* item) {
    HWND notify = m_notify.load();
    if (notify != nullptr) ::PostMessage(notify, kConvertStarted, 0, 0);
    try {
        if (!item->hasBitmap()) {
            item->convertPrepared(&m_stop);
            if (!m_stop.load()) item->createThumbnailBitmap(getScale());
        }
    } catch (...) {
        // the end is posted whatever the conversion did
    }
    m_running.store(false);
    if (!m_busy.load() && ::IsWindow(GetSafeHwnd())) ::InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
    if (notify != nullptr) ::PostMessage(notify, kConvertEnded, 0, 0);
}

void CDrawThumnailWnd::setIcon(HICON icon) {
    if (m_icons.GetSafeHandle() == nullptr) m_icons.Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 0, 1);
    while (m_icons.GetImageCount() > 0) m_icons.Remove(0);
    if (icon != nullptr) {
        m_icons.Add(icon);
    } else {
        HICON fallback = static_cast<HICON>(
            ::LoadImage(tarrow::moduleHandle(), MAKEINTRESOURCE(kDefaultIcon), IMAGE_ICON, kIconSize, kIconSize, 0));
        if (fallback != nullptr) {
            m_icons.Add(fallback);
            ::DestroyIcon(fallback);
        }
    }
    m_icons.SetBkColor(CLR_NONE);
}

float CDrawThumnailWnd::getScale() {
    if (m_scale.load() < 0 && ::IsWindow(GetSafeHwnd())) {
        RECT client{};
        ::GetClientRect(GetSafeHwnd(), &client);
        setDisplaySize(client.right - client.left, client.bottom - client.top);
    }
    return m_scale.load();
}

void CDrawThumnailWnd::setDisplaySize(int width, int height) {
    m_width.store(width);
    m_height.store(height);
    m_scale.store(static_cast<float>(height * 0.005));
}

BOOL CDrawThumnailWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CDrawThumnailWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
    setDisplaySize(client.Width(), client.Height());
    DrawingThumbnailItem* item = m_item.load();
    if (item != nullptr && item->drawCentred(dc, client.Width(), client.Height())) return;
    CImageList& list = m_icons.GetSafeHandle() != nullptr && m_icons.GetImageCount() > 0 ? m_icons : m_noImage;
    if (list.GetSafeHandle() == nullptr) return;
    const POINT at{client.Width() / 2 - kIconSize / 2, client.Height() / 2 - kIconSize / 2};
    list.Draw(&dc, 0, at, ILD_NORMAL);
    CRect square(at.x, at.y, at.x + kIconSize, at.y + kIconSize);
    ValidateRect(&square);
}

void CDrawThumnailWnd::OnDestroy() {
    stopConvertThread();
    CWnd::OnDestroy();
}

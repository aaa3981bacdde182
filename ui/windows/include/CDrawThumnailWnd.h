// The register's preview box (static 1062): the thumbnail of the selected drawing, made once per
// drawing by the conversion library into the first medium's disk folder, or the file's icon. One
// DrawingThumbnailItem per drawing converts and holds the scaled bitmap; CDrawThumnailWnd paints
// the current item and converts it on a worker thread, which posts kConvertStarted (0x8001) and
// kConvertEnded (0x8002) to the notify window on every path. The item, its bitmap and paths are
// shared with the worker under the item's lock; destroying the window stops the worker between
// pages and joins it.
#pragma once

#include <mfc/afx.h>
#include <mfc/gdi.h>
#include <mfc/imagelist.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class ConvertFactory;
class IRoroz;

class DrawingThumbnailItem {
public:
    DrawingThumbnailItem(IRoroz* record, bool convert);
    ~DrawingThumbnailItem();
    DrawingThumbnailItem(const DrawingThumbnailItem&) = delete;
    DrawingThumbnailItem& operator=(const DrawingThumbnailItem&) = delete;

    // False for a record without a real file; otherwise its path and the recorded thumbnail.
    bool setFile(IRoroz* record, std::string& path);
    // Converts the drawing once (nothing when the thumbnail exists, the switch is off or the file
    // is missing); false when the disk is short, the sub-folder value is refused or the
    // conversion throws. `stop`, when set, ends the conversion between pages.
    bool convertDrawing(const std::atomic<bool>* stop = nullptr);
    // The thumbnail file loaded and scaled onto white; false without a file.
    bool createThumbnailBitmap(float scale);
    bool hasBitmap() const;
    CSize getBitmapSize() const;
    std::string getThumbnailPath() const;
    // Draws the bitmap centred in (width, height); false without a bitmap and thumbnail path.
    bool drawCentred(CDC& dc, int width, int height) const;
    IRoroz* getRecord() const { return m_record; }
    // The preview switch as the item's convert switch (read by the worker).
    void setConvert(bool convert) { m_convert.store(convert); }

private:
    IRoroz* m_record;
    std::atomic<bool> m_convert;
    std::string m_thumbnailPath;
    std::unique_ptr<CBitmap> m_bitmap;
    std::unique_ptr<ConvertFactory> m_converter;
    mutable std::mutex m_lock;
};

class CDrawThumnailWnd : public CWnd {
    DECLARE_DYNAMIC(CDrawThumnailWnd)
public:
    enum : UINT { kConvertStarted = 0x8001, kConvertEnded = 0x8002 };

    CDrawThumnailWnd();
    ~CDrawThumnailWnd() override;

    void PreSubclassWindow() override;
    // Starts the worker on the current item (none: nothing). A worker that ended is joined
    // first; while one runs no second starts.
    bool startConvertThread();
    bool isConverting() const { return m_running.load(); }
    // Stops the worker between pages and waits for it.
    void stopConvertThread();
    // The given icon, or the library's icon 193 when there is none.
    void setIcon(HICON icon);
    float getScale();
    void setDisplaySize(int width, int height);

    void setCurrentItem(DrawingThumbnailItem* item);
    DrawingThumbnailItem* getCurrentItem() const;
    void setNotifyWindow(HWND window) { m_notify = window; }
    void setBusy(bool busy) { m_busy.store(busy); }
    bool isBusy() const { return m_busy.load(); }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void convertThreadProc(DrawingThumbnailItem* item);

    CImageList m_noImage;
    CImageList m_icons;
    std::thread m_worker;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stop{false};
    std::atomic<HWND> m_notify{nullptr};
    std::atomic<bool> m_busy{false};
    std::atomic<DrawingThumbnailItem*> m_item{nullptr};
    std::atomic<int> m_width{200};
    std::atomic<int> m_height{200};
    std::atomic<float> m_scale{-1.0f};
};

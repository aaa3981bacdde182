// The register's preview box (static 1062): the thumbnail of the selected drawing, made once per
// drawing by the conversion library into the first medium's disk folder, or the file's icon. One
// DrawingThumbnailItem per drawing converts and holds the scaled bitmap; CDrawThumnailWnd paints
// the current item and converts it on a worker thread, which posts kConvertStarted (0x8001) and
// kConvertEnded (0x8002) to the notify window on every path. What a conversion needs of the
// record and the work area is read on the UI thread before the worker starts, and what it made
// goes onto the record on the UI thread when it has ended (finishConversion): the worker touches
// the item alone, under the item's lock. An item leaves the window (releaseItem) before it is
// deleted, which stops and joins a worker that holds it; destroying the window does the same.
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
    // conversion throws. `stop`, when set, ends the conversion between pages. The three steps in
    // one, on the calling thread.
    bool convertDrawing(const std::atomic<bool>* stop = nullptr);
    // On the UI thread: the drawing's file, storage folder and id and the work area's folders,
    // as the conversion will use them.
    void prepare();
    // On any thread: the conversion of what prepare() took; touches nothing but the item.
    bool convertPrepared(const std::atomic<bool>* stop = nullptr);
    // On the UI thread: the paths the conversion made onto the drawing's file (once).
    void applyResult();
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
    struct Source {
        bool hasFile = false;
        std::string path;
        std::string folder;
        std::string workPath;
        std::string disk;
        unsigned int id = 0;
    };
    struct Result {
        bool made = false;
        std::string preview;
        std::string thumbnail;
        std::string meta;
        std::string red;
        int pages = 0;
    };

    IRoroz* m_record;
    std::atomic<bool> m_convert;
    Source m_source;
    Result m_result;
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
    // Stops the worker between pages and waits for it; what it made is dropped.
    void stopConvertThread();
    // On the worker's end (kConvertEnded): joins it and puts what it made onto its drawing.
    void finishConversion();
    // The item goes: a worker that holds it is stopped first, and it is current no more.
    void releaseItem(DrawingThumbnailItem* item);
    DrawingThumbnailItem* workerItem() const { return m_workerItem; }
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
    DrawingThumbnailItem* m_workerItem = nullptr;  // the UI thread's note of the worker's item
    std::atomic<int> m_width{200};
    std::atomic<int> m_height{200};
    std::atomic<float> m_scale{-1.0f};
};

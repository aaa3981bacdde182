// The reading page's observer: where the wizard hands over to the reading. On activation it
// collects the reading request from every page (Command::CollectReadData), announces it (Command::StartReading to the main
// window) and starts the reading on a registered ImageReadThread. On the worker it turns the
// reader's reports into the page's bars and animation and its questions into page messages,
// waiting on the named events "MediaChange" and "MediaReadCancelNotify" until the page answers;
// everything that touches a window is sent to the page's thread. Log lines (Command::ImageReadLogLine) go to the
// log list and the status line. At the end of a reading it sends Command::MediaReadComplete and arms the automatic
// Finish, or after a failure returns the wizard to the design page.
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

#include <moldo/ImageOperator.h>

#include <atomic>
#include <mutex>
#include <string>

class CMediaReadMidstPage;
class CMediaReadSheet;
class ImageOperator;
class ImageReadThread;
class Properties;

class MediaReadMidstPageObserver : public MediaReadPageBaseObserver {
public:
    // The worker's wait for an answer: how long one step is.
    static const DWORD kAnswerStep = 500;
    // How long the automatic Finish waits after a reading.
    static const UINT kFinishDelay = 3000;

    MediaReadMidstPageObserver();
    ~MediaReadMidstPageObserver() override;

    bool initUpdate() override;
    // The page is left by Finish or Cancel, never by Next: true, the record untouched.
    bool getNextPageIndex(CommandParameter* parameter) override;

    virtual bool appendLog(CommandParameter* parameter);
    virtual bool imageRead();
    virtual bool initData();
    virtual bool deleteData();
    virtual bool onCancel(CommandParameter* parameter);
    virtual bool cancelProc();
    virtual bool beginMediaReadThread();
    virtual bool endMediaReadThread();

    // The reading's request while it runs (the work area owns it once the reading has started).
    Properties* getRequest() const { return m_pProperties; }
    bool isCancelling() const { return m_bCancel; }

    // The worker's reports; see the page's table of codes.
    int onReadMedia(int pos, int max, unsigned int code, void* data);

protected:
    // The reading job over the request: the edition's reader (its MediaReadMidstPageObserverEdition.cpp),
    // in the client edition its operator that adds its loading and pair checks, as the batch
    // reading does under a client product.
    virtual ImageOperator* createImageOperator(Properties* request);
    CMediaReadMidstPage* page();
    CMediaReadSheet* sheet();
    // Runs the step with the page on the page's thread (the worker only sends to the page's window
    // taken when the reading started); false when the page is gone.
    bool onPage(const std::function<void(CMediaReadMidstPage&)>& step);
    // Posts the page message and waits for the named event; the answer.
    int askAndWait(UINT message, const char* eventName, bool manualReset, void* data);
    void readEnded();
    void readFailed();
    // The edition's end of a complete reading, on the page's thread after its completion command:
    // the general edition presses Finish after kFinishDelay where the application type is 2 or
    // the host does not keep the wizard open; the client's leaves the wizard as it is.
    void finishAfterReading(unsigned int product);
    // The page a cancelled reading starts the wizard again from: the client wizard's design page
    // (0), the general wizard's (1).
    static int pageAfterCancel();
    // A failed reading: whether a box says so (the client edition in every mode, the general one
    // unless the application type is 1) and whether the page then stops (the general edition;
    // the client's page stays where it is).
    static bool saysReadFailure();
    static bool stopsAfterFailure();

private:
    Properties* m_pProperties = nullptr;
    ImageOperator* m_pImageOperator = nullptr;
    ImageReadThread* m_pThread = nullptr;
    // The worker of the last reading started, kept after its end is reported: it is compared with
    // the thread manager's list, never used itself.
    ImageReadThread* m_lastThread = nullptr;
    std::atomic<bool> m_bCancel{false};
    // The page's window while a reading runs, taken on the page's thread; the worker uses only it.
    std::atomic<HWND> m_pageWindow{nullptr};
    // The observer goes: a worker waiting for an answer stops waiting.
    std::atomic<bool> m_closing{false};
    std::mutex m_lock;

protected:
    bool onInit(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;
};

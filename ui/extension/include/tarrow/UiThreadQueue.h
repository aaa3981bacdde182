// Requests that other threads (the image-reading log, the conversion events) hand to the user
// interface. A posting thread only copies its values into a guarded FIFO and, when no delivery
// is due yet, posts one message to a hidden window of the thread that opened the queue; that
// thread then runs one default command per request, in the order posted. Nothing of the user
// interface runs on the posting thread and it never waits for the user-interface thread.
#pragma once

#include <win32/window.h>

#include <deque>
#include <string>
#include <mutex>

class CommandParameter;

class UiThreadQueue {
public:
    // The values of one request, copied by the posting thread.
    struct Values {
        std::string text;
        int number = 0;
        unsigned int counts[4] = {0, 0, 0, 0};
    };
    // Puts the values into the request's bag on the user-interface thread; null for no values.
    typedef void (*Filler)(const Values& values, CommandParameter& parameter);

    // The library's one queue, which lives as long as the library is loaded.
    static UiThreadQueue& instance();

    UiThreadQueue() = default;
    ~UiThreadQueue();

    // Makes the hidden window on the calling thread, which delivers from then on; true when the
    // queue is open (already or now).
    bool open();
    // Destroys the window; requests not delivered yet are dropped, and later ones as well.
    void close();
    bool isOpen();

    // Any thread: queues request `code` of the product with the bag that `fill` makes of the
    // values; false (dropped) when the queue is closed.
    bool post(unsigned int productID, unsigned int code, Filler fill, Values values);
    // A request without values.
    bool post(unsigned int productID, unsigned int code);

    // Runs every queued request on the calling thread (the window's message does it).
    void deliver();

    UiThreadQueue(const UiThreadQueue&) = delete;
    UiThreadQueue& operator=(const UiThreadQueue&) = delete;

private:
    struct Request {
        unsigned int productID;
        unsigned int code;
        Filler fill;
        Values values;
    };

    static LRESULT windowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static void run(const Request& request);

    std::mutex m_lock;
    std::deque<Request> m_requests;
    HWND m_window = nullptr;
    bool m_messageDue = false;
};

// Keeps the check reports of the current work in memory, numbered per check type ("NO") from
// the work area's counters "ファイル構成", "XML構成", "XML要素内容" and "ファイル内容".
// A report that cannot be numbered (no work area) is deleted, not kept.
#pragma once

#include <garnox/Properties.h>
#include <garnox/SerializableAppender.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace garnox {
class PackedRecords;
}

class CheckLogAppender : public SerializableAppender {
public:
    typedef std::vector<Properties*> ErrList;

    explicit CheckLogAppender(const std::string& name);
    ~CheckLogAppender() override;

    void open() override;
    // Deletes every kept report.
    void reopen() override;
    void close() override;
    bool serialize() override;
    bool deserialize() override;

    // The list itself; read it only while no check is running (use copyErrList otherwise). From
    // the first call on, this appender keeps its reports as records in this list.
    virtual ErrList& getErrList();
    // A consistent copy of the kept reports, safe while a worker is still adding to the list.
    std::vector<Properties> copyErrList();
    // The kept reports in order, a part of at most `partSize` at a time: each part is copied under
    // the lock and handed to `visit` once the lock is released, so a large list is never held
    // whole as records. For when no check is running (as getErrList); false when `visit` was.
    bool visitErrList(const std::function<bool(std::vector<Properties>&)>& visit, size_t partSize = 512);
    // Takes `reports` over in place of the kept ones, which are deleted.
    void replaceErrList(ErrList reports);

protected:
    // Takes over the event's record.
    void append(LoggingEvent* event) override;
    // The settings record that keeps the counters: the work area's (manager 7); null when there
    // is none, and the report is then not kept. A twin appender may throw instead, which drops
    // the report as well.
    virtual Properties* counterProperties();

private:
    void clear();
    // Keeps `record` (taken over); when `number` is not null, with it as its "NO", "済" "0" and
    // no "メディア番号" that reads as 0. Called under the lock.
    void keep(std::unique_ptr<Properties> record, const std::string* number);
    // The packed reports moved to the end of the list, as records.
    void unpackAll();

    // The kept reports: those in the list, then those packed (see PackedRecords.h).
    ErrList m_errList;
    std::unique_ptr<garnox::PackedRecords> m_packed;
    // Set once the list has been handed out: reports then go into it as records.
    bool m_listHandedOut = false;
    std::mutex m_lock;
};

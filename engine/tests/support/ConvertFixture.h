// The conversion client on the engine tests' product: manager 31 registered, a work area with
// medium 1 under "DISK1" (its "ImagePathDisk1"), delivered files as objects with a real-file
// role and work-area entries, the worker stand-in ("Morphex" in the test application folder)
// with its script and log in the sandbox, and a handler of level 5 that records every event.
#pragma once

#include "MiniGuideline.h"

#include <moldo/ConvertEventHandler.h>
#include <moldo/FC_Event.h>
#include <moldo/FileConvertManager.h>
#include <moldo/RoleAccess.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/timeapi.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace moldo_test {

// The user interface's place among the handlers: what it was given, event by event.
class RecordingHandler : public ConvertEventHandler {
public:
    struct Seen {
        std::string code;
        std::string body;
        unsigned int objectId = 0;
        int index = 0;
        int count = 0;
        bool loggedBefore = false;  // the logging handler had already written this file's line
    };

    void action(const FC_Event& event) const override {
        Seen seen{event.code, event.body, event.objectId, event.index, event.count, false};
        if (event.code == "#FE#" && event.fields.size() == 10 && logged)
            seen.loggedBefore = logged(event.fields[1] + "のイメージ変換を行いました。");
        if (throwOn == event.code) {
            remember(seen);
            throw std::runtime_error("handler failure");
        }
        remember(seen);
    }

    // The events once one with `code` has come (or all there are after `ms`).
    std::vector<Seen> waitFor(const std::string& code, int ms = 20000) const {
        std::unique_lock<std::mutex> guard(m_mutex);
        m_changed.wait_for(guard, std::chrono::milliseconds(ms), [&] {
            for (const Seen& s : m_seen)
                if (s.code == code) return true;
            return false;
        });
        return m_seen;
    }
    std::vector<Seen> seen() const {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_seen;
    }
    std::vector<Seen> withCode(const std::string& code) const {
        std::vector<Seen> out;
        for (const Seen& s : seen())
            if (s.code == code) out.push_back(s);
        return out;
    }

    std::function<bool(const std::string&)> logged;
    std::string throwOn;

private:
    void remember(const Seen& seen) const {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_seen.push_back(seen);
        m_changed.notify_all();
    }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable std::vector<Seen> m_seen;
};

class ConvertFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        convert = add(makeManager(MANAGER_TYPE{product, MANAGER_FILE_CONVERT}));
        convert->initialize();
        convert->setExitLimits(2000, 5000);
        work = setUpWorkArea();
        workArea->getProperties().setProperty("ImagePathDisk1", MasterItem(work + "/DISK1"));
        ASSERT_TRUE(rz::createFolderTree(work + "/DISK1/DRAWING"));
        ASSERT_TRUE(rz::createFolderTree(work + "/WORK/DISK1/DRAWING"));
        std::remove((rz::test::sandboxRoot() + "/StubMorphex.script").c_str());
        std::remove((rz::test::sandboxRoot() + "/StubMorphex.log").c_str());
        recorder.logged = [this](const std::string& text) { return !logLinesWith(text).empty(); };
        convert->setEventHandler(&recorder);
    }

    virtual FileConvertManager* makeManager(MANAGER_TYPE type) { return new FileConvertManager(type); }

    void TearDown() override {
        if (convert) {
            convert->wait_for_end();
            convert->removeEventHandler(&recorder);
        }
        EngineFixture::TearDown();
    }

    // A delivered file of medium 1 under DISK1: the file, an object with a real-file role (its
    // id, 0 when `known` is false in the work area) and the work-area entry.
    unsigned int deliver(const std::string& relative, bool known = true) {
        const std::string path = work + "/DISK1/" + relative;
        EXPECT_TRUE(rz::createFolderTree(rz::parentPath(path)));
        rz::test::writeFile(path, "delivered " + relative);
        IRoroz* object = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0);
        getRole<RorozRealFile>(object, ROLE_REALFILE)->setPath(path);
        auto* entry = new WorkAreaManager::WorkAreaObject();
        entry->path = rz::upperPath(path);
        entry->objectID = known ? object->getID() : 0;
        entry->kind = 3;
        entry->mediaNo = 1;
        workArea->appendObject(entry);
        entries.push_back(entry);
        return object->getID();
    }

    RorozRealFile* realFile(unsigned int id) { return getRole<RorozRealFile>(objects->getIRoroz(id), ROLE_REALFILE); }

    // Upper case, as the work area and the list hold it.
    std::string key(const std::string& relative) const { return rz::upperPath(work + "/DISK1/" + relative); }
    // The same file as the disk spells it: what the log names.
    std::string onDisk(const std::string& relative) const { return work + "/DISK1/" + relative; }
    std::string target(const std::string& folder) const { return rz::upperPath(work + "/DISK1/" + folder); }
    std::string workFolder(const std::string& folder) const { return rz::upperPath(work + "/WORK/DISK1/" + folder); }

    bool writeList() { return convert->createOutfileThumbnailList(entries) == 1; }

    void script(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        rz::test::writeFile(rz::test::sandboxRoot() + "/StubMorphex.script", text);
    }
    std::string stubLog() const { return rz::test::readFile(rz::test::sandboxRoot() + "/StubMorphex.log"); }

    // Until the worker has ended its run and the client has let it go.
    bool waitForRunEnd(int ms = 20000) {
        auto seen = [&] {
            for (const auto& s : recorder.seen())
                if (s.code == "#CE#" || s.code == "#CT#") return true;
            return false;
        };
        const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(ms);
        while (GetTickCount64() < end && (!seen() || convert->isActive())) Sleep(10);
        return seen() && !convert->isActive();
    }

    // True once `condition` holds, checked for up to `ms`.
    template <class Condition>
    static bool eventually(Condition condition, int ms = 10000) {
        const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(ms);
        while (GetTickCount64() < end) {
            if (condition()) return true;
            Sleep(10);
        }
        return condition();
    }

    FileConvertManager* convert = nullptr;
    std::string work;
    std::vector<WorkAreaManager::WorkAreaObject*> entries;
    RecordingHandler recorder;
};

}  // namespace moldo_test

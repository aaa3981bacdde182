#include "SystemLogFile.h"

#include <garnox/SystemLogAppender.h>
#include <garnox/SystemLogLayout.h>

#include <brume/CoreMain.h>

SystemLogAppender::SystemLogAppender(const std::string& name) : Appender(name) {
    setLayout(new SystemLogLayout());
}

SystemLogAppender::~SystemLogAppender() {
    close();
}

void SystemLogAppender::open() {
    if (m_bAttached) {
        return;
    }
    std::string folder;
    try {
        CoreMain* core = CoreMain::getInstance();
        if (core != nullptr) {
            folder = CoreMain::getMasterPath(core->getActiveProductID());
        }
    } catch (...) {
        // no master folder: this appender stays silent, as with a log that cannot be opened
    }
    garnox::SystemLogFile::instance().attach(folder);
    m_bAttached = true;
}

void SystemLogAppender::reopen() {}

void SystemLogAppender::close() {
    if (m_bAttached) {
        m_bAttached = false;
        garnox::SystemLogFile::instance().detach();
    }
}

void SystemLogAppender::append(LoggingEvent* event) {
    if (m_bAttached && event != nullptr && getLayout() != nullptr) {
        garnox::SystemLogFile::instance().writeLine(getLayout()->format(event));
    }
}

#include <garnox/DebugLogAppender.h>
#include <garnox/Evaluation.h>
#include <garnox/LoggingEvent.h>
#include <garnox/LoggingManager.h>
#include <garnox/SystemLogLayout.h>

#include <win32/debug.h>

#include <string>

std::atomic<unsigned long> DebugLogAppender::m_nFATALCnt{0};
std::atomic<unsigned long> DebugLogAppender::m_nALERTCnt{0};
std::atomic<unsigned long> DebugLogAppender::m_nCRITCnt{0};
std::atomic<unsigned long> DebugLogAppender::m_nErrCnt{0};

namespace {
std::atomic<bool> g_totalsReported{false};
}

DebugLogAppender::DebugLogAppender(const std::string& name) : Appender(name) {
    setLayout(new SystemLogLayout());
}

DebugLogAppender::~DebugLogAppender() = default;

void DebugLogAppender::open() {}

void DebugLogAppender::reopen() {}

void DebugLogAppender::close() {
    const unsigned long fatal = m_nFATALCnt, alert = m_nALERTCnt, crit = m_nCRITCnt, err = m_nErrCnt;
    if (fatal == 0 && alert == 0 && crit == 0 && err == 0) {
        return;
    }
    if (g_totalsReported.exchange(true)) {
        return;
    }
    std::string text = "### 実行中にエラーが発生しました。エラーログを確認し対処してください。";
    const std::pair<const char*, unsigned long> counts[] = {
        {"重大", fatal}, {"警戒", alert}, {"危険", crit}, {Evaluation::Error, err}};
    for (const auto& count : counts) {
        text += " [";
        text += count.first;
        text += "] ";
        text += std::to_string(count.second);
        text += "回";
    }
    text += "\n";
    OutputDebugString(text.c_str());
}

void DebugLogAppender::append(LoggingEvent* event) {
    if (event == nullptr || event->categoryName == LoggingManager::CHECK_LOG) {
        return;
    }
    OutputDebugString(("### " + getLayout()->format(event) + "\n").c_str());
    switch (event->priority / 100) {
    case 0: ++m_nFATALCnt; break;
    case 1: ++m_nALERTCnt; break;
    case 2: ++m_nCRITCnt; break;
    case 3: ++m_nErrCnt; break;
    default: break;
    }
}

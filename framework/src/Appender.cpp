#include <garnox/Appender.h>
#include <garnox/Layout.h>

Appender::Appender(const std::string& name) : m_name(name) {}

Appender::~Appender() {
    delete m_pLayout;
}

const std::string& Appender::getName() {
    return m_name;
}

void Appender::doAppend(LoggingEvent* event) {
    append(event);
}

Layout* Appender::getLayout() {
    return m_pLayout;
}

void Appender::setLayout(Layout* layout) {
    if (layout == m_pLayout) {
        return;
    }
    delete m_pLayout;
    m_pLayout = layout;
}

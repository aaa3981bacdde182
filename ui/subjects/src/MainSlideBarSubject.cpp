#include <tarrow/MainSlideBarSubject.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <tarrow/Command.h>

MainSlideBarSubject::MainSlideBarSubject(unsigned int productID) : Subject(productID) {}

MainSlideBarSubject::~MainSlideBarSubject() = default;

SubjectFilter* MainSlideBarSubject::createFilter() {
    return new MainSlideBarSubjectFilter(this);
}

bool MainSlideBarSubject::setGuidance(const std::string& text) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_guidance = text;
    return true;
}

std::string MainSlideBarSubject::getGuidance() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_guidance;
}

MainSlideBarSubjectFilter::MainSlideBarSubjectFilter(MainSlideBarSubject* subject)
    : SubjectFilter(subject), m_pSlideBar(subject) {}

MainSlideBarSubjectFilter::~MainSlideBarSubjectFilter() = default;

bool MainSlideBarSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr || parameter->getType().commandID != Command::Guidance) return false;
    return onGuidance(parameter);
}

bool MainSlideBarSubjectFilter::isInclude(CommandParameter*) {
    return false;
}

bool MainSlideBarSubjectFilter::initUpdate() {
    return m_pSlideBar->setGuidance("ここにガイダンスが表示されます。");
}

bool MainSlideBarSubjectFilter::onGuidance(CommandParameter* parameter) {
    return m_pSlideBar->setGuidance(getTParameter<std::string>(parameter, "GeneralStr")->getValue());
}

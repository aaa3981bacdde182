#include <garnox/ViewHierarchyManager.h>

ViewHierarchyManager::ViewHierarchyManager(MANAGER_TYPE type) : RorozManager(type), m_activeView(-1) {}

ViewHierarchyManager::~ViewHierarchyManager() {
    deleteData();
}

void ViewHierarchyManager::initialize() {
    for (int type = ViewHierarchy::INSPECTION_VIEW; type <= ViewHierarchy::SEARCH_VIEW; ++type) {
        m_views.push_back(createViewHierarchy(static_cast<ViewHierarchy::VIEW_TYPE>(type)));
    }
}

void ViewHierarchyManager::reInitialize() {
    deleteData();
    initialize();
}

void ViewHierarchyManager::deleteData() {
    std::vector<ViewHierarchy*> views;
    views.swap(m_views);
    for (ViewHierarchy* view : views) {
        delete view;
    }
}

ViewHierarchy* ViewHierarchyManager::getActiveView() {
    return m_activeView < 0 ? nullptr : getView(static_cast<ViewHierarchy::VIEW_TYPE>(m_activeView));
}

ViewHierarchy* ViewHierarchyManager::getView(ViewHierarchy::VIEW_TYPE type) {
    const int index = static_cast<int>(type);
    if (index < 0 || static_cast<size_t>(index) >= m_views.size()) {
        return nullptr;
    }
    return m_views[index];
}

bool ViewHierarchyManager::setActiveView(ViewHierarchy::VIEW_TYPE type) {
    ViewHierarchy* view = getView(type);
    if (view == nullptr || !view->isCreate()) {
        return false;
    }
    m_activeView = static_cast<int>(type);
    return true;
}

ViewHierarchy* ViewHierarchyManager::createViewHierarchy(ViewHierarchy::VIEW_TYPE type) {
    return new ViewHierarchy(type);
}

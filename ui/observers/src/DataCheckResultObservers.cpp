#include <tarrow/DataCheckResultObservers.h>

DataCheckResultViewObserver::DataCheckResultViewObserver() = default;
DataCheckResultViewObserver::~DataCheckResultViewObserver() = default;
bool DataCheckResultViewObserver::initUpdate() { return true; }
bool DataCheckResultViewObserver::update(CommandParameter*) { return false; }
unsigned int DataCheckResultViewObserver::getType() { return 0; }

DataCheckResultTabObserver::DataCheckResultTabObserver() = default;
DataCheckResultTabObserver::~DataCheckResultTabObserver() = default;
bool DataCheckResultTabObserver::initUpdate() { return true; }
bool DataCheckResultTabObserver::update(CommandParameter*) { return true; }

DataCheckResultPageObserver::DataCheckResultPageObserver() = default;
DataCheckResultPageObserver::~DataCheckResultPageObserver() = default;
bool DataCheckResultPageObserver::initUpdate() { return true; }
bool DataCheckResultPageObserver::update(CommandParameter*) { return true; }

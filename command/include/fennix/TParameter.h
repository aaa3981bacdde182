// A typed value in a parameter bag, and getTParameter, the checked way to read the first value
// of a key. A pointer value is not owned: destroying the parameter leaves what it points to.
#pragma once

#include <fennix/CommandParameter.h>
#include <fennix/FennixException.h>
#include <fennix/Parameter.h>

#include <string>
#include <typeinfo>

template <class T>
class TParameter : public Parameter {
public:
    explicit TParameter(const T& value) : m_value(value) {}
    ~TParameter() override = default;

    T getValue() const { return m_value; }

private:
    T m_value;
};

// The first value of the key. FennixException "パラメータが存在しません。" when the key is absent;
// FennixException with the default text when the bag is null or the value is not a TParameter<T>
// (a null value included), so a wrong type never turns into a bad cast.
template <class T>
TParameter<T>* getTParameter(CommandParameter* parameter, const std::string& key) {
    if (parameter == nullptr) {
        throw FennixException();
    }
    CommandParameter::PARAMETER_LIST* list = parameter->getParameter(key);
    if (list == nullptr) {
        throw FennixException(FennixException::NO_PARAMETER);
    }
    Parameter* first = list->empty() ? nullptr : list->front();
    TParameter<T>* value = nullptr;
    // the type itself is told apart cheaply; a class derived from it takes the full cast
    if (first != nullptr)
        value = typeid(*first) == typeid(TParameter<T>) ? static_cast<TParameter<T>*>(first)
                                                        : dynamic_cast<TParameter<T>*>(first);
    if (value == nullptr) {
        throw FennixException();
    }
    return value;
}

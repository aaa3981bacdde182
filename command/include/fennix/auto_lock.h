// Holds a lock for the lifetime of the object, so it is given back on every way out.
#pragma once

class sinchronization_object;

class auto_lock {
public:
    explicit auto_lock(sinchronization_object* object);
    ~auto_lock();

    auto_lock(const auto_lock&) = delete;
    auto_lock& operator=(const auto_lock&) = delete;

private:
    sinchronization_object* m_pObject;
};

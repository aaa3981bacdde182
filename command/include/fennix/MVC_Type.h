// The observer, subject and controller of one window; the record owns none of them.
#pragma once

class Controller;
class Observer;
class Subject;

struct MVC_Type {
    MVC_Type() : observer(nullptr), subject(nullptr), controller(nullptr) {}
    MVC_Type(Observer* observer, Subject* subject, Controller* controller)
        : observer(observer), subject(subject), controller(controller) {}

    Observer* observer;
    Subject* subject;
    Controller* controller;
};

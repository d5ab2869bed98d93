#pragma once
// One instance per form: the first reference creates (and so loads) the form,
// closing it destroys it, and the next reference loads it again.

#include <QPointer>
#include <QWidget>

template <class Form>
class FormSlot {
public:
    static Form* get() {
        if (!slot_) {
            slot_ = new Form();
            slot_->setAttribute(Qt::WA_DeleteOnClose);
        }
        return slot_;
    }
    static bool loaded() { return !slot_.isNull(); }
    // Unloads the form now (no close handling runs).
    static void unload() { delete slot_.data(); }

private:
    inline static QPointer<Form> slot_;
};

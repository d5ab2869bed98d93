#pragma once
// One instance per form: the first reference creates (and so loads) the form,
// closing it unloads it, and the next reference loads it again.

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace forms {
// Marks a form as unloaded once it has been closed, so the next reference
// loads a fresh instance even before the closed one is destroyed.
class CloseWatcher : public QObject {
public:
    static CloseWatcher* instance() {
        static CloseWatcher watcher;
        return &watcher;
    }
    static bool unloaded(const QWidget* form) {
        return form->property("verbenoClosed").toBool() && !form->isVisible();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) watched->setProperty("verbenoClosed", true);
        if (event->type() == QEvent::Show) watched->setProperty("verbenoClosed", false);
        return false;
    }
};
}  // namespace forms

template <class Form>
class FormSlot {
public:
    static Form* get() {
        if (slot_ && forms::CloseWatcher::unloaded(slot_)) slot_ = nullptr;
        if (!slot_) {
            slot_ = new Form();
            slot_->setAttribute(Qt::WA_DeleteOnClose);
            slot_->installEventFilter(forms::CloseWatcher::instance());
        }
        return slot_;
    }
    static bool loaded() {
        if (slot_ && forms::CloseWatcher::unloaded(slot_)) slot_ = nullptr;
        return !slot_.isNull();
    }
    // Unloads the form now (no close handling runs).
    static void unload() { delete slot_.data(); }

private:
    inline static QPointer<Form> slot_;
};

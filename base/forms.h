#pragma once
// One instance per window: the first reference creates (and so loads) the
// window, closing it unloads it, and the next reference loads it again.
// Windows derive from Window<Self, QDialog> (or another widget class) and get
// instance(), isLoaded() and unload() from it.

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QString>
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

// Base of every window class: `class frmX : public Window<frmX> { Q_OBJECT ... }`
// with a private constructor and `friend class FormSlot<frmX>;`.
template <class Form, class Base = QDialog>
class Window : public Base {
public:
    using Base::Base;
    static Form* instance() { return FormSlot<Form>::get(); }
    static bool isLoaded() { return FormSlot<Form>::loaded(); }
};

// Places a window over the centre of the main window (never off its top or left edge).
void CenterForm(QWidget* form);

// Selects the first entry whose text equals `text` exactly, after clearing the
// selection; each change runs the control's click handling. Works with any
// list or combo offering setListIndex/listCount/list.
template <class List>
void SelectListItem(List* list, const QString& text) {
    list->setListIndex(-1);
    for (int i = 0; i < list->listCount(); ++i) {
        if (list->list(i) == text) {
            list->setListIndex(i);
            return;
        }
    }
}
